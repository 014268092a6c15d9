#include "shiftgen/writer.h"

#include <cmath>
#include <deque>

#include "shiftgen/counted_pass.h"

namespace qarv::shiftgen {
namespace {

// The rows made before a block is written, and the employees read back in one statement.
constexpr std::ptrdiff_t blockRows = 5000;
constexpr size_t blockEmployees = 500;

// What the tables hold, or are about to hold, for one employee and date.
struct ProgrammedDay {
    int32_t cnsptur = 0;
    // Whether the run writes a row on it; and whether the trace has already given its new programming record.
    bool written = false, traced = false;
    // The rows of the day that the run leaves in place, and the manual ones among them.
    std::vector<const StoredShift*> stored, kept;
};

struct NewShift {
    Ptud ptud;
    const ProgrammedDay* day;
};

bool givesRow(const Pair& pair) {
    return !pair.empty() && pair.error != PairError::EarlierShift;
}

// Either of a row's two entries will do, since the liquidated one may have been corrected since.
bool enters(const StoredShift& stored, Instant entrada) {
    return stored.entrada == entrada || stored.entrada_lq == entrada;
}
bool leaves(const StoredShift& stored, Instant salida) {
    return stored.salida == salida || stored.salida_lq == salida;
}

bool holds(const StoredShift& stored, const Pair& pair) {
    return pair.entrada ? enters(stored, pair.entrada) : leaves(stored, pair.salida);
}

// A row that the marks did not make, and that the run leaves in place.
bool isManual(const StoredShift& stored) {
    return !isBlank(stored.manual);
}

void completaEstructura(Ptud& ptud, const Emp& emp) {
    ptud.tipo_nom = emp.tipo_nom;
    ptud.clase_nom = emp.clase_nom;
    ptud.cdgcia = emp.cdgcia;
    for (const db::Column& column : db::tableOf<OrgCodes>().columns())
        if (column.name != u"HORARIO" && isBlank(*column.get(&ptud.org()).as<QString>()))
            column.set(&ptud.org(), column.get(&emp.org()));
    if (isBlank(ptud.cdg_ccf)) ptud.cdg_ccf = emp.cdg_ccf;
    if (isBlank(ptud.producto)) ptud.producto = emp.producto;
}

class Writer {
public:
    Writer(Context& ctx, db::Transaction& tx, EmployeeFinder& employees, const WriterOptions& options,
           WriterTrace& trace, Inconsistencies& found)
        : ctx_(ctx),
          tx_(tx),
          employees_(employees),
          options_(options),
          trace_(trace),
          found_(found),
          span_(options.range),
          now_(ctx.clock.now()),
          file_(cut(clip(ctx.glo.input), 255)) {}

    // The rows are written by blocks of employees as they are made, so that a run holds only a block's rows;
    // they reach the tables in the order, and with the identities, that writing them all at the end would
    // give them: a programming record only once no employee still to come sorts before its own. Each
    // employee's pairs are made again for each pass over them, so that only one employee's are held.
    Written write(const PairedEmployees& paired) {
        const std::vector<Dates> dates = verifcaElVector(paired);
        const bool anyRow = surveyPairs(paired, dates);
        if (anyRow) {
            clearTheWay();
            readCalendars();
            readProgramming(programmedIn(span_));
            writesBack_ = options_.replaces && options_.replaces->writesBack && !kept_.empty();
            if (writesBack_) {
                for (const StoredShift& kept : kept_) days_[kept.empleado][kept.day].written = true;
                writeBack();
            }
        }
        CountedPass pass{ctx_, trace_.progressLabel("PASARQPTUDR"), std::ssize(paired)};
        for (size_t i = 0; i < paired.size(); ++i) {
            pass.step();
            EmployeePairs employee = paired.pairsOf(i);
            if (employee.record)
                for (Pair& pair : employee.pairs)
                    if (!pair.empty()) pair.error = verifySlot(pair, options_.range.from);
            trace_.tracer.turnTo(employee.empleado);
            employee.record ? creaPtudVector(employee) : creaPtudRegistros(employee);
            if (anyRow && std::ssize(shifts_) >= blockRows) writeBlock(&stillToCome_[i + 1]);
        }
        if (!anyRow) return written_;

        writeBlock(nullptr);
        for (const Ptur& ptur : untraced_) {
            trace_.tracer.turnTo(ptur.empleado);
            trace_.inserted(ptur);
        }
        if (writesBack_)
            for (const StoredShift& kept : kept_) {
                trace_.tracer.turnTo(kept.empleado);
                trace_.writtenBack(kept);
            }
        // Turned last to whom writing everything at the end would have turned it.
        if (written_.rows)
            trace_.tracer.turnTo(lastWritten_);
        else if (writesBack_)
            trace_.tracer.turnTo(kept_.back().empleado);
        else if (!days_.empty())
            trace_.tracer.turnTo(days_.rbegin()->first);
        return written_;
    }

private:
    // The first and the last day on which an employee's pairs may give rows; none when none may.
    struct Dates {
        bool any = false;
        Date first, last;
    };

