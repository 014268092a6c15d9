// The main road on one sample company: the clock's marks of the second half of March are imported, another
// module of the suite approves them, the fortnight is liquidated, its novelties are generated and the period
// is closed, refreshing the employees. Each step counts the statements that it sends, which must grow with
// blocks of rows, not with rows.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "core/liquidation.h"
#include "core/period_close.h"
#include "job.h"
#include "novelties/generation.h"

namespace qarv::bench {
namespace {

const PeriodKey secondHalf{"01", "PL", "2026", "03", "02"};

const Job& jobNamed(const QString& name) {
    const auto job = std::ranges::find(jobs(), name, &Job::name);
    if (job == jobs().end()) throw std::runtime_error{"no job " + name.toStdString()};
    return *job;
}

struct Step {
    const char* name;
    std::function<Outcome(Scene&)> run;
};

const Job& marksImport() {
    return jobNamed("import: V, codes as they come");
}

const std::vector<Step> road{
    {"import the marks", [](Scene& scene) { return marksImport().run(scene); }},
    {"approve the shift records",
     [](Scene& scene) {
         scene.ctx.db.execute(
             db::Sql{"UPDATE PTUD SET TIPO_PGR = 1, MANUAL = '3' WHERE ESTADO = 1 AND FCH_PRG >= ?",
                     startOf(Date::of(2026, 3, 16))});
         return Outcome::Done;
     }},
    {"liquidate the fortnight",
     [](Scene& scene) {
         scene.ctx.glo.setPeriod(secondHalf);
         scene.ctx.glo.f_inicial = Date::of(2026, 3, 16);
         scene.ctx.glo.f_final = Date::of(2026, 3, 31);
         return core::srcPtlqAlone(scene.ctx, "A", "");
     }},
    {"generate its novelties",
     [](Scene& scene) {
         scene.ctx.glo.setPeriod(secondHalf);
         scene.ctx.glo.envio = "TC";
         return novelties::generaNovedades(scene.ctx, novelties::Mode::Direct);
     }},
    {"close the period",
     [](Scene& scene) {
         core::TiemposClose close{scene.ctx, {}};
         return close.run(secondHalf) == core::TiemposClose::Ending::Closed ? Outcome::Done : Outcome::Failed;
     }},
};

int64_t rowsOf(db::Connection& db, const char* table) {
    return static_cast<int64_t>(db.number(db::Sql{QString{"SELECT COUNT(*) FROM "} + table}));
}

// The statements that a PostgreSQL server has run, where it counts them (scripts/bench starts it so);
// -1 elsewhere. Whatever a driver sends of its own counts too.
int64_t serverStatements(db::Connection& db) {
    if (db.dialect().engine() != db::Engine::PostgreSQL) return -1;
    try {
        return static_cast<int64_t>(db.number("SELECT SUM(calls) FROM pg_stat_statements"));
    } catch (const db::Error&) {
        return -1;
    }
}

// What one reading of that count adds to it.
int64_t countingCost(db::Connection& db) {
    if (db.dialect().engine() != db::Engine::PostgreSQL) return 0;
    try {
        db.execute("CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    } catch (const db::Error&) {
        return 0;
    }
    const int64_t first = serverStatements(db);
    return serverStatements(db) - first;
}

}  // namespace

int runRoad(const QString& database, int employees) {
    const QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    createSample(database, employees);
    std::printf("The sample company of %d employees took %.1f s.\n\n", employees,
                static_cast<double>(timer.nsecsElapsed()) / 1e9);
    std::printf(
        "| step | seconds | statements | on the server | shift records | liquidation lines | novelties | peak MB "
        "| SQLite's MB |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    const Outcome outcome = inScene(
        database, employees,
        [&](Scene& scene) {
            marksImport().prepare(scene);
            // The close also refreshes each employee from its last liquidation line.
            scene.ctx.dvlq.leerVsv(core::chgEstructura);
            scene.ctx.db.execute("UPDATE VSV SET VALOR = 'CCOSTO' WHERE IDVARIABLE = 'Qarv:CHGEstructura'");
            const int64_t cost = countingCost(scene.ctx.db);
            for (const Step& step : road) {
                int64_t statements = 0;
                const int64_t counted = serverStatements(scene.ctx.db);
                scene.ctx.db.onStatement = [&](const QString&) { ++statements; };
                restartPeaks();
                timer.start();
                const Outcome done = step.run(scene);
                const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
                scene.ctx.db.onStatement = {};
                if (done != Outcome::Done) throw std::runtime_error{std::string{step.name} + " failed"};
                const int megabytes = peakMegabytes(), sqlite = sqliteMegabytes();
                const int64_t onServer = counted < 0 ? -1 : serverStatements(scene.ctx.db) - counted - cost;
                std::printf("| %s | %.2f | %lld | %s | %lld | %lld | %lld | %d | %d |\n", step.name, seconds,
                            static_cast<long long>(statements),
                            onServer < 0 ? "" : std::to_string(onServer).c_str(),
                            static_cast<long long>(rowsOf(scene.ctx.db, "PTUD")),
                            static_cast<long long>(rowsOf(scene.ctx.db, "PTLQ")),
                            static_cast<long long>(rowsOf(scene.ctx.db, "NVN")), megabytes, sqlite);
                std::fflush(stdout);
            }
            return Outcome::Done;
        },
        folder.path());
    return outcome == Outcome::Done ? 0 : 1;
}

}  // namespace qarv::bench
