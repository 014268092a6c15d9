#include "marks/daily_marks_report.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

class DailyMarksReport : public OnEachEngine {
protected:
    DailyMarksReport() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"E1, Peña, Ana", "E2, Díaz, Luis", "E3, Oculto, Juan"});
        insert<Ptud>(
            "TIPO_NOM, CLASE_NOM, FCH_PRG, EMPLEADO, AREA, ORIGEN, HORA_ENTRADA, HORA_ENTRADA_LQ, HORA_SALIDA_LQ",
            {"01, PL, 2026-03-02, E1, B, , 2026-03-02 22:00, 2026-03-02 22:00, 2026-03-03 00:00",
             "01, PL, 2026-03-02, E1, B, , 2026-03-02 08:00, 2026-03-02 08:00,",
             "01, PL, 2026-03-02, E2, A, , 2026-03-02 06:00, 2026-03-02 06:00, 2026-03-02 14:00",
             "01, PL, 2026-03-02, E2, A, aj, , ,", "01, PL, 2026-03-02, E3, A, , , ,",
             "01, PL, 2026-03-03, E2, A, , , ,", "02, AD, 2026-03-02, E2, A, , , ,"});
        sql("UPDATE PTUD SET OBSERVACIONES = 'Entró, \"no\" salió' WHERE CNSPTUD = 2");
        add(Fsv{"ana", "E", "E3"}, Are{"A", "Planta"});
        ctx.glo.setPeriod({"01", "PL"});
        ctx.glo.fecha_m = day("2026-03-02");
    }
};
QARV_ON_EACH_ENGINE(DailyMarksReport);

// A code written in another case is the same employee, whose pairs go by their times.
TEST_P(DailyMarksReport, ListsTheDaysPairsUnderEachEmployee) {
    insert<Ptud>("TIPO_NOM, CLASE_NOM, FCH_PRG, EMPLEADO, HORA_ENTRADA, HORA_ENTRADA_LQ",
                 {"01, PL, 2026-03-02, e1, 2026-03-02 12:00, 2026-03-02 12:00"});
    drive([&] { EXPECT_EQ(marks::rptMarcacionDia(ctx), Outcome::Done); }, pressOk);
    EXPECT_EQ(
        desktop.printed.mid(desktop.printed.size() - 6),
        (Lines{"E1 Peña Ana | E1", "02.03.2026 | 02.03.2026 | 08:00 | Entró, \"no\" salió",
               "02.03.2026 | 02.03.2026 | 12:00", "02.03.2026 | 02.03.2026 | 22:00 | 03.03.2026 | 00:00",
               "E2 Díaz Luis | E2", "02.03.2026 | 02.03.2026 | 06:00 | 02.03.2026 | 14:00"}));
}

TEST_P(DailyMarksReport, WritesItsFileInTheOrderOfTheBreaksAndIgnoresAForeignFilter) {
    desktop.hasUser = false;
    ctx.vrt.destino = "archivo";
    ctx.glo.qcl = {{.orden = 1, .clasifica = "Area", .campo = "PTUD.AREA"}};
    ctx.glo.filtrado = "NVN.ENVIO = 'TC'";
    EXPECT_EQ(marks::rptMarcacionDia(ctx), Outcome::Done);
    EXPECT_EQ(
        readLines(path("informe.ozt")),
        (Lines{
            "Estructura ,Descripcion,Empleado,Apellidos Nombres,Fecha ,Fecha Entrada,Hora Entrada,Fecha Salida,Hora Salida,Manual,Observaciones,",
            "A,Planta,E2,E2 Díaz Luis,02.03.2026,02.03.2026,06.00,02.03.2026,14.00,,,",
            "B,,E1,E1 Peña Ana,02.03.2026,02.03.2026,08.00,,,,\"Entró, \"\"no\"\" salió\",",
            "B,,E1,E1 Peña Ana,02.03.2026,02.03.2026,22.00,03.03.2026,00.00,,,"}));

    ctx.glo.filtrado = "NVN.AREA >= 'A' AND NVN.AREA <= 'A'";
    marks::rptMarcacionDia(ctx);
    EXPECT_EQ(readLines(path("informe.ozt")).size(), 2);
}

}  // namespace
}  // namespace qarv::test
