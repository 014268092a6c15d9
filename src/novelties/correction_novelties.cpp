#include "novelties/correction_novelties.h"

#include <QScopeGuard>

#include "core/pace.h"
#include "novelties/authorised_hours.h"
#include "novelties/valuation.h"
#include "platform/values/decimal.h"

namespace qarv::novelties {
namespace {

// The most values that one IN list of a statement takes.
constexpr size_t listSize = 1000;

db::Sql isIn(const QString& column, std::span<const Value> values) {
    return db::Sql{column + " IN "} + db::Sql::list({values.begin(), values.end()});
}

// Calls `read` with conditions that together take all these values, a list at a time.
template <class Read>
void inLists(const QString& column, const std::vector<Value>& values, Read read) {
    for (size_t first = 0; first < values.size(); first += listSize)
        read(isIn(column, std::span{values}.subspan(first, std::min(listSize, values.size() - first))));
}

// Some employees of the payroll, or all of them.
struct EmployeeBlock {
    bool whole = false;
    std::vector<Value> codes;

    db::Sql of(const Generation& run, const QString& table) const {
        return whole ? run.ofPayroll(table) : isIn(table + ".EMPLEADO", codes);
    }
};

// The payroll's employees in blocks, in the order in which the database sorts their codes: on any date,
// the shift records of one block then come before those of the next.
std::vector<EmployeeBlock> payrollBlocks(const Generation& run) {
    std::vector<EmployeeBlock> blocks;
    db::Select<Emp>{run.ctx.db}
        .only("EMPLEADO")
        .where("EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?", run.period.tipo_nom, run.period.clase_nom)
        .orderBy("EMP.EMPLEADO")
        .each([&](const Emp& emp) {
            if (blocks.empty() || blocks.back().codes.size() == employeesPerBlock) blocks.emplace_back();
            blocks.back().codes.emplace_back(emp.empleado);
        });
    return blocks;
}

// The valid pairs with an entry that are marked for correction.
db::Select<Ptud> markedPairs(const Generation& run, const db::Sql& ofEmployees) {
    return run.workedPairs(ofEmployees).where("PTUD.MANUAL IN ('3', '4')");
}

// The first and the last programmed date of the payroll's marked records, if it has any.
DateRange markedDates(const Generation& run) {
    const auto end = [&](const QString& order) {
        const auto pair = markedPairs(run, run.ofPayroll("PTUD")).only("FCH_PRG").orderBy(order).first();
        return pair ? pair->fch_prg.date : Date{};
    };
    return {end("PTUD.FCH_PRG"), end("PTUD.FCH_PRG DESC")};
}

db::Sql inSpan(db::Connection& db, const QString& table, const PeriodSpan& span) {
    return db::Sql{
        QString{"%1.ANO %2 %1.MES %2 %1.PERIODO BETWEEN ? AND ?"}.arg(table, db.dialect().concatenation()),
        span.prdIni, span.prdFin};
}

// How the texts compare once joined, without joining them for every line.
int compareJoined(std::initializer_list<QStringView> parts, QStringView joined) {
    qsizetype at = 0;
    for (const QStringView part : parts)
        for (const QChar c : part) {
            if (at == joined.size()) return 1;
            if (c != joined[at]) return c < joined[at] ? -1 : 1;
            ++at;
        }
    return at == joined.size() ? 0 : -1;
}

bool holds(const PeriodSpan& span, const PeriodKey& period) {
    const std::initializer_list<QStringView> key{period.ano, period.mes, period.periodo};
    return compareJoined(key, span.prdIni) >= 0 && compareJoined(key, span.prdFin) <= 0;
}

// Hours by employee and concept.
class HourSums {
public:
    // `order` is where the line stands among those written, by which the sums add up.
    void add(const QString& employee, const QString& concepto, int32_t order, double hours) {
        linesOf(employee)[concepto].push_back({order, hours});
    }

    // Where the lines of an employee go, found once for many of them.
    using Lines = CodeMap<std::vector<std::pair<int32_t, double>>>;
    Lines& linesOf(const QString& employee) { return lines_[employee]; }

    // Adds up each sum in the order of its lines, as the sums of a read in that order would.
    void settle() {
        for (auto& [employee, byConcept] : lines_)
            for (auto& [concepto, lines] : byConcept) {
                std::ranges::sort(lines);
                double& sum = sums_[employee][concepto];
                for (const auto& [order, hours] : lines) sum += hours;
            }
        lines_ = {};
    }

