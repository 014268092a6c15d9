#include "novelties/correction_novelties.h"

#include "core/pace.h"
#include "novelties/authorised_hours.h"
#include "novelties/valuation.h"
#include "platform/values/decimal.h"

namespace qarv::novelties {
namespace {

// The marked shift records of the payroll, whatever their dates, and what it takes to value them.
class MarkedShifts {
public:
    explicit MarkedShifts(Generation& run) : run_(run), db_(run.ctx.db), pace_(run.ctx) {
        readShifts();
        if (shifts.empty()) return;
        readSalaries();
        readLiquidation();
        if (std::ranges::any_of(earners, [](const auto& each) { return each.second.paidBySubjects(); }))
            readSubjects();
    }

    std::vector<MarkedShift> shifts;
    CodeMap<Earner> earners;

private:
    void readShifts() {
        core::Pace progress{run_.ctx, run_.shiftRecords};
        run_.workedPairs()
            .where("PTUD.MANUAL IN ('3', '4')")
            .orderBy("PTUD.FCH_PRG, PTUD.EMPLEADO, PTUD.MANUAL, PTUD.CNSPTUD")
            .each([&](const Ptud& pair) {
                progress.step();
                shifts.push_back({pair.empleado, pair.fch_prg.date, pair.manual, pair.hora_entrada_lq,
                                  pair.hora_salida_lq, shared(pair.empleado, pair)});
                earners[pair.empleado].liquidated.try_emplace(pair.fch_prg.date);
            });
    }

    void readSalaries() {
        for (const auto& [employee, salary] : run_.ctx.dvlq.oCnsHsl())
            if (Earner* earner = findIn(earners, employee)) earner->salary = salary;
    }

    void readLiquidation() {
        const auto [first, last] = std::ranges::minmax(shifts, {}, &MarkedShift::date);
        db::Select<Ptlq>{db_}
            .only("EMPLEADO, CONCEPTO, F_NOVEDAD, " + orgColumns())
            .where("TIPO_NOM = ? AND CLASE_NOM = ?", run_.period.tipo_nom, run_.period.clase_nom)
            .where("F_NOVEDAD >= ? AND F_NOVEDAD < ?", startOf(first.date), startOf(last.date + 1))
            .orderBy("CNSPTLQ")
            .each([&](const Ptlq& line) {
                pace_.step();
                Earner* earner = findIn(earners, line.empleado);
                if (auto* lines = earner ? findIn(earner->liquidated, line.f_novedad.date) : nullptr)
                    lines->push_back({line.concepto, shared(line.empleado, line)});
            });
    }

    void readSubjects() {
        const auto forEarner = [this](auto take) {
            return [this, take](const auto& row) {
                Earner* earner = findIn(earners, row.empleado);
                if (earner && earner->paidBySubjects()) take(*earner, row);
            };
        };
        db::Select<Emp>{db_}.only("EMPLEADO, F_ULT_SALAR").each(forEarner([](Earner& earner, const Emp& emp) {
            earner.f_ult_salar = emp.f_ult_salar;
        }));
        db::Select<Hsl>{db_}.orderBy("F_AUMENTO, CNSHSL").each(forEarner([](Earner& earner, const Hsl& hsl) {
            earner.history.push_back(hsl);
        }));
        db::Select<Empm>{db_}.orderBy("CNSEMPM").each(
            forEarner([](Earner& earner, const Empm& subject) { earner.subjects.push_back(subject); }));
    }

    SharedOrg shared(const QString& employee, const OrgCodes& org) {
        SharedOrg& last = lastOrg_[employee];
        if (!last || compareOrg(*last, org) != 0) last = std::make_shared<const OrgCodes>(org);
        return last;
    }

    Generation& run_;
    db::Connection& db_;
    core::Pace pace_;
    CodeMap<SharedOrg> lastOrg_;
};

// Hours by employee and concept.
class HourSums {
public:
    void add(const QString& employee, const QString& concepto, double hours) {
        sums_[employee][concepto] += hours;
    }

