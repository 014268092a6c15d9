#include "shiftgen/captured_generation.h"

#include "core/pace.h"
#include "shiftgen/captured_marks.h"
#include "shiftgen/captured_trace.h"
#include "shiftgen/employee_finder.h"
#include "shiftgen/inconsistency_report.h"
#include "shiftgen/schedule_chooser.h"
#include "shiftgen/settings.h"
#include "shiftgen/writer.h"

namespace qarv::shiftgen {
namespace {

// An entry of the evening that belongs to the next day's shift.
constexpr Time eveningStarts = Time::of(21, 0);

db::Sql marksOf(GenerationType type, const QString& usuario) {
    switch (type) {
        case GenerationType::Manual: return {" AND TIPO_REG = ? AND USUARIO = ?", "MANUAL", cut(usuario, 30)};
        case GenerationType::Marcaciones: return {" AND TIPO_REG = ?", "MARCACION"};
        case GenerationType::Todas: break;
    }
    return {};
}

db::Sql shiftsOfType(GenerationType type, const QString& usuario) {
    switch (type) {
        case GenerationType::Manual: return {" AND ORIGEN = ? AND USR_MDF = ?", "MANUAL", cut(usuario, 30)};
        case GenerationType::Marcaciones: return {" AND ORIGEN = ?", "MARCACION"};
        case GenerationType::Todas: break;
    }
    return {};
}

Stop writingStop(const db::Error& error) {
    return Stop{error.summary() + " " + error.statement, error.statement};
}

// The schedules by date of the employees, the last of a day counting.
class SchedulesByDate {
public:
    SchedulesByDate(Context& ctx, DateRange range) {
        db::Select<Pthf>{ctx.db}
            .only("CNSPTHF, EMPLEADO, FCH_PRG, HORARIO")
            .where("FCH_PRG >= ? AND FCH_PRG <= ?", startOf(range.from), startOf(range.to))
            .orderBy("CNSPTHF")
            .each([&](const Pthf& pthf) { byDay_[pthf.empleado][pthf.fch_prg.date] = pthf.horario; });
    }

    const QString* find(const QString& empleado, Date day) const {
        const auto* days = findIn(byDay_, empleado);
        return days ? findIn(*days, day) : nullptr;
    }

private:
    CodeMap<std::map<Date, QString>> byDay_;
};

class CapturedRun {
public:
    CapturedRun(Context& ctx, const CapturedGeneration& generation, Tracer& tracer, Inconsistencies& found)
        : ctx_(ctx), generation_(generation), tracer_(tracer), found_(found) {
        tracer_.follow(cut(ctx.dvlq.leerVsv(setting::debugEmployee), 20), !isBlank(generation.idField));
        capture_.tiempoAlm = setting::number(ctx, setting::tiempoAlm);
        horarioEsp_ = cut(clip(ctx.dvlq.leerVsv(setting::horarioEsp)), 5);
        capture_.multEntradaText = clip(ctx.dvlq.leerVsv(setting::multEntrada));
        capture_.multEntrada = capture_.multEntradaText == u"S";
        revFiantText_ = clip(ctx.dvlq.leerVsv(setting::revFiant));
        revFiant_ = revFiantText_ == u"S";
    }

    void iniciaImportacion() {
        db::Transaction tx{ctx_.db};
        refuseIfGenerated();
        // The identification by the employee's class is the import's alone.
        const bool byClass = sameCode(generation_.idField, "CLASE_EMP");
        EmployeeFinder employees{ctx_.db, byClass ? QString{} : generation_.idField, tracer_};
        if (!leePtux(employees))
            return found_.nothingRead("No existe datos en la tabla de marcaciones para procesar");
        rewordingErrors([&] { pairAndWrite(tx, employees); }, writingStop);
    }

private:
    DateRange pairingRange() const {
        const auto [from, to] = generation_.range;
        return {revFiant_ ? from - 1 : from, to};
    }

    // Without a window nothing is deleted first, so the same range generated again, or by two processes at
    // once, would pay its hours twice. A row made of a mark carries the mark's TIPO_REG and USUARIO in ORIGEN
    // and USR_MDF: a row of the range that the employee's marks of this kind could have made refuses the run.
    // A blank ORIGEN is also that of an imported file's rows, and a manual row, overtime aside, is never made
    // here. The turn to write makes the second run see the first one's rows.
    void refuseIfGenerated() const {
        if (generation_.replaces) return;
        const db::Sql madeOfMarks =
            db::Sql{
                " AND COALESCE(ORIGEN, '') <> '' AND COALESCE(MANUAL, '') IN ('', 'H') AND EXISTS (SELECT 1 "
                "FROM PTUX WHERE PTUX.EMPLEADO = PTUD.EMPLEADO AND PTUX.TIPO_REG = PTUD.ORIGEN AND "
                "PTUX.USUARIO = PTUD.USR_MDF AND PTUX.FCH_PRG >= ? AND PTUX.FCH_PRG <= ?",
                startOf(pairingRange().from), startOf(generation_.range.to + 2)} +
            marksOfType(ctx_, generation_.tipoGen) + ")";
        if (db::Select<Ptud>{ctx_.db}.where(programmedIn(generation_.range) + madeOfMarks).any())
            throw Refusal{"Los tiempos de las marcaciones del " + slashed(generation_.range.from) + " al " +
                              slashed(generation_.range.to) +
                              " ya fueron generados; para generarlos de nuevo, use la ventana de generación",
                          "Revise", Icon::Stop};
    }

