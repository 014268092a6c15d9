/*
 * Checks which rows the selector windows offer, where they open, how their search matches and what
 * they return. `offered()` opens a selector through `drive()`, reads its list while the window is
 * up and ends the script without a choice, so the driver closes the window. Each selector test
 * stores its rows first, while the date picker is tested on `World` without adding any.
 */
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

class Selectors : public OnEachEngine {
protected:
    // What a selector offers, by the first cells of its rows, with a star on the row that it opens on.
    Lines offered(int cells, const std::function<void()>& open) {
        Lines lines;
        drive(open, [&](Screen& selector) {
            lines = selector.rows("?List", cells);
            // The row is found again by its text, so `cells` must be enough to tell rows apart.
            // With 1 cell both 01 PL periods would read "01" and the star would land on the first,
            // hence the 4 cells for `slcCpr`.
            if (const auto at = lines.indexOf(selector.currentRow("?List", cells)); at >= 0)
                lines[at] += " *";
        });
        return lines;
    }
};
QARV_ON_EACH_ENGINE(Selectors);

constexpr Request select = Request::Select;

TEST_P(Selectors, EachOffersItsOwnRowsAndOpensNearTheOneInHand) {
    add(Nom{"01", "PL"}, Nom{"02", "AD"}, Env{"CA"}, Env{"TC"}, Cld{"D"}, Cld{"O"}, Cpt{"001"}, Cpt{"020"},
        Agc{"EXT"}, Hor{"MA"}, Hor{"NO"}, Ofi{"OPER"}, Fsv{"ana", "E", "E2"});
    insert<Emp>("EMPLEADO", {"E1", "E2", "E3"});
    // The blank after a final comma counts as a sixth, empty value; without that comma `insert()`
    // would refuse the line.
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, ESTADO_TUR",
                {"01, PL, 2026, 02, 01, 1", "01, PL, 2026, 03, 01, ", "02, AD, 2026, 01, 01, "});
    insert<Cprt>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO", {"01, PL, 2026, 03, 01", "02, AD, 2026, 01, 01"});
    insert<Wad>("POLITICA, VALOR", {"LAB, L1", "SUE, S1"});
    insert<Dts>("INDICE, CODIGO", {"Area, OPE", "Ccosto, 1101"});
    insert<Dtx>("CDGCIA, INDICE, CODIGO", {"01, Area, UNO", "02, Area, DOS"});
    add(Dtup{"01", "Area", "Ccosto", "OPE", "1101"}, Dtup{"01", "Ccosto", "Oficio", "1101", "OPER"});

    EXPECT_EQ(offered(1, [&] { ctx.dvnom.slcNom(select, {"02"}); }), (Lines{"01", "02 *"}));
    EXPECT_EQ(offered(4,
                      [&] {
                          ctx.dvnom.slcCpr(select, {"01", "PL"});
                      }),
              (Lines{"01 | PL | 2026 | 02", "01 | PL | 2026 | 03 *"}));
    EXPECT_EQ(offered(1, [&] { ctx.dvnom.slcCprta(select, {"02", "AD"}); }), Lines{"02 *"});
    EXPECT_EQ(offered(1, [&] { ctx.dvnom.slcEnv(select, "tc"); }), (Lines{"CA", "TC *"}));
    // For a code that is not in the list, these expect the next one in text order, or the last
    // when none follows: "Z" gives O, E2 (stored but not offered) gives E3, and "01" gives 020, as
    // it sorts after 001.
    EXPECT_EQ(offered(1, [&] { ctx.dvnom.brwCld(select, "Z"); }), (Lines{"D", "O *"}));
    EXPECT_EQ(offered(1, [&] { ctx.dvco2.slcEmp(select, "E2"); }), (Lines{"E1", "E3 *"}));
    EXPECT_EQ(offered(1, [&] { ctx.dvco2.slcCpt(select, "01"); }), (Lines{"001", "020 *"}));
    EXPECT_EQ(offered(1, [&] { ctx.dvco2.brwAgc(select, ""); }), Lines{"EXT *"});
    EXPECT_EQ(offered(1, [&] { ctx.dvc03.brwHor(select, ""); }), (Lines{"MA *", "NO"}));
    EXPECT_EQ(offered(1, [&] { ctx.dvcomun.brwOfi(select, ""); }), Lines{"OPER *"});
    EXPECT_EQ(offered(1, [&] { ctx.dvcomun.slcWad(select, {.politica = "SUE"}); }), Lines{"S1 *"});
    EXPECT_EQ(offered(1, [&] { ctx.nuka0.brwDts(select, {"Area"}); }), Lines{"OPE *"});
    EXPECT_EQ(offered(1, [&] { ctx.nuka0.brwDtx(select, db::fetch<Dtx>(ctx.db, "02").value()); }),
              Lines{"DOS *"});
    EXPECT_EQ(offered(1, [&] { ctx.nuka0.brwDtup(select, {"01", "", "Ccosto"}); }), Lines{"1101 *"});
    EXPECT_THAT(desktop.messages + desktop.stops, IsEmpty());
}

TEST_P(Selectors, TheSearchWantsEveryWordAndTakesItLiterally) {
    insert<Emp>("EMPLEADO, APELLIDO, NOMBRE",
                {"E1, Peña, Ana", "E2, Peña, Luis", "E3, O'Neil, Ana", "E4, Cien%, Inés"});
    std::optional<Emp> chosen;
    drive([&] { chosen = ctx.dvco2.slcEmp(select, ""); },
          [](Screen& selector) {
              // Words may match in different columns and in any order, so "ana peña" finds only
              // E1. "PEñ" must stay last, because the keys pressed below need its two rows: Down
              // moves from E1 to E2.
              for (const auto& [words, found] :
                   {std::pair{"ana peña", "E1"}, {"o'n", "E3"}, {"%", "E4"}, {"_", ""}, {"PEñ", "E1 E2"}}) {
                  selector.fill("?Search", words);
                  EXPECT_EQ(selector.rows("?List", 1).join(u' '), found) << words;
              }
              selector.press(Qt::Key_Down);
              selector.press(Qt::Key_Return);
          });
    EXPECT_EQ(chosen.value().empleado, "E2");
}

TEST_F(World, TheDatePickerStartsTodayAndGivesBackItsDateWhenCancelled) {
    drive([&] { EXPECT_EQ(ctx.vrt55.oCalendar({}), clock.today()); }, pressOk);
    drive([&] { EXPECT_EQ(ctx.vrt55.oCalendar({}), Date{}); }, pressCancel);
    // Down moves one week: 25 February plus 7 days runs past the 28 days of that month and gives 4
    // March.
    drive([&] { EXPECT_EQ(ctx.vrt55.oCalendar(day("2026-02-25")), day("2026-03-04")); },
          [](Screen& calendar) {
              calendar.press(Qt::Key_Down);
              calendar.click("?OK");
          });
}

}  // namespace
}  // namespace qarv::test