    // A concept counts together with its correction, so that earlier corrections are not paid again.
    double of(const Accumulated& entry, const QString& correction) const {
        const auto* byConcept = findIn(sums_, entry.empleado);
        const auto sum = [&](const QString& concepto) {
            const double* hours = byConcept ? findIn(*byConcept, concepto) : nullptr;
            return hours ? *hours : 0;
        };
        return sum(entry.concepto) + (sameCode(entry.concepto, correction) ? 0 : sum(correction));
    }

private:
    CodeMap<CodeMap<double>> sums_;
};

// Turns the accumulated entries into novelties, each under the correction concept of its own.
class CorrectionWriter {
public:
    CorrectionWriter(Generation& run, const GeneratorTrace& trace, const CodeMap<Cpt>& concepts)
        : run_(run),
          trace_(trace),
          concepts_(concepts),
          corrections_(run.ctx.dvlq.varCptGen("Ptud:CptoCorrec")),
          pace_(run.ctx) {}

    void write(const Accumulator& accumulator) {
        findPeriods(accumulator.dates());
        if (span_.found()) sumHours();
        for (const Accumulated* entry : accumulator.entries()) {
            pace_.step();
            write(*entry);
        }
    }

private:
    void findPeriods(DateRange dates) {
        trace_.beforePeriods(dates);
        span_ = buscarCpr(
            db::Select<Cpr>{run_.ctx.db}
                .where("TIPO_NOM = ? AND CLASE_NOM = ?", run_.period.tipo_nom, run_.period.clase_nom)
                .orderBy("ANO, MES, PERIODO")
                .all(),
            dates);
        trace_.afterPeriods(dates, span_);
        if (!span_.found()) trace_.noPeriods(dates);
    }

    // Of every payroll: what an employee was paid before a transfer counts too.
    void sumHours() {
        db::Connection& db = run_.ctx.db;
        const db::Sql inSpan{
            QString{"ANO %1 MES %1 PERIODO BETWEEN ? AND ?"}.arg(db.dialect().concatenation()), span_.prdIni,
            span_.prdFin};
        db::Select<Mlq>{db}
            .only("EMPLEADO, CONCEPTO, HORAS")
            .where(inSpan)
            .orderBy("CNSMLQ")
            .each([&](const Mlq& line) { paid_.add(line.empleado, line.concepto, line.horas); });
        const AuthorisedHours hours{db, inSpan};
        db::Select<Ptlq>{db}
            .only(QString{"CONCEPTO, "} + AuthorisedHours::columns)
            .where(inSpan)
            .orderBy("CNSPTLQ")
            .each([&](const Ptlq& line) {
                pace_.step();
                liquidated_.add(line.empleado, line.concepto, hours.of(line));
            });
    }

    void write(const Accumulated& entry) {
        const QString* configured = findIn(corrections_, entry.concepto);
        Nvn nvn;
        nvn.concepto = configured ? *configured : QString{};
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
        const double liquidated = liquidated_.of(entry, nvn.concepto);
        paidHours_ = paid_.of(entry, nvn.concepto);
        trace_.compared(entry, nvn.concepto, span_, liquidated, paidHours_);
        // Sums that differ only in their last binary digits are equal.
        if (roundTo(liquidated - paidHours_, 9) <= 0) return false;
        factor_ = entry.factor > 0 ? entry.factor : 1;
        nvn.horas = liquidated - paidHours_;
        nvn.valor = nvn.horas * factor_;
        return true;
    }

    Generation& run_;
    const GeneratorTrace& trace_;
    const CodeMap<Cpt>& concepts_;
    CodeMap<QString> corrections_;
    core::Pace pace_;
    PeriodSpan span_;
    HourSums paid_, liquidated_;
    // Of the last entry that was corrected.
    double paidHours_ = 0, factor_ = 0;
};

void generateCorrections(Generation& run, const ValuationSettings& settings) {
    if (!run.payrollType) return settings.trace.noPayrollTypeForCorrections();
    settings.trace.correctionSelection();
    const MarkedShifts marked{run};
    const CodeMap<Cpt> concepts = db::Select<Cpt>{run.ctx.db}.by(&Cpt::concepto);

    Valuation valuation{settings, *run.payrollType, concepts};
    core::Pace pace{run.ctx};
    for (const MarkedShift& shift : marked.shifts) {
        pace.step();
        valuation.add(shift, marked.earners.at(shift.empleado));
    }
    if (valuation.accumulator().empty()) return run.tell("No existe Novedades de Tiempos para generar");
    CorrectionWriter{run, settings.trace, concepts}.write(valuation.accumulator());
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
