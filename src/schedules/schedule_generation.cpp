/*
 * Fills PTHF with dated schedules, either from the defaults in PTH or by expanding the shift
 * programmes of the queued periods. Both ways first delete what the payroll has in the range and
 * then add the new rows, inside a transaction that is committed last. The programme way goes
 * period by period and, within a period, by blocks of employees, and leaves the choice of days to
 * expandProgramme. The queue of periods and the progress shown are shared through the context.
 */
#include "schedules/schedule_generation.h"

#include "core/calendar.h"
#include "core/errors.h"
#include "core/pace.h"
#include "core/period_queue.h"
#include "core/trace.h"
#include "platform/values/picture.h"
#include "schedules/rotation_trace.h"

namespace qarv::schedules {
namespace {

// The employees of a payroll, for a statement on another table.
db::Sql payrollEmployees(const QString& tipoNom, const QString& claseNom) {
    return db::Sql{"EMPLEADO IN (SELECT EMP.EMPLEADO FROM EMP WHERE EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?)",
                   tipoNom, claseNom};
}

void deleteSchedules(db::Connection& db, const QString& tipoNom, const QString& claseNom, DateRange range) {
    // The upper limit is the start of the day after the range, so that rows at any time of the
    // last day go too: 1 to 15 March deletes from 1 March 00:00 up to, but not including, 16 March
    // 00:00.
    db.execute(db::Sql{"DELETE FROM PTHF WHERE "} + payrollEmployees(tipoNom, claseNom) +
               db::Sql{" AND FCH_PRG >= ? AND FCH_PRG < ?", startOf(range.from), startOf(range.to + 1)});
}

template <class Record>
CodeSet codesOf(db::Connection& db, const QString& column) {
    // The column is read once for all rows, so that a code can be looked up later without a query
    // for each day.
    CodeSet codes;
    const db::Column& key = db::tableOf<Record>().column(column);
    db::Select<Record>{db}.only(column).each([&](const Record& row) { codes.insert(key.get(&row).text()); });
    return codes;
}

Pthf scheduleOn(const QString& empleado, const QString& horario, Date day) {
    Pthf row;
    row.empleado = empleado;
    row.horario = horario;
    row.fch_prg = startOf(day);
    return row;
}

QString periodText(const Glo& glo) {
    return glo.ano + glo.mes + glo.prd;
}

// What one run of the generation from shift programmes shares between its periods.
class ProgrammeRun {
public:
    ProgrammeRun(Context& ctx, db::Transaction& tx, ProgrammeDebug debug)
        : ctx_(ctx),
          glo_(ctx.glo),
          tx_(tx),
          debug_(std::move(debug)),
          pace_(ctx),
          turnos_(codesOf<Tur>(ctx.db, "TURNO")),
          horarios_(codesOf<Hor>(ctx.db, "HORARIO")),
          allEmployees_(db::Select<Emp>{ctx.db}.count()) {}

