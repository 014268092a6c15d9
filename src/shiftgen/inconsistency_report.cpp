/*
 * Collects what goes wrong with single records during a run and prints it as a report, which can
 * also go to a file or an export. runEngine creates the collection, lets the job fill it, and
 * prints the lines once the job has returned. A Refusal thrown by the job suppresses the lines,
 * whereas a failure noted through nothingRead lets them print first and is shown afterwards. Both
 * end as a failed outcome.
 */
#include "shiftgen/inconsistency_report.h"

namespace qarv::shiftgen {
namespace {

using report::Band;

// Pads but never cuts: 42 in 8 digits is 00000042, and a number longer than the width keeps all
// its digits. Meant for numbers from zero up, as the zeros would go before a minus sign.
QString zeroFilled(int64_t number, int digits) {
    return QString::number(number).rightJustified(digits, u'0');
}

// The switch has no default, which lets a compiler warn when a new finding is left out. Until it
// gets a case, such a finding would read as an assumed entry.
const char* observationOf(Finding finding) {
    switch (finding) {
        case Finding::UnknownIdentification: return "Cedula Inexistente";
        case Finding::UnknownEmployee: return "Empleado Inexistente";
        case Finding::Retired: return "Empleado Retirado";
        case Finding::EntryAssumed: break;
    }
    return "Se asume Entrada = Salida";
}

report::Design<Inconsistency> design(const Context& ctx, const EngineReport& engine) {
    // Static, so the lambdas below can use the columns without capturing them and still find them
    // after this function has returned.
    static const report::Columns columns{{"Nro Registo", 800, "@n_9"},
                                         {"Empleado", 1400},
                                         {"Plano ", 2200},
                                         {"Observacion", 2550, {}, true},
                                         {"Fecha", 750, "@d6."}};
    // Header and footer refer to the context and the engine's report without copying them, so the
    // design may be used only while both are alive. runEngine prints within its own call, which
    // keeps to that.
    const auto pageHeader = [&](const Inconsistency&) {
        const core::Heading heading{.title = engine.identity.title,
                                    .reference = "Ref - " + engine.identity.tag,
                                    .page = QString{"Pagina "} + report::pageNumber,
                                    .subtitles = engine.subtitles,
                                    .timePicture = "@t1"};
        return core::pageHeading(ctx, report::Paper::letter(), heading)
            .rule()
            .boldLine(columns.headings())
            .rule();
    };
    const auto pageFooter = [&](const report::Totals&) {
        return Band{}.rule().line(
            {columns.across(0, 4, clip("Novedades de Importacion del Archivo " + engine.source))});
    };
    const auto detail = [](const Inconsistency& line) {
        return Band{}.line(
            columns.cells({line.nro_reg, line.empleado, line.nombre, line.obs_emp, line.fecha}));
    };
    return {.pageHeader = pageHeader, .pageFooter = pageFooter, .detail = detail};
}

core::Report<Inconsistency> reportOf(const Context& ctx, const EngineReport& engine) {
    core::Report<Inconsistency> report{.identity = engine.identity, .design = design(ctx, engine)};
    // The file's order is not that of the page: here the date comes before the observation.
    report.fileLine = [](const Inconsistency& line) {
        return QStringList{zeroFilled(line.nro_reg, 15), clip(line.empleado), clip(line.nombre),
                           dotted(line.fecha), clip(line.obs_emp)};
    };
    if (!engine.exports) return report;
    report.exportTitle = "Reporte de inconsistencias";
    report.exportColumns = {{"NRO_REG", "@s20"},
                            {"EMPLEADO", "@s20"},
                            {"NOMBRE", "@s30"},
                            {"FECHA", "@d6."},
                            {"OBSERVACION", "@s33"}};
    report.exportRow = [](const Inconsistency& line) {
        // The values go by position, so they must keep the order and the number of exportColumns.
        return std::vector<Value>{line.nro_reg, line.empleado, line.nombre, line.fecha, line.obs_emp};
    };
    return report;
}

}  // namespace

// The third value of a line is whatever helps to find the record. Here it is the name of the
// input, in badPair the employee's name, and in notConformed the line number in 8 digits.
void Inconsistencies::add(Finding finding, int record, const QString& empleado, Date date) {
    agregaInconsistencia({record, empleado, clip(ctx_.glo.input), observationOf(finding), date});
}

void Inconsistencies::badPair(int record, const QString& empleado, const Emp& emp, const QString& observation,
                              Date date) {
    agregaInconsistencia({record, empleado, clip(emp.apellido) + clip(emp.nombre), observation, date});
}

void Inconsistencies::notConformed(int lineNumber, Date date) {
    agregaInconsistencia(
        {lineNumber, " Revise Nro de Registro", zeroFilled(lineNumber, 8), "No Conformado", date});
}

// Writes its line straight into the list and not through agregaInconsistencia. The count stays 0,
// so a clean run prints a report, with 00000120 for 120 rows, but is not announced as having
// inconsistencies.
void Inconsistencies::closeIfClean(int record, int64_t rowsWritten, Date date) {
    if (lines_.empty())
        lines_.push_back(
            {record, " Nro Grabados", zeroFilled(rowsWritten, 8), "Debe Revisar inconsistencias", date});
}

// Does not throw, so the caller must return by itself. A second call would replace the first text.
void Inconsistencies::nothingRead(const QString& text) {
    tracer_.always(text);
    failure_ = Message{text, "Revise", Icon::Stop};
}

void Inconsistencies::agregaInconsistencia(Inconsistency line) {
    ++count_;
    // Traced before the line is moved into the list, as its texts may be gone after that.
    if (alwaysTraced_ || tracer_.on())
        tracer_.always("XXXX Para el Empleado ", clip(line.empleado), " ", clip(line.nombre), " ",
                       clip(line.obs_emp));
    lines_.push_back(std::move(line));
}

Outcome runEngine(Context& ctx, const EngineReport& report, const Tracer& tracer,
                  const std::function<void(Inconsistencies&)>& job) {
    // Kept outside the job's lambda, because the collection dies with it while the outcome is
    // decided after the printing.
    bool refused = false;
    std::optional<Message> failure;
    const Outcome outcome =
        core::runReport(ctx, reportOf(ctx, report), [&](const core::Print<Inconsistency>& print) {
            // Resets the shared counter on every way out, including an exception other than a
            // Refusal, which is not caught here.
            const auto idle = qScopeGuard([&] { ctx.glo.treg = 0; });
            Inconsistencies found{ctx, tracer, report.alwaysTraced};
            try {
                tracer.debug(" inicio de visualizacion !!!!!!! ");
                job(found);
            } catch (const Refusal& refusal) {
                ctx.desktop.show(refusal.message);
                refused = true;
            }
            // A refusal is announced as one inconsistency, whatever had been found before it.
            if (const int count = refused ? 1 : found.count())
                tracer.always(" Archivo con Inconsistencias ",
                              report.fileRead.value_or(ctx.glo.nombrePlano).leftJustified(255, u' ', true),
                              " Revise Informe # de inconsistencia ", count);
            // The job has committed, so the printing gives the cancel button no turn.
            if (!refused) std::ranges::for_each(found.lines(), print);
            failure = found.failure();
            return Outcome::Done;
        });
    if (refused) return Outcome::Failed;
    // Shown only when the report itself ended well. Any other outcome is passed on as it is,
    // without this message.
    if (failure && outcome == Outcome::Done) {
        ctx.desktop.show(*failure);
        return Outcome::Failed;
    }
    return outcome;
}

void tracePossibleCauses(const Tracer& tracer, DateRange range, bool readByPolicy) {
    tracer.always("!!!!!! POSIBLES CAUSAS ");
    tracer.always("1-. Revise Fechas de Tiempos del Calendario desde ", range.from, " hasta ", range.to);
    tracer.always("2-. Revise Mensajes de No conformado");
    tracer.always("3-. Revise Entradas y salidas en el Plano");
    if (readByPolicy)
        tracer.always("4-. Los codigos de entrada y/o Salida en Plx No concuerdan con el Plano");
    // The last cause moves up to number 4 when the one about policy codes is left out, so the list
    // has no gap.
    tracer.always(readByPolicy ? 5 : 4, "-. Las fecha del plano no concuerdan con el calendario");
}

}  // namespace qarv::shiftgen