    // Whether a mark of an employee that exists was read.
    bool leePtux(EmployeeFinder& employees) {
        const Date from = generation_.range.from, to = generation_.range.to;
        auto select =
            db::Select<Ptux>{ctx_.db}
                .where("TIPO_MOV NOT IN (?, ?)", "03", "00")
                .where("FCH_PRG >= ? AND FCH_PRG <= ?", startOf(pairingRange().from), startOf(to + 2))
                .where(db::Sql{"1 = 1"} + marksOfType(ctx_, generation_.tipoGen));
        const CaptureTrace trace{tracer_};
        if (tracer_.on())
            trace.selected(
                capturedSelection(pairingRange().from, to + 2, generation_.tipoGen, ctx_.glo.usuario));
        MarkRules rules{capture_, marks_, tracer_};
        const int64_t total = select.count();
        core::Pace pace{ctx_, total};
        const auto take = [&](const Ptux& mark) {
            trace.read(mark, revFiantText_, from);
            const Instant at = markInstant(mark.fch_prg);
            const bool evening = at.time >= eveningStarts && sameCode(mark.tipo_mov, "E");
            if (revFiant_ && ((at.date == from - 1 && !evening) || (at.date == to && evening))) return false;
            pace.step();
            if (const Emp* emp = employees.byCode(mark.empleado)) rules.procesaMarca(mark, *emp);
            return true;
        };
        if (!readsByBlocks(employees)) {
            select.orderBy("EMPLEADO, FCH_PRG, CNSPTUX").each(take);
            return rules.metAnyone();
        }
        // Marks of nobody the finder knows only count in the pace; with all of them stepping, they are the
        // rows that the blocks did not read.
        int64_t stepped = 0;
        const auto& known = employees.all();
        for (size_t first = 0; first < known.size(); first += employeesPerBlock) {
            std::vector<Value> codes;
            for (size_t i = first; i < std::min(known.size(), first + employeesPerBlock); ++i)
                codes.emplace_back(clip(known[i].empleado));
            auto block = select;
            block.where(db::Sql{"EMPLEADO IN "} + db::Sql::list(std::move(codes)))
                .orderBy("EMPLEADO, FCH_PRG, CNSPTUX")
                .each([&](const Ptux& mark) { stepped += take(mark) ? 1 : 0; });
        }
        for (int64_t rest = total - stepped; rest > 0; --rest) pace.step();
        return rules.metAnyone();
    }

    // Reading by blocks of the employees the finder knows lets the database walk its index on the employee
    // and the date instead of sorting the whole range, and hands the rules the same marks in the same order.
    // It leaves out the marks of anybody else, which only the trace and the pace see: so it is kept for runs
    // without the trace in which every mark steps the pace. SQLite folds the case of plain letters only, so
    // a code with any other character keeps the single read too.
    bool readsByBlocks(const EmployeeFinder& employees) const {
        if (tracer_.on() || revFiant_) return false;
        return std::ranges::all_of(employees.all(), [](const Emp& emp) {
            return std::ranges::all_of(emp.empleado, [](QChar c) { return c.unicode() < 0x80; });
        });
    }

    void traceDates(const PairingRules& rules) {
        tracer_.turnToAll();
        const CapturedPassTrace trace{tracer_};
        trace.begins(generation_.range, ctx_.glo.bscEntSal, marks_.size());
        for (const auto& [code, own] : marks_.byEmployee())
            for (const Mark& mark : own) {
                if (!rules.takes(mark)) trace.outside(mark, rules.range.from, generation_.range.to);
                if (tracer_.on()) trace.dated(code, mark, revFiantText_, generation_.range);
            }
    }

