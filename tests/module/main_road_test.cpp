// The main road, through the windows a clerk opens one after the other: the clock's marks are imported,
// the shift records approved, the fortnight liquidated, its unpaid hours generated as corrections, and a
// supervisor authorises one of them.
#include "authorization/ui/launcher.h"
#include "core/ui/liquidation_window.h"
#include "novelties/ui/generation_window.h"
#include "shiftgen/ui/import_window.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::AllOf;
using testing::Not;

// The payroll 01 PL was paid for the second fortnight of February, and March is open. Ana and Luis work
// from 06:00 to 22:00 under concept 001 and at night under 010; an hour of theirs is worth 480,000 / (8 ×
// 30) = 2,000, and a night hour 1.35 times that. The payroll paid Luis his night hour, and Ana only her
// day hours.
class MainRoad : public OnEachEngine {
protected:
    MainRoad() {
        add(Nom{"01", "PL", "Planta"}, Tnm{"01", "Quincenal", 8, 30}, Cnm{"PL"}, Env{"TC", "Tiempos"},
            Vsy{.cpto_bas = "001", .envio_tiempos = "TC"}, Hor{.horario = "D"}, Sfl{"NVN", "S"},
            Cad{0, "AGCD", "C010"}, Cvr{"010", "Ptud:CptoCorrec", "C010"});
        insert<Cpr>(
            "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, DESCRIPCION, F_INI, F_FIN, FCH_INI_TUR, "
            "FCH_FIN_TUR, MES_CONTABLE, ESTADO",
            {"01, PL, 2026, 02, 02, Segunda de febrero, 2026-02-16, 2026-02-28, 2026-02-16, "
             "2026-02-28, 02, 1",
             "01, PL, 2026, 03, 01, Primera de marzo, 2026-03-01, 2026-03-15, 2026-03-01, "
             "2026-03-15, 03, "});
        Lines days;
        for (int day = 16; day <= 28; ++day) days += QString{"PL, 2026-02-%1, H, N"}.arg(day);
        insert<Dnt>("CLASE, F_NOHABIL, CLASE_DIA, IND_FEST", days);
        insert<Cpt>("CONCEPTO, DESCRIPCION, FACTOR, PRIORIDAD",
                    {"001, Ordinaria, 1, 1", "010, Nocturna, 1.35, 2", "C010, Ajuste nocturna, 1, 3"});
        insert<Hcp>("HORARIO, CLASE_DIA, CONCEPTO, HORAS, H_INI, H_FIN",
                    {"D, H, 001, 8, 06:00, 22:00", "D, H, 010, 0, 22:00, 06:00"});
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, HORARIO, CCOSTO",
                    {"E1, Peña, Ana, 01, PL, D, C1", "E2, Díaz, Luis, 01, PL, D, C2"});
        insert<Hsl>("EMPLEADO, F_AUMENTO, SALARIO, TPSALARIO",
                    {"E1, 2026-01-01, 480000, N", "E2, 2026-01-01, 480000, N"});
        insert<Mlq>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, HORAS",
                    {"01, PL, 2026, 02, 02, E1, 001, 16", "01, PL, 2026, 02, 02, E2, 001, 8",
                     "01, PL, 2026, 02, 02, E2, 010, 1"});
        configure("Qarv:EnvioCorrec", "TC");

        add(Plt{.politica = "RELOJ",
                .descripcion = "Reloj de la planta",
                .pthdoc = path("marcas.txt"),
                .primario = "PTUD",
                .tipo = "Importacion"});
        insert<Plx>("POLITICA, CNS, DESCRIPCION, CAMPO_REL, POS_I, LONGITUD, VAL_DEF, VAL_A",
                    {"RELOJ, 1, %T%, EMPLEADO, 1, 6, , ", "RELOJ, 2, AAAAMMDD, FCH_PRG_DATE, 8, 8, , ",
                     "RELOJ, 3, , FCH_PRG_TIME, 17, 4, , ", "RELOJ, 4, %Entrada%, ES, 22, 2, S, 01",
                     "RELOJ, 5, %Salida%, ES, 22, 2, S, 02"});
        // Employee, date, time, and 01 for an entry or 02 for an exit: Ana works a day and an evening that
        // ends at 23:00, Luis the same evening.
        const Lines marks{"E1     20260217 0800 01", "E1     20260217 1600 02", "E1     20260218 1400 01",
                          "E1     20260218 2300 02", "E2     20260218 1400 01", "E2     20260218 2300 02"};
        writeText("marcas.txt", (marks.join("\r\n") + "\r\n").toUtf8());
    }
};
QARV_ON_EACH_ENGINE(MainRoad);

