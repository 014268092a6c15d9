// The two period closes. CIERRETIEMPOS moves the shift records on, refreshes the employees and closes the
// period's time, or, with shift generation on, has the next rotation generated and closes the location's
// time calendar; it also runs without a user. CIERRETIEMPTUD closes the period first, has the next period
// generated, opens it again when that was not done, and refreshes the employees last.
//
// A nested generation window never waits while a transaction is open: what comes before it and what comes
// after it are each one transaction, and a failure on either side leaves the period open. Without a user
// nothing waits, so the unattended close is one transaction, the rotation's shift records included.
#pragma once

#include "shared/context.h"

namespace qarv::core {

inline constexpr auto cierreTiemposTag = "Qarv:CierreTiempos";
inline constexpr auto cierreTiempTudTag = "Qarv:CierreTiemPTUD";

inline const Setting wingenPtud{"Dvtsi:WingenPTUD", "Generacion de Turnos a Tiempos", "N"};
inline const Setting chgEstructura{"Qarv:CHGEstructura", "Cambiar Estructura en cierre de Tiempos"};
inline const Setting genPtudDebug{
    "Dvtsi:GenPtudDebug", "Visualizar generacion de Turnos a Tiempos", {}, "Numerica"};
inline const Setting genPtudDebugE{"Dvtsi:GenPtudDebugE",
                                   "Visualizar generacion de Turnos a Tiempos por empleado"};
inline const Setting debugCierreTud{"Qarv:DebugCierre", "Visualizar Cierre de Tiempos", "0", "Numerica"};

// Whether the module runs under the process host, without a user.
bool unattendedHost(const Context& ctx);

// A window of the module that a close opens: the generation from shift programmes.
using GenerationWindow = std::function<Response(Context&, const QString& parameter)>;

// What the close window shows and the run works on.
struct CloseInput {
    // As received, cut or padded to the close's width.
    QString parameter;
    PeriodKey key;
    Text<20> ubicacion;
};

struct CloseConfiguration {
    QString wingenPtud;
    QString chgEstructura;
    uint8_t debug = 0;

    bool refreshes() const;
};

// CIERRETIEMPOS. `mode` is 2 when a parameter names the payroll, plus 1 when shift generation is on.
class TiemposClose {
public:
    TiemposClose(Context& ctx, const QString& parameter);

    const CloseInput& input() const { return input_; }
    const CloseConfiguration& configuration() const { return configuration_; }
    int mode() const { return mode_; }
    bool onTimeCalendar() const { return mode_ % 2 == 1; }

    // The field that a refusal puts the focus on; empty when the run reached the close.
    enum class Ending { Closed, NotClosed, RefusedOnPayroll, RefusedOnPeriod };
    // Runs with the payroll and period given, which a user may have changed.
    Ending run(const PeriodKey& key);

private:
    Ending refuse(const QString& message, const QString& unattendedLine, Ending ending);
    Ending iniciaProceso(const PeriodKey& key);
    std::optional<Cprt> timeCalendar(const PeriodKey& key, int& state);
    Ending close(const PeriodKey& key, std::optional<Cpr> cpr, std::optional<Cprt> cprt);
    using Refresh = std::function<void(db::Transaction&, DateRange)>;
    Ending closeUnattended(const Cprt& cprt, const Refresh& refresh);
    Ending closeAroundRotation(const Cprt& cprt, const Refresh& refresh);
    // Runs the steps and then closes the time calendar, in one transaction; a step may end the close short.
    using Steps = std::function<std::optional<Ending>(db::Transaction&)>;
    Ending closingCalendar(const Cprt& cprt, const Steps& steps);
    void closeTimeCalendar(const Cprt& cprt);
    void notRotated();
    bool cierraPtlq(db::Transaction& tx);
    void actulizEstruc(db::Connection& db, DateRange range);
    // Reports a failed statement in the log without a user, and as a stop with one.
    void failed(const db::Error& error);
    void trace(const QString& line);
    void debugTrace(const QString& line);

    Context& ctx_;
    CloseInput input_;
    CloseConfiguration configuration_;
    bool unattended_;
    int mode_ = 0;
};

// CIERRETIEMPTUD: refused runs answer false and leave the window open.
class TiempTudClose {
public:
    TiempTudClose(Context& ctx, const QString& parameter, GenerationWindow winGenPtuf);

    const CloseInput& input() const { return input_; }
    const CloseConfiguration& configuration() const { return configuration_; }

    enum class Ending { Closed, NotClosed, RefusedOnPayroll, RefusedOnPeriod };
    Ending run(const PeriodKey& key);

private:
    Ending refuse(const QString& message, Ending ending);
    bool generationOn() const;
    void beforeGeneration(db::Transaction& tx, const PeriodKey& key, std::vector<Message>& notices);
    Response generate(const PeriodKey& key);
    void afterGeneration(db::Transaction& tx, const PeriodKey& key, bool completed,
                         std::vector<Message>& notices);
    int64_t setTimeState(db::Transaction& tx, const PeriodKey& key, const QString& state);
    // Opens the period's time again; what went wrong when it could not.
    std::optional<QString> reopen(const PeriodKey& key);

    Context& ctx_;
    CloseInput input_;
    CloseConfiguration configuration_;
    GenerationWindow winGenPtuf_;
};

}  // namespace qarv::core
