// The report of what an engine could not take as it came, and the frame in which those engines run.
#pragma once

#include "core/report_frame.h"
#include "shiftgen/tracer.h"

namespace qarv::shiftgen {

// The numbers are those that the observations of shift records begin with.
enum class Finding {
    UnknownIdentification = 1,
    UnknownEmployee = 2,
    Retired = 3,
    EntryAssumed = 14,
};

struct Inconsistency {
    // The line of the file, or the ordinal of the pair record.
    int nro_reg = 0;
    Text<20> empleado;
    Text<30> nombre;
    Text<33> obs_emp;
    Date fecha;
};

struct EngineReport {
    core::ReportIdentity identity;
    QStringList subtitles;
    // Follows "Novedades de Importacion del Archivo" at the foot of each page.
    QString source;
    // Whether the preview offers "Exportacion".
    bool exports = false;
    // Whether each finding goes to the trace log even with the debug switch off.
    bool alwaysTraced = false;
    // The file that the closing trace line names; without it, the one last read through a policy.
    std::optional<QString> fileRead;
};

// The findings of a run. They are printed when it is over, so nothing is reported of a run that was undone.
class Inconsistencies {
public:
    Inconsistencies(const Context& ctx, const Tracer& tracer, bool alwaysTraced)
        : ctx_(ctx), tracer_(tracer), alwaysTraced_(alwaysTraced) {}

    void add(Finding finding, int record, const QString& empleado, Date date);
    // A pair with one of the errors 15 to 19.
    void badPair(int record, const QString& empleado, const Emp& emp, const QString& observation, Date date);
    // Code 8: a line of the file whose date or time cannot be read.
    void notConformed(int lineNumber, Date date = {});
    // Code 7: the closing line of a run that has reported nothing. It is not an inconsistency.
    void closeIfClean(int record, int64_t rowsWritten, Date date = {});

    // The run read nothing that it could write: it has failed, though its report is delivered.
    void nothingRead(const QString& text);

    int count() const { return count_; }
    const std::vector<Inconsistency>& lines() const { return lines_; }
    const std::optional<Message>& failure() const { return failure_; }

private:
    void agregaInconsistencia(Inconsistency line);

    const Context& ctx_;
    const Tracer& tracer_;
    bool alwaysTraced_;
    std::vector<Inconsistency> lines_;
    int count_ = 0;
    std::optional<Message> failure_;
};

// Asks for the destination, checks the right, runs the job and prints what it found. A Refusal that the job
// throws is shown and counted as one inconsistency; the report is then delivered empty and the run has
// failed. A job that read nothing has failed too, once its report is delivered.
Outcome runEngine(Context& ctx, const EngineReport& report, const Tracer& tracer,
                  const std::function<void(Inconsistencies&)>& job);

// The hints for marks that gave nothing to write. Marks that no policy has read get one hint fewer.
void tracePossibleCauses(const Tracer& tracer, DateRange range, bool readByPolicy = true);

}  // namespace qarv::shiftgen
