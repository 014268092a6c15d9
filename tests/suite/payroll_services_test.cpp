/*
 * Checks the payroll services against stored rows, on each database engine: a variable with its
 * default, the latest salary, schedule groups and the employees a user may see.
 */
#include "support/world.h"

namespace qarv::test {
namespace {

class PayrollServices : public OnEachEngine {};
QARV_ON_EACH_ENGINE(PayrollServices);

TEST_P(PayrollServices, AMissingVariableIsRecordedButAnEmptyDefaultBindsNobody) {
    EXPECT_EQ(ctx.dvlq.leerVsv({"Qarv:Modo", "Modo", ""}), "");
    // The empty default above recorded nothing; a stored empty value would win over "V", as
    // Qarv:Tope shows below.
    EXPECT_EQ(ctx.dvlq.leerVsv({"qarv:modo", "Modo", "V"}), "V");
    EXPECT_EQ(ctx.dvlq.leerVsv({"Qarv:Tope", "Tope", "10", "Numerica"}), "10");
    EXPECT_THAT(rows<Vsv>("IDVARIABLE, VALOR, DESCRIPCION, TIPO"),
                testing::Contains("Qarv:Tope, 10, Tope, Numerica").Times(1));
    configure("Qarv:Tope", "");
    EXPECT_EQ(ctx.dvlq.leerVsv({"Qarv:Tope", "Tope", "10", "Numerica"}), "");
}

TEST_P(PayrollServices, AnswerFromTheirTables) {
    insert<Hsl>("EMPLEADO, F_AUMENTO, SALARIO", {"E1, 2026-01-01, 200", "E1, 2025-01-01, 100"});
    EXPECT_EQ(ctx.dvlq.oCnsHsl().at("e1").salario, 200);

    insert<Hor>("HORARIO", {"MA", "TA", "OF"});
    add(Agh{"PLANTA", "MA"}, Agh{"PLANTA", "TA"});
    ctx.dvlq.oBuscAgr("(planta + OF - TA + XX)");
    // PLANTA gives MA and TA, OF is added, TA is taken away, and XX is no stored schedule.
    EXPECT_EQ(ctx.glo.qtx, (Lines{"MA", "OF"}));

    add(Fsv{"ana", "E", "E2"}, Fsv{"ana", "C", "010"}, Fsv{"luis", "E", "E1"});
    const Visibility visibility = ctx.dvlq.oVerSelfsv();
    EXPECT_TRUE(visibility.shows("E1", "001"));
    EXPECT_FALSE(visibility.shows("E1", "010"));
    EXPECT_FALSE(visibility.shows("e2"));
}

}  // namespace
}  // namespace qarv::test
