/*
 * Closes the time of a payroll period in two ways. Both cut a fixed-width parameter into a period
 * key and location, read their settings, check payroll and calendar, and then change shift
 * records, employees and calendar inside transactions. TiemposClose works on the period calendar
 * or on the time calendar of a location, with or without a user, and closes the latter only after
 * the shifts have been rotated. TiempTudClose marks the period closed first, may generate shifts,
 * and opens it again when that is not completed. The current period is shared through ctx.glo, so
 * it is set before the steps that read it.
 */
#include "core/period_close.h"

#include "core/errors.h"
#include "core/org_refresh.h"
#include "core/trace.h"
#include "platform/values/picture.h"

namespace qarv::core {
namespace {

// Settings are compared in this form, so a lower-case s counts as S.
QString upperClipped(const QString& text) {
    return clip(text).toUpper();
}

uint8_t byteOf(const QString& text) {
    // Clamped before the cast, so that 300 gives 255; the cast alone would wrap it to 44.
    return static_cast<uint8_t>(std::clamp(toInt32(toNumber(text)), 0, 255));
}

QString statementText(db::Connection& db, const db::RecordSelect& select) {
    return select.sql(db.dialect()).toString();
}

std::optional<Cpr> readPeriod(Context& ctx, const PeriodKey& key) {
    return fetchPeriod(ctx.db, key);
}

// How many period rows took the state.
int64_t setPeriodTimeState(db::Connection& db, const PeriodKey& key, const QString& state) {
    // Zero means that the period's row is gone, and callers that close a period give up on it.
    return db.execute(db::Sql{"UPDATE CPR SET ESTADO_TUR = ? WHERE ", state} + key.condition());
}

db::Select<Ptlq> liquidationOf(db::Connection& db, const PeriodKey& key) {
    db::Select<Ptlq> select{db};
    select.where(key.condition("PTLQ"));
    return select;
}

// Moves the shift records put in '3' to '5' and those in '4' to '6', by the payroll stored in each record or,
// with `byEmployee`, by the one its employee is in now and for valid pairs only.
std::vector<db::Sql> stateMoves(const PeriodKey& key, bool byEmployee) {
    std::vector<db::Sql> statements;
    // The new states are not among the old ones, so no record is moved twice and a second run
    // finds nothing left. cierraPtlq relies on this order when it names the states in its trace.
    for (const auto& [to, from] : {std::pair{"5", "3"}, std::pair{"6", "4"}}) {
        db::Sql sql{"UPDATE PTUD SET MANUAL = ? WHERE ", to};
        if (byEmployee)
            sql += db::Sql{
                "EMPLEADO IN (SELECT EMP.EMPLEADO FROM EMP WHERE EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ?) "
                "AND ESTADO = 1 AND ",
                key.tipo_nom, key.clase_nom};
        else
            sql += db::Sql{"TIPO_NOM = ? AND CLASE_NOM = ? AND ", key.tipo_nom, key.clase_nom};
        // Records without an entry time keep their state.
        statements.push_back(sql + db::Sql{"HORA_ENTRADA IS NOT NULL AND MANUAL IN (?)", from});
    }
    return statements;
}

CloseInput inputOf(const QString& parameter, int width, int codeWidth) {
    CloseInput input;
    // Pads a short parameter and cuts a long one, so that each part is found at its fixed place
    // and a missing part reads as blank.
    input.parameter = parameter.leftJustified(width, u' ', true);
    const auto part = [&](int from, int size) { return clip(input.parameter.mid(from, size)); };
    // With codes of 4 the payroll takes positions 0 to 7, the year 8 to 11, the month 12 and 13,
    // the period 14 and 15, and the location starts at 16. With codes of 2 the year starts at 4
    // and the location at 12, which with its 20 characters fills the width of 32.
    input.key = {part(0, codeWidth), part(codeWidth, codeWidth), part(2 * codeWidth, 4),
                 part(2 * codeWidth + 4, 2), part(2 * codeWidth + 6, 2)};
    input.ubicacion = part(2 * codeWidth + 8, 20);
    return input;
}

// The stop of a failed statement of CIERRETIEMPTUD, which names what it was doing; the statement also goes to
// the clipboard.
auto tudStop(const QString& doing) {
    return namedStop(doing);
}

bool periodGiven(const PeriodKey& key) {
    return !isBlank(key.ano) && !isBlank(key.mes) && !isBlank(key.periodo);
}

}  // namespace

bool unattendedHost(const Context& ctx) {
    return sameCode(ctx.vrt.proceso_web, processHostName);
}

// Any setting other than CCOSTO leaves the employees as they are.
bool CloseConfiguration::refreshes() const {
    return upperClipped(chgEstructura) == u"CCOSTO";
}

// ---- CIERRETIEMPOS --------------------------------------------------------------------------------------

TiemposClose::TiemposClose(Context& ctx, const QString& parameter)
    : ctx_(ctx), input_(inputOf(parameter, 57, 4)), unattended_(unattendedHost(ctx)) {
    configuration_.wingenPtud = ctx.dvlq.leerVsv(wingenPtud);
    configuration_.chgEstructura = ctx.dvlq.leerVsv(chgEstructura);
    configuration_.debug = byteOf(ctx.dvlq.leerVsv(genPtudDebug));
    ctx.dvlq.leerVsv(genPtudDebugE);
    // The process host always hands the rotation on.
    if (unattended_) configuration_.wingenPtud = "S";

    const QString& in = input_.parameter;
    const PeriodKey& key = input_.key;
    trace(" INICIA DVTS:CIERRETIEMPOS DEBUG Dvtsi:GenPtudDebug " + QString::number(configuration_.debug) +
          " IN:TIPO_NOM " + in.mid(0, 4) + " IN:CLASE_NOM " + in.mid(4, 4) + " loc:TIPO_NOM " +
          clip(key.tipo_nom) + " LOC:CLASE_NOM " + clip(key.clase_nom) + " Dvtsi:WingenPTUD " +
          configuration_.wingenPtud + " IN:UBICACION " + clip(input_.ubicacion) + " LOC:UBI " +
          clip(input_.ubicacion));
    // 2 stands for a payroll given in the parameter and 1 for the setting S, so a payroll with S
    // gives 3. This must follow the change made for the process host, which counts as S.
    mode_ = (isBlank(key.tipo_nom) ? 0 : 2) + (upperClipped(configuration_.wingenPtud) == u"S" ? 1 : 0);
    trace(" loc:llamado " + QString::number(mode_) + " Dvtsi:WingenPTUD " + configuration_.wingenPtud +
          " IN:TIPO_NOM " + clip(in.mid(0, 4)));
}

void TiemposClose::trace(const QString& line) {
    ctx_.log.add(line);
}

void TiemposClose::debugTrace(const QString& line) {
    if (configuration_.debug) trace(line);
}

// Tells why the close does not go on and hands back the ending, so that a caller can tell and
// return in one statement. The two texts differ because the user gets a short message and the
// unattended run a line that is also traced.
TiemposClose::Ending TiemposClose::refuse(const QString& message, const QString& unattendedLine,
                                          Ending ending) {
    if (unattended_) {
        trace(unattendedLine);
        // The caller of the process host reads why on standard error.
        ctx_.desktop.message(unattendedLine);
    } else {
        ctx_.desktop.message(message, "Revise", Icon::Exclamation);
    }
    return ending;
}

// Only tells of the error; the caller chooses the ending, since the same failure means different
// things at different steps.
void TiemposClose::failed(const db::Error& error) {
    const QString text = error.summary() + " " + error.statement;
    if (unattended_) trace(" error " + text);
    // Without a user this goes to standard error, and the process host ends with a failure.
    ctx_.desktop.stop(text);
    // With debug on, every statement sent is also written as it stands, whether it failed or not.
    if (!error.statement.isEmpty()) debugTrace(error.statement);
}

// Checks the payroll, then that the period is filled in, and only then starts the process. A
// database error while the payroll is read ends as a refusal on the payroll.
TiemposClose::Ending TiemposClose::run(const PeriodKey& key) {
    if (isBlank(key.tipo_nom) || isBlank(key.clase_nom))
        return refuse("No Indico la Nómina", "NO INDICO LA Nómina Revise", Ending::RefusedOnPayroll);
    trace(" abrir nomina");
    try {
        if (!db::fetch<Nom>(ctx_.db, key.tipo_nom, key.clase_nom))
            return refuse("Nómina No Ubicada", "Nómina No Ubicada,Revise", Ending::RefusedOnPayroll);
    } catch (const db::Error& error) {
        failed(error);
        return Ending::RefusedOnPayroll;
    }
    if (!periodGiven(key))
        return refuse("No Indico el Periodo ", "No Indico el Periodo ,Revise", Ending::RefusedOnPeriod);
    trace(" loc:llamado " + QString::number(mode_));

    std::optional<RunTrace> runTrace;
    // A run trace of its own is made only when the parameter brought no payroll and a user is
    // there to see it. A call with a payroll adds its lines to the caller's log.
    if (mode_ < 2 && !unattended_) {
        runTrace.emplace(ctx_);
        runTrace->writeTitle("Para el Proceso Qarv:CierreTiempos - Cierre Tiempos ");
        runTrace->writeUser();
        runTrace->endHeader();
    } else if (configuration_.debug) {
        trace("");
        trace(" Proceso Dvtsi:WingenPTUD enviado desde otro proceso");
    }
    const Ending ending = iniciaProceso(key);
    // Shown whatever the ending, so the user also sees the trace of a close that was refused or
    // failed.
    if (runTrace) runTrace->muestraTraza();
    return ending;
}

TiemposClose::Ending TiemposClose::iniciaProceso(const PeriodKey& key) {
    trace(" iniciaproceso LOC:TIPO_NOM " + clip(key.tipo_nom) + " LOC:CLASE_NOM " + clip(key.clase_nom) +
          " LOC:ANO " + clip(key.ano) + " LOC:MES " + clip(key.mes) + " LOC:PRD " + clip(key.periodo) +
          " IN:UBICACION " + QString{input_.ubicacion}.leftJustified(20) + " loc:llamado " +
          QString::number(mode_));
    int state = 0;
    std::optional<Cpr> cpr;
    std::optional<Cprt> cprt;
    try {
        if (!onTimeCalendar()) {
            cpr = readPeriod(ctx_, key);
            if (!cpr)
                return refuse("Calendario No Ubicado ", "Calendario No Ubicado ", Ending::RefusedOnPeriod);
            if (sameCode(cpr->estado_tur, "1")) {
                // The ending returned here is not used: state 1 leads to the second message below,
                // and that one ends the run.
                refuse("Calendario ya cerrado ", "Calendario ya cerrado ,Revise", Ending::RefusedOnPeriod);
                state = 1;
            }
        } else {
            // A time calendar that is missing or closed is only traced there and reported through
            // `state`; the message to the user comes below.
            cprt = timeCalendar(key, state);
        }
    } catch (const db::Error& error) {
        failed(error);
        return Ending::RefusedOnPeriod;
    }
    if (state == 1)
        return refuse("Proceso del cierre No Realizado " + clip(input_.parameter.mid(0, 4)),
                      "Proceso del cierre No Realizado " + clip(input_.parameter.mid(0, 4)) +
                          clip(input_.parameter.mid(4, 4)) + " INDICE UBICACION , DATO " +
                          QString{input_.ubicacion}.leftJustified(20),
                      Ending::RefusedOnPeriod);
    // From here one calendar is present, the period's or the location's, according to
    // onTimeCalendar. close reads them without asking again.
    const Ending ending = close(key, cpr, cprt);
    trace(" FINALIZA CIERRETIEMPOS");
    return ending;
}

std::optional<Cprt> TiemposClose::timeCalendar(const PeriodKey& key, int& state) {
    db::Select<Cprt> select{ctx_.db};
    // If several rows match, the one with the lowest identity is taken.
    select.where(key.condition("CPRT"))
        .where("CPRT.INDICE = ? AND CPRT.CODIGO = ?", "UBICACION", input_.ubicacion)
        .orderBy("CPRT.CNSCPRT");
    trace(" FILTRADO CPRT " + statementText(ctx_.db, select));
    std::optional<Cprt> cprt = select.first();
    debugTrace(statementText(ctx_.db, select));
    DateRange range;
    if (!cprt || cprt->cnscprt <= 0) {
        trace("Calendario de tiempos No Ubicado Revise ");
        state = 1;
        cprt.reset();
    } else if (sameCode(cprt->estado_tur, "1")) {
        trace("Calendario de tiempos Cerrado Revise");
        state = 1;
    } else {
        // This range serves only the trace below and stays empty for a missing or closed calendar;
        // close takes the dates from the row itself.
        range = {cprt->fch_ini_tur, cprt->fch_fin_tur};
    }
    trace(" CPR:FCH_INI_TUR " + dotted(range.from) + " CPR:FCH_FIN_TUR " + dotted(range.to));
    return cprt;
}

// Answers whether the period has liquidation lines, which decides whether close may mark the
// calendar. With the setting S or E, or on a time calendar, it changes nothing and answers false.
bool TiemposClose::cierraPtlq(db::Transaction& tx) {
    const QString generation = upperClipped(configuration_.wingenPtud);
    if (generation == u"S" || generation == u"E" || onTimeCalendar()) return false;
    const db::Select<Ptlq> lines = liquidationOf(tx.db(), ctx_.glo.period());
    // The trace names the statement as it is sent, which only asks whether the period has a line.
    const QString statement = lines.anySql().toString();
    debugTrace(" en Cierre PTLQ " + statement);
    const bool found = lines.any();
    debugTrace(statement);
    if (!found) {
        trace("");
        trace("No hay liquidacion para este Periodo Revise " + statement);
    }
    const char* states[]{"5", "6"};
    int moved = 0;
    // The moves do not depend on whether lines were found; that only affects the answer.
    for (const db::Sql& move : stateMoves(ctx_.glo.period(), false)) {
        tx.db().execute(move);
        debugTrace(move.toString());
        debugTrace(QString{" Se Cambian a estado %1 para esta condicion "}.arg(states[moved++]) +
                   move.toString());
    }
    return found;
}

void TiemposClose::actulizEstruc(db::Connection& db, DateRange range) {
    trace(" ACTULIZESTRUC loc:llamado " + QString::number(mode_));
    const bool fromLines = !onTimeCalendar();
    // The period calendar refreshes from the liquidation lines of the period, and the time
    // calendar from the shift records of its location within the range.
    const RefreshResult result =
        refreshEmployees(db, fromLines ? RefreshWay::FromLiquidation : RefreshWay::FromShiftRecords,
                         {ctx_.glo.period(), range, input_.ubicacion});
    debugTrace((fromLines ? " Se actualizaEMPPTLQ " : " Se actualizaEMPPTU ") + result.statement);
    debugTrace(result.statement);
    if (configuration_.debug)
        for (const auto& [empleado, labor] : result.labours)
            trace(" Actualicación del EMP Empleado EMP:EMPLEADO " + empleado + " labor " +
                  labor.leftJustified(20));
    trace(" ACTULIZESTRUC loc:llamado " + QString::number(mode_) + " NROACTUALIZACIONES# " +
          QString::number(result.updated));
    // An update that finds no employee is only traced and does not stop the close.
    if (result.updated <= 0) trace("No Actualizo Estructura Revise ");
}

TiemposClose::Ending TiemposClose::close(const PeriodKey& key, std::optional<Cpr> cpr,
                                         std::optional<Cprt> cprt) {
    // Must come first: cierraPtlq and actulizEstruc take the period from ctx_.glo and not from an
    // argument.
    ctx_.glo.setPeriod(key);
    // Shared by the three paths below, each of which passes its own open transaction, so the
    // refresh is saved or lost with the other work of that transaction.
    const Refresh refresh = [&](db::Transaction& tx, DateRange range) {
        trace(" DESPUES CIERRA_PTLQ Qarv:CHGEstructura " + configuration_.chgEstructura);
        ctx_.glo.qcn.clear();
        if (configuration_.refreshes()) actulizEstruc(tx.db(), range);
    };
    if (!onTimeCalendar()) {
        // Thrown to leave the block: the transaction is destroyed before the handler runs, so the
        // message does not keep it open while the user reads.
        struct ClosedMeanwhile {};
        struct RemovedMeanwhile {};
        try {
            db::Transaction tx{ctx_.db};
            // Another user may have closed or removed it while this one waited for the turn.
            const std::optional<Cpr> now = readPeriod(ctx_, key);
            if (!now) throw RemovedMeanwhile{};
            if (sameCode(now->estado_tur, "1")) throw ClosedMeanwhile{};
            const bool liquidated = cierraPtlq(tx);
            refresh(tx, cpr->timeDates());
            // A period without liquidation keeps its state, yet what was done before this line is
            // still committed and the ending is NotClosed. If the update finds no row, nothing is
            // committed.
            if (liquidated && setPeriodTimeState(ctx_.db, key, "1") == 0) throw RemovedMeanwhile{};
            tx.commit();
            trace("");
            trace(liquidated ? " Actualizo en Calendario de Procesos el ESTADO_TUR 1"
                             : " NO SE Actualizo EL Calendario de Procesos  ");
            return liquidated ? Ending::Closed : Ending::NotClosed;
        } catch (const db::Error& error) {
            failed(error);
            return Ending::NotClosed;
        } catch (const ClosedMeanwhile&) {
            return refuse("Calendario ya cerrado ", "Calendario ya cerrado ,Revise", Ending::NotClosed);
        } catch (const RemovedMeanwhile&) {
            return refuse("Calendario No Ubicado ", "Calendario No Ubicado ", Ending::NotClosed);
        }
    }

    return unattended_ ? closeUnattended(*cprt, refresh) : closeAroundRotation(*cprt, refresh);
}

// Without a user nothing waits inside the transaction, so the refresh, the next period's shift records and
// the time calendar are saved together or not at all, and a run that stops half way leaves nothing for the
// next run to trip over.
TiemposClose::Ending TiemposClose::closeUnattended(const Cprt& cprt, const Refresh& refresh) {
    // An ending returned from these steps stops closingCalendar before its commit, while an empty
    // answer lets it go on to close the calendar.
    return closingCalendar(cprt, [&](db::Transaction& tx) -> std::optional<Ending> {
        // Another close of the same calendar may have finished while this one waited for the turn.
        const std::optional<Cprt> now = db::fetch<Cprt>(ctx_.db, cprt.cnscprt);
        // The user's text is empty because this path runs only without a user, where refuse uses
        // the second text.
        if (!now) return refuse({}, "Calendario de tiempos No Ubicado Revise ", Ending::NotClosed);
        if (sameCode(now->estado_tur, "1"))
            return refuse({}, "Calendario de tiempos Cerrado Revise", Ending::NotClosed);
        refresh(tx, {cprt.fch_ini_tur, cprt.fch_fin_tur});
        trace(" IR Dvtsi:WingenPTUDtiempos ");
        if (ctx_.dvtsi.winGenPtudTiempos(input_.parameter) == Response::Completed) return std::nullopt;
        notRotated();
        return Ending::NotClosed;
    });
}

// The rotation window may ask its user, so no transaction is open around it: each side of it is whole,
// and the time calendar is closed only after it.
TiemposClose::Ending TiemposClose::closeAroundRotation(const Cprt& cprt, const Refresh& refresh) {
    // Committed before the window opens, so the refreshed employees stay as they are even if the
    // rotation is cancelled.
    try {
        db::Transaction tx{ctx_.db};
        refresh(tx, {cprt.fch_ini_tur, cprt.fch_fin_tur});
        tx.commit();
    } catch (const db::Error& error) {
        failed(error);
        return Ending::NotClosed;
    }
    trace(" IR Dvtsi:WingenPTUDtiempos ");
    // Starts as Cancelled, so a rotation that fails before it gives an answer counts as not done.
    Response rotation = Response::Cancelled;
    // A failure of the rotation's own is told as any other; the calendar then stays open.
    attempt(ctx_.desktop, [&] { rotation = ctx_.dvtsi.winGenPtudTiempos(input_.parameter); });
    if (rotation != Response::Completed) {
        notRotated();
        return Ending::NotClosed;
    }
    return closingCalendar(cprt, [&](db::Transaction&) -> std::optional<Ending> {
        // Read again because the row may have been removed while the window was open; without it
        // there is nothing to close.
        if (db::fetch<Cprt>(ctx_.db, cprt.cnscprt)) return std::nullopt;
        return Ending::NotClosed;
    });
}

// Runs the given steps and the closing of the calendar under one commit. Leaving early, by an
// ending or by an error, skips that commit, so the calendar cannot be closed without its steps.
TiemposClose::Ending TiemposClose::closingCalendar(const Cprt& cprt, const Steps& steps) {
    try {
        db::Transaction tx{ctx_.db};
        if (const std::optional<Ending> stopped = steps(tx)) return *stopped;
        closeTimeCalendar(cprt);
        tx.commit();
    } catch (const db::Error& error) {
        failed(error);
        return Ending::NotClosed;
    }
    trace(" Actualizo en Calendario de Tiempos CPRt:ESTADO_TUR 1");
    return Ending::Closed;
}

void TiemposClose::closeTimeCalendar(const Cprt& cprt) {
    // Goes by identity, so the calendars of other locations in the same period are not touched.
    ctx_.db.execute(db::Sql{"UPDATE CPRT SET ESTADO_TUR = ? WHERE CNSCPRT = ?", "1", cprt.cnscprt});
}

void TiemposClose::notRotated() {
    const QString line =
        "No hizo la rotacion de Turnos, Proceso cancelado en la Ventana  Dvtsi:WingenPTUDtiempos ";
    trace(line);
    // Without a user the trace may be all there is; the caller also hears it, and the calendar stays open.
    if (unattended_) ctx_.desktop.stop(line + "- el calendario de tiempos sigue abierto");
}

// ---- CIERRETIEMPTUD -------------------------------------------------------------------------------------

TiempTudClose::TiempTudClose(Context& ctx, const QString& parameter, GenerationWindow winGenPtuf)
    : ctx_(ctx), input_(inputOf(parameter, 32, 2)), winGenPtuf_(std::move(winGenPtuf)) {
    configuration_.wingenPtud = ctx.dvlq.leerVsv(wingenPtud);
    configuration_.chgEstructura = ctx.dvlq.leerVsv(chgEstructura);
    configuration_.debug = byteOf(ctx.dvlq.leerVsv(debugCierreTud));
}

TiempTudClose::Ending TiempTudClose::refuse(const QString& message, Ending ending) {
    ctx_.desktop.message(message, "Revise", Icon::Exclamation);
    return ending;
}

// S and F are followed by a generation. E is not, but it also keeps beforeGeneration from moving
// shift records, so the three settings are not alike.
bool TiempTudClose::generationOn() const {
    const QString generation = upperClipped(configuration_.wingenPtud);
    return generation == u"S" || generation == u"F";
}

int64_t TiempTudClose::setTimeState(db::Transaction& tx, const PeriodKey& key, const QString& state) {
    return setPeriodTimeState(tx.db(), key, state);
}

// Runs inside the caller's transaction, so its notices are collected and shown by run once that is
// over. The refusal at the end leaves by exception, and the record moves made before it are then
// not committed.
void TiempTudClose::beforeGeneration(db::Transaction& tx, const PeriodKey& key,
                                     std::vector<Message>& notices) {
    const QString generation = upperClipped(configuration_.wingenPtud);
    if (!generationOn() && generation != u"E") {
        // Here the moves go only if the period has liquidation lines, and they pick records by the
        // payroll that the employee is in now.
        if (rewordingErrors([&] { return liquidationOf(tx.db(), key).any(); }, tudStop(" Borrando PTUD ")))
            for (const db::Sql& move : stateMoves(key, true))
                rewordingErrors([&] { tx.db().execute(move); }, tudStop(" PTUD "));
        else
            notices.push_back({"No hay liquidacion para este Periodo ", "Revise", Icon::Exclamation});
    }
    // A closed period may be closed again; one that someone removed meanwhile ends the close.
    if (setTimeState(tx, key, "1") == 0) throw Refusal{"Calendario No Ubicado ", "Revise", Icon::Exclamation};
    ctx_.glo.qcn.clear();
}

Response TiempTudClose::generate(const PeriodKey& key) {
    // S gets the parameter as it came. For F a new one is built below.
    if (upperClipped(configuration_.wingenPtud) == u"S")
        return ctx_.dvtsi.winGenPtudTiempos(input_.parameter);
    // Each part is cut and then padded to its width, so the result has 2 + 2 + 4 + 2 + 2 = 12
    // characters whatever the lengths of the codes.
    const auto code = [](const QString& text, int width) { return cut(text, width).leftJustified(width); };
    const QString it = code(key.tipo_nom, 2) + code(key.clase_nom, 2) + code(key.ano, 4) + code(key.mes, 2) +
                       code(key.periodo, 2);
    return winGenPtuf_(ctx_, it);
}

// Finishes the close after the generation, or straight after beforeGeneration when there is none;
// run then passes `completed` as true.
void TiempTudClose::afterGeneration(db::Transaction& tx, const PeriodKey& key, bool completed,
                                    std::vector<Message>& notices) {
    if (!completed) {
        if (!readPeriod(ctx_, key)) {
            notices.push_back({"No genero turnos ", "Proceso no realizado", Icon::Exclamation});
            return;
        }
        // An empty state opens the period that beforeGeneration had marked closed. The refresh
        // below still follows if the setting asks for it.
        setTimeState(tx, key, "");
    }
    if (!configuration_.refreshes()) return;
    const QString generation = upperClipped(configuration_.wingenPtud);
    // After a completed generation from shift programmes, the range of the period that it generated.
    const PeriodKey rangeOf = generation == u"F" && completed ? ctx_.glo.period() : key;
    const DateRange range = readPeriod(ctx_, rangeOf).value_or(Cpr{}).timeDates();
    const RefreshResult fromLines = rewordingErrors(
        [&] {
            // This way selects by the period key alone. It runs before the second refresh, so
            // where both write a column of the same employee, the values of the second remain.
            return refreshEmployees(tx.db(), RefreshWay::FromLiquidation, {key, range, {}});
        },
        tudStop(" Borrando PTUD "));
    // The refresh that follows the generation stops with the error and the driver's message alone.
    const auto plainStop = [](const db::Error& error) { return Stop{error.summary()}; };
    RefreshResult more;
    if (generation == u"S")
        more = rewordingErrors(
            [&] {
                return refreshEmployees(tx.db(), RefreshWay::FromShiftRecordsWithLocation,
                                        {key, range, input_.ubicacion});
            },
            plainStop);
    else if (generation == u"F")
        more = rewordingErrors(
            [&] {
                return refreshEmployees(tx.db(), RefreshWay::FromSchedules, {key, range, {}});
            },
            plainStop);
    if (!more.missing.isEmpty())
        notices.push_back({"Empleado no existe en EMP: " + more.missing.join(", "), "Revise", Icon::Stop});
    // Judged by the liquidation refresh alone; employees updated by the second one do not prevent
    // this notice.
    if (fromLines.updated <= 0)
        notices.push_back({"No Actualizo Estructura ", "!Atencion", Icon::Exclamation});
}

// Answers nothing on success and the text to show on failure. It shows nothing itself, so that the
// caller can tell of the first failure before this one.
std::optional<QString> TiempTudClose::reopen(const PeriodKey& key) {
    try {
        db::Transaction tx{ctx_.db};
        setTimeState(tx, key, "");
        tx.commit();
        return std::nullopt;
    } catch (const db::Error& error) {
        return "No se pudo abrir de nuevo el tiempo del periodo " + clip(key.ano) + " " + clip(key.mes) +
               " " + clip(key.periodo) + ": queda cerrado sin actualizar la estructura. " + error.summary();
    }
}

TiempTudClose::Ending TiempTudClose::run(const PeriodKey& key) {
    if (isBlank(key.tipo_nom) || isBlank(key.clase_nom))
        return refuse("No Indico la Nómina", Ending::RefusedOnPayroll);
    // Takes both kinds of failure: a Stop brings its own text and perhaps something for the
    // clipboard, while a database error puts its statement there.
    const auto failed = [this](const auto& failure) {
        if constexpr (std::is_same_v<std::decay_t<decltype(failure)>, Stop>) {
            if (!failure.clipboard.isEmpty()) ctx_.desktop.setClipboard(failure.clipboard);
            ctx_.desktop.stop(failure.text);
        } else {
            ctx_.desktop.setClipboard(failure.statement);
            ctx_.desktop.stop(failure.summary() + " " + failure.statement);
        }
        return Ending::NotClosed;
    };
    try {
        if (!db::fetch<Nom>(ctx_.db, key.tipo_nom, key.clase_nom))
            return refuse("Nómina No Ubicada", Ending::RefusedOnPayroll);
        if (!periodGiven(key)) return refuse("No Indico el Periodo ", Ending::RefusedOnPeriod);
        if (!readPeriod(ctx_, key)) return refuse("Calendario No Ubicado ", Ending::RefusedOnPeriod);
    } catch (const db::Error& error) {
        // The ending that this gives is not used: an error in any of these checks, including the
        // reading of the calendar, ends as a refusal on the payroll.
        failed(error);
        return Ending::RefusedOnPayroll;
    }

    ctx_.glo.setPeriod(key);
    std::vector<Message> notices;
    // Empties the list as it shows it, so the second call shows only what was added after the
    // first.
    const auto tell = [&] {
        for (const Message& notice : std::exchange(notices, {})) ctx_.desktop.show(notice);
    };
    try {
        db::Transaction tx{ctx_.db};
        beforeGeneration(tx, key, notices);
        // Without a generation both halves share one transaction. With one, the first half is
        // committed on its own, so the period is already closed while the generation runs and no
        // transaction of this method stays open around it.
        if (!generationOn()) afterGeneration(tx, key, true, notices);
        tx.commit();
    } catch (const db::Error& error) {
        return failed(error);
    } catch (const Stop& stop) {
        return failed(stop);
    } catch (const Refusal& refusal) {
        // Notices gathered before the refusal are shown first, in the order in which they arose.
        tell();
        ctx_.desktop.show(refusal.message);
        return Ending::NotClosed;
    }
    tell();
    if (!generationOn()) return Ending::Closed;

    // The period is never left closed with its refresh undone, or if it is, the user is told.
    const auto undo = [&](const auto& failure) {
        // The period is opened before any message appears, so it does not stay closed while the
        // user reads. The original failure is told first, then a failure to reopen.
        const auto stillClosed = reopen(key);
        failed(failure);
        if (stillClosed) ctx_.desktop.stop(*stillClosed);
        return Ending::NotClosed;
    };
    // A generation that fails on its own is told like any other, and the period is opened again below.
    Response generated = Response::Cancelled;
    attempt(ctx_.desktop, [&] { generated = generate(key); });
    const bool completed = generated == Response::Completed;
    try {
        // Also needed after a cancelled generation, because afterGeneration is what opens the
        // period again.
        db::Transaction tx{ctx_.db};
        afterGeneration(tx, key, completed, notices);
        tx.commit();
    } catch (const db::Error& error) {
        return undo(error);
    } catch (const Stop& stop) {
        return undo(stop);
    }
    tell();
    // A cancelled generation ends as NotClosed even though this last transaction was saved.
    return completed ? Ending::Closed : Ending::NotClosed;
}

}  // namespace qarv::core
