// Employees, their pay and their absences.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// An employee whose state is not empty is retired.
struct Emp : OrgCodes {
    Text<20> empleado;
    Text<160> apellido, nombre;
    Text<4> tipo_nom, clase_nom;
    Text<1> estado;
    Text<20> cdgcia, labor, producto, carnet_empr;
    Text<4> cdg_ccf, tp_contr;
    Date f_ingreso, f_antiguedad, f_ult_salar;
    // The day factor, a number as text.
    Text<12> factor;
    // Above 0 for a night worker.
    double var_tra_10 = 0;
    Text<20> telefono, tel_oficina;
    Text<8> extension;
    Text<60> direccion;

    // The surname, a blank and the given name.
    QString fullName() const { return clip(apellido) + " " + clip(nombre); }

    QARV_COLUMNS(empleado, apellido, nombre, tipo_nom, clase_nom, estado, cdgcia, ccosto, turno, horario,
                 oficio, dpto, area, grupo, subgrupo, ubicacion, nivel, seccion, suc_cia, proyecto, division,
                 subdivision, clase_emp, rel_laboral, rel_sindical, labor, producto, carnet_empr, cdg_ccf,
                 tp_contr, f_ingreso, f_antiguedad, f_ult_salar, factor, var_tra_10, telefono, tel_oficina,
                 extension, direccion)
    static constexpr db::Keys keys{
        .table = "EMP",
        .primary = "EMPLEADO",
        .indexes = {"TIPO_NOM, CLASE_NOM, EMPLEADO", "APELLIDO, EMPLEADO", "CARNET_EMPR"}};
};

// Salary; the current one has the latest F_AUMENTO.
struct Hsl {
    int32_t cnshsl = 0;
    Text<20> empleado;
    Date f_aumento;
    double salario = 0;
    Text<1> tpsalario;
    Text<40> cnsemph;

    QARV_COLUMNS(cnshsl, empleado, f_aumento, salario, tpsalario, cnsemph)
    static constexpr db::Keys keys{.table = "HSL", .identity = "CNSHSL", .indexes = {"EMPLEADO, F_AUMENTO"}};
};

// Pay subject: one of the amounts that make up a salary.
struct Empm {
    int32_t cnsempm = 0;
    Text<40> cnsemph;
    Text<20> empleado;
    Text<4> concepto;
    double valor = 0;
    Text<1> ind_salario;

    QARV_COLUMNS(cnsempm, cnsemph, empleado, concepto, valor, ind_salario)
    static constexpr db::Keys keys{.table = "EMPM", .identity = "CNSEMPM", .indexes = {"EMPLEADO, CNSEMPH"}};
};

// An employee's membership of an association.
struct Ase {
    Text<20> empleado;
    Text<4> asociacion, concepto;

    QARV_COLUMNS(empleado, asociacion, concepto)
    static constexpr db::Keys keys{.table = "ASE", .primary = "EMPLEADO, ASOCIACION, CONCEPTO"};
};

// Vacation: first day away and day of return, in two pairs.
struct Vac {
    int32_t cnsvac = 0;
    Text<20> empleado;
    Text<1> estado;
    Date f_sal_r, f_reg_r, fsalr, fregr;

    QARV_COLUMNS(cnsvac, empleado, estado, f_sal_r, f_reg_r, fsalr, fregr)
    static constexpr db::Keys keys{.table = "VAC", .identity = "CNSVAC", .indexes = {"EMPLEADO"}};
};

// Disability leave: first and last day, in two pairs.
struct Ine {
    int32_t cnsine = 0;
    Text<20> empleado;
    Date f_ini, f_fin, finir, ffinr;

    QARV_COLUMNS(cnsine, empleado, f_ini, f_fin, finir, ffinr)
    static constexpr db::Keys keys{.table = "INE", .identity = "CNSINE", .indexes = {"EMPLEADO"}};
};

// Permit: first day and hours granted.
struct Ape {
    int32_t cnsape = 0;
    Text<20> empleado;
    Date f_ini;
    double horas = 0;

    QARV_COLUMNS(cnsape, empleado, f_ini, horas)
    static constexpr db::Keys keys{.table = "APE", .identity = "CNSAPE", .indexes = {"EMPLEADO"}};
};

}  // namespace qarv