    std::vector<Dates> verifcaElVector(const PairedEmployees& paired) {
        CountedPass pass{ctx_, trace_.progressLabel("VERIFICANDO QPTUDR"), std::ssize(paired)};
        trace_.tracer.turnToAll();
        trace_.verifies(std::ssize(paired));
        std::vector<Dates> dates(paired.size());
        for (size_t i = 0; i < paired.size(); ++i) {
            EmployeePairs employee = paired.pairsOf(i);
            if (employee.record) {
                pass.step();
                trace_.tracer.turnTo(employee.empleado);
                trace_.verifying(employee);
                for (int slot = 0; Pair & pair : employee.pairs) {
                    ++slot;
                    if (pair.empty()) continue;
                    trace_.verifyingSlot(employee, slot, pair);
                    pair.error = verifySlot(pair, options_.range.from);
                    trace_.verified(employee, slot, pair);
                }
            }
            for (const Pair& pair : employee.pairs) {
                if (!givesRow(pair)) continue;
                const Date day = employee.record && pair.entrada ? pair.entrada.date : pair.source->at.date;
                Dates& own = dates[i];
                own = {true, own.any ? std::min(own.first, day) : day,
                       own.any ? std::max(own.last, day) : day};
            }
        }
        return dates;
    }

    std::optional<Finding> objectionTo(const Emp* emp) const {
        if (!emp) return Finding::UnknownEmployee;
        if (options_.refusesRetired && !isBlank(emp->estado)) return Finding::Retired;
        return std::nullopt;
    }

    // Whether any pair can give a row; the dates on which the rows may fall; and, after each employee, the
    // least code of those still to come who may be given rows.
    bool surveyPairs(const PairedEmployees& paired, const std::vector<Dates>& dates) {
        bool any = false;
        stillToCome_.assign(paired.size() + 1, {});
        for (size_t i = paired.size(); i-- > 0;) {
            stillToCome_[i] = stillToCome_[i + 1];
            const Emp* emp = employees_.buscarEmp(paired.codes[i]);
            if (objectionTo(emp)) continue;
            if (!stillToCome_[i] || compareCodes(emp->empleado, *stillToCome_[i]) < 0)
                stillToCome_[i] = emp->empleado;
            if (!dates[i].any) continue;
            any = true;
            cover(dates[i].first);
            cover(dates[i].last);
        }
        return any;
    }

    void cover(Date day) { span_ = {std::min(span_.from, day - 1), std::max(span_.to, day + 1)}; }

    void clearTheWay() {
        if (options_.replaces) {
            kept_ = borraPtud(tx_, *options_.replaces);
            trace_.tracer.turnToAll();
            trace_.deleted(*options_.replaces, kept_);
        }
        for (const StoredShift& kept : kept_) cover(kept.day);
        stored_ = readShifts(ctx_.db, programmedIn(span_));
        // A manual row holds back the pairs it stands for whether or not the run replaces the rows around it.
        for (const StoredShift& stored : stored_) {
            ProgrammedDay& day = days_[stored.empleado][stored.day];
            day.stored.push_back(&stored);
            if (isManual(stored)) day.kept.push_back(&stored);
        }
    }

    // Null, with a line in the report, when the pair record's employee cannot be given rows.
    const Emp* admit(const QString& code, Date day) {
        ++written_.record;
        written_.day = day;
        trace_.begins(code, day);
        const Emp* emp = employees_.buscarEmp(code);
        const auto objection = objectionTo(emp);
        if (objection) found_.add(*objection, written_.record, code, day);
        written_.anyEmployee = written_.anyEmployee || !objection;
        return objection ? nullptr : emp;
    }

    void creaPtudVector(const EmployeePairs& employee) {
        const Emp* emp = admit(employee.empleado, employee.record->at.date);
        if (!emp) return;
        trace_.beginsSlots(employee);
        std::optional<int64_t> assumed;
        if (options_.mode == PairingMode::Compared) assumed = assumedTicks(ctx_, *emp);
        for (int slot = 0; const Pair& pair : employee.pairs) {
            ++slot;
            if (!pair.empty()) trace_.takesSlot(employee, slot, pair);
            if (givesRow(pair)) take(settleSlot(pair, assumed), employee, *emp);
        }
    }

    void creaPtudRegistros(const EmployeePairs& employee) {
        for (const Pair& pair : employee.pairs) {
            const Emp* emp = admit(employee.empleado, pair.source->at.date);
            if (!emp) continue;
            trace_.takesLine(pair);
            if (givesRow(pair)) take(settleLine(pair, options_.mode), employee, *emp);
        }
    }

