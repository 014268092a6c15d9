#include "core/liquidation.h"

#include <future>

#include "core/calendar.h"
#include "core/errors.h"
#include "core/liquidation_trace.h"
#include "core/pace.h"
#include "core/report_frame.h"
#include "core/trace.h"
#include "platform/values/decimal.h"

namespace qarv::core {
namespace {

struct Settings {
    bool multiCompany;
    QString paidRest;
};

Settings readSettings(Context& ctx) {
    const auto read = [&](const char* key, const char* description, const char* fallback) {
        return ctx.dvlq.leerVsv({key, description, fallback});
    };
    const QString mnjcia = read("qarv:mnjcia", "Maneja diferentes compañias", "N");
    read("qarv:agrbasico", "Agrupacion de conceptos basico", "BASICO");
    read("qarv:agrdescanso", "Agrupacion de conceptos descanso remunerado", "DESCANSO");
    const QString paidRest = read("qarv:cptdescanso", "concepto descanso remunerado", "002");
    read("qarv:cptcompensar", "concepto pendientes compensar", "003");
    return {cut(mnjcia, 1).leftJustified(1).toUpper() != u"N", clip(cut(paidRest, 4))};
}

QString scheduleKey(const QString& horario, const QString& clase, const QString& concepto) {
    return codeKey(horario) + u'\x1f' + codeKey(clase) + u'\x1f' + codeKey(concepto);
}

// A concept, in the order of the run, and its range in a schedule on a class of day.
struct ConceptRange {
    QString concepto;
    // Null when the schedule has none for it.
    const Hcp* range = nullptr;
    // The trace line that says so.
    QString missing;
};

// What is loaded once for the whole run.
struct References {
    QString basic;
    std::unordered_map<int32_t, Dnt> days;
    std::vector<Cpt> concepts;
    CodeMap<Hcp> schedules;
    double hrsCpr = 0, hrsDnh = 0;

    const Dnt* day(Date date) const { return findIn(days, date.number()); }
    const Hcp* schedule(const QString& horario, const QString& clase, const QString& concepto) const {
        return findIn(schedules, scheduleKey(horario, clase, concepto));
    }

    // Every piece of every pair looks up each concept, so each schedule and class of day is looked up once;
    // the pieces of an employee mostly repeat the last ones, which are found again without their key.
    const std::vector<ConceptRange>& conceptsOf(const QString& horario, const QString& clase, bool traced) {
        if (!last || horario != lastHorario || clase != lastClase) {
            last = &lookUp(horario, clase, traced);
            lastHorario = horario;
            lastClase = clase;
        }
        return *last;
    }

    const std::vector<ConceptRange>& lookUp(const QString& horario, const QString& clase, bool traced) {
        auto [found, added] = byScheduleAndClass.try_emplace(horario + u'\x1f' + clase);
        if (added)
            for (const Cpt& cpt : concepts) {
                ConceptRange& each = found->second.emplace_back(ConceptRange{.concepto = clip(cpt.concepto)});
                each.range = schedule(horario, clase, each.concepto);
                if (!each.range && traced)
                    each.missing = LiquidationTrace::noConceptLine(clase, each.concepto, horario);
            }
        return found->second;
    }

    std::unordered_map<QString, std::vector<ConceptRange>> byScheduleAndClass;
    QString lastHorario, lastClase;
    const std::vector<ConceptRange>* last = nullptr;
};

// A worked pair and the shift record that it came from, if any.
struct Pair {
    Instant entrada, salida;
    Date day;
    const Ptud* record = nullptr;
};

// The rows of one block of employees, by employee.
struct Block {
    CodeMap<std::vector<Ptud>> shifts;
    CodeMap<std::vector<Ptrl>> marks;
    // By shift record: the real marks of those authorised from them.
    std::unordered_map<int32_t, std::vector<Ptrl>> marksOfShift;
    // By employee and date: whether the day is programmed as compensated.
    CodeMap<std::unordered_map<int32_t, bool>> compensated;
};

// An employee's lines once measured, capped and completed, and what each of them holds besides.
struct Liquidated {
    const Emp* emp;
    Ptlq ptlq;
    std::vector<Line> lines;
};

bool markBefore(const Ptrl& a, const Ptrl& b) {
    if (a.fecha != b.fecha) return a.fecha < b.fecha;
    const bool aExits = sameCode(a.tipo_mov, "S"), bExits = sameCode(b.tipo_mov, "S");
    if (aExits != bExits) return aExits;
    return a.cnsptrl < b.cnsptrl;
}

class LiquidationRun {
public:
    LiquidationRun(Context& ctx, const Liquidation& job)
        : ctx_(ctx),
          job_(job),
          byShiftRecords_(sameCode(job.basis, "A") || sameCode(job.basis, "T")),
          trace_(job.traced ? LiquidationTrace{ctx.log} : LiquidationTrace{}) {}

