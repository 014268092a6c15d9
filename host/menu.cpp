#include "menu.h"

#include <qarv/qarv.h>

namespace qarv::host {

const std::vector<Menu>& menus() {
    static const std::vector<Menu> all{
        {"&Horarios",
         {
             {"E&ntradas de tiempos", QARV_BRWPHOR_PHCP},
             {"Horarios por &empleado", QARV_BRWPTH},
             {"Horarios por &fecha", QARV_BRWPTHF},
         }},
        {"&Marcaciones",
         {
             {"Informe de &turnos del día", QARV_RPTMARCACIONDIA},
         }},
        {"&Turnos",
         {
             {"&Importar marcaciones del reloj", QARV_WINGENPTUD, 1},
         }},
        {"&Liquidación", {}},
        {"&Novedades",
         {
             {"&Generar novedades", QARV_WINNOVEDADES, 3},
             {"&Autorizar novedades", QARV_WINAUTORIZANVN, 4},
         }},
        {"Ca&sino",
         {
             {"&Importar consumos", QARV_WINIMPCASINO},
             {"&Informe de novedades de casino", QARV_WINRPTCASINO},
         }},
        {"&Cierre", {}},
    };
    return all;
}

QString variable(const char* name) {
    QByteArray value(std::max(0, QARV_GET(name, nullptr, 0)) + 1, '\0');
    QARV_GET(name, value.data(), value.size());
    return QString::fromUtf8(value.constData());
}

}  // namespace qarv::host