    // Of the entry's concept and of its correction.
    double of(const Accumulated& entry, const QString& correction) const {
        const auto* byConcept = findIn(sums_, entry.empleado);
        const auto sum = [&](const QString& concepto) {
            const double* hours = byConcept ? findIn(*byConcept, concepto) : nullptr;
            return hours ? *hours : 0;
        };
        return sum(entry.concepto) + (sameCode(entry.concepto, correction) ? 0 : sum(correction));
    }

private:
    CodeMap<Lines> lines_;
    CodeMap<CodeMap<double>> sums_;
};

// The liquidated hours of the lines of a span, given one employee's after another's: where a line of the
// employee in a period has authorised hours, HORAS_AUT counts for all the lines of that period.
class LiquidatedHours {
public:
    // What add() needs of a line, besides its EMPLEADO.
    static constexpr auto columns =
        "CNSPTLQ, CONCEPTO, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, HORAS, HORAS_AUT";

    void add(const Ptlq& line) {
        if (!lines_.empty() && !sameCode(employee_, line.empleado)) settleEmployee();
        employee_ = line.empleado;
        authorised_.add(line);
        lines_.push_back({line.period(), line.concepto, line.cnsptlq, line.horas, line.horas_aut});
    }

    const HourSums& sums() {
        settleEmployee();
        sums_.settle();
        return sums_;
    }

private:
    // What of a line counts, once all of its employee's are in.
    struct Line {
        PeriodKey period;
        QString concepto;
        int32_t cnsptlq;
        double horas, horas_aut;
    };

    void settleEmployee() {
        if (lines_.empty()) return;
        HourSums::Lines& sums = sums_.linesOf(employee_);
        for (const Line& line : lines_)
            sums[line.concepto].push_back(
                {line.cnsptlq, authorised_.of(employee_, line.period, line.horas, line.horas_aut)});
        lines_.clear();
        authorised_ = {};
    }

    QString employee_;
    std::vector<Line> lines_;
    AuthorisedHours authorised_;
    HourSums sums_;
};

// What some employees were paid in a span, of every payroll: what was paid before a transfer counts too.
HourSums paidHours(db::Connection& db, const PeriodSpan& span, const db::Sql& ofEmployees) {
    HourSums paid;
    db::Select<Mlq>{db}
        .only("CNSMLQ, EMPLEADO, CONCEPTO, HORAS")
        .where(inSpan(db, "MLQ", span))
        .where(ofEmployees)
        .each([&](const Mlq& line) { paid.add(line.empleado, line.concepto, line.cnsmlq, line.horas); });
    paid.settle();
    return paid;
}

QString correctionOf(const CodeMap<QString>& corrections, const QString& concepto) {
    const QString* configured = findIn(corrections, concepto);
    return configured ? *configured : QString{};
}

// An entry from the liquidation is corrected by the hours of its concept and of its correction together,
// so that earlier corrections are not paid again.
void takeHours(Accumulated& entry, const HourSums& liquidated, const HourSums& paid,
               const CodeMap<QString>& corrections) {
    if (!entry.fromLiquidation) return;
    const QString correction = correctionOf(corrections, entry.concepto);
    entry.liquidated = liquidated.of(entry, correction);
    entry.paid = paid.of(entry, correction);
}

// One copy of each set of organisational codes: most employees share theirs with many others.
class OrgPool {
public:
    SharedOrg of(const OrgCodes& org) {
        const Codes codes = codesOf(org);
        // Records that follow each other mostly have the same codes.
        if (last_ && codesOf(*last_) == codes) return last_;
        size_t hash = 0;
        for (const QStringView code : codes) hash = qHashMulti(hash, code);
        std::vector<SharedOrg>& alike = kept_[hash];
        const auto kept =
            std::ranges::find(alike, codes, [](const SharedOrg& each) { return codesOf(*each); });
        last_ = kept != alike.end() ? *kept : alike.emplace_back(std::make_shared<const OrgCodes>(org));
        return last_;
    }

private:
    using Codes = std::array<QStringView, 18>;

    static Codes codesOf(const OrgCodes& org) {
        Codes codes;
        org.visitColumns([&](const auto&... each) {
            size_t at = 0;
            ((codes.at(at++) = each), ...);
        });
        return codes;
    }

