/*
 * Turns calendar rows into hours and finds pay periods around a given point. Both hour functions
 * need the payroll type and the period, count days over the period's time dates and multiply by
 * hours per day; the rest are single queries, of which calendarDays also removes repeated dates.
 */
#include "core/calendar.h"

namespace qarv::core {
namespace {

constexpr const char* holiday = "IND_FEST = 'S'";
constexpr const char* dayOff = "IND_FEST IN ('S', 'D')";

double countDays(Context& ctx, const Cpr& cpr, const char* kind) {
    return static_cast<double>(
        db::Select<Dnt>{ctx.db}
            .where("CLASE = ? AND F_NOHABIL BETWEEN ? AND ?", cpr.clase_nom, cpr.fch_ini_tur, cpr.fch_fin_tur)
            .where(kind)
            .count());
}

}  // namespace

double calcHrsCpr(Context& ctx, const PeriodKey& period) {
    const auto tnm = db::fetch<Tnm>(ctx.db, period.tipo_nom);
    const auto cpr = fetchPeriod(ctx.db, period);
    if (!tnm || !cpr) return noSuchPeriod;

    const QString basic = db::fetch<Vsy>(ctx.db).value_or(Vsy{}).cpto_bas;
    const Text<4> mode = ctx.dvlq.varCptGen(basic, "HCP:TpHrsPrd");
    // Both end dates belong to the period, so the 1st to the 15th makes 15 days.
    const int days = cpr->fch_fin_tur - cpr->fch_ini_tur + 1;
    if (sameCode(mode, "T")) return days * tnm->hrs_dia;
    if (sameCode(mode, "I")) {
        const double stated = toNumber(ctx.dvlq.varCptGen(basic, "HCP:HrsPrd"));
        // A stated figure of zero or less falls back to the payroll type's hours.
        return days * (stated > 0 ? stated : tnm->hrs_dia);
    }
    // Any other mode leaves out holidays and other days off: 15 days with 2 off, at 8 hours, owe
    // 104 hours, where mode T gives 120.
    return (days - countDays(ctx, *cpr, dayOff)) * tnm->hrs_dia;
}

double calcHrsDnh(Context& ctx, const PeriodKey& period) {
    const auto tnm = db::fetch<Tnm>(ctx.db, period.tipo_nom);
    const auto cpr = fetchPeriod(ctx.db, period);
    return tnm && cpr ? countDays(ctx, *cpr, holiday) * tnm->hrs_dia : noSuchPeriod;
}

std::optional<Dnt> verFestivo(Context& ctx, const QString& calendarClass, Date date) {
    return db::Select<Dnt>{ctx.db}
        .where("F_NOHABIL = ? AND CLASE = ?", date, calendarClass)
        .where(dayOff)
        .first();
}

std::vector<Dnt> calendarDays(Context& ctx, const QString& calendarClass, DateRange range) {
    std::vector<Dnt> days;
    if (!range.from) return days;
    std::set<int32_t> seen;
    // Within a date the lowest CNSDNT comes first, and that is the row the set lets through. The
    // dates arrive latest first, hence the reversal at the end.
    db::Select<Dnt>{ctx.db}
        .where("CLASE = ? AND F_NOHABIL BETWEEN ? AND ?", calendarClass, Date::of(range.from.year(), 1, 1),
               range.to)
        .orderBy("F_NOHABIL DESC, CNSDNT")
        .each([&](const Dnt& dnt) {
            if (seen.insert(dnt.f_nohabil.number()).second) days.push_back(dnt);
        });
    std::ranges::reverse(days);
    return days;
}

std::optional<Cpr> srcCprAnterior(Context& ctx, Date date) {
    return db::Select<Cpr>{ctx.db}
        .where("F_INI < ? AND TIPO_NOM = ? AND CLASE_NOM = ?", date, ctx.glo.tipo_nom, ctx.glo.clase_nom)
        .where("ESTADO = '1' AND COALESCE(TIPOPERIODO, '') = ''")
        .orderBy("F_INI DESC, ANO DESC, MES DESC, PERIODO DESC")
        .first();
}

std::optional<Cpr> nextOpenPeriod(db::Connection& db, const PeriodKey& given) {
    const QString joined = "CPR.ANO " + db.dialect().concatenation() + " CPR.MES " +
                           db.dialect().concatenation() + " CPR.PERIODO";
    // The comparison is between joined texts, as in 2024032 after 2024031, so it follows time only
    // while month and period each keep a fixed width.
    return db::Select<Cpr>{db}
        .where("CPR.TIPO_NOM = ? AND CPR.CLASE_NOM = ?", given.tipo_nom, given.clase_nom)
        .where(db::Sql{joined + " > ?", given.ano + given.mes + given.periodo})
        .where("COALESCE(CPR.ESTADO_TUR, '') = ''")
        .orderBy("CPR.ANO, CPR.MES, CPR.PERIODO")
        .first();
}

}  // namespace qarv::core
