#include "marks/ui/mark_browse.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;

constexpr auto list = "?Browse:1";

class MarkBrowse : public OnEachEngine {
protected:
    MarkBrowse() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"E1, Peña, Ana"});
        insert<Hor>("HORARIO, DESCRIPCION", {"D1, Diurno", "T2, Tarde"});
        insert<Ptux>(
            "EMPLEADO, FCH_PRG, TIPO_MOV, HORARIO",
            {"E1, 2026-03-02 08:00, E, D1", "X9, 2026-03-03 08:00, E, ", "E1, 2026-03-04 08:00, S, "});
        insert<Pthf>("EMPLEADO, FCH_PRG, HORARIO", {"E1, 2026-03-02, D1"});
    }

    void browse(const Script& script) {
        std::optional<Ptux> chosen;
        drive([&] { marks::brwPtux(ctx, Request::None, chosen); }, script);
    }
};
QARV_ON_EACH_ENGINE(MarkBrowse);

TEST_P(MarkBrowse, ListsTheMarksAndKeepsTheScheduleOfTheirDay) {
    browse([&](Screen& window) {
        EXPECT_EQ(window.title(), "Horarios para tiempos");
        EXPECT_EQ(window.rows(list), (Lines{"E1 | Peña Ana | 02.03.2026 | D1 | Diurno",
                                            "X9 |  | 03.03.2026 |  | ", "E1 | Peña Ana | 04.03.2026 |  | "}));
        window.clickRow(list, 0);
        window.click("?Change:4", [&](Screen& form) {
            EXPECT_EQ(form.text("?PTHF:HORARIO"), "D1");
            form.type("?PTHF:HORARIO", "T2");
            form.click("?OK");
        });
        window.clickRow(list, 2);
        window.click("?Delete:4");
        window.type("?LOC:EMPLEADO", "X9");
        EXPECT_EQ(window.rows(list, 1), Lines{"X9"});
    });
    EXPECT_EQ(rows<Pthf>("EMPLEADO, FCH_PRG, HORARIO"), Lines{"E1, 2026-03-02, T2"});
    EXPECT_THAT(desktop.messages, Contains("El empleado E1 no tiene horario por fecha el 04.03.2026"));
}

}  // namespace
}  // namespace qarv::test