    // The sets kept, by the hash of their codes.
    std::unordered_map<size_t, std::vector<SharedOrg>> kept_;
    SharedOrg last_;
};

// The marked shift records of a block of employees, whatever their dates, and what it takes to value them;
// and, in the same read of their liquidation, their liquidated hours in the periods to correct.
class MarkedShifts {
public:
    MarkedShifts(Generation& run, const EmployeeBlock& block, const CodeMap<Hsl>& salaries, OrgPool& orgs,
                 core::Pace& progress, const PeriodSpan& corrected)
        : run_(run), db_(run.ctx.db), block_(block), orgs_(orgs), corrected_(corrected), pace_(run.ctx) {
        readShifts(salaries, progress);
        if (shifts.empty()) return;
        readLiquidation();
        readSubjects();
    }

    std::vector<MarkedShift> shifts;
    CodeMap<Earner> earners;
    LiquidatedHours liquidated;

private:
    db::Select<Ptud> marked(const db::Sql& ofEmployees) const { return markedPairs(run_, ofEmployees); }

    // In the order of programmed date, employee, MANUAL and identity. The database gives them by employee
    // without a sort, and the block's few are put in that order here.
    void readShifts(const CodeMap<Hsl>& salaries, core::Pace& progress) {
        struct Read {
            MarkedShift shift;
            // The employee's place in the block.
            int employee;
            // The place of its MANUAL among the block's few, in the order of the texts.
            int manual;
            int32_t id;
        };
        std::vector<Read> read;
        marked(block_.of(run_, "PTUD"))
            .only("CNSPTUD, EMPLEADO, FCH_PRG, MANUAL, HORA_ENTRADA_LQ, HORA_SALIDA_LQ")
            .orderBy("PTUD.EMPLEADO, PTUD.FCH_PRG")
            .each([&](const Ptud& pair) {
                progress.step();
                const auto [earner, isNew] = earners.try_emplace(pair.empleado);
                if (isNew)
                    if (const Hsl* salary = findIn(salaries, pair.empleado)) earner->second.salary = *salary;
                earner->second.liquidated.try_emplace(pair.fch_prg.date);
                const bool sameEmployee =
                    !read.empty() && sameCode(read.back().shift.empleado, pair.empleado);
                read.push_back({{pair.empleado, pair.fch_prg, pair.fch_prg.date, pair.manual,
                                 pair.hora_entrada_lq, pair.hora_salida_lq, nullptr},
                                read.empty() ? 0 : read.back().employee + (sameEmployee ? 0 : 1),
                                0,
                                pair.cnsptud});
            });
        rankManuals(read);
        // The keys are sorted rather than the records, which are many times their size.
        using Key = std::tuple<int64_t, int, int, int32_t, size_t>;
        std::vector<Key> order;
        order.reserve(read.size());
        for (size_t i = 0; i < read.size(); ++i)
            order.emplace_back(read[i].shift.programmed.ticks(), read[i].employee, read[i].manual, read[i].id,
                               i);
        std::ranges::sort(order);
        std::vector<int32_t> ids;
        shifts.reserve(read.size());
        ids.reserve(read.size());
        for (const Key& key : order) {
            Read& each = read[std::get<size_t>(key)];
            shifts.push_back(std::move(each.shift));
            ids.push_back(each.id);
        }
        readSubjectOrgs(ids);
    }

    // The records are sorted many times over by their MANUAL, which takes only two or three values: its
    // place among them compares as the text does, for a fraction of the cost.
    template <class Read>
    static void rankManuals(std::vector<Read>& read) {
        std::vector<QString> manuals;
        for (const Read& each : read)
            if (std::ranges::find(manuals, each.shift.manual) == manuals.end())
                manuals.push_back(each.shift.manual);
        std::ranges::sort(manuals);
        for (Read& each : read)
            each.manual = static_cast<int>(std::ranges::find(manuals, each.shift.manual) - manuals.begin());
    }

    // The block's employees who are paid by subjects: most are not, and only these need more than their
    // liquidation.
    std::vector<Value> paidBySubjects() const {
        std::vector<Value> codes;
        for (const auto& [employee, earner] : earners)
            if (earner.paidBySubjects()) codes.emplace_back(employee);
        return codes;
    }

