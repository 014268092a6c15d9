/*
 * Plays the part of a supervisor who authorises novelties, and checks the rows, messages and audit
 * entries that this leaves. Supervisor sets up a small payroll with one stored novelty, and its
 * helpers lead to a window: launcher opens the first, browse goes through it to the list, and form
 * opens the form directly. The scripts passed to them act inside the windows as they open. Tests
 * built on Authorization are instantiated through QARV_ON_EACH_ENGINE, the others on World run
 * once, and PendingScope needs no database.
 */
#include <QAction>

#include "authorization/stamp.h"
#include "authorization/ui/launcher.h"
#include "authorization/ui/novelty_browse.h"
#include "authorization/ui/novelty_form.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using namespace authorization;
using testing::AllOf;

constexpr auto employees = "?Browse:1";
constexpr auto novelties = "?Browse:2";
// The columns that say to which period and date a novelty belongs, for reading them back together.
constexpr auto place = "ANO, MES, PERIODO, F_P_LIQ";

template <class Base>
class Supervisor : public Base {
protected:
    Supervisor() {
        // Base is a template parameter, so its members are not found by plain name. Through a
        // reference to World they are, and insert needs no template keyword.
        World& world = *this;
        world.add(Nom{"01", "PL"}, Nom{"02", "AD"}, Vsy{.envio_tiempos = "TC"}, Env{"TC"}, Sfl{"NVN", "S"},
                  Cpt{"C1", "Ajuste de horas extras"}, Cpt{"C2"}, Cad{0, "AGCD", "C1"});
        // The last column marks closed periods with 1. The newest period, 2026 01 02, is closed,
        // so the latest open one is 2026 01 01, ahead of 2025 12 02, where the novelty stands. It
        // is also the only one with turn dates.
        world.insert<Cpr>(
            "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN, FCH_INI_TUR, FCH_FIN_TUR, ESTADO",
            {"01, PL, 2025, 01, 01, 2025-01-01, 2025-01-15, , , 1",
             "01, PL, 2025, 12, 02, 2025-12-16, 2025-12-31, , ,",
             "01, PL, 2026, 01, 01, 2026-01-01, 2026-01-15, 2025-12-26, 2026-01-10,",
             "01, PL, 2026, 01, 02, 2026-01-16, 2026-01-31, , , 1"});
        // Each employee but E1 has one thing that can hide them: E2 is retired, E3 belongs to
        // company B and E4 to another payroll.
        world.insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, ESTADO, CDGCIA",
                          {"E1, Peña, Ana, 01, PL, , A", "E2, Díaz, Luis, 01, PL, R, A",
                           "E3, Mora, Inés, 01, PL, , B", "E4, Ruiz, Juan, 02, AD, , A"});
        world.insert<Nvn>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, ENVIO, EMPLEADO, CONCEPTO, HORAS, F_P_LIQ",
                          {"01, PL, 2025, 12, 02, TC, E1, C1, 2, 2025-12-31"});
        world.ctx.glo.setPeriod({"01", "PL"});
    }

    // Reads the row afresh, and needs it to exist: not to be called after a deletion.
    Nvn stored() { return *db::fetch<Nvn>(this->ctx.db, 1); }

    template <class... Scripts>
    Response form(Request request, Scripts... scripts) {
        // Each call starts from the row as now stored, so a second form sees what the first one
        // saved. The period passed is the latest open one, which must exist.
        Nvn row = stored();
        Response response{};
        drive([&] { response = frmNvnAutoriza(this->ctx, request, row, *latestOpenPeriod(this->ctx)); },
              scripts...);
        return response;
    }

    void launcher(const Script& script) {
        drive([&] { winAutorizaNvn(this->ctx, Request::None); }, script);
    }

    void browse(const Script& script) {
        // The payroll has to be typed first, because the launcher does not continue without one.
        // The script runs in the list that opens next.
        launcher([&](Screen& window) {
            window.type("?GLO:TIPO_NOM", "01");
            window.click("?Continuar", script);
        });
    }
};

using Authorization = Supervisor<OnEachEngine>;
using AuthorizationWindows = Supervisor<World>;
QARV_ON_EACH_ENGINE(Authorization);

