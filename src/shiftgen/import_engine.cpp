/*
 * Checks an import, reads its marks from a text file or the clock's table, pairs them and writes
 * the resulting shifts. checkImport comes first and touches no shift; srcImpPtud then builds an
 * ImportRun, which fills a queue of marks and hands it on to pairing and writing inside one
 * transaction. The shared variables in ctx.glo choose the source and the pairing mode, so they
 * must be settled before either call, which srcImpPtudAlone does for callers without a window.
 * Trouble with single lines gathers in Inconsistencies, while a Refusal or a Stop ends the run.
 */
#include "shiftgen/import_engine.h"

#include <QFileInfo>

#include "core/errors.h"
#include "shiftgen/clock_table.h"
#include "shiftgen/line_reader.h"
#include "shiftgen/mark_file.h"
#include "shiftgen/pairing_pass.h"
#include "shiftgen/policy.h"
#include "shiftgen/settings.h"
#include "shiftgen/writer.h"

namespace qarv::shiftgen {
namespace {

// The tests run from the particular to the general: an insert into PTUD has its own wording with
// the driver's message, an update of it goes to the shared wording, and the rest show the
// statement itself. The prefix is compared with its case, so the update must be written exactly as
// UPDATE PTUD to be recognised.
Stop writingStop(const db::Error& error) {
    if (error.addingTo("PTUD")) return Stop{error.text() + " error  grabando ptud " + error.driverMessage};
    if (error.statement.startsWith("UPDATE PTUD")) return core::errorStop(error);
    return Stop{error.summary() + " " + error.statement, error.statement};
}

// Slots all take the codes of their employee's last mark; any other pair takes those of its own.
void takeCodes(Ptud& ptud, const Shift& shift, const Mark* record, PairingMode mode) {
    // The pair's own source and codes are read even when a record is given, so they must be set
    // for each shift that comes here.
    const MarkCodes& own = *shift.pair->source->codes;
    const MarkCodes& codes = record ? *record->codes : own;
    ptud.org() = codes.org();
    ptud.cdg_ccf = codes.cdg_ccf;
    ptud.producto = codes.producto;
    // Must follow the copy of the organisation codes, which would otherwise put the last mark's
    // suc_cia back. In Compared mode the branch thus stays that of the shift's own mark while the
    // other codes come from the record.
    if (mode == PairingMode::Compared) ptud.suc_cia = own.suc_cia;
}

constexpr auto fileField = "?GLO:INPUT";

// Answers false always, so that a check can refuse and fail in one expression.
bool refuseAsEmpty(const Context& ctx, const RefuseStart& refuse) {
    refuse("Archivo " + clip(ctx.glo.input) + " No tiene Registros ", "Revise", fileField);
    return false;
}

// The count only tells whether the file has lines.
bool checkFile(Context& ctx, const RefuseStart& refuse) {
    const QString path = clip(ctx.glo.input);
    const auto refused = [&](const QString& text, const QString& caption) {
        refuse(text, caption, fileField);
        return false;
    };
    if (path.isEmpty()) return refused("Indique Nombre del archivo a Importar", "Atencion");
    if (!QFileInfo::exists(path))
        return refused("Atencion  PROCESO NO CONTINUADO ", " El archivo a Importar NO EXISTE " + path);
    // The assignment inside the initialiser is wanted: it leaves the name in the shared variables,
    // where runEngine looks for the file to announce when the report names none. It happens only
    // once the path is known to exist.
    LineReader file{ctx.glo.nombrePlano = path};
    if (!file.isOpen()) return refused("Archivo " + path + " Con problemas " + file.error(), "Revise");
    // One successful read is proof enough that the file has a line, so a long file costs no more
    // to check than a short one.
    return file.next() || refuseAsEmpty(ctx, refuse);
}

// Without days in hand there is nothing to count, and the check of the period says what is missing.
std::optional<int64_t> checkClockTable(Context& ctx, DateRange range, const RefuseStart& refuse) {
    // An empty answer means refused, while 0 is a valid answer, given for instance when an end of
    // the range is missing. Callers must therefore test the optional and not the number. A table
    // that cannot be opened leaves by a Stop instead, after the refusal has been put.
    ClockTable table{ctx};
    if (const auto failure = table.failure()) {
        refuse("TABLA DE Importacion nativa T07aaa, no existe", "Atencion " + clockOwner(ctx.glo),
               "?GLO:TIPO_NOM");
        // The driver's text may repeat the connection, so passwords are masked before it goes into
        // the Stop.
        throw Stop{db::maskPasswords(failure->summary())};
    }
    int64_t rows = 0;
    // The order of the tests matters: without both dates the count is never run. The lambda fills
    // rows by reference, because attempt() answers how the work ended and not what it found.
    if (!range.from || !range.to || attempt(ctx.desktop, [&] { rows = table.count(range); }) == Outcome::Done)
        return rows;
    refuseAsEmpty(ctx, refuse);
    return std::nullopt;
}

// One import from reading to commit. It keeps references to the context, the import, the tracer
// and the findings, so all four must outlive it. The settings are read once in the constructor and
// hold for the whole run.
class ImportRun {
public:
    ImportRun(Context& ctx, const Import& import, Tracer& tracer, Inconsistencies& found)
        : ctx_(ctx), import_(import), tracer_(tracer), found_(found), mode_(pairingMode(ctx.glo.bscEntSal)) {
        // Names the employee to follow before any mark is read. The code is cut to 20 characters,
        // the width that a conformed line gives an employee.
        tracer_.follow(cut(ctx.dvlq.leerVsv(setting::debugEmployee), 20), !isBlank(import.idField));
        clasificado_ = ctx.dvlq.leerVsv(setting::impClasificada);
        timerHours_ = setting::number(ctx, setting::timerHrs);
        unaLinea_ = setting::number(ctx, setting::unaLinea) == 1;
        manualHora_ = setting::isOn(ctx, setting::manualHora);
        borraManuales_ = setting::isOn(ctx, setting::borraManuales);
    }