    // Only those paid by subjects keep their entries by structure, that of the shift record.
    void readSubjectOrgs(const std::vector<int32_t>& ids) {
        std::unordered_map<int32_t, SharedOrg> orgOf;
        inLists("PTUD.EMPLEADO", paidBySubjects(), [&](const db::Sql& ofSome) {
            marked(ofSome).only("CNSPTUD, " + orgColumns()).each([&](const Ptud& pair) {
                orgOf[pair.cnsptud] = orgs_.of(pair);
            });
        });
        for (size_t i = 0; i < shifts.size(); ++i)
            if (const auto found = orgOf.find(ids[i]); found != orgOf.end()) shifts[i].org = found->second;
    }

    void readLiquidation() {
        const auto [first, last] = std::ranges::minmax(shifts, {}, &MarkedShift::date);
        db::Sql which{"PTLQ.F_NOVEDAD >= ? AND PTLQ.F_NOVEDAD < ?", startOf(first.date),
                      startOf(last.date + 1)};
        if (corrected_.found()) which = "(" + which + " OR " + inSpan(db_, "PTLQ", corrected_) + ")";
        const PeriodKey& payroll = run_.period;
        // The lines come employee by employee: each one's is found once.
        std::optional<QString> employee;
        Earner* earner = nullptr;
        // The lines of each employee and date in the order in which they were written. The payroll is
        // compared here: by it, the database would read the lines of the whole payroll for each block.
        db::Select<Ptlq>{db_}
            .only(QString{"EMPLEADO, F_NOVEDAD, "} + LiquidatedHours::columns)
            .where(block_.of(run_, "PTLQ"))
            .where(which)
            .orderBy("PTLQ.EMPLEADO, PTLQ.F_NOVEDAD, PTLQ.CNSPTLQ")
            .each([&](const Ptlq& line) {
                pace_.step();
                if (corrected_.found() && holds(corrected_, line)) liquidated.add(line);
                if (!sameCode(line.tipo_nom, payroll.tipo_nom) ||
                    !sameCode(line.clase_nom, payroll.clase_nom))
                    return;
                if (!employee || !sameCode(*employee, line.empleado)) {
                    employee = line.empleado;
                    earner = findIn(earners, line.empleado);
                }
                if (auto* lines = earner ? findIn(earner->liquidated, line.f_novedad.date) : nullptr)
                    lines->push_back({line.cnsptlq, line.concepto, nullptr});
            });
        readOpeningOrgs();
    }

    // An employee's entry of a concept takes the codes of the first line of the concept that it meets,
    // and it meets the lines date by date: those are the only codes read.
    void readOpeningOrgs() {
        std::unordered_map<int32_t, LiquidatedLine*> opening;
        std::vector<Value> ids;
        for (auto& [employee, earner] : earners) {
            if (!earner.salary || earner.paidBySubjects()) continue;
            CodeSet met;
            for (auto& [date, lines] : earner.liquidated)
                for (LiquidatedLine& line : lines)
                    if (met.insert(line.concepto).second) {
                        opening[line.cnsptlq] = &line;
                        ids.emplace_back(line.cnsptlq);
                    }
        }
        inLists("PTLQ.CNSPTLQ", ids, [&](const db::Sql& ofSome) {
            db::Select<Ptlq>{db_}.only("CNSPTLQ, " + orgColumns()).where(ofSome).each([&](const Ptlq& line) {
                opening.at(line.cnsptlq)->org = orgs_.of(line);
            });
        });
    }

    void readSubjects() {
        const auto forEarner = [this](auto take) {
            return [this, take](const auto& row) {
                Earner* earner = findIn(earners, row.empleado);
                if (earner && earner->paidBySubjects()) take(*earner, row);
            };
        };
        // Each employee's rows keep their order when the lists split them, as they never split one.
        const std::vector<Value> codes = paidBySubjects();
        inLists("EMP.EMPLEADO", codes, [&](const db::Sql& ofSome) {
            db::Select<Emp>{db_}
                .only("EMPLEADO, F_ULT_SALAR")
                .where(ofSome)
                .each(
                    forEarner([](Earner& earner, const Emp& emp) { earner.f_ult_salar = emp.f_ult_salar; }));
        });
        inLists("HSL.EMPLEADO", codes, [&](const db::Sql& ofSome) {
            db::Select<Hsl>{db_}
                .where(ofSome)
                .orderBy("HSL.F_AUMENTO, HSL.CNSHSL")
                .each(forEarner([](Earner& earner, const Hsl& hsl) { earner.history.push_back(hsl); }));
        });
        inLists("EMPM.EMPLEADO", codes, [&](const db::Sql& ofSome) {
            db::Select<Empm>{db_}
                .where(ofSome)
                .orderBy("EMPM.CNSEMPM")
                .each(forEarner(
                    [](Earner& earner, const Empm& subject) { earner.subjects.push_back(subject); }));
        });
    }