TEST_P(Authorization, SavingStampsMovesAndAuditsTheNoveltyAndDeletingAsksFirst) {
    // A null and a leftover value, to see that saving turns both into empty texts.
    sql("UPDATE NVN SET OPERACION = NULL, CPTO_ASOC = 'X'");
    browse([&](Screen& list) {
        EXPECT_FALSE(list.cell(novelties, 0, 5, Qt::ForegroundRole).isValid());
        list.doubleClickRow(novelties, 0, [&](Screen& form) {
            form.fill("?NVN:HORAS", "1.5");
            form.click("?OK");
        });
        // The novelty has moved from 2025 12 02 to the open period, and its date to the last day
        // of that period, 2026-01-15.
        EXPECT_EQ(list.rows(novelties, 8),
                  Lines{"2026 | 01 | 01 | TC | C1 | Ajuste de horas | 15.01.2026 | 1.50"});
        EXPECT_EQ(list.cell(novelties, 0, 5, Qt::ForegroundRole), QColor{Qt::red});
        // The stamp keeps the old place: shipment TC, period 2025 12 02 and date 31.12.2025, of
        // which only 31.12.20 fits in its 20 characters.
        EXPECT_EQ(rows<Nvn>("REMISION, F_NOVEDAD"), Lines{"TC-20251202-31.12.20, 2026-01-15"});
        EXPECT_TRUE(ctx.db.any("SELECT 1 FROM NVN WHERE OPERACION = '' AND CPTO_ASOC = ''"));
        // A change leaves two entries: 9 with the row as it was, still with 2 hours, and 2 with
        // the row as saved, already stamped.
        EXPECT_THAT(
            rows<Slg>("ACCION, USUARIO, IMAGEN"),
            ElementsAre(AllOf(Has("9, ana"), Has("\"HORAS\":2")), AllOf(Has("2, ana"), Has("TC-2025"))));

        // The first deletion is declined and must leave the row; the second is accepted.
        desktop.answers = {false, true};
        list.click("?Delete");
        EXPECT_EQ(list.rows(novelties).size(), 1);
        list.click("?Delete");
        EXPECT_THAT(list.rows(novelties), IsEmpty());
    });
    // The pair 9 and 2 comes from the change, 9 and 3 from the accepted deletion. The declined one
    // left no entry.
    EXPECT_EQ(rows<Slg>("ACCION"), (Lines{"9", "2", "9", "3"}));
    EXPECT_THAT(desktop.messages + desktop.stops, IsEmpty());
}

TEST_P(Authorization, TheRowAndItsAuditEntriesAreWrittenTogether) {
    const Nvn before = stored();
    expectAllOrNothing([&] {
        return attempt(desktop, [&] {
            db::Transaction tx{ctx.db};
            saveNovelty(ctx, tx, "S", before, authorised(before, before));
            tx.commit();
        });
    });
    // Two saves let the row settle, as the first one moves and stamps it. Only the third has to
    // leave the number of entries alone.
    EXPECT_EQ(form(Request::Change, pressOk), Response::Completed);
    form(Request::Change, pressOk);
    const auto entries = rows<Slg>("ACCION").size();
    form(Request::Change, pressOk);
    EXPECT_EQ(rows<Slg>("ACCION").size(), entries) << "a save that changes nothing is not audited";
    // Enough consents for every attempt at the deletion, which asks each time.
    desktop.answers.assign(99, true);
    // The row is read once, when the lambda is made, and kept in it for all attempts. It is
    // mutable because the form takes the row by reference.
    expectAllOrNothing([&, row = stored()]() mutable {
        return frmNvnAutoriza(ctx, Request::Delete, row, {}) == Response::Completed ? Outcome::Done
                                                                                    : Outcome::Failed;
    });
}

TEST_P(Authorization, ANoveltyThatSomeoneElseChangedIsNotOverwritten) {
    const auto response = form(Request::Change, [&](Screen& form) {
        // Runs while the form is open and holds the row with 2 hours, so the save finds 9 where it
        // expected 2. The other user's value must stay, with no audit entry.
        sql("UPDATE NVN SET HORAS = 9");
        form.click("?OK");
    });
    EXPECT_EQ(response, Response::Cancelled);
    EXPECT_THAT(desktop.messages, ElementsAre(Has("Otro usuario")));
    EXPECT_EQ(stored().horas, 9);
    EXPECT_THAT(rows<Slg>("ACCION"), IsEmpty());
}

