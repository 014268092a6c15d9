// Configuration, users, rights and the audit trail.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Configuration variable. A NULL value is one that nobody has set.
struct Vsv {
    int32_t cnsvsv = 0;
    Text<80> idvariable;
    Text<1000> valor;
    Text<255> descripcion;
    Text<20> tipo;

    QARV_COLUMNS(cnsvsv, idvariable, valor, descripcion, tipo)
    static constexpr db::Keys keys{.table = "VSV", .identity = "CNSVSV", .indexes = {"IDVARIABLE"}};
};

// Per-concept variable.
struct Cvr {
    Text<4> concepto;
    Text<80> idvariable;
    Text<255> valor;

    QARV_COLUMNS(concepto, idvariable, valor)
    static constexpr db::Keys keys{.table = "CVR", .primary = "CONCEPTO, IDVARIABLE"};
};

// User. CLAVE is a salted hash, empty while the user has no password.
struct Seg {
    Text<30> usuario;
    Text<4> grupo;
    Text<20> cdgcia;
    Text<255> clave;

    QARV_COLUMNS(usuario, grupo, cdgcia, clave)
    static constexpr db::Keys keys{.table = "SEG", .primary = "USUARIO"};
};

// The right of a user (TIPO "U") or a group ("G") to one procedure, or to all of them ("*").
struct Spr {
    Text<1> tipo;
    Text<30> sujeto;
    Text<40> procedimiento;
    uint8_t acceso = 0, a_adi = 0, a_mod = 0, a_bor = 0, a_veronly = 0;

    QARV_COLUMNS(tipo, sujeto, procedimiento, acceso, a_adi, a_mod, a_bor, a_veronly)
    static constexpr db::Keys keys{.table = "SPR", .primary = "TIPO, SUJETO, PROCEDIMIENTO"};
};

// What a group is denied of one control: "1" hides it, "1D" disables it, "2D" disables it for a change.
struct Scc {
    Text<40> procedimiento;
    Text<4> grupo;
    Text<41> control;
    Text<2> veredicto;

    QARV_COLUMNS(procedimiento, grupo, control, veredicto)
    static constexpr db::Keys keys{.table = "SCC", .primary = "PROCEDIMIENTO, GRUPO, CONTROL"};
};

// An employee (TIPO "E") or a concept ("C") that a user may not see.
struct Fsv {
    Text<30> usuario;
    Text<1> tipo;
    Text<20> codigo;

    QARV_COLUMNS(usuario, tipo, codigo)
    static constexpr db::Keys keys{.table = "FSV", .primary = "USUARIO, TIPO, CODIGO"};
};

// A table is audited while its switch is not empty.
struct Sfl {
    Text<20> tabla;
    Text<18> auditoria;

    QARV_COLUMNS(tabla, auditoria)
    static constexpr db::Keys keys{.table = "SFL", .primary = "TABLA"};
};

// Audit entry. Action 9 is the row before; 1, 2 and 3 the row inserted, changed or deleted.
struct Slg {
    int32_t cnsslg = 0;
    Text<18> auditoria;
    Text<20> tabla;
    Text<4000> imagen;
    uint8_t accion = 0;
    Text<30> usuario;
    Date fecha;
    Time hora;

    QARV_COLUMNS(cnsslg, auditoria, tabla, imagen, accion, usuario, fecha, hora)
    static constexpr db::Keys keys{.table = "SLG", .identity = "CNSSLG"};
};

}  // namespace qarv
