/*
 * Drives the classification window as a user would, then checks what it leaves in ctx.glo: the
 * breaks, their order and a filter written as text. core::classificationFilter turns that text
 * into a condition for the table asked for, which need not be the one that the window was opened
 * on.
 */
#include "core/classification.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

struct ClockRow {
    int32_t id = 0;
    double f0 = 0;
    Text<3> f4;

    QARV_COLUMNS(id, f0, f4)
    static constexpr db::Keys keys{.table = "T07aaa", .identity = "ID"};
};

using ClassificationWindow = World;

TEST_F(ClassificationWindow, LeavesAFilterThatWorksOnAnotherTableAndTheBreaksInTheirOrder) {
    add(Dtr{"Grupo"}, Dts{"Grupo", "G2", "Tarde"});
    insert<Emp>("EMPLEADO, AREA, GRUPO", {"E1, O'H, G1", "E2, O'H, G3", "E3, A, G1"});
    drive([&] { EXPECT_EQ(ctx.qarvr.winCla(db::tableOf<Nvn>()), Response::Completed); },
          [&](Screen& window) {
              window.type("?Desde:Area", "O'H");
              window.type("?Hasta:Area", "B");
              window.click("?OK");
              EXPECT_THAT(desktop.messages, ElementsAre(Has("anterior al inicial")));
              window.type("?Hasta:Area", "");
              window.click("?BuscarHasta:Grupo", chooseRow("Tarde"));
              // The numbers set the order, not the typing: Oficio is entered last and comes first.
              window.type("?Orden:Grupo", "2");
              window.type("?Orden:Oficio", "1");
              window.click("?OK");
          });
    EXPECT_EQ(ctx.glo.orden, "NVN.OFICIO,NVN.GRUPO");
    EXPECT_EQ(ctx.glo.filtrado, "NVN.GRUPO <= 'G2' AND NVN.AREA >= 'O''H'");
    ASSERT_EQ(ctx.glo.qcl.size(), 3U);
    EXPECT_EQ(ctx.glo.qcl[0].clasifica, "Oficio");
    // E2 fails on G3 above G2 and E3 on area A before O'H, which leaves E1.
    const db::Sql filter = core::classificationFilter(ctx.glo.filtrado, db::tableOf<Emp>());
    EXPECT_THAT(db::Select<Emp>{ctx.db}.where(filter).all(),
                ElementsAre(testing::Field(&Emp::empleado, "E1")));
}

TEST_F(ClassificationWindow, TakesTheClocksEmployeesAsNumbers) {
    const db::Table& table = db::tableOf<ClockRow>();
    drive([&] { ctx.qarvr.winCla(table); },
          [&](Screen& window) {
              window.type("?Desde:Empleado", "E9");
              window.click("?OK");
              EXPECT_THAT(desktop.messages, ElementsAre(Has("debe ser un número")));
              window.type("?Desde:Empleado", "9");
              window.type("?Hasta:Empleado", "10");
              window.type("?Desde:Sucursal", "001");
              window.click("?OK");
          });
    // Bound as numbers, 9 to 10 is a valid range; as text "9" would sort after "10". The branch
    // stays text and keeps its zeros.
    EXPECT_EQ(core::classificationFilter(ctx.glo.filtrado, table).values(),
              (std::vector<Value>{9, 10, "001"}));
}

}  // namespace
}  // namespace qarv::test
