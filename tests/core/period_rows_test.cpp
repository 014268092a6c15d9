// The payroll and period rows of the windows, typed as a clerk types them: a window acts only on a payroll
// and a period that the clerk named whole or chose, and its selector proposes the first open period.
#include "core/ui/liquidation_window.h"
#include "core/ui/period_close_window.h"
#include "core/ui/period_dialog.h"
#include "novelties/ui/generation_window.h"
#include "schedules/ui/generation_windows.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

// The payroll 01 has one class, 02 has two. The first half of March is already closed.
class PeriodRows : public OnEachEngine {
protected:
    PeriodRows() {
        add(Nom{"01", "PL", "Planta"}, Nom{"02", "AD", "Oficina"}, Nom{"02", "OF", "Obra"});
        insert<Cpr>(
            "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN, FCH_INI_TUR, FCH_FIN_TUR, ESTADO_TUR",
            {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15, 2026-03-01, 2026-03-15, 1",
             "01, PL, 2026, 03, 02, 2026-03-16, 2026-03-31, 2026-03-16, 2026-03-31, ",
             "01, PL, 2026, 04, 01, 2026-04-01, 2026-04-15, 2026-04-01, 2026-04-15, "});
        insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM", {"E1, Peña, 01, PL"});
        insert<Ptud>("EMPLEADO, TIPO_NOM, CLASE_NOM, FCH_PRG, HORA_ENTRADA, ESTADO, MANUAL",
                     {"E1, 01, PL, 2026-03-03, 2026-03-03 08:00, 1, 3"});
        insert<Ptlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, F_NOVEDAD",
                     {"01, PL, 2026, 03, 02, E1, 2026-03-17"});
        configure("Dvtsi:WingenPTUD", "N");
    }
};
QARV_ON_EACH_ENGINE(PeriodRows);

TEST_P(PeriodRows, AYearAloneRunsNothingAndTheSelectorProposesTheFirstOpenPeriod) {
    const struct {
        const char* name;
        std::function<void()> open;
        QString scope;
        QString run;
    } windows[]{
        {"liquidation", [&] { core::winPtlq(ctx, Request::None, ""); }, "GLO", "?Btnliq"},
        {"default schedules", [&] { schedules::winGenPthf(ctx, Request::None); }, "GLO", "?Button4"},
        {"novelties", [&] { novelties::winNovedades(ctx, Request::None); }, "GLO", "?Button3"},
        {"period selector", [&] { core::slcNom(ctx); }, "loc", "?Button5"},
        {"close", [&] { core::cierreTiempos(ctx, Request::None, {}); }, "loc", "?Button5"},
        {"close and generate", [&] { core::cierreTiempTud(ctx, Request::None, {}, {}); }, "loc", "?Button5"},
    };
    const Lines before = snapshot();
    for (const auto& [name, open, scope, run] : windows) {
        SCOPED_TRACE(name);
        ctx.glo.setPeriod({});
        const auto field = [&scope](const char* name) { return "?" + scope + ":" + name; };
        const Script proposes = [](Screen& selector) {
            EXPECT_EQ(selector.currentRow("?List", 5), "01 | PL | 2026 | 03 | 02");
            selector.click("?Cancel");
        };
        drive(open, [&](Screen& window) {
            // Of two classes none is taken for the clerk.
            window.type(field("TIPO_NOM"), "02", [](Screen& selector) {
                EXPECT_EQ(selector.title(), "Nóminas");
                selector.click("?Cancel");
            });
            EXPECT_EQ(window.text(field("CLASE_NOM")), "");
            window.type(field("TIPO_NOM"), "01");
            EXPECT_EQ(window.text(field("CLASE_NOM")), "PL");
            window.focus(field("ANO"));
            window.type(field("ANO"), "2026", proposes);
            EXPECT_EQ(window.focused().toUpper(), field("ANO").toUpper());
            EXPECT_EQ(window.text(field("MES")) + window.text(field("PRD")), "");
            // The run first asks again for the period, and without one it does not start.
            window.click(run, proposes);
            EXPECT_TRUE(window.isOpen());
        });
        EXPECT_EQ(snapshot(), before);
        EXPECT_THAT(ctx.glo.qcn, testing::IsEmpty());
        EXPECT_THAT(desktop.documents, testing::IsEmpty());
    }
}