    // Reading is finished before the transaction opens, and only pairing and writing go through
    // writingStop, so an error while reading keeps its own wording. A source without a single
    // readable mark is noted as a failure rather than thrown, which lets the inconsistencies found
    // on the way still be printed.
    void iniciaImportacion() {
        const bool nativa = ctx_.glo.impNativa == 1;
        nativa ? readClockTable() : readFile();
        if (!marks_.empty()) return rewordingErrors([this] { pairAndWrite(); }, writingStop);
        found_.nothingRead(nativa ? QString{"De la tabla T07aaa no se pudo leer ninguna marcación del rango"}
                                  : "Del archivo " + clip(ctx_.glo.input) +
                                        " no se pudo leer ninguna marcación; revise el informe de "
                                        "inconsistencias");
    }

private:
    // The table is opened anew, since the one that checkClockTable used is gone, and may fail now
    // though it passed then. Here that is a Refusal, which runEngine shows and turns into a failed
    // outcome.
    void readClockTable() {
        ClockTable table{ctx_};
        if (table.failure())
            throw Refusal{"TABLA DE Importacion nativa T07, no existe", "Atencion", Icon::Question};
        table.leeTablaT07(import_.range, import_.clockRows, tracer_, marks_, found_);
    }

    void readFile() {
        ctx_.glo.nombrePlano = clip(ctx_.glo.input);
        LineReader file{ctx_.glo.nombrePlano};
        requireOpen(ctx_, file);
        // Under EndOfMinute a mark of 0800 becomes 08:00:59.99. Exact would make it 08:00:00 and
        // so disagree with the shift records already imported.
        const FieldEngine fields =
            cargaPlx(ctx_, import_.policy.politica, {.time = TimeRule::EndOfMinute}, tracer_);
        requireFields(fields, import_.policy.politica);
        // The pairing mode decides first: in OneLine mode a line holds a whole pair, whatever the
        // unaLinea setting says. Only in the other modes does that setting choose between two
        // marks and one.
        const LineHolds holds = mode_ == PairingMode::OneLine ? LineHolds::Pair
                                : unaLinea_                   ? LineHolds::TwoMarks
                                                              : LineHolds::OneMark;
        leePlano(ctx_, file, fields, holds, tracer_, marks_, found_);
    }