    PairedEmployees barreColaQptud() {
        const PairingRules rules{pairingRange(), "V", {}};
        traceDates(rules);
        PairedEmployees paired;
        std::vector<const Marks*> marks;
        core::Pace pace{ctx_, std::ssize(marks_.byEmployee())};
        for (const auto& [code, own] : marks_.byEmployee()) {
            pace.step();
            tracer_.turnTo(code);
            CapturedSlotTrace trace{tracer_, "V", generation_.idField};
            trace.begins(code);
            if (entradaSalidasVector(own, Worker{code}, rules, trace).record) {
                paired.codes.push_back(code);
                marks.push_back(&own);
            }
            trace.consolidated(code, std::ssize(paired));
            tracer_.debug(QString(5, u' '));
        }
        tracer_.turnToAll();
        CapturedPassTrace{tracer_}.ends(std::ssize(paired));
        paired.pairsOf = [marks = std::move(marks), codes = paired.codes, rules](size_t i) {
            const Tracer silent;
            SlotTrace trace{silent, rules.bscEntSal};
            return entradaSalidasVector(*marks[i], Worker{codes[i]}, rules, trace);
        };
        return paired;
    }

    void pairAndWrite(db::Transaction& tx, EmployeeFinder& employees) {
        auto paired = barreColaQptud();
        if (paired.empty()) {
            tracePossibleCauses(tracer_, generation_.range, false);
            return found_.nothingRead("Las marcaciones no forman ningún turno del " +
                                      slashed(generation_.range.from) + " al " +
                                      slashed(generation_.range.to));
        }

        const BasicVariables variables{ctx_};
        const ScheduleChooser schedules{ctx_, variables, ScheduleChooser::ByEntryHour::NotOffered, tracer_};
        const auto [from, to] = generation_.range;
        const SchedulesByDate byDate{ctx_, {from - 2, to + 2}};
        CapturedWriterTrace trace{tracer_};
        const Written written =
            pasarQptudr(ctx_, tx, paired, employees, writerOptions(schedules, byDate, trace), trace, found_);
        tx.commit();
        found_.closeIfClean(written.record, written.rows, written.day);
    }

    // Whole hours, their fraction dropped.
    static int wholeHours(Time time) { return time.sinceMidnight() / ticksPerHour; }

    // Under a listed night schedule, a shift entered before the hour at which that schedule ends belongs to
    // the day before.
    void horarioEspecial(Shift& shift, const ScheduleChooser& schedules,
                         const CapturedWriterTrace& trace) const {
        const QString horario = shift.pair->entry ? clip(shift.pair->entry->codes->horario) : QString{};
        trace.special(horario, horarioEsp_, shift);
        if (horarioEsp_.isEmpty() || horario.isEmpty() || !horarioEsp_.contains(horario, Qt::CaseInsensitive))
            return;
        const Hor* hor = schedules.find(horario);
        const int horaEnt = wholeHours(shift.entrada.time);
        const int hHor = hor ? wholeHours(hor->h_fin) : 0;
        trace.hours(horaEnt, hHor, hor ? QString{hor->horario} : QString{});
        if (horaEnt > hHor) return;
        trace.moved(shift.day - 1, shift.day);
        shift.day = shift.day - 1;
    }

    WriterOptions writerOptions(const ScheduleChooser& schedules, const SchedulesByDate& byDate,
                                const CapturedWriterTrace& trace) const {
        WriterOptions options{.range = generation_.range, .mode = PairingMode::ByCode};
        if (generation_.replaces) {
            options.replaces = generation_.replaces;
            options.replaces->writesBack = true;
        }
        // A kept row of overtime stands only for the pair of its own entry; any other kept row for the day.
        options.repeats = [](const StoredShift& kept, const Shift& shift) {
            return !sameCode(kept.manual, "H") || kept.entrada_lq == shift.entrada ||
                   kept.entrada == shift.entrada;
        };
        options.place = [this, &schedules, &trace](Shift& shift, const Emp&) {
            horarioEspecial(shift, schedules, trace);
        };
        options.fill = [&schedules, &byDate, &trace](Ptud& ptud, const Shift& shift, const Mark*,
                                                     const Emp& emp) {
            const Mark* own = shift.pair->entry ? shift.pair->entry : shift.pair->exit;
            const MarkCodes& codes = *own->codes;
            ptud.origen = codes.origen;
            ptud.usr_mdf = codes.usr_mdf;
            ptud.usr_autoriza = codes.usr_autoriza;
            const MarkCodes* entry = shift.pair->entry ? shift.pair->entry->codes : nullptr;
            ptud.manual = entry ? entry->manual : Text<1>{};
            trace.manual(ptud, *own);
            ptud.proyecto = entry ? entry->ccosto : Text<20>{};
            ptud.ccosto = cut(clip(ptud.proyecto), 6);
            ptud.horario = entry ? entry->horario : Text<4>{};
            if (isBlank(ptud.horario)) ptud.horario = schedules.choose(emp, shift.entrada.time);
            if (const QString* onDate = byDate.find(emp.empleado, shift.day)) {
                const Hor* hor = schedules.find(*onDate);
                ptud.horario = hor ? hor->horario : Text<4>{};
            }
        };
        return options;
    }

