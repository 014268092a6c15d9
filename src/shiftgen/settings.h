// The configuration variables of the import.
#pragma once

#include "core/report_frame.h"
#include "shared/context.h"

namespace qarv::shiftgen::setting {

// A setting gives its key, its description and, where there is one, the fallback value, followed
// by the type for the numeric ones.
inline const Setting debug{"Qarv:WinGenPtudDebug", "Visualizar Importacion de Tiempos", "0", "Numerica"};
inline const Setting debugEmployee{"Qarv:WinGenPtudDebugE", "Visualizar Importacion de Tiempos por empleado"};
inline const Setting verifPlano{"Qarv:VerifPlano",
                                "Verificar el Archivo Plano Para la importacion de Tiempos", "N"};
inline const Setting impClasificada{"Qarv:ImpClasificada", "Importacion de tiempos Clasificada"};
inline const Setting timerHrs{"Qarv:TimerHrs", "Nro de Horas para control de entrada", "0", "Numerica"};
inline const Setting unaLinea{"Qarv:UnaLinea", "Entradas y Salidas en Una sola Linea?", "0", "Numerica"};
inline const Setting manualHora{"Qarv:ManualHora", "Importacion de tiempos CONTROLA LA hORA DE LOS MANUALES"};
// Its fallback is the value that isOn() takes as on, while the setting below falls back to one it
// takes as off.
inline const Setting borraManuales{"Qarv:BorraManuales", "Borrar del PTUD los arregaldos Manuales?", "S"};
inline const Setting verificaBorrar{"Qarv:VerificaBorrar", "Verifica el Borrado?", "N"};
inline const Setting impNativa{"Qarv:ImpNativa", "Indicador de Importacion Nativa", "0", "Numerica"};
inline const Setting sqlDriver{"Qarv:sqldriver", "Opciones de Driver MSSLQ", "/TRUSTEDCONNECTION = TRUE "};
inline const Setting ownerT07{"Qarv:OWNERT07", "Owner de la tabla de marcaciones del reloj T07aaa"};
using core::formatFecha;

// The windows give these two different defaults.
inline Setting campoCodigoId(const QString& fallback) {
    return {"Qarv:CampoCodigoId", "Campo del Codigo que continene la Identificacion", fallback};
}
inline Setting bscEntSal(const QString& fallback) {
    return {"Qarv:BscEntSal", "Maneja codigos de entrada y Salida en la Importacion de Tiempos", fallback};
}

// The stored value is text: it is parsed as a number first and then brought to 32 bits.
inline int32_t number(Context& ctx, const Setting& setting) {
    return toInt32(toNumber(ctx.dvlq.leerVsv(setting)));
}
// Limits the value before narrowing it: 300 gives 255 and -1 gives 0, where the bare cast would
// wrap them to 44 and 255.
inline uint8_t byte(Context& ctx, const Setting& setting) {
    return static_cast<uint8_t>(std::clamp(number(ctx, setting), 0, 255));
}
// Only "S" is on. An empty value, "N" or a number such as 1 all read as off.
inline bool isOn(Context& ctx, const Setting& setting) {
    return sameCode(ctx.dvlq.leerVsv(setting), "S");
}

}  // namespace qarv::shiftgen::setting
