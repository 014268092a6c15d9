// Payrolls, their periods, calendar and concepts. The suite keeps them; this module reads them.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Payroll parameters; only the first row counts.
struct Vsy {
    int32_t cnsvsy = 0;
    Text<4> cpto_bas;
    Text<2> envio_tiempos;

    QARV_COLUMNS(cnsvsy, cpto_bas, envio_tiempos)
    static constexpr db::Keys keys{.table = "VSY", .identity = "CNSVSY"};
};

// Payroll type.
struct Tnm {
    Text<4> tipo_nom;
    Text<60> descripcion;
    double hrs_dia = 0, dias_salario = 0, factor_salmes = 0;

    QARV_COLUMNS(tipo_nom, descripcion, hrs_dia, dias_salario, factor_salmes)
    static constexpr db::Keys keys{.table = "TNM", .primary = "TIPO_NOM"};
};

// Payroll class, which is also the class of its calendar.
struct Cnm {
    Text<4> clase_nom;
    Text<60> descripcion;

    QARV_COLUMNS(clase_nom, descripcion)
    static constexpr db::Keys keys{.table = "CNM", .primary = "CLASE_NOM"};
};

// Payroll.
struct Nom {
    Text<4> tipo_nom, clase_nom;
    Text<60> descripcion;

    QARV_COLUMNS(tipo_nom, clase_nom, descripcion)
    static constexpr db::Keys keys{.table = "NOM", .primary = "TIPO_NOM, CLASE_NOM"};
};

// Pay period. An empty state is open, "1" closed; an empty type is an ordinary period.
struct Cpr : PeriodKey {
    Text<30> descripcion;
    Date f_ini, f_fin, fch_ini_tur, fch_fin_tur;
    Text<1> estado, estado_tur, tipoperiodo;
    Text<2> mes_contable;

    DateRange timeDates() const { return {fch_ini_tur, fch_fin_tur}; }

    QARV_COLUMNS(tipo_nom, clase_nom, ano, mes, periodo, descripcion, f_ini, f_fin, fch_ini_tur, fch_fin_tur,
                 estado, estado_tur, tipoperiodo, mes_contable)
    static constexpr db::Keys keys{.table = "CPR", .primary = "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO"};
};

// Time calendar of a period at one location.
struct Cprt : PeriodKey {
    int32_t cnscprt = 0;
    Text<20> indice, codigo;
    Date fch_ini_tur, fch_fin_tur;
    Text<1> estado_tur;

    QARV_COLUMNS(cnscprt, tipo_nom, clase_nom, ano, mes, periodo, indice, codigo, fch_ini_tur, fch_fin_tur,
                 estado_tur)
    static constexpr db::Keys keys{
        .table = "CPRT", .identity = "CNSCPRT", .indexes = {"TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO"}};
};

// Day class.
struct Cld {
    Text<1> clase_dia;
    Text<20> descripcion;

    QARV_COLUMNS(clase_dia, descripcion)
    static constexpr db::Keys keys{.table = "CLD", .primary = "CLASE_DIA"};
};

// One day of a calendar, working days too. IND_FEST is "S" for a holiday, "D" for another day off.
struct Dnt {
    int32_t cnsdnt = 0;
    Text<4> clase;
    Date f_nohabil;
    Text<1> clase_dia, ind_fest;

    QARV_COLUMNS(cnsdnt, clase, f_nohabil, clase_dia, ind_fest)
    static constexpr db::Keys keys{.table = "DNT", .identity = "CNSDNT", .indexes = {"CLASE, F_NOHABIL"}};
};

// Pay concept.
struct Cpt {
    Text<4> concepto;
    Text<60> descripcion;
    Text<1> clase;
    int16_t prioridad = 0;
    double factor = 0;

    QARV_COLUMNS(concepto, descripcion, clase, prioridad, factor)
    static constexpr db::Keys keys{.table = "CPT", .primary = "CONCEPTO"};
};

// Grouping of concepts.
struct Agc {
    Text<4> agrupacion;
    Text<60> descripcion;

    QARV_COLUMNS(agrupacion, descripcion)
    static constexpr db::Keys keys{.table = "AGC", .primary = "AGRUPACION"};
};

// A concept's place in a grouping.
struct Cad {
    int32_t cnscad = 0;
    Text<4> agrupacion, concepto;
    Text<1> operacion;
    double porcentaje = 0;

    QARV_COLUMNS(cnscad, agrupacion, concepto, operacion, porcentaje)
    static constexpr db::Keys keys{.table = "CAD", .identity = "CNSCAD", .indexes = {"AGRUPACION, CONCEPTO"}};
};

// Hours already paid.
struct Mlq : PeriodKey {
    int32_t cnsmlq = 0;
    Text<20> empleado;
    Text<4> concepto;
    double horas = 0;

    QARV_COLUMNS(cnsmlq, tipo_nom, clase_nom, ano, mes, periodo, empleado, concepto, horas)
    static constexpr db::Keys keys{.table = "MLQ", .identity = "CNSMLQ", .indexes = {"EMPLEADO, CONCEPTO"}};
};

}  // namespace qarv
