// The organisational structure: its dimensions, their values, and which value lies under which.
#pragma once

#include "shared/records/common.h"

namespace qarv {

// Company.
struct Cia {
    Text<20> cdgcia;
    Text<100> empresa;
    Text<16> nit;
    Text<255> logo;

    QARV_COLUMNS(cdgcia, empresa, nit, logo)
    static constexpr db::Keys keys{.table = "CIA", .primary = "CDGCIA"};
};

// Area.
struct Are {
    Text<20> area;
    Text<60> descripcion;

    QARV_COLUMNS(area, descripcion)
    static constexpr db::Keys keys{.table = "ARE", .primary = "AREA"};
};

// Department.
struct Dpt {
    Text<20> dpto;
    Text<60> descripcion;

    QARV_COLUMNS(dpto, descripcion)
    static constexpr db::Keys keys{.table = "DPT", .primary = "DPTO"};
};

// Cost centre.
struct Cco {
    Text<20> ccosto;
    Text<60> descripcion;

    QARV_COLUMNS(ccosto, descripcion)
    static constexpr db::Keys keys{.table = "CCO", .primary = "CCOSTO"};
};

// Job.
struct Ofi {
    Text<20> oficio;
    Text<60> descripcion;

    QARV_COLUMNS(oficio, descripcion)
    static constexpr db::Keys keys{.table = "OFI", .primary = "OFICIO"};
};

// Dimension. With IND_CIA set its values are kept per company, in DTX; otherwise in DTS.
struct Dtr {
    Text<20> indice;
    uint8_t ind_cia = 0;
    // Set for the dimensions that a novelty is validated against.
    uint8_t marca = 0;

    QARV_COLUMNS(indice, ind_cia, marca)
    static constexpr db::Keys keys{.table = "DTR", .primary = "INDICE"};
};

// Value of a dimension. One that stands for a company carries the heading of its reports.
struct Dts {
    Text<20> indice, codigo;
    Text<160> descripcion;
    Text<100> empresa;
    Text<255> logo;
    Text<16> nit;

    QARV_COLUMNS(indice, codigo, descripcion, empresa, logo, nit)
    static constexpr db::Keys keys{.table = "DTS", .primary = "INDICE, CODIGO"};
};

// Value of a dimension within one company.
struct Dtx : Dts {
    Text<20> cdgcia;

    QARV_COLUMNS(cdgcia, indice, codigo, descripcion, empresa, logo, nit)
    static constexpr db::Keys keys{.table = "DTX", .primary = "CDGCIA, INDICE, CODIGO"};
};

// A value that may stand under a value of its parent dimension.
struct Dtup {
    Text<20> cdgcia, indicepapa, indicehijo, codigopapa, codigohijo;

    QARV_COLUMNS(cdgcia, indicepapa, indicehijo, codigopapa, codigohijo)
    static constexpr db::Keys keys{.table = "DTUP",
                                   .primary = "CDGCIA, INDICEPAPA, INDICEHIJO, CODIGOPAPA, CODIGOHIJO"};
};

}  // namespace qarv
