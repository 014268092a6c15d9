// Schedules, time entries, and who works which of them when.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Payroll schedule. Each time is kept twice: as a count, and as a date-time on 1 January 1900.
struct Hor {
    Text<4> horario;
    Text<30> descripcion;
    Time h_ini, h_fin;
    Instant h_ini_time, h_fin_time;

    QARV_COLUMNS(horario, descripcion, h_ini, h_fin, h_ini_time, h_fin_time)
    static constexpr db::Keys keys{.table = "HOR", .primary = "HORARIO"};
};

// The concept that a schedule pays on a class of day, within a range of hours and up to a daily cap.
struct Hcp {
    int32_t cnshcp = 0;
    Text<4> horario;
    Text<1> clase_dia;
    Text<4> concepto;
    double horas = 0;
    Text<1> hor_vlr;
    Time h_ini, h_fin;
    Text<8> politica;
    int16_t prioridad = 0;

    QARV_COLUMNS(cnshcp, horario, clase_dia, concepto, horas, hor_vlr, h_ini, h_fin, politica, prioridad)
    static constexpr db::Keys keys{
        .table = "HCP", .identity = "CNSHCP", .indexes = {"HORARIO, CLASE_DIA, CONCEPTO"}};
};

// A schedule's place in a group of schedules.
struct Agh {
    Text<20> grupo;
    Text<4> horario;

    QARV_COLUMNS(grupo, horario)
    static constexpr db::Keys keys{.table = "AGH", .primary = "GRUPO, HORARIO"};
};

// Shift.
struct Tur {
    Text<4> turno;
    Text<30> descripcion;

    QARV_COLUMNS(turno, descripcion)
    static constexpr db::Keys keys{.table = "TUR", .primary = "TURNO"};
};

// Time entry; the tolerance is in minutes.
struct Phor {
    Text<2> entrada;
    Text<60> descripcion;
    Time h_ini, h_fin;
    Instant h_ini_time, h_fin_time;
    int16_t tolerancia = 0;

    QARV_COLUMNS(entrada, descripcion, h_ini, h_fin, h_ini_time, h_fin_time, tolerancia)
    static constexpr db::Keys keys{.table = "PHOR", .primary = "ENTRADA"};
};

// The concept that a time entry produces on a class of day.
struct Phcp {
    int32_t cns = 0;
    Text<2> entrada;
    Text<1> clase_dia;
    Text<4> concepto;
    double horas = 0;
    Text<1> hor_vlr;
    Time h_ini, h_fin;
    Instant h_ini_time, h_fin_time;
    Text<8> politica;
    double dcto_alim = 0;
    int16_t prioridad = 0;
    Text<10> grupocptos;
    Text<1> nonegociable, respetahini, respetahfin, sumaordinario;

    QARV_COLUMNS(cns, entrada, clase_dia, concepto, horas, hor_vlr, h_ini, h_fin, h_ini_time, h_fin_time,
                 politica, dcto_alim, prioridad, grupocptos, nonegociable, respetahini, respetahfin,
                 sumaordinario)
    static constexpr db::Keys keys{
        .table = "PHCP", .identity = "CNS", .indexes = {"ENTRADA, CLASE_DIA, CONCEPTO"}};
};

// An employee's default schedule.
struct Pth {
    Text<20> empleado;
    Text<4> horario;

    QARV_COLUMNS(empleado, horario)
    static constexpr db::Keys keys{.table = "PTH", .primary = "EMPLEADO"};
};

// An employee's schedule on one date; a date may have several.
struct Pthf {
    int32_t cnspthf = 0;
    Text<20> empleado;
    Text<4> horario;
    Instant fch_prg;
    Text<1> dom_fes;
    Text<20> ccosto;

    QARV_COLUMNS(cnspthf, empleado, horario, fch_prg, dom_fes, ccosto)
    static constexpr db::Keys keys{.table = "PTHF", .identity = "CNSPTHF", .indexes = {"EMPLEADO, FCH_PRG"}};
};

// One row of an employee's shift programme.
struct Ptu {
    Text<1> tipo_pro;
    Text<20> empleado;
    int16_t cns = 0;
    Text<4> turno, horario;
    int16_t n_per_t = 0, cr_t = 0;
    Text<20> ccosto;
    int16_t n_per_c = 0, cr_c = 0;
    Text<20> oficio;
    int16_t n_per_o = 0, cr_o = 0;
    Text<1> form_rota;
    int32_t dias_ciclo = 0;
    Text<8> f_ini, f_fin;
    Text<12> factor;
    Text<1> tp_fct, tp_per;
    Text<12> nro_rel;
    Text<1> estado;
    Text<20> cdgcia, nrocontrato;

    QARV_COLUMNS(tipo_pro, empleado, cns, turno, horario, n_per_t, cr_t, ccosto, n_per_c, cr_c, oficio,
                 n_per_o, cr_o, form_rota, dias_ciclo, f_ini, f_fin, factor, tp_fct, tp_per, nro_rel, estado,
                 cdgcia, nrocontrato)
    static constexpr db::Keys keys{.table = "PTU", .primary = "TIPO_PRO, EMPLEADO, CNS"};
};

}  // namespace qarv