    Outcome run() {
        refuseUnsoundInput();
        settings_ = readSettings(ctx_);
        const bool existed = hasLiquidation();
        if (existed && !ctx_.desktop.ask({"Ya existe Liquidación. Desea Continuar ?", "Confirme",
                                          Icon::Question, "&Si", "&No", false}))
            return Outcome::Declined;
        loadReferences();
        const std::vector<Emp> employees = readEmployees();

        const PrintsAfterSaving printsAfter{ctx_};
        db::Transaction tx{ctx_.db};
        // Another user may have liquidated the period while this one was asked.
        if (!existed && hasLiquidation())
            throw Refusal{
                "Otro usuario acaba de liquidar este periodo. Liquide de nuevo si desea "
                "reemplazar esa liquidación.",
                "Revise", Icon::Stop};
        deleteLiquidation();
        Pace pace{ctx_, std::ssize(employees)};
        // A block is liquidated on a thread of its own while this one reads the next block and writes the
        // last. Blocks are liquidated one after another, in order, so the trace reads as it would in one
        // thread; only this thread touches the connection, the clock and the windows. Whatever stops this
        // thread waits for the block in hand, whose lines are then dropped with the transaction.
        std::future<std::vector<Liquidated>> liquidating;
        for (size_t first = 0; first < employees.size(); first += employeesPerBlock) {
            const std::span block{employees.begin() + static_cast<std::ptrdiff_t>(first),
                                  std::min(employees.size() - first, employeesPerBlock)};
            Block rows = readBlock(block);
            std::vector<Liquidated> done =
                liquidating.valid() ? liquidating.get() : std::vector<Liquidated>{};
            liquidating = std::async(
                std::launch::async, [this, block, rows = std::move(rows)] { return liquidate(block, rows); });
            write(tx, std::move(done), pace);
        }
        if (liquidating.valid()) write(tx, liquidating.get(), pace);
        tx.commit();
        status("Proceso Terminado ", pace);
        // A report that did not go out has said so, and that the hours stay; the run still ends as failed.
        if (job_.reports && ctx_.qarvr.rptPtlq(byShiftRecords()) == Outcome::Failed) return Outcome::Failed;
        return Outcome::Done;
    }

private:
    const Glo& glo() const { return ctx_.glo; }
    DateRange range() const { return {glo().f_inicial, glo().f_final}; }
    bool byShiftRecords() const { return byShiftRecords_; }

    QString periodName() const {
        const PeriodKey& key = glo().period();
        return "El periodo " + clip(key.ano) + " " + clip(key.mes) + " " + clip(key.periodo) +
               " de la nómina " + clip(key.tipo_nom) + " " + clip(key.clase_nom);
    }

    // What cannot give a right liquidation is refused before the question, so that nothing is deleted: a
    // period or a payroll type that is not there leaves the hours owed unknown, and every cap and the paid
    // rest with them; a range must lie within the period's time dates, which are what it replaces, and a
    // period without them has no days to liquidate.
    void refuseUnsoundInput() const {
        const auto refuse = [](const QString& text) { throw Refusal{text, "Revise", Icon::Stop}; };
        if (!glo().period().complete())
            refuse("Indique la nómina (tipo y clase) y el periodo (año, mes y periodo) a liquidar.");
        const auto cpr = fetchPeriod(ctx_.db, glo().period());
        if (!cpr) refuse(periodName() + " no existe: no se conocen sus fechas ni las horas que debe.");
        if (!db::fetch<Tnm>(ctx_.db, glo().tipo_nom))
            refuse("El tipo de nómina " + clip(glo().tipo_nom) +
                   " no existe: no se conocen las horas por día que debe el periodo.");
        const DateRange period = cpr->timeDates();
        if (!period.from || !period.to || period.to < period.from)
            refuse(periodName() + " no tiene fechas de tiempos válidas: no se sabe qué días liquidar.");
        if (const QString why = unsoundDays(period, range(), "Las fechas a liquidar"); !why.isEmpty())
            refuse(why);
    }