    void take(Shift shift, const EmployeePairs& employee, const Emp& emp) {
        const Pair& pair = *shift.pair;
        const Date markDay = written_.day = shift.day;
        auto& days = days_[emp.empleado];
        const bool repeats = std::ranges::any_of(
            days[shift.day].kept, [&](const StoredShift* kept) { return options_.repeats(*kept, shift); });
        trace_.manualTested(emp, shift, repeats);
        if (repeats) return;

        if (options_.place) options_.place(shift, emp);
        ProgrammedDay& day = days[shift.day];
        if (options_.standing && options_.range.contains(shift.day) &&
            std::ranges::any_of(day.stored, [&](const StoredShift* stored) {
                return !isManual(*stored) && enters(*stored, shift.entrada) && leaves(*stored, shift.salida);
            }))
            options_.standing(emp.empleado, shift.day);
        // The row of a moved shift lies on the day it was moved to, so a manual one is looked for there too.
        const auto& present = !options_.range.contains(shift.day) ? day.stored : day.kept;
        if ((!options_.range.contains(shift.day) || shift.day != markDay) &&
            std::ranges::any_of(present, [&](const StoredShift* stored) { return holds(*stored, pair); }))
            return;

        if (shift.entryAssumed)
            found_.add(Finding::EntryAssumed, written_.record, employee.empleado, markDay);
        if (pair.error != PairError::None)
            found_.badPair(written_.record, employee.empleado, emp,
                           pair.error == PairError::SameTime ? QString{} : shift.observaciones, markDay);
        day.written = true;
        // The rows are written all together later, but traced here, in the order in which they are made.
        const Ptud ptud = horarioDelDia(shift, employee, emp);
        trace_.inserted(ptud, options_.timerHours);
        if (!day.cnsptur && !day.traced) {
            trace_.inserted(programacion(emp.empleado, shift.day));
            day.traced = true;
        }
        shifts_.push_back({ptud, &day});
    }

    Ptur programacion(const QString& empleado, Date date) const {
        return {
            .fch_prg = startOf(date), .empleado = empleado, .usr_crea = ctx_.glo.usuario, .fch_crea = now_};
    }

    // Of several programming records of one day, the first counts.
    void readProgramming(const db::Sql& which) {
        db::Select<Ptur>{ctx_.db}.only("CNSPTUR, EMPLEADO, FCH_PRG").where(which).each([&](const Ptur& ptur) {
            ProgrammedDay& day = days_[ptur.empleado][ptur.fch_prg.date];
            if (!day.cnsptur || ptur.cnsptur < day.cnsptur) day.cnsptur = ptur.cnsptur;
        });
    }

    void readCalendars() {
        db::Select<Dnt>{ctx_.db}
            .where("F_NOHABIL >= ? AND F_NOHABIL <= ?", span_.from, span_.to)
            .orderBy("CNSDNT")
            .each([&](const Dnt& dnt) { calendars_[dnt.clase].try_emplace(dnt.f_nohabil, dnt); });
    }

    // The programming records of the days before `upTo` (all of them without it), the links of their stored
    // rows, then the new rows whose programming record is known, in the order in which they were made.
    void writeBlock(const std::optional<QString>* upTo) {
        const auto begin = writtenUpTo_ ? days_.lower_bound(*writtenUpTo_) : days_.begin();
        const auto end = upTo && upTo->has_value() ? days_.lower_bound(**upTo) : days_.end();
        std::vector<Value> codes;
        for (auto at = begin; at != end; ++at) {
            const auto& [empleado, days] = *at;
            bool added = false;
            for (const auto& [date, day] : days) {
                if (!day.written || day.cnsptur) continue;
                const Ptur ptur = programacion(empleado, date);
                tx_.add(ptur);
                added = true;
                // Those of the days that only kept rows bring into the run are traced last.
                if (!day.traced) untraced_.push_back(ptur);
            }
            if (added) codes.emplace_back(clip(empleado));
        }
        // In pieces, as a server takes only so many values in one statement.
        for (size_t first = 0; first < codes.size(); first += blockEmployees)
            readProgramming(programmedIn(span_) + db::Sql{" AND EMPLEADO IN "} +
                            db::Sql::list({codes.begin() + static_cast<std::ptrdiff_t>(first),
                                           codes.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               codes.size(), first + blockEmployees))}));
        for (auto at = begin; at != end; ++at) linkStoredShifts(at->second);
        if (upTo && upTo->has_value()) writtenUpTo_ = **upTo;

