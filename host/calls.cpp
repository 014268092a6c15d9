/*
 * Holds the table that ties each name accepted by the command line to a library export. An entry's
 * parameter text tells Arguments how to check and convert the words, and its function then fetches
 * them by place. Services return their answer as a Value, while processes and reports go through
 * process(), which returns an empty one. The text and the function of an entry must therefore
 * agree on the order and kind of the parameters.
 */
#include "calls.h"

#include <qarv/qarv.h>

#include "platform/values/picture.h"

namespace qarv::host {
namespace {

using Args = const Arguments&;

// A process or a report has no result.
template <class Process>
auto process(Process run) {
    // Accepts both a plain export without parameters, such as QARV_CHGNAME, and a lambda that
    // takes the arguments. The choice is made at compile time, so the call that does not fit the
    // type is never compiled.
    return [run](Args args) {
        if constexpr (std::invocable<Process>)
            run();
        else
            run(args);
        return Value{};
    };
}

Value previousPeriod(Args args) {
    qarv_period period;
    QARV_SRCCPRANTERIOR(args.number(0), &period);
    // A zero start date stands for no period and gives empty text instead of a row of tabs.
    // Otherwise the answer is one line of eight columns, with the dates converted from numbers to
    // ISO text.
    if (!period.f_ini) return "";
    return QStringList{period.tipo,
                       period.clase,
                       period.ano,
                       period.mes,
                       period.periodo,
                       period.descripcion,
                       iso(Date{period.f_ini}),
                       iso(Date{period.f_fin})}
        .join(u'\t');
}

}  // namespace

// Built at the first call and kept until the program ends, so references to its entries remain
// valid. Places count from 0 over all parameters, text or not: in "EMPLEADO DÍA:fecha HORA:hora
// CNSPTUD:número" the employee is text(0) and the rest are number(1) to number(3). Calling
// number() on a text parameter would give 0 without an error.
const std::vector<Call>& calls() {
    static const std::vector<Call> all{
        // Services.
        {"O_CALC_HORAS", "DESDE:fecha DESDE:hora HASTA:fecha HASTA:hora",
         [](Args a) { return O_CALC_HORAS(a.number(0), a.number(1), a.number(2), a.number(3)); }},
        {"CALC_HRS_CPR", "TIPO CLASE AÑO MES PERIODO",
         [](Args a) { return QARV_CALC_HRS_CPR(a.text(0), a.text(1), a.text(2), a.text(3), a.text(4)); }},
        {"CALC_HRS_DNH", "TIPO CLASE AÑO MES PERIODO",
         [](Args a) { return QARV_CALC_HRS_DNH(a.text(0), a.text(1), a.text(2), a.text(3), a.text(4)); }},
        {"CALC_HRS_PRG", "EMPLEADO DESDE:fecha [HASTA:fecha]",
         [](Args a) { return QARV_CALC_HRS_PRG(a.text(0), a.number(1), a.optionalNumber(2)); }},
        {"VER_FESTIVO", "CLASE DÍA:fecha", [](Args a) { return QARV_VER_FESTIVO(a.text(0), a.number(1)); }},
        {"CRUCE_PTUD", "EMPLEADO DÍA:fecha HORA:hora CNSPTUD:número",
         [](Args a) { return QARV_CRUCE_PTUD(a.text(0), a.number(1), a.number(2), a.number(3)); }},
        {"VALIDAR_AUSENCIA", "EMPLEADO TIPO DESDE:fecha SIN_USO [HASTA:fecha]",
         [](Args a) {
             // SIN_USO is required and fills place 3, so HASTA is place 4. With four words
             // optionalNumber(4) is null; with five it points to the date.
             return QARV_VALIDAR_AUSENCIA(a.text(0), a.text(1), a.number(2), a.text(3), a.optionalNumber(4));
         }},
        {"SRCCPRANTERIOR", "DÍA:fecha", previousPeriod},
        {"CHGNAME", "", process(QARV_CHGNAME)},

        // Shift records from a file or the clock's table.
        {"SRCIMPPTUD", "DESDE:fecha HASTA:fecha TRAZA:byte IDENTIFICACIÓN FILAS_DEL_RELOJ:número",
         process(
             [](Args a) { QARV_SRCIMPPTUD(a.number(0), a.number(1), a.number(2), a.text(3), a.number(4)); })},
        {"SRCIMPPTUD_PTUX", "DESDE:fecha HASTA:fecha TRAZA:byte IDENTIFICACIÓN [TIPO]", process([](Args a) {
             // Arguments has already limited TRAZA to 0 to 255. TIPO is in brackets, so text(4) is
             // null when it is left out.
             QARV_SRCIMPPTUD_PTUX(a.number(0), a.number(1), a.number(2), a.text(3), a.text(4));
         })},

        // Captured marks.
        {"RPTMARCACIONDIA", "", process(QARV_RPTMARCACIONDIA)},
        {"RPTPTUXDIA", "", process(QARV_RPTPTUXDIA)},
        {"SRCIMPPTUX_PLANO", "DESDE:fecha HASTA:fecha TRAZA:byte IDENTIFICACIÓN",
         process([](Args a) { QARV_SRCIMPPTUX_PLANO(a.number(0), a.number(1), a.number(2), a.text(3)); })},

        // Liquidation.
        {"SRCPTLQ", "BASE EMPRESA", process([](Args a) { QARV_SRCPTLQ(a.text(0), a.text(1)); })},

        // Novelties.
        {"OGEN_NVND", "", process(OGEN_NVND)},
        {"OGEN_PTLQCORREC", "", process(OGEN_PTLQCORREC)},

        // Reports of novelties and hours.
        {"RPTNVNCASINO", "", process(QARV_RPTNVNCASINO)},
        {"RPTNVNAUTORIZA", "", process(QARV_RPTNVNAUTORIZA)},
        {"RPTNVNPORAUTORIZAR", "", process(QARV_RPTNVNPORAUTORIZAR)},
        {"RPTPTLQPORAUTORIZAR", "", process(QARV_RPTPTLQPORAUTORIZAR)},

        // Period close.
        {"CIERRETIEMPOS", "[PARÁMETRO]", process([](Args a) { QARV_CIERRETIEMPOS(a.text(0)); })},
    };
    return all;
}

}  // namespace qarv::host