    void status(const QString& text, Pace& pace) {
        ctx_.glo.ouput = text;
        pace.step();
    }

    db::Sql ofCompany(const QString& column) const {
        if (!settings_.multiCompany) return {};
        return db::Sql{column + " IN (SELECT EMP.EMPLEADO FROM " + ctx_.db.source(db::tableOf<Emp>()) +
                           " WHERE EMP.CDGCIA = ?)",
                       clip(job_.company)};
    }

    bool hasLiquidation() const {
        db::Select<Ptlq> lines{ctx_.db};
        lines.where(glo().period().condition("PTLQ")).where(ofCompany("PTLQ.EMPLEADO"));
        return lines.any();
    }

    void deleteLiquidation() const {
        db::Sql statement{"DELETE FROM PTLQ WHERE "};
        statement += glo().period().condition("PTLQ");
        if (settings_.multiCompany) statement += db::Sql{" AND "} + ofCompany("PTLQ.EMPLEADO");
        ctx_.db.execute(statement);
    }

    void loadReferences() {
        Pace pace{ctx_};
        const auto vsy = db::fetch<Vsy>(ctx_.db);
        if (!vsy) throw Refusal{"Parámetros de nómina no encontrado", "Revise", Icon::Stop};
        refs_.basic = clip(vsy->cpto_bas);
        status("Cargando Dias de Turnos...", pace);
        loadCalendar();
        status("Cargando Conceptos...", pace);
        loadConcepts();
        db::Select<Hcp>{ctx_.db}.orderBy("CNSHCP").each([&](const Hcp& hcp) {
            refs_.schedules.try_emplace(scheduleKey(hcp.horario, hcp.clase_dia, hcp.concepto), hcp);
        });
        refs_.hrsCpr = calcHrsCpr(ctx_, glo().period());
        refs_.hrsDnh = calcHrsDnh(ctx_, glo().period());
        // The period or its payroll type went while the user was asked.
        if (refs_.hrsCpr == noSuchPeriod || refs_.hrsDnh == noSuchPeriod)
            throw Refusal{
                periodName() + " o su tipo de nómina ya no existen: no se conocen las horas que debe.",
                "Revise", Icon::Stop};
    }

    // To the day after the range, which holds the morning of a night shift that enters on its last day.
    void loadCalendar() {
        ctx_.glo.tab_d = calendarDays(ctx_, glo().clase_nom, {range().from, range().to + 1});
        for (const Dnt& dnt : ctx_.glo.tab_d) refs_.days.emplace(dnt.f_nohabil.number(), dnt);
    }

    void loadConcepts() {
        const auto concepts = db::Select<Cpt>{ctx_.db}
                                  .where("CONCEPTO IN (SELECT DISTINCT CONCEPTO FROM HCP)")
                                  .orderBy("PRIORIDAD, CONCEPTO");
        refs_.concepts = rewordingErrors([&] { return concepts.all(); }, driverMessageStop);
        std::ranges::stable_sort(
            refs_.concepts, [](const Cpt& a, const Cpt& b) { return compareCodes(a.clase, b.clase) < 0; });
        ctx_.glo.tab_c = refs_.concepts;
        ctx_.glo.n_cpt += static_cast<int32_t>(refs_.concepts.size());
    }

    std::vector<Emp> readEmployees() const {
        db::Select<Emp> select{ctx_.db};
        select.only("EMPLEADO, APELLIDO, NOMBRE, CDGCIA, " + QString{OrgCodes::columnNames}.toUpper())
            .where("TIPO_NOM = ? AND CLASE_NOM = ?", glo().tipo_nom, glo().clase_nom);
        if (settings_.multiCompany) select.where("CDGCIA = ?", clip(job_.company));
        std::vector<Emp> employees = select.all();
        std::ranges::stable_sort(
            employees, [](const Emp& a, const Emp& b) { return compareCodes(a.empleado, b.empleado) < 0; });
        return employees;
    }