TEST(PendingScope, ListsEveryStampedNoveltyAndThePendingOnesWithinIt) {
    // Shipment TC, concept C1 and the first half of March 2026. The cases show that both end dates
    // count and that capitals do not matter. The text "null" is no stamp, so concept C2 keeps that
    // row out. "Xur_Bentol " is left out although shipment, concept and date all fit. TC-2025 is a
    // stamp, and gets its row listed with nothing else matching.
    const PendingScope scope{"TC", {"C1"}, {day("2026-03-01"), day("2026-03-15")}};
    const struct {
        const char *remision, *envio, *concepto, *date;
        bool listed;
    } cases[] = {
        {"", "tc", "c1", "2026-03-01", true},        {"", "TC", "C1", "2026-03-15", true},
        {"", "TC", "C1", "2026-03-16", false},       {"", "KS", "C1", "2026-03-02", false},
        {"null", "TC", "C2", "2026-03-02", false},   {"Xur_Bentol ", "TC", "C1", "2026-03-02", false},
        {"TC-2025", "KS", "C2", "2025-01-01", true},
    };
    for (const auto& each : cases) {
        Nvn nvn;
        nvn.remision = each.remision;
        nvn.envio = each.envio;
        nvn.concepto = each.concepto;
        nvn.f_p_liq = day(each.date);
        // The difference of the two pointers is the index of the case that failed.
        EXPECT_EQ(scope.lists(nvn), each.listed) << &each - cases;
    }
}

// The menu's second entry lies past its separator, and a cancelled filter leaves none behind.
TEST_F(AuthorizationWindows, TheReportToAuthoriseOffersBothKindsAndForgetsACancelledFilter) {
    launcher([&](Screen& window) {
        window.type("?GLO:TIPO_NOM", "01");
        // A filter from before, so that the empty one at the end shows that cancelling clears it.
        ctx.glo.qcl = {{.orden = 1, .clasifica = "Area"}};
        Lines entries;
        const Script normal = [&](Screen& menu) {
            // Notes the entries before choosing one, with a dash for the separator, so the order
            // of the menu is checked as well.
            for (const QAction* action : menu.window().actions())
                entries += action->isSeparator() ? "-" : action->text();
            Screen::menuEntry("Normal")(menu);
        };
        // The first script serves the menu and the second the window of classifications that it
        // leads to.
        window.click("?Button7", normal, [](Screen& classification) { classification.click("?Cancel"); });
        EXPECT_EQ(entries, (Lines{"Columnario", "-", "Normal"}));
        EXPECT_TRUE(ctx.glo.qcl.empty());
    });
    EXPECT_THAT(desktop.printed, IsEmpty());
}

TEST_F(AuthorizationWindows, TheLauncherChecksGroupingPayrollAndDatesInThatOrder) {
    // Leaves the grouping AGCD without concepts, so the first attempt stops there although the
    // payroll is missing too. With it restored, the second stops at the payroll. Payroll 02 has no
    // period to give dates, so the third stops at the first date.
    sql("UPDATE CAD SET AGRUPACION = 'OTRA'");
    launcher([&](Screen& window) {
        window.click("?Continuar");
        sql("UPDATE CAD SET AGRUPACION = 'AGCD'");
        window.click("?Continuar");
        window.type("?GLO:TIPO_NOM", "02");
        window.click("?Continuar");
        EXPECT_EQ(window.focused(), "?GLO:F_I");

        // Payroll 01 brings its class and the start of the turns in the open period, 26.12.2025,
        // not the start of the period itself, 2026-01-01.
        window.type("?GLO:TIPO_NOM", "01");
        EXPECT_EQ(window.text("?GLO:CLASE_NOM") + " " + window.text("?GLO:F_I"), "PL 26.12.2025");
        // An emptied payroll goes back to the last valid one.
        window.type("?GLO:TIPO_NOM", "");
        EXPECT_EQ(window.text("?GLO:TIPO_NOM"), "01");
    });
    EXPECT_EQ(desktop.captioned, (Lines{"No tiene Conceptos: La Agrupacion de Comodines AGCD",
                                        "Atencion: Por favor seleccione el tipo de nomina",
                                        "Revise: Indique campos solicitados"}));
}

