// The variables that the whole suite shares, once per process. Windows hand their choices to the
// processes they start through them, and the C interface reaches each one by name.
#pragma once

#include "shared/records.h"

namespace qarv {

// A classification dimension, as chosen for a filter or a report's breaks.
struct Qcl {
    // Above 0, the dimension is a break, in this order.
    int32_t orden = 0;
    Text<60> clasifica;
    Text<20> desde, hasta;
    // As TABLE.COLUMN.
    Text<40> campo;
    uint8_t ind_cia = 0, marca = 0;
};

// A pay period queued for a generation.
struct Qcn : PeriodKey {
    Text<1> estado;
    Text<30> descripcion;
    Date f_ini, f_fin;
};

struct Glo {
    // The payroll selection.
    Text<4> tipo_nom, clase_nom, ano;
    Text<2> mes, prd;

    Date f_i, f_f, f_inicial, f_final, f_1, f_2, fecha_m;

    // The batch in hand and the totals of its generation.
    Text<2> envio;
    int32_t numero = 0;
    double horas = 0, valores = 0;

    // Who works, and for which company.
    Text<30> usuario;
    Text<100> empresa;
    Text<16> nit;
    Text<20> compania, ciaUsr, cia_trc;

    // When the running report began.
    Date fecha;
    Time hora;

    // The classification filter and order, and the break of the row being printed.
    QString filtrado, orden, filtro_otro;
    Text<20> indice, trcIndiceCia;
    Text<255> rpmto, camrpmto, descpmto;
    Text<20> string99;

    // What a running process shows.
    int32_t treg = 0;
    Text<254> ouput;
    Text<250> desprd;
    Text<100> apenmb;
    Text<44> nombre;
    int32_t n_cpt = 0;

    // The database, its engine, and the folder of the generation-policy libraries.
    QString path, pathDll;
    Text<20> motor, driverPegar;

    // The imports.
    QString input, nombrePlano, arhImp;
    Text<1> borra;
    Text<4> bscEntSal;
    uint8_t impNativa = 0;
    QString driverT07, ownerT07, filtroT07;
    Text<20> tipo_gen, agrupacion;
    Text<1> tipoNvn;
    Text<4> agrComodines;

    std::vector<Qcl> qcl;
    std::vector<Qcn> qcn;
    std::vector<Dtup> qdtup;
    QStringList qtx;
    // The calendar and the concepts that the last liquidation loaded.
    std::vector<Dnt> tab_d;
    std::vector<Cpt> tab_c;

    // The variables that the host has set by name, such as "GLO:BscEntSal". A process started without
    // its window takes the others from the configuration.
    CodeSet given;

    PeriodKey period() const { return {tipo_nom, clase_nom, ano, mes, prd}; }
    void setPeriod(const PeriodKey& key) {
        std::tie(tipo_nom, clase_nom, ano, mes, prd) =
            std::tie(key.tipo_nom, key.clase_nom, key.ano, key.mes, key.periodo);
    }

    QARV_COLUMNS(tipo_nom, clase_nom, ano, mes, prd, f_i, f_f, f_inicial, f_final, f_1, f_2, fecha_m, envio,
                 numero, horas, valores, usuario, empresa, nit, compania, ciaUsr, cia_trc, fecha, hora,
                 filtrado, orden, filtro_otro, indice, trcIndiceCia, rpmto, camrpmto, descpmto, string99,
                 treg, ouput, desprd, apenmb, nombre, n_cpt, path, pathDll, motor, driverPegar, input,
                 nombrePlano, arhImp, borra, bscEntSal, impNativa, driverT07, ownerT07, filtroT07, tipo_gen,
                 agrupacion, tipoNvn, agrComodines)
    static constexpr db::Keys keys{.table = "GLO"};
};

// The process host that runs the module without a user names itself so in VRT:PROCESO_WEB.
inline constexpr auto processHostName = "Kweb.exe";

struct Vrt {
    Text<30> usuario;
    Text<12> aplicacion = "QARV";
    Text<4> grupo;
    // The user's right flags for the procedure last checked.
    uint8_t a_adi = 0, a_mod = 0, a_bor = 0, a_veronly = 0;

    // The tag of the procedure that opened last.
    Text<40> proceso;
    // The name of the process host, when one runs the module without a user.
    Text<60> proceso_web;
    Text<60> cnfOpcion = "1.0";
    Text<100> compania;

    // Where a report goes: "Disco", "Archivo", "MetaFile" or "Email".
    Text<9> destino;
    // The stem of its work files, and the recipients of its mail.
    QString tmpFile, destinatarios;
    QString genPrint;
    // The printer in use before a report for the screen or printer chose its own.
    Text<30> savPrinter;
    int32_t nCopias = 1;

    // How a report looks. The colour is 0xBBGGRR; the style a weight (700 is bold) plus 4096 for italics.
    QString logo;
    uint8_t slcFont = 0, landscape = 0;
    Text<60> typeface;
    int32_t fontSize = 0, fontColor = 0, fontStyle = 0;

    QARV_COLUMNS(usuario, aplicacion, grupo, a_adi, a_mod, a_bor, a_veronly, proceso, proceso_web, cnfOpcion,
                 compania, destino, tmpFile, destinatarios, genPrint, savPrinter, nCopias, logo, slcFont,
                 landscape, typeface, fontSize, fontColor, fontStyle)
    static constexpr db::Keys keys{.table = "VRT"};
};

}  // namespace qarv
