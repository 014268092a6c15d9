// The generation of schedules by date: from each employee's default schedule, or from the shift
// programmes over the time range of the queued pay periods. Each run replaces its rows in one transaction.
#pragma once

#include "schedules/rotation.h"
#include "shared/context.h"

namespace qarv::schedules {

inline constexpr auto defaultsTag = "Qarv:WinGenPTHF";
inline constexpr auto programmesTag = "Qarv:Wingen_PTUF";

inline const Setting debugCierre{
    "Qarv:DebugCierre", "Visualizar generacion de Turnos a Tiempos", {}, "Numerica"};
inline const Setting debugCierreE{"Qarv:DebugCierreE",
                                  "Visualizar generacion de Turnos a Tiempos por empleado"};
inline const Setting nVarPer{"Kolvy:N_var_per", "# de Dias en Variable del Periodo ", {}, "Numerica"};
inline const Setting mnjCompensado{"QARV:MnjCompensado", "Maneja compensado", "S"};

// Gives every employee of the payroll its default schedule on every day of the range, in place of what
// the employees of the payroll had there. Ends with "Proceso terminado" when it succeeded.
Outcome generateFromDefaults(Context& ctx, const QString& tipoNom, const QString& claseNom, DateRange range);

// The debug level and the employee traced whatever the level.
struct ProgrammeDebug {
    uint8_t level = 0;
    Text<20> employee;
};

// Queues the earliest open period of the payroll after the one given, or says that there is none.
// `given` is the payroll type (2), class (2), year (4), month (2) and period (2).
void queueNextOpenPeriod(Context& ctx, const QString& given);

// Expands the shift programmes of each queued period's payroll over its time range, writing the trace log
// and showing it when it has findings.
Outcome generateFromProgrammes(Context& ctx, ProgrammeDebug debug);

}  // namespace qarv::schedules