    void pairAndWrite() {
        // Opened before the pairing, so that what is looked up and what is written belong to the
        // same transaction. The early return for no shifts leaves without a commit.
        db::Transaction tx{ctx_.db};
        const BasicVariables variables{ctx_};
        const ScheduleChooser schedules{ctx_, variables, ScheduleChooser::ByEntryHour::Offered, tracer_};
        EmployeeFinder employees{ctx_.db, import_.idField, tracer_};
        const PairingRules rules{import_.range, ctx_.glo.bscEntSal, variables("HCP:SalidaProduccion")};

        auto paired = barreColaQptud(ctx_, marks_, rules, clasificado_, employees, schedules, tracer_);
        // Marks were read, yet none made a shift within the range. The likely causes go to the
        // trace, the user gets one message, and the writer is not called.
        if (paired.empty()) {
            tracePossibleCauses(tracer_, import_.range);
            return found_.nothingRead(source() + " no trae ningún turno del " + slashed(import_.range.from) +
                                      " al " + slashed(import_.range.to) +
                                      "; revise el informe de inconsistencias");
        }
        WriterTrace trace{tracer_};
        const Written written =
            pasarQptudr(ctx_, tx, paired, employees, writerOptions(schedules), trace, found_);
        // The commit comes before the result is judged. From here on the messages only report:
        // neither of them can undo a row, and a failure while writing never gets this far, since
        // it leaves by an exception.
        tx.commit();
        if (!written.anyEmployee)
            return found_.nothingRead(
                source() +
                " no trae marcaciones de ningún empleado conocido; revise el informe de "
                "inconsistencias");
        found_.closeIfClean(written.record, written.rows, written.day);
    }

    QString source() const {
        return ctx_.glo.impNativa == 1 ? QString{"La tabla T07aaa"}
                                       : "El archivo " + cut(clip(ctx_.glo.input), 255);
    }

    // The same marks written twice would be paid twice: under another name, from a copy, or by two processes
    // at once, whose turns to write make the second see the first one's rows. Whatever the run has not
    // deleted first is there to be found.
    [[noreturn]] void refuseAsImported(const QString& empleado, Date day) const {
        throw Refusal{
            (ctx_.glo.impNativa == 1 ? QString{"Las marcas de la tabla T07aaa ya fueron importadas"}
                                     : source() + " ya fue importado") +
                " en ese rango: el turno del " + slashed(day) + " del empleado " + clip(empleado) +
                " ya está grabado con las mismas marcas; para importarlo de nuevo, borre antes los turnos "
                "del rango",
            "Revise", Icon::Stop};
    }

    // Gathers what the writer must know of this import, partly as callbacks. These refer to this
    // run and to the schedule chooser, so the options may be used only while both are alive;
    // pairAndWrite uses them within a single call.
    WriterOptions writerOptions(const ScheduleChooser& schedules) const {
        WriterOptions options{.range = import_.range,
                              .mode = mode_,
                              .replaces = import_.replaces,
                              .refusesRetired = sameCode(import_.policy.retirados, "S"),
                              .marksDaysOff = true,
                              .timerHours = timerHours_};
        // The import is const, so the flag is set on the options' own copy of the replacement.
        if (options.replaces) options.replaces->writesBack = borraManuales_;
        options.standing = [this](const QString& empleado, Date day) { refuseAsImported(empleado, day); };
        // Tells whether a stored shift is the one in hand. Times of day alone are compared, so the
        // dates play no part here. The exit counts only under manualHora: a stored 06:00 to 14:00
        // and a new 06:00 to 15:00 are the same shift without that setting, and two different ones
        // with it.
        options.repeats = [this](const StoredShift& kept, const Shift& shift) {
            const auto sameTime = [](Instant a, Instant b) {
                return a.time.sinceMidnight() == b.time.sinceMidnight();
            };
            return sameTime(kept.entrada_lq, shift.pair->entrada) &&
                   (!manualHora_ || sameTime(kept.salida_lq, shift.pair->salida));
        };
        // The codes must be taken first, because horario may come with them. A schedule is chosen
        // by the entry's hour only when it is still blank, so one brought by the mark wins.
        options.fill = [&](Ptud& ptud, const Shift& shift, const Mark* record, const Emp& emp) {
            takeCodes(ptud, shift, record, mode_);
            if (isBlank(ptud.horario)) ptud.horario = schedules.choose(emp, shift.entrada.time);
        };
        return options;
    }

