/*
 * Drives the period selection dialog through scripted screens and checks what it leaves in the
 * shared queue ctx.glo.qcn. The fixture seeds payrolls and periods, open runs one dialog to its
 * end, and queued turns the queue into comparable text. Since the queue outlives a dialog, one
 * test opens twice to build it up and the other fills it beforehand to provoke a duplicate.
 */
#include "core/ui/period_dialog.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

class PeriodDialog : public World {
protected:
    PeriodDialog() {
        // One class per payroll, so typing 02 alone is enough to fill in AD.
        add(Nom{"01", "PL", "Planta"}, Nom{"02", "AD", "Oficina"});
        insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, DESCRIPCION, F_INI, F_FIN",
                    {"01, PL, 2026, 02, 02, Fin de febrero, 2026-02-16, 2026-02-28",
                     "01, PL, 2026, 03, 01, Inicio de marzo, 2026-03-01, 2026-03-15",
                     "02, AD, 2026, 01, 01, Enero, 2026-01-01, 2026-01-31"});
    }

    Response open(const Script& script) {
        Response response{};
        drive([&] { response = core::slcNom(ctx); }, script);
        return response;
    }

    // Class, year and period number are left out, so entries differing only in those print alike.
    Lines queued() const {
        Lines lines;
        for (const Qcn& qcn : ctx.glo.qcn)
            lines += QStringList{qcn.tipo_nom,    qcn.mes,        qcn.estado,
                                 qcn.descripcion, iso(qcn.f_ini), iso(qcn.f_fin)}
                         .join(", ");
        return lines;
    }
};

TEST_F(PeriodDialog, QueuesEachPeriodInOrderWithItsOwnDates) {
    EXPECT_EQ(open([](Screen& dialog) {
                  dialog.type("?loc:tipo_nom", "02");
                  EXPECT_EQ(dialog.text("?loc:clase_nom"), "AD");
                  dialog.click("?CallLookup:2", chooseRow(""));
                  dialog.click("?Button5");
              }),
              Response::Completed);
    ctx.glo.setPeriod({"01", "PL", "2026", "02", "02"});
    open([](Screen& dialog) {
        EXPECT_EQ(dialog.text("?loc:ano"), "");
        // Select brings in 2026/02/02. Overtyping it with 03 and 01 must also replace the dates,
        // giving March 1 to 15 instead of February 16 to 28.
        dialog.type("?loc:ano", "2026", [](Screen& selector) { selector.click("?Select"); });
        EXPECT_EQ(dialog.text("?loc:mes"), "02");
        dialog.type("?loc:mes", "03");
        dialog.fill("?loc:prd", "01");
        dialog.click("?Button5");
    });
    // Payroll 01 comes first although 02 was queued first: the order follows the key, not the
    // insertion.
    EXPECT_EQ(queued(), (Lines{"01, 03, 0, Inicio de marzo, 2026-03-01, 2026-03-15",
                               "02, 01, 0, Enero, 2026-01-01, 2026-01-31"}));
}

TEST_F(PeriodDialog, StaysOpenUntilItHasANewPeriodThatExists) {
    // Same key as the row Select takes below, so accepting that row is refused as a duplicate.
    ctx.glo.qcn = {Qcn{{"01", "PL", "2026", "02", "02"}}};
    EXPECT_EQ(open([](Screen& dialog) {
                  dialog.click("?Button5");
                  dialog.type("?loc:tipo_nom", "99", chooseRow("planta"));
                  dialog.click("?Button5");
                  EXPECT_EQ(dialog.focused(), "?loc:ano");
                  dialog.type("?loc:ano", "2026", [](Screen& selector) { selector.click("?Select"); });
                  dialog.click("?Button5");
                  // Only the month changes, and 2026/12/02 has no seeded row.
                  dialog.type("?loc:mes", "12");
                  dialog.click("?Button5");
                  dialog.type("?loc:ano", "");
                  EXPECT_EQ(dialog.text("?loc:mes") + dialog.text("?loc:prd"), "");
                  dialog.click("?Close");
              }),
              Response::Cancelled);
    // One message for each of the four presses of Button5, in order.
    EXPECT_EQ(desktop.captioned,
              (Lines{"Revise: No Indico la Nómina", "Revise: No Indico el Periodo ",
                     "Revise: Este Periodo ya existe ", "Revise: La nómina no tiene ese periodo"}));
    EXPECT_EQ(queued().size(), 1);
}

}  // namespace
}  // namespace qarv::test