    Generation& run_;
    db::Connection& db_;
    const EmployeeBlock& block_;
    OrgPool& orgs_;
    const PeriodSpan& corrected_;
    core::Pace pace_;
};

// Turns the accumulated entries into novelties, each under the correction concept of its own.
class CorrectionWriter {
public:
    CorrectionWriter(Generation& run, const GeneratorTrace& trace, const CodeMap<Cpt>& concepts,
                     const CodeMap<QString>& corrections)
        : run_(run), trace_(trace), concepts_(concepts), corrections_(corrections), pace_(run.ctx) {}

    // `summed` is the span of periods over which the entries already hold their hours.
    void write(Accumulator& accumulator, const std::vector<Cpr>& periods, const PeriodSpan& summed) {
        findPeriods(periods, accumulator.dates());
        const std::vector<Accumulated*> entries = accumulator.entries();
        if (span_.prdIni != summed.prdIni || span_.prdFin != summed.prdFin) sumAgain(entries);
        for (const Accumulated* entry : entries) {
            pace_.step();
            write(*entry);
        }
    }

private:
    void findPeriods(const std::vector<Cpr>& periods, DateRange dates) {
        trace_.beforePeriods(dates);
        span_ = buscarCpr(periods, dates);
        trace_.afterPeriods(dates, span_);
        if (!span_.found()) trace_.noPeriods(dates);
    }

    // Over the periods that the valued records reach, a block of employees at a time.
    void sumAgain(const std::vector<Accumulated*>& entries) {
        for (Accumulated* entry : entries) entry->liquidated = entry->paid = 0;
        if (!span_.found()) return;
        db::Connection& db = run_.ctx.db;
        for (auto first = entries.begin(); first != entries.end();) {
            // The entries of the next block of employees, who follow each other in the order of writing.
            std::vector<Value> employees;
            auto end = first;
            for (; end != entries.end(); ++end) {
                const QString& employee = (*end)->empleado;
                if (employees.empty() || !sameCode(employees.back().text(), employee)) {
                    if (employees.size() == employeesPerBlock) break;
                    employees.emplace_back(employee);
                }
            }
            const auto ofBlock = [&](const QString& table) { return isIn(table + ".EMPLEADO", employees); };
            LiquidatedHours liquidated;
            db::Select<Ptlq>{db}
                .only(QString{"EMPLEADO, "} + LiquidatedHours::columns)
                .where(inSpan(db, "PTLQ", span_))
                .where(ofBlock("PTLQ"))
                .orderBy("PTLQ.EMPLEADO, PTLQ.F_NOVEDAD, PTLQ.CNSPTLQ")
                .each([&](const Ptlq& line) {
                    pace_.step();
                    liquidated.add(line);
                });
            const HourSums& sums = liquidated.sums();
            const HourSums paid = paidHours(db, span_, ofBlock("MLQ"));
            for (; first != end; ++first) takeHours(**first, sums, paid, corrections_);
        }
    }

    void write(const Accumulated& entry) {
        Nvn nvn;
        nvn.concepto = correctionOf(corrections_, entry.concepto);
        nvn.horas = entry.horas;
        nvn.valor = entry.valor;
        if (isBlank(nvn.concepto)) return trace_.noCorrectionConcept(entry);
        if (entry.fromLiquidation && !valueUnpaidHours(entry, nvn)) return;
        if (!concepts_.contains(nvn.concepto)) return trace_.unknownCorrectionConcept(entry, nvn.concepto);

        nvn.org() = *entry.org;
        nvn.empleado = entry.empleado;
        nvn.f_novedad = nvn.f_p_liq = run_.period.f_fin;
        run_.write(nvn);
        trace_.written(nvn, paidHours_, factor_);
    }