    Block readBlock(std::span<const Emp> employees) const {
        std::vector<Value> codes;
        for (const Emp& emp : employees) codes.emplace_back(clip(emp.empleado));
        const db::Sql ofBlock = db::Sql{"EMPLEADO IN "} + db::Sql::list(codes);
        Block block;
        std::vector<Date> dates{range().from, range().to + 1};
        if (byShiftRecords()) {
            readShifts(ofBlock, block, dates);
        } else {
            db::Select<Ptrl>{ctx_.db}
                .where(ofBlock)
                .where("FECHA >= ? AND FECHA < ?", startOf(range().from), startOf(range().to + 2))
                .each([&](const Ptrl& mark) { block.marks[mark.empleado].push_back(mark); });
            for (auto& [employee, marks] : block.marks) std::ranges::sort(marks, markBefore);
        }
        readCompensated(ofBlock, block, std::ranges::min(dates), std::ranges::max(dates));
        return block;
    }

    void readShifts(const db::Sql& ofBlock, Block& block, std::vector<Date>& dates) const {
        std::vector<Value> authorised;
        db::Select<Ptud>{ctx_.db}
            .only("CNSPTUD, EMPLEADO, HORA_ENTRADA, HORA_SALIDA, TIPO_AUTORIZA, LABOR, SUERTE, " +
                  QString{OrgCodes::columnNames}.toUpper())
            .where(ofBlock)
            .where("HORA_ENTRADA >= ? AND HORA_ENTRADA < ?", startOf(range().from), startOf(range().to + 1))
            .where("TIPO_PGR IN (1,3) AND ESTADO = 1")
            .each([&](const Ptud& ptud) {
                block.shifts[ptud.empleado].push_back(ptud);
                if (ptud.hora_salida) dates.push_back(ptud.hora_salida.date);
                if (sameCode(ptud.tipo_autoriza, "R")) authorised.emplace_back(ptud.cnsptud);
            });
        for (auto& [employee, shifts] : block.shifts)
            std::ranges::sort(shifts, [](const Ptud& a, const Ptud& b) {
                return std::tie(a.hora_entrada, a.cnsptud) < std::tie(b.hora_entrada, b.cnsptud);
            });
        // In pieces, as a server takes only so many values in one statement.
        constexpr size_t valuesPerList = 500;
        for (size_t first = 0; first < authorised.size(); first += valuesPerList) {
            const auto piece =
                std::span{authorised}.subspan(first, std::min(valuesPerList, authorised.size() - first));
            db::Select<Ptrl>{ctx_.db}
                .where(db::Sql{"CNSPTUD IN "} + db::Sql::list({piece.begin(), piece.end()}))
                .each([&](const Ptrl& mark) {
                    block.marksOfShift[mark.cnsptud].push_back(mark);
                    if (mark.fecha) dates.push_back(mark.fecha.date);
                });
        }
        for (auto& [shift, marks] : block.marksOfShift) std::ranges::sort(marks, markBefore);
    }

    // The last record of a programmed day says whether it is compensated.
    void readCompensated(const db::Sql& ofBlock, Block& block, Date first, Date last) const {
        if (!first) first = Date{1};
        const db::Sql programmed =
            db::Sql{"PTUR."} + ofBlock +
            db::Sql{" AND PTUR.FCH_PRG >= ? AND PTUR.FCH_PRG < ?", startOf(first), startOf(last + 1)};
        std::unordered_map<int32_t, Ptur> programming;
        db::Select<Ptur>{ctx_.db}
            .only("CNSPTUR, EMPLEADO, FCH_PRG")
            .where(programmed)
            .each([&](const Ptur& p) { programming.emplace(p.cnsptur, p); });
        if (programming.empty()) return;
        db::Select<Ptud>{ctx_.db}
            .only("CNSPTUD, CNSPTUR, COMPENSADO")
            .where(db::Sql{"PTUD.CNSPTUR IN (SELECT PTUR.CNSPTUR FROM PTUR WHERE "} + programmed + ")")
            .orderBy("PTUD.CNSPTUD")
            .each([&](const Ptud& ptud) {
                const Ptur& day = programming.at(ptud.cnsptur);
                block.compensated[day.empleado][day.fch_prg.date.number()] = ptud.compensado == 1;
            });
    }

    std::vector<Liquidated> liquidate(std::span<const Emp> employees, const Block& block) {
        std::vector<Liquidated> done;
        done.reserve(employees.size());
        for (const Emp& emp : employees) done.push_back(liquidate(emp, block));
        return done;
    }

