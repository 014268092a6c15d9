// The calculation and validation services that the rest of the suite calls.

#include "core/attendance.h"
#include "core/calendar.h"
#include "core/classification.h"
#include "core/errors.h"
#include "module/entry.h"

using namespace qarv;
using namespace qarv::module;

// Callers are compiled against this layout, so a change in its size would break them; it must fail
// here first.
static_assert(sizeof(qarv_period) == 56);

void O_VER_ERROR(const uint8_t* as_message) {
    // Only whether the pointer was passed counts; the byte it points to is not read.
    runService([&](Context& ctx) { core::oVerError(ctx, as_message != nullptr); });
}

double QARV_CALC_HRS_CPR(const char* type, const char* payroll_class, const char* year, const char* month,
                         const char* period) {
    // noSuchPeriod is also the result when the service fails, so QARV_STATUS is needed to tell a
    // failure from a period that does not exist.
    return runService(core::noSuchPeriod, [&](Context& ctx) {
        return core::calcHrsCpr(ctx, {type, payroll_class, year, month, period});
    });
}

double QARV_CALC_HRS_DNH(const char* type, const char* payroll_class, const char* year, const char* month,
                         const char* period) {
    return runService(core::noSuchPeriod, [&](Context& ctx) {
        return core::calcHrsDnh(ctx, {type, payroll_class, year, month, period});
    });
}

double QARV_CALC_HRS_PRG(const char* employee, int32_t from, const int32_t* to) {
    return runService(0.0, [&](Context& ctx) {
        // Without an end date the range is the single day from. A failure gives 0.0, the same as
        // no hours, and only the status tells them apart.
        return core::calcHrsPrg(ctx, text(employee), {Date{from}, Date{to ? *to : from}});
    });
}

uint8_t QARV_VER_FESTIVO(const char* calendar_class, int32_t date) {
    return runService(false, [&](Context& ctx) {
        const auto day = rewordingErrors(
            [&] { return core::verFestivo(ctx, text(calendar_class), Date{date}); }, core::tableErrorMessage);
        // The row found is left in the thread's Dnt record for QARV_GET. When there is none, the
        // record keeps its earlier contents, so the caller should look at the result first.
        if (day) threadRecord<Dnt>() = *day;
        return day.has_value();
    });
}

uint8_t QARV_CRUCE_PTUD(const char* employee, int32_t date, int32_t time, int32_t shift_record) {
    return runService(false, [&](Context& ctx) {
        return core::crucePtud(ctx, text(employee), {Date{date}, Time{time}}, shift_record);
    });
}

uint8_t QARV_VALIDAR_AUSENCIA(const char* employee, const char* kind, int32_t from, const char*,
                              const int32_t* to) {
    return runService(false, [&](Context& ctx) {
        // A missing end date is passed on as absent, not replaced by the first day as in
        // QARV_CALC_HRS_PRG. The unnamed parameter is not used.
        return core::validarAusencia(ctx, text(employee), text(kind), Date{from},
                                     to ? std::optional{Date{*to}} : std::nullopt);
    });
}

void QARV_SRCCPRANTERIOR(int32_t date, qarv_period* previous) {
    // A failure and the lack of an earlier period both give a blank Cpr, and so a structure with
    // empty texts.
    const Cpr cpr = runService(Cpr{}, [&](Context& ctx) {
        return rewordingErrors([&] { return core::srcCprAnterior(ctx, Date{date}); }, core::tableErrorMessage)
            .value_or(Cpr{});
    });
    // Tested only after the service has run, so the status is recorded even when the caller wants
    // no result.
    if (!previous) return;
    *previous = {.f_ini = cpr.f_ini.number(), .f_fin = cpr.f_fin.number()};
    // Each text is cut to its array and always terminated, so a long description may arrive
    // shortened.
    copyOut(cpr.tipo_nom, previous->tipo);
    copyOut(cpr.clase_nom, previous->clase);
    copyOut(cpr.ano, previous->ano);
    copyOut(cpr.mes, previous->mes);
    copyOut(cpr.periodo, previous->periodo);
    copyOut(cpr.descripcion, previous->descripcion);
}

void QARV_CHGNAME() {
    runService(core::chgName);
}

void QARV_DISRMPTO(const char* origin) {
    runService([&](Context& ctx) {
        // Any origin but NVN, a null one included, means Ptud. The builder works on the thread's
        // own record of that table, which the caller must have filled beforehand.
        const db::Table& table = sameCode(text(origin), "NVN") ? db::tableOf<Nvn>() : db::tableOf<Ptud>();
        core::BreakBuilder{ctx}.disRmpto(table, threadRecord(table));
    });
}