TEST_P(MainRoad, MarksBecomeAnAuthorisedNovelty) {
    drive([&] { shiftgen::winGenPtud(ctx, Request::None); },
          [&](Screen& window) {
              window.type("?GLO:TIPO_NOM", "01");
              window.type("?GLO:CLASE_NOM", "PL");
              window.type("?GLO:ANO", "2026");
              window.type("?GLO:MES", "02");
              window.type("?GLO:PRD", "02");
              EXPECT_EQ(window.text("?LOC:CPRDESDE") + " " + window.text("?LOC:CPRHASTA"),
                        "16.02.2026 28.02.2026");
              window.type("?LOC:POLITICA", "RELOJ");
              window.choose("?GLO:BORRA", "Si");
              window.click("?OkButton", pressOk);
              EXPECT_FALSE(window.isOpen());
          });
    EXPECT_EQ(rows<Ptud>("EMPLEADO, HORA_ENTRADA, HORA_SALIDA, ESTADO, TIPO_PGR", "EMPLEADO, HORA_ENTRADA"),
              (Lines{"E1, 2026-02-17 08:00:59.990, 2026-02-17 16:00:59.990, 1, 0",
                     "E1, 2026-02-18 14:00:59.990, 2026-02-18 23:00:59.990, 1, 0",
                     "E2, 2026-02-18 14:00:59.990, 2026-02-18 23:00:59.990, 1, 0"}));

    // Another module of the suite approves the records for the liquidation (TIPO_PGR 1) and marks them for
    // correction (MANUAL 3).
    sql("UPDATE PTUD SET TIPO_PGR = 1, MANUAL = '3' WHERE ESTADO = 1");

    drive([&] { core::winPtlq(ctx, Request::None, ""); },
          [&](Screen& window) {
              window.type("?GLO:TIPO_NOM", "01");
              EXPECT_EQ(window.text("?GLO:CLASE_NOM"), "PL");
              window.type("?GLO:MES", "02");
              window.type("?GLO:PRD", "02");
              window.type("?GLO:ANO", "2026");
              EXPECT_EQ(window.text("?LOC:CPRHASTA"), "28.02.2026");
              window.choose("?LOC:FORMA", "Autorizado");
              window.click("?Btnliq", pressOk);
              EXPECT_EQ(window.text("?GLO:OUPUT"), "Proceso Terminado");
          });
    // Every day of the fortnight is a working day and none goes beyond 8 hours, so nothing waits for its
    // last day and no rest is paid.
    EXPECT_EQ(rows<Ptlq>("EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS", "CNSPTLQ"),
              (Lines{"E1, 001, 2026-02-17, 8", "E1, 001, 2026-02-18, 8", "E1, 010, 2026-02-18, 1",
                     "E2, 001, 2026-02-18, 8", "E2, 010, 2026-02-18, 1"}));

    drive([&] { novelties::winNovedades(ctx, Request::None); },
          [&](Screen& window) {
              // It proposes the fortnight just liquidated; the corrections go to March's payroll.
              EXPECT_EQ(window.title(), "Generacion de Correcciones a Nomina");
              window.type("?GLO:MES", "03");
              window.type("?GLO:PRD", "01");
              EXPECT_EQ(window.text("?CPR:DESCRIPCION"), "Primera de marzo");
              EXPECT_EQ(window.text("?loc:envio"), "TC");
              window.click("?Button3");
              EXPECT_TRUE(window.visible("?Button8"));
          });
    // Only Ana's night hour was left unpaid: 1 hour at 2,000 × 1.35.
    EXPECT_EQ(rows<Nvn>("EMPLEADO, CONCEPTO, HORAS, VALOR, F_P_LIQ, REMISION"),
              Lines{"E1, C010, 1, 2700, 2026-03-15, "});
    EXPECT_EQ(rows<Tev>("MES, PERIODO, ENVIO, NUMERO, HORAS, VALORES"), Lines{"03, 01, TC, 1, 1, 2700"});

    drive([&] { authorization::winAutorizaNvn(ctx, Request::None); },
          [&](Screen& window) {
              window.type("?GLO:TIPO_NOM", "01");
              EXPECT_EQ(window.text("?GLO:F_I") + " " + window.text("?GLO:F_F"), "01.03.2026 15.03.2026");
              window.click("?Continuar", [&](Screen& list) {
                  EXPECT_EQ(list.currentRow("?Browse:1", 1), "E1");
                  list.doubleClickRow("?Browse:2", 0, pressOk);
              });
          });
    EXPECT_EQ(rows<Nvn>("REMISION"), Lines{"TC-20260301-15.03.20"});
    EXPECT_THAT(rows<Slg>("TABLA, ACCION, USUARIO, IMAGEN"),
                ElementsAre(AllOf(Has("NVN, 9, ana"), Not(Has("REMISION"))),
                            AllOf(Has("NVN, 2, ana"), Has("TC-20260301-15.03.20"))));
    EXPECT_THAT(desktop.messages + desktop.stops, IsEmpty());
}

}  // namespace
}  // namespace qarv::test
