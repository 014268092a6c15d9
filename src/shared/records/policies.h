// Import policies, and the work templates that share their table.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Policy. PRIMARIO is the table it fills and PTHDOC its usual file.
struct Plt {
    Text<8> politica;
    Text<60> descripcion;
    Text<255> pthdoc;
    Text<5> primario;
    Text<1> retirados;
    Text<60> usermdl;
    Text<20> tipo;

    QARV_COLUMNS(politica, descripcion, pthdoc, primario, retirados, usermdl, tipo)
    static constexpr db::Keys keys{.table = "PLT", .primary = "POLITICA"};
};

// One field of a policy's line.
struct Plx {
    Text<8> politica;
    int32_t cns = 0;
    Text<20> nom_campo;
    Text<60> descripcion;
    Text<30> campo_rel;
    int32_t pos_i = 0;
    int16_t longitud = 0;
    Text<1> tipo, val_def;
    Text<40> val_a;
    double val_n = 0;

    // The rest belongs to other modules of the suite.
    Text<12> relacion;
    Text<50> constante_;
    Text<30> archivo_rel, archivo_catalogacion, campo_catalogacion;
    Text<255> idffnc, string_look, vlr_def, regla;
    int16_t decimales = 0, psc_ini = 0, lng_rel = 0, places = 0, ind_llave = 0;
    Text<8> t_dato, arch_look;
    int32_t charact = 0;
    Text<6> pic_screen;
    Text<40> prompt_text, prompt_col;
    Text<15> validacion, default_;
    Text<225> tpreg;
    Text<1> indimpr;
    Text<20> tag, subtag, auxiliar;

    QARV_COLUMNS(politica, cns, nom_campo, descripcion, relacion, constante_, archivo_rel, campo_rel, idffnc,
                 pos_i, longitud, decimales, tipo, val_def, val_a, val_n, psc_ini, lng_rel, t_dato, charact,
                 places, pic_screen, prompt_text, prompt_col, ind_llave, validacion, arch_look, string_look,
                 default_, tpreg, vlr_def, regla, indimpr, tag, subtag, auxiliar, archivo_catalogacion,
                 campo_catalogacion)
    static constexpr db::Keys keys{.table = "PLX", .primary = "POLITICA, CNS"};
};

// A value that a work template admits.
struct Wad {
    Text<8> politica;
    Text<40> valor;
    Text<60> descripcion;

    QARV_COLUMNS(politica, valor, descripcion)
    static constexpr db::Keys keys{.table = "WAD", .primary = "POLITICA, VALOR"};
};

// Which work template serves a field.
struct Tge {
    Text<20> clave;
    Text<16> valor;

    QARV_COLUMNS(clave, valor)
    static constexpr db::Keys keys{.table = "TGE", .primary = "CLAVE"};
};

}  // namespace qarv