TEST_F(AuthorizationWindows, TheBrowseListsTheEmployeesThatTheUserMaySee) {
    browse([&](Screen& list) {
        EXPECT_EQ(list.rows(employees, 1), (Lines{"E1", "E2", "E3"}));
        // By surname the order is Díaz, Mora, Peña. Typing M moves to Mora but filters nothing
        // out, and her novelties are none.
        list.choose("?CurrentTab", "Por Apellido");
        list.type("?EMP:APELLIDO", "M");
        EXPECT_EQ(list.rows(employees, 1), (Lines{"E2", "E3", "E1"}));
        EXPECT_EQ(list.currentRow(employees, 2), "E3 | Mora Inés");
        EXPECT_THAT(list.rows(novelties), IsEmpty());
    });
    // One setting hides the retired E2 and the other, with company A, hides E3. The row in Fsv
    // keeps concept C1 from ana, so even E1 shows no novelty.
    configure("EmpRet", "S");
    configure("EmpXCia", "1");
    ctx.glo.compania = "A";
    add(Fsv{"ana", "C", "C1"});
    browse([&](Screen& list) {
        EXPECT_EQ(list.rows(employees, 1), Lines{"E1"});
        EXPECT_THAT(list.rows(novelties), IsEmpty());
    });
}

TEST_F(AuthorizationWindows, WithoutRightFlagsOrWithAnInsertNothingIsWritten) {
    // Access stays but no action is allowed. The deletion from the list passes without a message,
    // so the only one expected is that of the insertion.
    allow("Qarv:BrwNVNautoriza", "");
    const Lines before = snapshot();
    browse([&](Screen& list) { list.click("?Delete", pressOk); });
    EXPECT_EQ(form(Request::Insert), Response::Cancelled);
    EXPECT_THAT(desktop.messages, ElementsAre(Has("insertar")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AuthorizationWindows, ATypedMonthPeriodOrDateSurvivesTheSave) {
    form(Request::Change, [&](Screen& form) {
        // Its fifty controls fit a screen of 1366 by 768, with room for a title bar and a task bar.
        const QSize needed = form.window().sizeHint();
        EXPECT_TRUE(needed.width() <= 1366 && needed.height() <= 768 - 80)
            << needed.width() << " by " << needed.height();
        // Untouched, the save would move the novelty to 2026 01 01. What is typed here must win
        // over that.
        form.type("?NVN:MES", "12");
        form.type("?NVN:PERIODO", "02");
        form.fill("?NVN:F_P_LIQ", "20.12.2025");
        form.click("?OK");
    });
    EXPECT_EQ(rows<Nvn>(place), Lines{"2025, 12, 02, 2025-12-20"});
    EXPECT_THAT(desktop.messages, IsEmpty());

    form(Request::Change, [&](Screen& form) {
        // No period exists in 2030, so a list opens to choose from. Cancelling it keeps the user
        // in the field.
        form.type("?NVN:ANO", "2030", pressCancel);
        EXPECT_EQ(form.focused(), "?NVN:ANO");
        form.type("?NVN:ANO", "2025");
        // The date follows the period to its last day. The next line goes one day past it, which
        // gives a warning but is still saved.
        EXPECT_EQ(form.text("?NVN:F_P_LIQ"), "15.01.2025");
        form.fill("?NVN:F_P_LIQ", "16.01.2025");
        form.click("?OK");
    });
    EXPECT_EQ(rows<Nvn>(place), Lines{"2025, 01, 01, 2025-01-16"});
    EXPECT_EQ(desktop.messages, Lines{"Fecha no esta en rango"});
}

TEST_F(AuthorizationWindows, ARestrictedConceptBlocksTheSaveAndTheOtherWarningsDoNot) {
    // C1 carries the mark that blocks, here in lower case, and C2 the one that only informs.
    add(Cvr{"C1", "Cpt:Ngrab", "r"}, Cvr{"C2", "Cpt:Ngrab", "M"});
    sql("UPDATE NVN SET EMPLEADO = 'E2'");
    form(Request::Change, [&](Screen& form) {
        form.click("?OK");
        form.fill("?NVN:CONCEPTO", "C2");
        form.click("?OK");
    });
    // The first attempt gives two messages and stops at C1. The second gives one, without
    // repeating the retired employee, and saves C2.
    EXPECT_EQ(desktop.captioned,
              (Lines{"Revise: Empleado Retirado", "Atencion: Concepto No se Graba por Restriccion",
                     "Informativo : Concepto No se Graba por Restriccion"}));
    EXPECT_EQ(stored().concepto, "C2");
}

TEST_F(AuthorizationWindows, CodesAreCheckedAgainstTheStructureAndSingleChildrenFilled) {
    // Proyecto depends on the company and takes its codes from Dtx. Nivel has no mark, so its
    // button is hidden and it takes any text.
    insert<Dtr>("INDICE, IND_CIA, MARCA", {"Area, 0, 1", "Ccosto, 0, 1", "Proyecto, 1, 1", "Nivel, 0, 0"});
    insert<Dts>("INDICE, CODIGO", {"Area, A1", "Area, A2", "Ccosto, K1", "Ccosto, K2", "Ccosto, K9"});
    insert<Dtx>("CDGCIA, INDICE, CODIGO", {"A1, Proyecto, P1", "A2, Proyecto, P2"});
    insert<Dtup>("INDICEPAPA, INDICEHIJO, CODIGOPAPA, CODIGOHIJO",
                 {"Area, Ccosto, A1, K1", "Area, Ccosto, A1, K2", "Area, Ccosto, A2, K9"});
    // The form checks codes against this copy in memory, which inserting rows does not refresh.
    // The index of the company is written in lower case to show that capitals do not matter.
    ctx.glo.qdtup = db::Select<Dtup>{ctx.db}.all();
    ctx.glo.trcIndiceCia = "area";
    sql("UPDATE NVN SET AREA = 'A1', CCOSTO = 'K1'");
    form(Request::Change, [&](Screen& form) {
        EXPECT_FALSE(form.visible("?Button16"));
        form.type("?NVN:NIVEL", "LIBRE");
        // K9 belongs under A2, not A1, so a list opens instead. Emptying the field offers the
        // choice again, and K2 is valid under A1.
        form.type("?NVN:CCOSTO", "K9", pressCancel);
        EXPECT_EQ(form.focused(), "?NVN:CCOSTO");
        form.type("?NVN:CCOSTO", "", chooseRow("K2"));
        form.type("?NVN:PROYECTO", "P1");
        EXPECT_EQ(form.text("?NVN:CCOSTO"), "K2");
        // A2 has K9 as its only child, so the cost centre is filled in without asking, in place of
        // K2.
        form.click("?Button27", chooseRow("A2"));
        // The area is the company, and the project belongs to the other one.
        form.click("?OK", chooseRow("P"));
    });
    EXPECT_EQ(rows<Nvn>("AREA, CCOSTO, PROYECTO, NIVEL"), Lines{"A2, K9, P2, LIBRE"});
    // The two are joined to check both at once: A2 in one of them and nothing in the other.
    EXPECT_EQ(ctx.glo.cia_trc + ctx.glo.filtro_otro, "A2");
}

TEST_F(AuthorizationWindows, AFieldWithAWorkTemplateTakesOnlyItsValues) {
    // Labor and Suerte have a template and Equipo has none, so its button is hidden and it takes
    // any text.
    add(Tge{"Fip:labor", "LAB"}, Tge{"Fip:Suerte", "SUE"}, Wad{"LAB", "0101"}, Wad{"LAB", "0102"},
        Wad{"SUE", "LOTE-12"});
    form(Request::Change, [&](Screen& form) {
        EXPECT_FALSE(form.visible("?Button14"));
        form.type("?NVN:EQUIPO", "LIBRE");
        form.click("?Button13", chooseRow("LOTE"));
        // 0103 is not in the template LAB, so accepting opens its list. Cancelled, nothing is
        // saved and the form stays; the second time 0102 replaces the wrong value.
        form.fill("?NVN:LABOR", "0103");
        form.click("?OK", pressCancel);
        form.click("?OK", chooseRow("0102"));
    });
    EXPECT_EQ(rows<Nvn>("LABOR, SUERTE, EQUIPO"), Lines{"0102, LOTE-12, LIBRE"});
}

using SampleAuthorization = World;

TEST_F(SampleAuthorization, HasANoveltyThatCanBeAuthorisedAtOnce) {
    fillSample(12);
    drive([&] { winAutorizaNvn(ctx, Request::None); },
          [&](Screen& window) {
              window.type("?GLO:TIPO_NOM", "01");
              // Accepts the second novelty of the list just as it opens. The sample must therefore
              // raise no warning and leave only the two entries of a change.
              window.click("?Continuar", [&](Screen& list) { list.doubleClickRow(novelties, 1, pressOk); });
          });
    EXPECT_THAT(desktop.messages + desktop.stops, IsEmpty());
    EXPECT_EQ(rows<Slg>("ACCION"), (Lines{"9", "2"}));
}

}  // namespace
}  // namespace qarv::test
