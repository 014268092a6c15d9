/*
 * Supplies the desktop's menus as data, with the call behind each entry, and reads the module's
 * shared variables as text.
 */
#include "menu.h"

#include <qarv/qarv.h>

namespace qarv::host {

// The list is built on the first call and lives until the program ends. The window's actions and
// buttons keep references to its entries, so it must not change afterwards.
const std::vector<Menu>& menus() {
    // Procedures that take an argument are wrapped in a lambda. The one for Liquidar turnos reads
    // GLO:COMPANIA when it is clicked, so it passes the value of that moment.
    static const std::vector<Menu> all{
        {"&Horarios",
         {
             {"E&ntradas de tiempos", QARV_BRWPHOR_PHCP},
             {"Horarios por &empleado", QARV_BRWPTH},
             {"Horarios por &fecha", QARV_BRWPTHF},
             {"&Generar horarios por fecha", QARV_WINGENPTHF, 0, true},
             {"Generar horarios desde la &programación", [] { QARV_WINGEN_PTUF(""); }},
         }},
        {"&Marcaciones",
         {
             {"&Registrar marcaciones", QARV_WINPTUX},
             {"&Lista de marcaciones", QARV_BRWPTUX},
             {"&Cargar archivo de marcaciones", QARV_WINGENPTUX_PLANO, 0, true},
             {"Informe de &turnos del día", QARV_RPTMARCACIONDIA},
             {"Informe de &marcaciones del día", QARV_RPTPTUXDIA},
         }},
        {"&Turnos",
         {
             {"&Importar marcaciones del reloj", QARV_WINGENPTUD, 1, true},
             {"Generar turnos de las marcaciones del &día", QARV_WINGENPTUD_PTUXDIA, 0, true},
             {"Generar turnos de las marcaciones del &periodo", QARV_WINGENPTUD_PTUX, 0, true},
         }},
        {"&Liquidación",
         {
             {"&Liquidar turnos", [] { QARV_WINPTLQ(variable("GLO:COMPANIA").toUtf8().constData()); }, 2,
              true},
             {"&Estado de la liquidación del día", QARV_WINLIQPTUD},
         }},
        {"&Novedades",
         {
             {"&Generar novedades", QARV_WINNOVEDADES, 3, true},
             {"&Autorizar novedades", QARV_WINAUTORIZANVN, 4},
         }},
        {"Ca&sino",
         {
             {"Importar &consumos", QARV_WINIMPCASINO},
             {"&Informe de novedades de casino", QARV_WINRPTCASINO},
         }},
        {"&Cierre",
         {
             {"&Cierre de tiempos", [] { QARV_CIERRETIEMPOS(""); }, 5},
             {"Cierre de tiempos y &generación del siguiente periodo", [] { QARV_CIERRETIEMPTUD(""); }},
         }},
    };
    return all;
}

QString variable(const char* name) {
    // The first call, without a buffer, asks for the length, and one byte is added for the
    // terminator: a length of 6 gives 7 bytes. A negative result counts as 0, which leaves a
    // one-byte buffer.
    QByteArray value(std::max(0, QARV_GET(name, nullptr, 0)) + 1, '\0');
    QARV_GET(name, value.data(), value.size());
    return QString::fromUtf8(value.constData());
}

}  // namespace qarv::host