// The proposal is only a highlighted row: taking it is the clerk's choice, and then the close runs on it.
TEST_P(PeriodRows, AClosingRunsOnThePeriodTheClerkChose) {
    drive([&] { core::cierreTiempos(ctx, Request::None, {}); },
          [&](Screen& window) {
              window.type("?loc:tipo_nom", "01");
              window.type("?loc:ano", "2026", [](Screen& selector) { selector.click("?Select"); });
              EXPECT_EQ(window.text("?loc:mes") + window.text("?loc:prd"), "0302");
              window.click("?Button5");
          });
    EXPECT_EQ(rows<Cpr>("MES, PERIODO, ESTADO_TUR"), (Lines{"03, 01, 1", "03, 02, 1", "04, 01, "}));
    EXPECT_EQ(rows<Ptud>("MANUAL"), Lines{"5"});
}

// Aceptar on a key left without its month and period asks for the period, and the fields show the one taken
// before the close runs on it.
TEST_P(PeriodRows, AClosingShowsThePeriodTakenOnAcceptWhileItRuns) {
    const struct {
        const char* name;
        std::function<void()> open;
    } windows[]{
        {"close", [&] { core::cierreTiempos(ctx, Request::None, {}); }},
        {"close and generate", [&] { core::cierreTiempTud(ctx, Request::None, {}, {}); }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        sql("UPDATE CPR SET ESTADO_TUR = '' WHERE MES = '03' AND PERIODO = '02'");
        Lines shown;
        drive(open, [&](Screen& window) {
            desktop.onShow = [&] {
                shown +=
                    window.text("?loc:ano") + " " + window.text("?loc:mes") + " " + window.text("?loc:prd");
            };
            window.type("?loc:tipo_nom", "01");
            window.type("?loc:ano", "2026", pressCancel);
            window.click("?Button5", [](Screen& selector) { selector.click("?Select"); });
        });
        desktop.onShow = {};
        EXPECT_EQ(fetchPeriod(ctx.db, {"01", "PL", "2026", "03", "02"})->estado_tur, "1");
        EXPECT_THAT(shown, testing::AllOf(testing::Not(IsEmpty()), testing::Each(QString{"2026 03 02"})));
    }
}

// When no program opens the trace, the clerk is told why and sees the trace in a viewer of the module's own;
// and with no viewer either, is at least told where the file is.
TEST_P(PeriodRows, ACloseWhoseTraceCannotBeOpenedStillEndsWithSomethingToSee) {
    const struct {
        int shell;
        bool viewer;
        const char* message;
    } cases[]{
        {31, true, "No program associated with this file\r\n"},
        {2, false, "File not found\r\n"},
        {4, true, nullptr},
        {4, false, "No se pudo mostrar el archivo\r\n"},
    };
    for (const auto& [shell, viewer, message] : cases) {
        SCOPED_TRACE(shell);
        sql("UPDATE CPR SET ESTADO_TUR = '' WHERE MES = '03' AND PERIODO = '02'");
        desktop.messages.clear();
        desktop.viewed.clear();
        desktop.shellResult = shell;
        desktop.canView = viewer;
        drive([&] { core::cierreTiempos(ctx, Request::None, {}); },
              [&](Screen& window) {
                  window.type("?loc:tipo_nom", "01");
                  window.type("?loc:mes", "03");
                  window.type("?loc:prd", "02");
                  window.type("?loc:ano", "2026");
                  window.click("?Button5");
              });
        EXPECT_EQ(fetchPeriod(ctx.db, {"01", "PL", "2026", "03", "02"})->estado_tur, "1");
        EXPECT_EQ(desktop.viewed, Lines{ctx.log.path()});
        EXPECT_EQ(desktop.messages, message ? Lines{message + ctx.log.path()} : Lines{});
    }
}

}  // namespace
}  // namespace qarv::test