    Context& ctx_;
    const CapturedGeneration& generation_;
    Tracer& tracer_;
    Inconsistencies& found_;
    CaptureRules capture_;
    QString horarioEsp_;
    QString revFiantText_;
    bool revFiant_ = false;
    MarkQueue marks_;
};

}  // namespace

GenerationType generationType(const QString& tipoGen) {
    const QString type = clip(tipoGen).toUpper();
    if (type == u"MANUAL") return GenerationType::Manual;
    if (type == u"MARCACIONES") return GenerationType::Marcaciones;
    return GenerationType::Todas;
}

Outcome srcImpPtudPtux(Context& ctx, const CapturedGeneration& generation) {
    const EngineReport report{
        .identity = {"Qarv:SrcImpPTUD_PTUX", "Inconsistencias de Generación",
                     "#REPORT,AT(260,1250,7979,9094),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)"},
        .subtitles = {"Generacion de tiempos"},
        .alwaysTraced = true};
    Tracer tracer{ctx.log, generation.debug};
    return runEngine(ctx, report, tracer, [&](Inconsistencies& found) {
        CapturedRun{ctx, generation, tracer, found}.iniciaImportacion();
    });
}

CheckedGeneration checkGeneration(Context& ctx, const std::function<DateRange(const Cpr&)>& daysOf,
                                  const QString& tipoGen, const RefuseStart& refuse) {
    const auto cpr = checkPeriod(ctx, refuse);
    const DateRange days = cpr ? daysOf(*cpr) : DateRange{};
    if (!checkFields(ctx, days, cpr.has_value(), refuse)) return {};
    if (hasMarks(ctx, days, tipoGen)) return {days};
    refuse("No existe datos en la tabla de marcaciones para procesar", "Revise", "?GLO:TIPO_NOM");
    return {.noMarks = true};
}

Outcome srcImpPtudPtuxAlone(Context& ctx, CapturedGeneration generation) {
    const DateRange range = generation.range;
    const auto given = [range](const Cpr&) { return range; };
    if (!checkGeneration(ctx, given, generation.tipoGen, refuseOnDesktop(ctx.desktop)).range)
        return Outcome::Failed;
    Replacement replaced =
        isBlank(generation.tipoGen)
            ? periodReplacement(ctx, range, clip(ctx.dvlq.leerVsv(setting::revFiant)) == u"S")
            : dayReplacement(ctx, range, generation.tipoGen);
    const db::Sql going = db::Sql{"("} + replaced.shifts + ") AND NOT (" + replaced.kept + ")";
    if (db::Select<Ptud>{ctx.db}.where(going).any() &&
        ctx.desktop.ask({"Existen turnos generados del " + slashed(range.from) + " al " + slashed(range.to) +
                             "; ¿los borra y los genera de nuevo?",
                         "Confirme", Icon::Question, "&Si", "&No", false}))
        generation.replaces = std::move(replaced);
    return srcImpPtudPtux(ctx, generation);
}

db::Sql marksOfType(const Context& ctx, const QString& tipoGen) {
    return marksOf(generationType(tipoGen), ctx.glo.usuario);
}

bool hasMarks(Context& ctx, DateRange range, const QString& tipoGen) {
    return db::Select<Ptux>{ctx.db}
        .where("FCH_PRG >= ? AND FCH_PRG <= ?", startOf(range.from), startOf(range.to + 1))
        .where(db::Sql{"1 = 1"} + marksOfType(ctx, tipoGen))
        .any();
}

Replacement dayReplacement(const Context& ctx, DateRange range, const QString& tipoGen) {
    const db::Sql ofType = shiftsOfType(generationType(tipoGen), ctx.glo.usuario);
    return {.shifts = programmedIn(range) + ofType, .programming = programmedIn(range) + ofType};
}

Replacement periodReplacement(Context& ctx, DateRange range, bool evening) {
    db::Sql shifts = programmedIn(range);
    // By the hour alone: a row of the day before may have been moved back from an entry after midnight.
    if (evening)
        shifts = db::Sql{"("} + shifts +
                 db::Sql{") OR (FCH_PRG = ? AND " + ctx.db.dialect().timeOfDay("HORA_ENTRADA_LQ") + " >= '" +
                             hhmmss(eveningStarts) + "')",
                         startOf(range.from - 1)};
    return {.shifts = shifts,
            .kept = "COALESCE(MANUAL, '') <> '' AND MANUAL <> 'H'",
            .programming = programmedIn(range)};
}

}  // namespace qarv::shiftgen