    // Generates one period anew. A period that is not found or has no shift dates is only logged,
    // before anything is deleted, so its stored schedules stay and the run goes on to the next.
    void process(const Qcn& queued) {
        glo_.setPeriod(queued);
        const QString payroll = " Para la nomina " + glo_.tipo_nom + glo_.clase_nom;
        const auto cpr = fetchPeriod(ctx_.db, queued.period());
        if (!cpr) return ctx_.log.add(payroll + " Periodo No encontrado  " + periodText(glo_));
        if (!cpr->fch_ini_tur || !cpr->fch_fin_tur)
            return ctx_.log.add(payroll + " el Periodo " + periodText(glo_) +
                                " No tiene fechas de Turnos - Revise");

        // Set back for each period, as the closing message speaks of this one alone.
        written_ = 0;
        glo_.desprd = "Borrando " + periodText(glo_);
        pace_.step();
        rewordingErrors([&] { deleteSchedules(ctx_.db, glo_.tipo_nom, glo_.clase_nom, cpr->timeDates()); },
                        core::statementErrorStop);
        glo_.desprd = "Liquidando " + periodText(glo_);
        expandEmployees(cpr->timeDates());
        if (written_ == 0)
            ctx_.log.add(payroll + " Periodo " + periodText(glo_) + " No se generaron Novedades");
    }

private:
    // Only the codes of the payroll's employees, in the run's order, are kept for the whole period: the
    // employees and their programmes are read a block at a time, so that a run takes the same memory however
    // large the payroll.
    void expandEmployees(DateRange range) {
        if (debug_.level)
            ctx_.log.add(" DiasSum$ 0 cprffin " + dotted(range.to) + " cprfini " + dotted(range.from));
        glo_.treg = 0;
        const auto byPayroll =
            db::Sql{"EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?", glo_.tipo_nom, glo_.clase_nom};
        std::vector<QString> codes;
        db::Select<Emp>{ctx_.db}
            .only("EMPLEADO")
            .where(byPayroll)
            .orderBy("EMP.TIPO_NOM, EMP.CLASE_NOM, EMP.APELLIDO, EMP.EMPLEADO")
            .each([&](const Emp& emp) { codes.push_back(emp.empleado); });
        // Stands in by reference for an employee without programme rows; expandProgramme gives no
        // days for it.
        static const std::vector<Ptu> none;
        int64_t done = 0;
        for (size_t first = 0; first < codes.size(); first += employeesPerBlock) {
            // The last block takes what is left. A block is a view into codes, which must not
            // change while the loop runs.
            const std::span block{codes.begin() + static_cast<std::ptrdiff_t>(first),
                                  std::min(codes.size() - first, employeesPerBlock)};
            // The pointers emp and programme below lead into this block, so they hold for this
            // pass only.
            const EmployeeBlock rows = readBlock(byPayroll, block);
            for (const QString& code : block) {
                // The run holds the turn to write, so an employee whose code was read is still there.
                const Emp* emp = findIn(rows.employees, code);
                if (!emp) continue;
                ++done;
                // For the named employee the level goes up before expandEmployee, which sets the
                // sink by it, and to 0 afterwards.
                const bool traced = !isBlank(debug_.employee) && sameCode(emp->empleado, debug_.employee);
                if (traced) debug_.level = 1;
                // Multiplying before dividing keeps the share in whole numbers: 50 done of 200
                // gives 25, where 50 / 200 alone would already be 0.
                glo_.treg = allEmployees_ > 0 ? static_cast<int32_t>(done * 100 / allEmployees_) : 0;
                glo_.apenmb = emp->fullName();
                glo_.desprd = "generando " + periodText(glo_) + " PARA EMPLEADO " + clip(emp->empleado);
                pace_.step();
                if (debug_.level) ctx_.log.add("-- Inicia " + clip(glo_.desprd));
                const auto* programme = findIn(rows.programmes, emp->empleado);
                expandEmployee(*emp, programme ? *programme : none, range);
                if (traced) debug_.level = 0;
            }
        }
    }

    // The rows of one block by employee code. An employee without programme rows has no entry in
    // programmes.
    struct EmployeeBlock {
        CodeMap<Emp> employees;
        CodeMap<std::vector<Ptu>> programmes;
    };

    EmployeeBlock readBlock(const db::Sql& byPayroll, std::span<const QString> codes) {
        std::vector<Value> listed;
        listed.reserve(codes.size());
        for (const QString& code : codes) listed.emplace_back(clip(code));
        const db::Sql inBlock = db::Sql::list(std::move(listed));
        EmployeeBlock block;
        db::Select<Emp>{ctx_.db}
            .where(byPayroll)
            .where(db::Sql{"EMP.EMPLEADO IN "} + inBlock)
            .each([&](const Emp& emp) { block.employees.try_emplace(emp.empleado, emp); });
        // The order by CNS decides the result, since expandProgramme gives a day to the first row
        // that takes it.
        db::Select<Ptu>{ctx_.db}
            .where("PTU.TIPO_PRO = ? AND COALESCE(PTU.ESTADO, '') = ?", "T", " ")
            .where(db::Sql{"PTU.EMPLEADO IN "} + inBlock)
            .orderBy("PTU.EMPLEADO, PTU.CNS")
            .each([&](const Ptu& row) { block.programmes[row.empleado].push_back(row); });
        return block;
    }

    void expandEmployee(const Emp& emp, const std::vector<Ptu>& programme, DateRange range) {
        RotationTrace trace;
        trace.empleado = emp.empleado;
        trace.finding = [this](const QString& line) { ctx_.log.add(line); };
        // At level 0 the sink stays empty, which silences every line but the findings.
        if (debug_.level) trace.sink = trace.finding;
        const std::vector<ProgrammedDay> days = expandProgramme(programme, emp, range, trace);
        if (days.empty()) return;
        for (const ProgrammedDay& day : days) {
            pace_.step();
            rotation_trace::dayWritten(trace, day);
            // A day whose shift or schedule does not exist stays taken and is not written.
            if (!turnos_.contains(day.turno) || !horarios_.contains(day.horario)) continue;
            tx_.add(scheduleOn(emp.empleado, day.horario, day.fecha));
            rotation_trace::rowWritten(trace, day);
            // Counts rows added, not days given: a period whose days all have unknown codes is
            // reported as having generated nothing.
            ++written_;
        }
    }

