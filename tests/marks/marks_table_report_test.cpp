#include "marks/marks_table_report.h"
#include "support/world.h"

namespace qarv::test {
namespace {

class MarksTableReport : public OnEachEngine {
protected:
    MarksTableReport() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"E1, Peña, Ana", "E2, Díaz, Luis"});
        insert<Ptux>(
            "EMPLEADO, FCH_PRG, TIPO_MOV, CCOSTO, TIPO_REG, USUARIO, USR_AUTORIZA",
            {"E2, 2026-03-02 08:00:30, E, P1, MARCACION, reloj, ",
             "E1, 2026-03-03 17:00, H, , MANUAL, ana, jefe", "E1, 2026-03-02 08:00, E, P2, MANUAL, ana, ",
             "E1, 2026-03-04 00:00, S, , MANUAL, ana, ", "E1, 2026-03-04 00:01, S, , MANUAL, ana, ",
             "E1, 2026-03-01 23:59, E, , MANUAL, ana, "});
        desktop.hasUser = false;
        ctx.vrt.destino = "archivo";
        ctx.glo.fecha_m = day("2026-03-02");
    }
};
QARV_ON_EACH_ENGINE(MarksTableReport);

TEST_P(MarksTableReport, ListsTheMarksOfTwoDaysUnderEachEmployee) {
    ctx.glo.tipo_gen = "Marcacion";
    EXPECT_EQ(marks::rptPtuxDia(ctx), Outcome::Done);
    EXPECT_EQ(readLines(path("informe.ozt")),
              (Lines{"Empleado,Apellidos Nombres,Fecha,Hora,Tipo,Proyecto,Registro,Usuario,Autoriza,",
                     "E1,E1 Peña Ana,02.03.2026,08.00,E,P2,MANUAL,ana,,",
                     "E1,E1 Peña Ana,03.03.2026,17.00,H,,MANUAL,ana,jefe,",
                     "E1,E1 Peña Ana,04.03.2026,00.00,S,,MANUAL,ana,,",
                     "E2,E2 Díaz Luis,02.03.2026,08.00,E,P1,MARCACION,reloj,,"}));

    ctx.glo.tipo_gen = "marcaciones";
    marks::rptPtuxDia(ctx);
    EXPECT_EQ(readLines(path("informe.ozt")).size(), 2);
}

}  // namespace
}  // namespace qarv::test
