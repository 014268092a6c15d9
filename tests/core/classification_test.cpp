/*
 * Checks how classification text becomes a filter and an order on PTUD, and how a report's breaks
 * are named and described. The text tests call plain functions; the Breaks fixture loads
 * descriptions, fills one nvn row, passes it through BreakBuilder and reads the results back from
 * ctx.glo.
 */
#include "core/classification.h"
#include "support/world.h"

namespace qarv::test {
namespace {

TEST(ClassificationFilter, IsRebuiltFromKnownColumnsAndBoundValues) {
    const auto onPtud = [](const char* text) {
        return core::classificationFilter(text, db::tableOf<Ptud>());
    };
    // A condition on ENVIO empties the whole filter, AREA included, while the order list further
    // down merely skips ENVIO and the repeated area.
    for (const auto& [given, understood] : std::initializer_list<std::pair<const char*, const char*>>{
             {"  ", ""},
             {"nvn.area = 'A'", "PTUD.AREA = 'A'"},
             {"(DPTO BETWEEN '1' AND '2') and AREA <> 'x'' OR ''1'",
              "PTUD.DPTO BETWEEN '1' AND '2' AND PTUD.AREA <> 'x'' OR ''1'"},
             {"NVN.AREA = 'A' AND NVN.ENVIO = 'TC'", ""},
         })
        EXPECT_EQ(onPtud(given).toString(), understood);
    for (const char* hostile : {"AREA = 'A' OR AREA = 'B'", "AREA = 'A'; DELETE FROM PTUD", "AREA = DPTO",
                                "AREA = 'A' AND", "AREA = 'A' --", "AREA = 'A"})
        EXPECT_THROW(onPtud(hostile), Refusal) << hostile;
    EXPECT_EQ(core::classificationOrder("NVN.AREA, ENVIO,area,(SELECT 1),dpto", db::tableOf<Ptud>()),
              (Lines{"PTUD.AREA", "PTUD.DPTO"}));
}

class Breaks : public World {
protected:
    Breaks() {
        // S1 is described under two companies; ciaUsr 01 must pick Norte and not Ajena.
        add(Cco{"C1", "Planta"}, Dtr{"Grupo"}, Dtr{"Nivel"}, Dtr{"Sucursal", 1},
            Dts{"Nivel", "N1", "Operario"}, Dtx{{"Sucursal", "S1", "Norte", "Filial Norte", "", "900"}, "01"},
            Dtx{{"Sucursal", "S1", "Ajena", "Otra"}, "02"});
        ctx.glo.ciaUsr = "01";
        std::tie(nvn.area, nvn.ccosto, nvn.grupo, nvn.nivel, nvn.suc_cia) =
            std::tuple{"A1", "C1", "G1", "N1", "S1"};
    }

    QString breakOf(std::vector<Qcl> qcl) {
        ctx.glo.qcl = std::move(qcl);
        core::BreakBuilder{ctx}.disRmpto(nvn);
        return ctx.glo.camrpmto + " | " + ctx.glo.rpmto + " | " + ctx.glo.descpmto;
    }

    static Qcl by(const char* dimension, const char* field, int order = 1) {
        return {.orden = order, .clasifica = dimension, .campo = field};
    }

    Nvn nvn;
};

TEST_F(Breaks, JoinTheFieldsTheirValuesAndTheirDescriptions) {
    // The area has no description here, yet the comma before Planta stays.
    EXPECT_EQ(breakOf({by("AREA", "NVN.AREA"), by("Ccosto", "NVN.CCOSTO")}),
              "NVN:AREA,NVN:CCOSTO | A1C1 | ,Planta");
    EXPECT_EQ(breakOf({by("Grupo", "NVN.GRUPO"), by("Nivel", "NVN.NIVEL")}),
              "NVN:GRUPO,NVN:NIVEL | G1N1 | Operario");
    EXPECT_EQ(breakOf({by("Empleado", "NVN.EMPLEADO"), by("Area", "NVN.AREA", 0)}), " |  | ");
}

TEST_F(Breaks, TheCompanysBreakChangesWhatItsRowGivesOfTheHeading) {
    // The name matches Sucursal although its case differs. The logo set beforehand must survive,
    // while the company name and nit are taken from the row.
    ctx.glo.trcIndiceCia = "sucursal";
    ctx.vrt.logo = "logo.png";
    EXPECT_EQ(breakOf({by("Sucursal", "NVN.SUC_CIA")}), "NVN:SUC_CIA | S1 | Norte");
    EXPECT_EQ((Lines{ctx.glo.empresa, ctx.vrt.logo, ctx.glo.nit}),
              (Lines{"Filial Norte", "logo.png", "900"}));
}

}  // namespace
}  // namespace qarv::test
