// Clock marks, the shift records made of them, and the hours liquidated from those.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Clock mark, captured or loaded.
struct Ptux {
    int32_t cnsptux = 0;
    Text<20> empleado;
    Instant fch_prg;
    Text<20> ccosto, tipo_mov;
    Text<30> usr_autoriza, usuario;
    Text<20> tipo_reg;
    Text<4> horario;

    QARV_COLUMNS(cnsptux, empleado, fch_prg, ccosto, tipo_mov, usr_autoriza, usuario, tipo_reg, horario)
    static constexpr db::Keys keys{
        .table = "PTUX", .identity = "CNSPTUX", .indexes = {"EMPLEADO, FCH_PRG", "FCH_PRG"}};
};

// Real clock mark, recorded elsewhere in the suite: "E" is an entry and "S" an exit.
struct Ptrl {
    int32_t cnsptrl = 0;
    Text<20> empleado;
    int32_t cnsptud = 0;
    Text<1> tipo_mov;
    Instant fecha;

    QARV_COLUMNS(cnsptrl, empleado, cnsptud, tipo_mov, fecha)
    static constexpr db::Keys keys{
        .table = "PTRL", .identity = "CNSPTRL", .indexes = {"EMPLEADO, FECHA", "CNSPTUD"}};
};

// Programming record: one employee on one date. The shift records of that day hang on it.
struct Ptur {
    int32_t cnsptur = 0;
    Instant fch_prg;
    Text<20> empleado;
    Text<30> usr_crea;
    Instant fch_crea;
    Text<30> usr_mdf;
    Instant fch_mdf;
    Text<20> origen;
    uint8_t indicador = 0;

    QARV_COLUMNS(cnsptur, fch_prg, empleado, usr_crea, fch_crea, usr_mdf, fch_mdf, origen, indicador)
    static constexpr db::Keys keys{
        .table = "PTUR", .identity = "CNSPTUR", .indexes = {"EMPLEADO, FCH_PRG", "FCH_PRG"}};
};

// Shift record: one entry and its exit.
struct Ptud : OrgCodes {
    int32_t cnsptud = 0, cnsptur = 0;
    Instant fch_prg;
    // 0 and 2 are generated from marks, 2 on a day off; 1 and 3 are approved elsewhere and liquidated.
    int32_t tipo_pgr = 0;
    Text<20> empleado;
    Text<30> usr_crea, usr_mdf, usr_autoriza;
    Instant fch_crea, fch_mdf, fch_autoriza;
    Text<20> origen, labor;
    Text<8> suerte;
    // "R": the times are those of the real marks that point to this row.
    Text<20> tipo_autoriza;
    uint8_t compensado = 0;
    int32_t cnsptu = 0;
    Text<255> observaciones;
    Instant hora_entrada, hora_salida, hora_entrada_aj, hora_salida_aj, hora_entrada_lq, hora_salida_lq;
    // 1 is a valid pair, 0 an inconsistent one.
    int16_t estado = 0;
    Text<4> tipo_nom, clase_nom, cdg_ccf;
    Text<20> producto, cdgcia;
    Text<1> clase_diacomp, clase_dia;
    // Empty when generated, "H" for authorised overtime; a period close turns "3" and "4" into "5" and "6".
    Text<1> manual;
    double salmes = 0, dcto_alim = 0;
    Text<20> convenio;
    Text<30> cptconvenio;
    Text<1> estadocierre;
    int32_t cnsempz = 0;
    // The name of the imported file.
    Text<255> observaciones2;
    Text<20> nrocontrato, tipo_reg, ip;

    QARV_COLUMNS(cnsptud, cnsptur, fch_prg, tipo_pgr, empleado, usr_crea, fch_crea, usr_mdf, fch_mdf, origen,
                 ccosto, turno, horario, oficio, dpto, labor, suerte, grupo, subgrupo, ubicacion, nivel,
                 seccion, suc_cia, proyecto, division, subdivision, rel_laboral, rel_sindical, usr_autoriza,
                 fch_autoriza, tipo_autoriza, compensado, cnsptu, observaciones, hora_entrada, hora_salida,
                 estado, area, hora_entrada_aj, hora_salida_aj, hora_entrada_lq, hora_salida_lq, tipo_nom,
                 clase_nom, cdg_ccf, producto, clase_emp, clase_diacomp, manual, cdgcia, clase_dia, salmes,
                 dcto_alim, convenio, cptconvenio, estadocierre, cnsempz, observaciones2, nrocontrato,
                 tipo_reg, ip)
    // The close moves every shift record of a payroll from one correction state to the next.
    static constexpr db::Keys keys{.table = "PTUD",
                                   .identity = "CNSPTUD",
                                   .indexes = {"FCH_PRG", "CNSPTUR", "EMPLEADO, FCH_PRG"},
                                   .rewrittenInBulk = true};
};

// Liquidated hours of an employee, date and concept; several lines may share the three.
struct Ptlq : PeriodKey, OrgCodes {
    int32_t cnsptlq = 0;
    Text<20> empleado;
    Text<4> concepto;
    Instant f_novedad;
    double horas = 0, valor = 0;
    uint8_t estado = 0;
    double horas_aut = 0, valor_aut = 0;
    Text<20> labor;
    Text<8> suerte;
    Text<30> usr_crea;
    Instant fch_crea;
    int16_t indicador = 0;

    QARV_COLUMNS(cnsptlq, tipo_nom, clase_nom, ano, mes, periodo, empleado, concepto, f_novedad, horas, valor,
                 estado, horas_aut, valor_aut, ccosto, turno, horario, oficio, dpto, labor, suerte, area,
                 grupo, subgrupo, ubicacion, nivel, seccion, suc_cia, proyecto, division, subdivision,
                 clase_emp, rel_laboral, rel_sindical, usr_crea, fch_crea, indicador)
    static constexpr db::Keys keys{
        .table = "PTLQ",
        .identity = "CNSPTLQ",
        .indexes = {"TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO", "EMPLEADO, F_NOVEDAD"}};
};

}  // namespace qarv