    Liquidated liquidate(const Emp& emp, const Block& block) {
        lines_.clear();
        const Ptud* last = nullptr;
        if (byShiftRecords()) {
            const auto* shifts = findIn(block.shifts, emp.empleado);
            auto next = shifts ? shifts->begin() : std::vector<Ptud>::const_iterator{};
            for (Date day = range().from; day <= range().to; ++day) {
                trace_.dayStatement(emp.empleado, day);
                for (; shifts && next != shifts->end() && next->hora_entrada.date == day; ++next) {
                    last = &*next;
                    liquidatePair(emp, block, fromRecord(*next, block, day));
                }
            }
        } else {
            liquidateMarks(emp, block);
        }
        sortLines(lines_);
        close(emp);
        return {&emp, ptlqOf(emp, last), std::move(lines_)};
    }

    Pair fromRecord(const Ptud& ptud, const Block& block, Date day) const {
        Pair pair{ptud.hora_entrada, ptud.hora_salida, day, &ptud};
        if (!sameCode(ptud.tipo_autoriza, "R")) return pair;
        if (const auto* marks = findIn(block.marksOfShift, ptud.cnsptud))
            for (const Ptrl& mark : *marks) {
                if (!sameCode(mark.empleado, ptud.empleado)) continue;
                if (sameCode(mark.tipo_mov, "E")) pair.entrada = mark.fecha;
                if (sameCode(mark.tipo_mov, "S")) pair.salida = mark.fecha;
            }
        return pair;
    }

    // An entry opens a pair, and the next exit closes it. An exit with no entry open closes nothing. An entry
    // still open after the last day pairs with the first exit of the day after, and an entry of that day
    // belongs to the next period: its run drops the exit whose entry was this one's.
    void liquidateMarks(const Emp& emp, const Block& block) {
        const auto* marks = findIn(block.marks, emp.empleado);
        if (!marks) return;
        const Instant end = startOf(range().to + 1);
        std::optional<Instant> entrada;
        for (const Ptrl& mark : *marks) {
            if (sameCode(mark.tipo_mov, "E")) {
                if (mark.fecha >= end) break;
                entrada = mark.fecha;
            }
            if (!sameCode(mark.tipo_mov, "S") || !entrada) continue;
            liquidatePair(emp, block, {*entrada, mark.fecha, std::min(mark.fecha.date, range().to)});
            entrada.reset();
        }
    }

    void liquidatePair(const Emp& emp, const Block& block, const Pair& pair) {
        QString horario = pair.record ? clip(pair.record->horario) : QString{};
        if (isBlank(horario)) horario = clip(emp.horario);
        if (isBlank(horario)) return trace_.noSchedule(emp.empleado);
        trace_.pair(emp.nombre, emp.apellido, pair.day);
        for (const Piece& piece : cutAtMidnight(pair.entrada, pair.salida))
            measurePiece(emp, block, piece, horario);
    }

    void measurePiece(const Emp& emp, const Block& block, const Piece& piece, const QString& horario) {
        trace_.piece(piece);
        const Dnt* day = refs_.day(piece.fecha);
        const QString clase = day ? clip(day->clase_dia) : QString{};
        const bool noClass = isBlank(clase);
        for (const auto& [concepto, range, missing] : refs_.conceptsOf(horario, clase, trace_.on())) {
            if (noClass) trace_.noDayClass(piece.fecha);
            if (!range) {
                trace_.noConcept(missing);
                continue;
            }
            trace_.scheduleConcept(concepto, horario, clip(range->clase_dia), range->h_ini, range->h_fin);
            const RangeKind kind = rangeKind(piece, range->h_ini, range->h_fin);
            if (kind == RangeKind::Outside) {
                trace_.outsideRange(concepto, range->h_ini, range->h_fin);
                continue;
            }
            if (kind == RangeKind::AcrossMidnight) trace_.acrossMidnight();
            for (const Measure& measured : measure(piece, range->h_ini, range->h_fin)) {
                trace_.measured(concepto, horario, clase, piece.fecha, measured, measured.hours);
                addLine(emp, block, *range, piece.fecha, measured.hours);
            }
        }
    }

    void addLine(const Emp& emp, const Block& block, const Hcp& range, Date fecha, double horas) {
        Line line{clip(range.concepto), fecha, horas, clip(range.horario), clip(range.clase_dia)};
        if (compensatedOn(block, emp.empleado, fecha)) {
            trace_.compensated(line.concepto, refs_.basic, fecha);
            line.concepto = refs_.basic;
        }
        lines_.push_back(line);
        trace_.added(emp.empleado, line, horas);
    }