    Context& ctx_;
    const Import& import_;
    Tracer& tracer_;
    Inconsistencies& found_;
    PairingMode mode_;
    QString clasificado_;
    int timerHours_;
    bool unaLinea_, manualHora_, borraManuales_;
    MarkQueue marks_;
};

}  // namespace

// Gives the range to import and the rows to expect, or nothing once a check has refused. It asks
// at most one question and deletes nothing.
std::optional<CheckedImport> checkImport(Context& ctx, const ImportStart& start, const RefuseStart& refuse) {
    const bool nativa = ctx.glo.impNativa == 1;
    CheckedImport checked;
    if (nativa) {
        const auto rows = checkClockTable(ctx, start.range, refuse);
        if (!rows) return std::nullopt;
        checked.clockRows = *rows;
    } else if (!checkFile(ctx, refuse)) {
        return std::nullopt;
    }
    const auto cpr = checkPeriod(ctx, refuse);
    // A blank period type counts as normal, the same as N. Any other type needs a yes, and the
    // question is not put when no period was found.
    const bool normal = cpr && (isBlank(cpr->tipoperiodo) || sameCode(cpr->tipoperiodo, "N"));
    const bool taken = normal || (cpr && confirmImport(ctx, "Va a importar el PUNCH EN UN PERODO No Normal",
                                                       "ATENCION DE IMPORTACION"));
    // The period is read here only behind taken, which implies that there is one. If the user
    // declines, the range stays empty.
    if (taken) checked.range = start.daysOf ? start.daysOf(*cpr) : start.range;
    // A missing or unconfirmed period travels in the last argument and has to end here, because
    // the period is dereferenced right below. The clock's table needs no policy, which is why its
    // absence counts only for a file.
    if (!checkFields(ctx, checked.range, taken && (nativa || !isBlank(start.politica)), refuse))
        return std::nullopt;
    // Days given from outside must lie within the period, whose shift records are what the import replaces.
    if (const QString why = unsoundDays(cpr->timeDates(), checked.range, "Las fechas a importar");
        !start.daysOf && !why.isEmpty()) {
        refuse(why, "Revise", "");
        return std::nullopt;
    }
    return checked;
}

bool confirmImport(Context& ctx, const QString& text, const QString& caption) {
    return ctx.desktop.ask({text + " | SI Esta de acuerdo ? | Indique Yes",
                            caption + "  VERSION " + clip(ctx.vrt.cnfOpcion), Icon::Information, "&Yes",
                            "Cancel"});
}

Outcome srcImpPtud(Context& ctx, const Import& import) {
    // Looked at again because the file may have gone between the check and the run. At this point
    // it ends with a message and without a report.
    if (const QString file = clip(ctx.glo.input); ctx.glo.impNativa == 0 && !QFileInfo::exists(file)) {
        ctx.desktop.message("Iniciando Archivo no encontrado " + file, "Revise", Icon::Question);
        return Outcome::Failed;
    }
    const EngineReport report{
        .identity = {"Qarv:SrcImpPTUD", "Inconsistencias de Importacion",
                     "#REPORT,AT(375,1406,7635,8729),PAPER(PAPER:LETTER)#DETAIL,AT(,,,156)"},
        .subtitles = {"Importacion de Tiempos"},
        .source = cut(import.policy.descripcion, 30)};
    Tracer tracer{ctx.log, import.debug};
    // The run is built inside the job, so a Refusal thrown while it is being set up is caught by
    // runEngine just like one thrown later.
    return runEngine(ctx, report, tracer, [&](Inconsistencies& found) {
        ImportRun{ctx, import, tracer, found}.iniciaImportacion();
    });
}

// Takes the import by value, because the policy, the rows expected and the replacement are filled
// in along the way.
Outcome srcImpPtudAlone(Context& ctx, Import import) {
    Glo& glo = ctx.glo;
    // A variable counts as given by its name and not by its content, so a blank or a 0 that the
    // host has set on purpose is kept.
    const auto lacks = [&](const char* variable) { return !glo.given.contains(variable); };
    if (lacks("GLO:BscEntSal")) glo.bscEntSal = ctx.dvlq.leerVsv(setting::bscEntSal("V"));
    if (lacks("GLO:ImpNativa")) glo.impNativa = setting::byte(ctx, setting::impNativa);
    if (glo.impNativa == 1) {
        if (lacks("GLO:DriverT07")) glo.driverT07 = ctx.dvlq.leerVsv(setting::sqlDriver);
        if (lacks("GLO:OWNERT07")) glo.ownerT07 = ctx.dvlq.leerVsv(setting::ownerT07);
        // The filter is built for this range. Text left in filtrado is used only if the host gave
        // it; otherwise an empty one takes its place.
        if (lacks("GLO:FiltroT07"))
            glo.filtroT07 = clockFilter(import.range, ctx.dvlq.leerVsv(setting::formatFecha),
                                        lacks("GLO:FILTRADO") ? QString{} : glo.filtrado);
        import.policy = {};
    } else {
        import.policy = db::reread(ctx.db, import.policy).value_or(import.policy);
        // Must follow the rereading of the policy, since the path falls back on the one stored
        // there. A path already given is left alone.
        if (isBlank(glo.input)) glo.input = import.policy.pthdoc;
    }
    const auto checked = checkImport(ctx, {.range = import.range, .politica = import.policy.politica},
                                     refuseOnDesktop(ctx.desktop));
    if (!checked) return Outcome::Failed;
    // A count brought by the caller is kept; only 0 is replaced by the one just made.
    if (!import.clockRows) import.clockRows = checked->clockRows;
    // What the window deletes when the clerk chooses "Si" goes here only when the caller says yes.
    const bool oneFile = glo.impNativa != 1 && sameCode(ctx.dvlq.leerVsv(setting::verifPlano), "P");
    Replacement earlier =
        earlierImport(import.range, oneFile ? std::optional{clip(glo.input)} : std::nullopt);
    // The question is put only when such rows exist, and its default is no. A no does not end the
    // import: it goes on without this replacement, and a shift already stored with the same marks
    // is then refused by refuseAsImported.
    if (db::Select<Ptud>{ctx.db}.where(earlier.shifts).any() &&
        ctx.desktop.ask({"Existen turnos del " + slashed(import.range.from) + " al " +
                             slashed(import.range.to) + "; ¿los borra e importa en su lugar?",
                         "Confirme", Icon::Question, "&Si", "&No", false}))
        import.replaces = std::move(earlier);
    return srcImpPtud(ctx, import);
}

Replacement earlierImport(DateRange range, const std::optional<QString>& file) {
    // The same choice is expressed twice, as this text and as the conditions returned below. A
    // change to one must be made to the other, or the trace will tell of rows that were not the
    // ones chosen.
    const QString traced = "SELECT * FROM PTUD  WHERE  FCH_PRG  >= " + db::fnSqlFmt(yyyymmdd(range.from)) +
                           " AND  FCH_PRG <= " + db::fnSqlFmt(yyyymmdd(range.to));
    if (!file) return {.shifts = programmedIn(range), .programming = programmedIn(range), .traced = traced};
    // With a file, the shifts are narrowed to those stamped with its name, cut to 255 characters,
    // and no programming is named. Without one, both shifts and programming of the whole range are
    // taken.
    const QString stamp = cut(*file, 255);
    return {.shifts = programmedIn(range) + db::Sql{" AND OBSERVACIONES2 = ?", stamp},
            .traced = traced + " AND  OBSERVACIONES2 = " + db::fnSqlFmt(stamp)};
}

}  // namespace qarv::shiftgen
