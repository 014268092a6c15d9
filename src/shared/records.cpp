/*
 * Keeps one list of tables, from which both lookup by name and schema creation work, and adds two
 * helpers for pay periods: reading one by its key and checking that a run's days fit it. A record
 * left out of the list is neither found nor has its table created.
 */
#include "shared/records.h"

#include "platform/values/picture.h"

namespace qarv {
namespace {

template <class... Records>
std::vector<const db::Table*> tablesOf() {
    return {&db::tableOf<Records>()...};
}

}  // namespace

const std::vector<const db::Table*>& dictionary() {
    static const auto tables = tablesOf<Vsy, Tnm, Cnm, Nom, Cpr, Cprt, Cld, Dnt, Cpt, Agc, Cad, Mlq,  //
                                        Emp, Hsl, Empm, Ase, Vac, Ine, Ape,                           //
                                        Hor, Hcp, Agh, Tur, Phor, Phcp, Pth, Pthf, Ptu,               //
                                        Ptux, Ptrl, Ptur, Ptud, Ptlq, Env, Tev, Nvn,                  //
                                        Plt, Plx, Wad, Tge,                                           //
                                        Cia, Are, Dpt, Cco, Ofi, Dtr, Dts, Dtx, Dtup,                 //
                                        Vsv, Cvr, Seg, Spr, Scc, Fsv, Sfl, Slg>();
    return tables;
}

const db::Table* findTable(const QString& name) {
    for (const db::Table* table : dictionary())
        if (sameCode(table->name(), name)) return table;
    return nullptr;
}

void createTables(db::Transaction& tx) {
    const db::Dialect dialect = tx.db().dialect();
    // The dialect's own preparation goes ahead of the tables, which follow in the dictionary's
    // order.
    QStringList statements = dialect.prepareSchema();
    for (const db::Table* table : dictionary()) statements += dialect.createTable(*table);
    for (const QString& statement : statements) tx.db().execute(db::Sql{statement});
}

std::optional<Cpr> fetchPeriod(db::Connection& db, const PeriodKey& period) {
    // The condition covers the whole primary key of CPR, so at most one row matches.
    return db::Select<Cpr>{db}.where(period.condition()).first();
}

QString unsoundDays(DateRange period, DateRange asked, const QString& what) {
    const QString days = "del " + dotted(asked.from) + " al " + dotted(asked.to);
    // Reversed days must be caught first: the test below looks at the two ends alone, and in a
    // period from the 1st to the 15th, days from the 12th to the 5th would pass it.
    if (asked.to < asked.from) return what + " están invertidas: " + days + ".";
    if (period.contains(asked.from) && period.contains(asked.to)) return {};
    return what + ", " + days + ", no están dentro de las fechas de tiempos del periodo, del " +
           dotted(period.from) + " al " + dotted(period.to) + ".";
}

}  // namespace qarv