    Context& ctx_;
    Glo& glo_;
    db::Transaction& tx_;
    // The run's own copy, as its level can change from one employee to the next.
    ProgrammeDebug debug_;
    core::Pace pace_;
    const CodeSet turnos_, horarios_;
    const int64_t allEmployees_;
    int64_t written_ = 0;
};

}  // namespace

// Writes each default schedule of the payroll on every day of the range, both ends included. An
// error leaves the block before the commit, and the closing message is shown only when the outcome
// is Done.
Outcome generateFromDefaults(Context& ctx, const QString& tipoNom, const QString& claseNom, DateRange range) {
    const Outcome outcome = attempt(ctx.desktop, [&] {
        db::Transaction tx{ctx.db};
        rewordingErrors([&] { deleteSchedules(ctx.db, tipoNom, claseNom, range); },
                        core::namedStop(" PTHF "));
        const std::vector<Pth> defaults = rewordingErrors(
            [&] {
                return db::Select<Pth>{ctx.db}
                    .join("JOIN EMP ON EMP.EMPLEADO = PTH.EMPLEADO")
                    .where("EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?", tipoNom, claseNom)
                    .orderBy("PTH.EMPLEADO")
                    .all();
            },
            core::namedStop(" PTH "));
        for (const Pth& pth : defaults)
            for (Date day = range.from; day <= range.to; ++day) {
                try {
                    tx.add(scheduleOn(pth.empleado, pth.horario, day));
                } catch (const db::Error& error) {
                    // Adds the employee, the schedule and the day to the database's error, which
                    // need not name them.
                    throw Stop{"ERROR CREANDO PTHF EMPLEADO " + pth.empleado + " HORARIO " + pth.horario +
                               " DE LA FECHA " + dotted(day) + " " + error.text() + " " +
                               error.driverMessage};
                }
            }
        tx.commit();
    });
    if (outcome == Outcome::Done) ctx.desktop.message("Proceso terminado", "Revise", Icon::Exclamation);
    return outcome;
}

void queueNextOpenPeriod(Context& ctx, const QString& given) {
    // The parts sit at fixed places: 010220260301 is tipo 01, clase 02, ano 2026, mes 03 and prd
    // 01. A text that is too short gives short or empty parts, not an error.
    const auto part = [&](int from, int width) { return given.mid(from, width); };
    const QString tipo = part(0, 2), clase = part(2, 2), ano = part(4, 4), mes = part(8, 2),
                  prd = part(10, 2);
    // The earliest of the later open periods, not whichever the server happens to return first.
    const auto next = rewordingErrors(
        [&] {
            return core::nextOpenPeriod(ctx.db, {tipo, clase, ano, mes, prd});
        },
        core::namedStop(" CPR "));
    // Finding nothing becomes an empty record, so the blank tests below cover that case too.
    const Cpr candidate = next.value_or(Cpr{});
    if (isBlank(candidate.tipo_nom) || isBlank(candidate.clase_nom)) {
        ctx.desktop.message("Nomina No encontrada " + clip(tipo) + clip(clase) + clip(prd),
                            " Revise Tabla CPRT ", Icon::Stop);
    } else if (isBlank(candidate.ano) || isBlank(candidate.mes) || isBlank(candidate.periodo)) {
        ctx.desktop.message("Periodo No encontrado " + clip(ano) + clip(mes), " Revise Tabla CPRT ",
                            Icon::Stop);
    } else {
        core::queuePeriod(ctx.glo.qcn, candidate);
    }
}

// Runs all the queued periods in one transaction, so an error in a later period leaves the earlier
// ones uncommitted as well.
Outcome generateFromProgrammes(Context& ctx, ProgrammeDebug debug) {
    core::RunTrace trace{ctx};
    trace.writeHeader("Para el Proceso Dvtsi:WingenPTUD - Generacion de Programacion de Turnos a Tiempos ");
    // Counted after the header, so that only lines added by the run itself open the trace at the
    // end.
    const int64_t header = ctx.log.lines();
    const Outcome outcome = attempt(ctx.desktop, [&] {
        db::Transaction tx{ctx.db};
        ProgrammeRun run{ctx, tx, debug};
        // Goes through a copy of the queue, because the run changes ctx.glo while it works.
        for (const Qcn& queued : std::vector{ctx.glo.qcn}) run.process(queued);
        tx.commit();
    });
    // A run that logged anything, even one that failed, opens its trace in place of the closing
    // message.
    if (ctx.log.lines() != header)
        core::abreTraza(ctx);
    else if (outcome == Outcome::Done)
        ctx.desktop.message("Proceso terminado", "Revise", Icon::Exclamation);
    ctx.glo.treg = 0;
    ctx.glo.desprd.clear();
    // So that the next opening of the window does not show the last employee of this run as under way.
    ctx.glo.apenmb.clear();
    return outcome;
}

}  // namespace qarv::schedules