    // False when all have been paid: there are no negative corrections.
    bool valueUnpaidHours(const Accumulated& entry, Nvn& nvn) {
        paidHours_ = entry.paid;
        trace_.compared(entry, nvn.concepto, span_, entry.liquidated, paidHours_);
        // Sums that differ only in their last binary digits are equal.
        if (roundTo(entry.liquidated - paidHours_, 9) <= 0) return false;
        factor_ = entry.factor > 0 ? entry.factor : 1;
        nvn.horas = entry.liquidated - paidHours_;
        nvn.valor = nvn.horas * factor_;
        return true;
    }

    Generation& run_;
    const GeneratorTrace& trace_;
    const CodeMap<Cpt>& concepts_;
    const CodeMap<QString>& corrections_;
    core::Pace pace_;
    PeriodSpan span_;
    // Of the last entry that was corrected.
    double paidHours_ = 0, factor_ = 0;
};

void generateCorrections(Generation& run, const ValuationSettings& settings) {
    const GeneratorTrace& trace = settings.trace;
    if (!run.payrollType) return trace.noPayrollTypeForCorrections();
    trace.correctionSelection();
    db::Connection& db = run.ctx.db;
    const CodeMap<Cpt> concepts = db::Select<Cpt>{db}.by(&Cpt::concepto);
    const CodeMap<Hsl> salaries = run.ctx.dvlq.oCnsHsl();
    const CodeMap<QString> corrections = run.ctx.dvlq.varCptGen("Ptud:CptoCorrec");
    const std::vector<Cpr> periods =
        db::Select<Cpr>{db}
            .where("TIPO_NOM = ? AND CLASE_NOM = ?", run.period.tipo_nom, run.period.clase_nom)
            .orderBy("ANO, MES, PERIODO")
            .all();
    // The entries are corrected over the periods from the first record valued to the last, known only
    // at the end. Those of the first and the last marked record nearly always give the same, and each
    // block sums its hours over them as it reads its liquidation.
    const PeriodSpan likely = buscarCpr(periods, markedDates(run));

    Valuation valuation{settings, *run.payrollType, concepts};
    // The debug lines follow the dates met so far over the whole payroll, so they take it at once.
    const std::vector<EmployeeBlock> blocks =
        trace.debugging() ? std::vector{EmployeeBlock{.whole = true}} : payrollBlocks(run);
    HeldLines held;
    if (blocks.size() > 1) trace.holdIn(&held);
    const auto stopHolding = qScopeGuard([&] { trace.holdIn(nullptr); });
    core::Pace progress{run.ctx, run.shiftRecords};
    core::Pace pace{run.ctx};
    OrgPool orgs;
    for (const EmployeeBlock& block : blocks) {
        MarkedShifts marked{run, block, salaries, orgs, progress, likely};
        held.nextBlock();
        for (const MarkedShift& shift : marked.shifts) {
            pace.step();
            held.about(shift.programmed);
            valuation.add(shift, marked.earners.at(shift.empleado));
        }
        if (!likely.found() || marked.shifts.empty()) continue;
        const HourSums& liquidated = marked.liquidated.sums();
        const HourSums paid = paidHours(db, likely, block.of(run, "MLQ"));
        for (const auto& [employee, earner] : marked.earners)
            if (auto* entries = valuation.accumulator().entriesOf(employee))
                for (Accumulated& entry : *entries) takeHours(entry, liquidated, paid, corrections);
    }
    trace.holdIn(nullptr);
    held.release(run.ctx.log);

    if (valuation.accumulator().empty()) return run.tell("No existe Novedades de Tiempos para generar");
    CorrectionWriter{run, trace, concepts, corrections}.write(valuation.accumulator(), periods, likely);
}

}  // namespace

Generator ogenPtlqCorrec(Context& ctx) {
    // Nothing depends on this one; reading it keeps it among the variables that the suite lists.
    ctx.dvlq.leerVsv({"Qarv:GenPTUD_D", "Generar horas del PTUD para Salario Tipo Dias", "N", "Numerica"});
    const ValuationSettings settings{
        writesHoursAndMinutes(ctx),
        ctx.dvlq.leerVsv({"Qarv:Cpdescnaso", "Concepto de descansos QUE NO SE GENERAN A NOMINA", "0181"}),
        {ctx, "Dvgen:OgenPLTQDebug", "Debug de la generacion tiempors"}};
    return fromShiftRecords(ctx, [settings](Generation& run) { generateCorrections(run, settings); });
}

}  // namespace qarv::novelties