        auto ready = shifts_.begin();
        for (; ready != shifts_.end() && (!upTo || ready->day->cnsptur); ++ready) {
            Ptud& ptud = ready->ptud;
            trace_.tracer.turnTo(ptud.empleado);
            ptud.cnsptur = ready->day->cnsptur;
            lastWritten_ = ptud.empleado;
            try {
                tx_.add(ptud);
            } catch (const db::Error& error) {
                trace_.refused(ptud, error);
                throw;
            }
        }
        written_.rows += ready - shifts_.begin();
        shifts_.erase(shifts_.begin(), ready);
        if (upTo && upTo->has_value()) forgetBefore(**upTo);
    }

    // No employee still to come sorts before `upTo`, so the days of those before it are done with, but for
    // those that rows still waiting for their programming record hang on.
    void forgetBefore(QString upTo) {
        for (const NewShift& shift : shifts_)
            if (compareCodes(shift.ptud.empleado, upTo) < 0) upTo = shift.ptud.empleado;
        days_.erase(days_.begin(), days_.lower_bound(upTo));
    }

    // All the rows of a day that the run writes on hang on one programming record.
    void linkStoredShifts(const std::map<Date, ProgrammedDay>& days) {
        for (const auto& [date, day] : days)
            if (day.written)
                for (const StoredShift* stored : day.stored)
                    if (stored->cnsptur != day.cnsptur)
                        ctx_.db.execute(
                            {"UPDATE PTUD SET CNSPTUR = ? WHERE CNSPTUD = ?", day.cnsptur, stored->cnsptud});
    }

    // Before any new row is written, so that none of them can be taken for a kept one; traced last.
    void writeBack() {
        ctx_.db.execute(db::Sql{"UPDATE PTUD SET OBSERVACIONES2 = ? WHERE ", file_} +
                        options_.replaces->keptShifts());
        for (const StoredShift& kept : kept_) {
            const QString tooLong = timerObservation(kept.entrada_lq, kept.salida_lq, options_.timerHours);
            if (!kept.observed && !tooLong.isEmpty())
                ctx_.db.execute({"UPDATE PTUD SET OBSERVACIONES = ?, ESTADO = 0 WHERE CNSPTUD = ?", tooLong,
                                 kept.cnsptud});
        }
    }

    // All but the link to the programming record, which may not be written yet.
    Ptud horarioDelDia(const Shift& shift, const EmployeePairs& employee, const Emp& emp) {
        Ptud ptud;
        ptud.empleado = emp.empleado;
        ptud.fch_prg = startOf(shift.day);
        ptud.usr_crea = ctx_.glo.usuario;
        ptud.fch_crea = now_;
        ptud.observaciones2 = file_;
        ptud.hora_entrada_lq = shift.entrada;
        ptud.hora_entrada = {shift.entrada ? shift.entrada.date : shift.day, shift.entrada.time};
        ptud.hora_salida = ptud.hora_salida_lq = shift.salida;

        const QString tooLong = timerObservation(shift.entrada, shift.salida, options_.timerHours);
        const bool timedOut = isBlank(shift.observaciones) && !tooLong.isEmpty();
        ptud.observaciones = timedOut ? tooLong : shift.observaciones;
        ptud.estado = shift.valid && !timedOut;

        if (const Dnt* dnt = findIn(calendars_[emp.clase_nom], shift.day)) {
            ptud.clase_dia = dnt->clase_dia;
            if (options_.marksDaysOff && (sameCode(dnt->ind_fest, "D") || sameCode(dnt->ind_fest, "S")))
                ptud.tipo_pgr = 2;
        }
        options_.fill(ptud, shift, employee.record, emp);
        completaEstructura(ptud, emp);
        return ptud;
    }

    Context& ctx_;
    db::Transaction& tx_;
    EmployeeFinder& employees_;
    const WriterOptions& options_;
    WriterTrace& trace_;
    Inconsistencies& found_;
    DateRange span_;
    const Instant now_;
    const QString file_;

    std::vector<StoredShift> kept_, stored_;
    SortedCodeMap<std::map<Date, ProgrammedDay>> days_;
    // The employees before this one have had their programming records written.
    std::optional<QString> writtenUpTo_;
    CodeMap<std::map<Date, Dnt>> calendars_;
    // Made and not yet written.
    std::deque<NewShift> shifts_;
    std::vector<std::optional<QString>> stillToCome_;
    std::vector<Ptur> untraced_;
    bool writesBack_ = false;
    QString lastWritten_;
    Written written_;
};

}  // namespace

int64_t assumedTicks(Context& ctx, const Emp& emp) {
    const double factor = ctx.dvlq.oFactor(emp.factor);
    return toInt32(std::round(8 * (factor > 0 ? factor : 1) * ticksPerHour));
}

Written pasarQptudr(Context& ctx, db::Transaction& tx, const PairedEmployees& paired,
                    EmployeeFinder& employees, const WriterOptions& options, WriterTrace& trace,
                    Inconsistencies& found) {
    return Writer{ctx, tx, employees, options, trace, found}.write(paired);
}

}  // namespace qarv::shiftgen