    static bool compensatedOn(const Block& block, const QString& employee, Date fecha) {
        const auto* days = findIn(block.compensated, employee);
        const bool* compensated = days ? findIn(*days, fecha.number()) : nullptr;
        return compensated && *compensated;
    }

    void close(const Emp& emp) {
        const PeriodFigures figures{refs_.basic,  settings_.paidRest, refs_.hrsCpr,
                                    refs_.hrsDnh, range().to,         clip(emp.horario)};
        const auto capOf = [this](const Line& line) { return basicCap(line.horario, line.clase_dia); };
        Closing closing =
            capBasicHours(lines_, figures, capOf, [this](const Closing& so) { trace_.capped(so); });
        trace_.totals(codeKey(refs_.basic), closing, refs_.hrsCpr);
        for (const Line& line : lines_)
            if (!sameCode(line.concepto, refs_.basic)) trace_.otherLine(line);
        addPaidRest(lines_, figures, closing);
    }

    void write(db::Transaction& tx, std::vector<Liquidated> done, Pace& pace) {
        for (Liquidated& each : done) {
            status("Liquidando ..." + clip(each.emp->nombre) + " " + clip(each.emp->apellido), pace);
            // The employee's lines differ only in their concept, date and hours.
            Ptlq& ptlq = each.ptlq;
            for (const Line& line : each.lines) {
                if (line.horas <= 0) continue;
                ptlq.concepto = line.concepto;
                ptlq.f_novedad = startOf(line.fecha);
                ptlq.horas = roundTo(line.horas, 1);
                ptlq.fch_crea = ctx_.clock.now();
                tx.add(ptlq);
            }
        }
    }

    // The daily cap of the basic concept. An employee's lines name one schedule and a few classes of day, so
    // the last few are kept as they came, without their keys.
    double basicCap(const QString& horario, const QString& clase) {
        for (const Cap& kept : caps_)
            if (kept.horario == horario && kept.clase == clase) return kept.hours;
        constexpr size_t keptCaps = 8;
        if (caps_.size() == keptCaps) caps_.erase(caps_.begin());
        const Hcp* range = refs_.schedule(horario, clase, refs_.basic);
        return caps_.emplace_back(Cap{horario, clase, range ? range->horas : 0.0}).hours;
    }

    // What every line of an employee holds.
    Ptlq ptlqOf(const Emp& emp, const Ptud* last) const {
        Ptlq ptlq;
        ptlq.period() = glo().period();
        ptlq.empleado = emp.empleado;
        ptlq.estado = 1;
        ptlq.org() = byShiftRecords() && last ? last->org() : emp.org();
        if (byShiftRecords() && last) {
            ptlq.labor = last->labor;
            ptlq.suerte = last->suerte;
        }
        ptlq.area = emp.area;
        ptlq.clase_emp = emp.clase_emp;
        ptlq.usr_crea = glo().usuario;
        return ptlq;
    }

    Context& ctx_;
    const Liquidation& job_;
    // Asked for every line written.
    const bool byShiftRecords_;
    LiquidationTrace trace_;
    Settings settings_{};
    References refs_;
    std::vector<Line> lines_;
    struct Cap {
        QString horario, clase;
        double hours;
    };
    std::vector<Cap> caps_;
};

}  // namespace

Outcome srcPtlq(Context& ctx, const Liquidation& job) {
    return attempt(ctx.desktop, [&] {
        return rewordingErrors([&] { return LiquidationRun{ctx, job}.run(); }, tableErrorMessage);
    });
}

void writeLiquidationHeader(Context& ctx) {
    ctx.log.add("Para la Liquidacion de turnos entre " + slashed(ctx.glo.f_inicial) + " y " +
                slashed(ctx.glo.f_final) + " usuario " + ctx.glo.usuario + "  Fecha " +
                slashed(ctx.clock.today()));
}

bool debugsLiquidation(Context& ctx) {
    return cut(ctx.dvlq.leerVsv({"qarv:debug", "Debug de turnos", "N"}), 1).toUpper() == u"S";
}

Outcome srcPtlqAlone(Context& ctx, const QString& basis, const QString& company) {
    return srcPtlq(ctx, {clip(basis), clip(company), true});
}

}  // namespace qarv::core
