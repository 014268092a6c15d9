// Runs of the host program that are killed, or that meet another run or a reader, on a company large
// enough for the run to be caught in the middle.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include "support/world.h"

namespace qarv::test {
namespace {

constexpr int employees = 120;
constexpr int workedDays = 15;
const QString waitingText = "Otro usuario está escribiendo en la base de datos";
// The sample's first fortnight of March, which the imports name.
const QStringList samplePeriod{"--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL",
                               "--set", "GLO:ANO=2026",    "--set", "GLO:MES=03",
                               "--set", "GLO:PRD=01"};

// Everybody in one payroll, worked the first days of March for so many hours a day.
void work(Context& ctx, int hours) {
    db::Transaction tx{ctx.db};
    ctx.db.execute(db::Sql{"DELETE FROM PTUD"});
    ctx.db.execute(db::Sql{"UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = 'PL'"});
    for (const Emp& emp : db::Select<Emp>{ctx.db}.all())
        for (Date date = day("2026-03-01"); date.day() <= workedDays; ++date) {
            Ptud ptud{emp.org()};
            ptud.empleado = emp.empleado;
            ptud.fch_prg = startOf(date);
            ptud.tipo_pgr = ptud.estado = 1;
            ptud.hora_entrada = {date, at("07:00")};
            ptud.hora_salida = ptud.hora_entrada + int64_t{hours} * ticksPerHour;
            tx.add(ptud);
        }
    tx.commit();
}

QStringList liquidation(const QString& database, const QString& log, const QString& report) {
    QStringList arguments{"call", "SRCPTLQ", "A", "", "--yes", "--log", log, "--db", database};
    for (const char* setting : {"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03",
                                "GLO:PRD=01", "GLO:F_INICIAL=2026-03-01", "GLO:F_FINAL=2026-03-15"})
        arguments += {"--set", setting};
    return arguments + QStringList{"--set", "VRT:TMPFILE=" + report};
}

// What the second of two runs of one job does once it has its turn.
enum class Second { Replaces, Refused };

struct Turns {
    QStringList arguments;
    // The table whose rows the job writes, and what it holds.
    QString table;
    std::function<Lines()> result;
    Second second = Second::Replaces;
    // Brings back the rows that the first run found, and what a refused run says.
    std::function<void()> reset = {};
    QString refusal = {};
};

class Interruption : public OnEachEngine {
public:
    // Without `worked`, the sample company keeps its own shift records.
    explicit Interruption(bool worked = true) {
        fillSample(employees);
        if (worked) work(ctx, 9);
    }

    void worked(int hours) { work(ctx, hours); }

    void expectKilledRunToLeaveTheOldRows(const std::function<QStringList(const QString&)>& run,
                                          const std::function<void()>& change, const QString& writing = {});

    QStringList liquidation(const QString& log) const {
        return test::liquidation(database.location(), log, path("informe"));
    }

    static void start(QProcess& process, const QStringList& arguments) {
        process.start(QARV_BUILD_DIR "/bin/qarv", arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits for the process to end, and tells how.
    static Finished ended(QProcess& process) {
        const bool done = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
        return {done ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Waits until the process has said `text` on its standard error, and answers whether it did.
    static bool says(QProcess& process, const QString& text, QByteArray& heard) {
        while (!QString::fromUtf8(heard).contains(text)) {
            if (process.state() == QProcess::NotRunning) return false;
            process.waitForReadyRead(50);
            heard += process.readAllStandardError();
        }
        return true;
    }

    // Runs once alone, from what `reset` leaves, then twice together while the test holds the turn to write
    // with `table` emptied; a reader and a service meanwhile see the rows as they were.
    void expectTurns(const Turns& job) {
        const auto& result = job.result;
        const auto count = [&](db::Connection& db) {
            return db.number(db::Sql{"SELECT COUNT(*) FROM " + job.table});
        };
        if (job.reset) job.reset();
        const Finished alone = runQarv(job.arguments);
        ASSERT_EQ(alone.status, 0) << alone.err.toStdString();
        const Lines once = result();
        ASSERT_FALSE(once.isEmpty());
        const Lines expected = once;
        if (job.reset) job.reset();
        const qsizetype before = result().size();

        QProcess runs[2];
        {
            db::Transaction other{ctx.db};
            sql(db::Sql{"DELETE FROM " + job.table});
            for (QProcess& run : runs) start(run, job.arguments);
            for (QProcess& run : runs) {
                QByteArray heard;
                EXPECT_TRUE(says(run, waitingText, heard)) << heard.toStdString();
            }
            db::Connection reader{database.location()};
            EXPECT_EQ(count(reader), before);
            const Finished service =
                runQarv({"call", "VER_FESTIVO", "A", "2026-03-15", "--db", database.location()});
            EXPECT_EQ(service.status, 0) << service.err.toStdString();
        }
        std::vector<int> statuses;
        for (QProcess& run : runs) {
            const Finished done = ended(run);
            statuses.push_back(done.status);
            if (done.status != 0) {
                EXPECT_THAT(done.err, Has(job.refusal));
            }
        }
        std::ranges::sort(statuses);
        const std::vector<int> expectedStatuses{0, job.second == Second::Refused ? 1 : 0};
        EXPECT_EQ(statuses, expectedStatuses);
        EXPECT_EQ(result(), expected);
    }

    // The sample's clock marks of the first half of March, with a trace that grows as the run goes.
    QStringList import(const QString& log) const {
        return QStringList{"call",
                           "SRCIMPPTUD",
                           "2026-03-01",
                           "2026-03-15",
                           "1",
                           "",
                           "0",
                           "--log",
                           log,
                           "--set",
                           "PLT:POLITICA=RELOJ",
                           "--set",
                           "VRT:DESTINO=Archivo",
                           "--set",
                           "VRT:TMPFILE=" + path("inconsistencias"),
                           "--db",
                           database.location()} +
               samplePeriod;
    }

    Lines imported() {
        return rows<Ptud>("EMPLEADO, HORA_ENTRADA, HORA_SALIDA, HORARIO",
                          "EMPLEADO, HORA_ENTRADA, HORA_SALIDA");
    }

    void unimport() {
        sql("DELETE FROM PTUD");
        sql("DELETE FROM PTUR");
    }

    Lines generated() {
        return rows<Nvn>("ENVIO, EMPLEADO, CONCEPTO, HORAS", "ENVIO, EMPLEADO, CONCEPTO, HORAS");
    }

    Lines liquidated() {
        return rows<Ptlq>("EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS", "EMPLEADO, F_NOVEDAD, CONCEPTO, HORAS");
    }
};
QARV_ON_EACH_ENGINE(Interruption);

// The trace log grows as the run goes, so the log of a whole run marks the middle of the next one: halfway
// from the line that `writing` begins, which the run traces once it has its transaction, to the end. A run
// is given the trace log that it writes; `change` gives the next one something new to write.
void Interruption::expectKilledRunToLeaveTheOldRows(const std::function<QStringList(const QString&)>& run,
                                                    const std::function<void()>& change,
                                                    const QString& writing) {
    const Finished first = runQarv(run(path("entera.txt")));
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    QFile log{path("entera.txt")};
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray traced = log.readAll();
    const qsizetype from = traced.indexOf(writing.toUtf8());
    ASSERT_GE(from, 0) << writing.toStdString();
    const qint64 middle = from + (traced.size() - from) / 2;
    if (change) change();
    const Lines changed = snapshot();

    QProcess killed;
    start(killed, run(path("cortada.txt")));
    while (killed.state() != QProcess::NotRunning && QFileInfo{path("cortada.txt")}.size() < middle)
        killed.waitForFinished(10);
    ASSERT_EQ(killed.state(), QProcess::Running) << "the run ended before it could be killed";
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished());
    const Lines afterKill = snapshot();

    const Finished next = runQarv(run(path("siguiente.txt")));
    ASSERT_EQ(next.status, 0) << next.err.toStdString();
    const Lines renewed = snapshot();
    EXPECT_NE(renewed, changed);
    // The old rows, or, had the kill come after the commit, the new ones; never some of each.
    EXPECT_TRUE(afterKill == changed || afterKill == renewed);
    EXPECT_EQ(afterKill, changed) << "the kill came too late to show anything";
}

TEST_P(Interruption, AKilledLiquidationLeavesTheOldHoursAndTheNextRunWorks) {
    expectKilledRunToLeaveTheOldRows([&](const QString& log) { return liquidation(log); },
                                     [&] { worked(10); });
}

// A process refuses a file that the range already holds, so the rows of the first run are taken away before
// the file is imported again.
TEST_P(Interruption, AKilledImportLeavesTheOldShiftRecordsAndTheNextRunWorks) {
    unimport();
    expectKilledRunToLeaveTheOldRows([&](const QString& log) { return import(log); }, [&] { unimport(); },
                                     "Incio de verificacion de Registros Grabados");
}

// The unattended close is killed after the refresh and the next period's shift records were written, while it
// waits to close the time calendar, whose row the test holds without taking the turn to write: nothing it did
// is kept, and the next run does the whole close.
TEST_P(Interruption, AKilledUnattendedCloseKeepsNothingAndTheNextRunClosesTheCalendar) {
    if (GetParam() != db::Engine::PostgreSQL) GTEST_SKIP() << "only a server lets a run wait for one row";
    const QStringList close{"call", "CIERRETIEMPOS",
                            QString{"01  PL  20260202"} + QString{"NORTE"}.leftJustified(41), "--db",
                            database.location()};
    const auto calendar = [&] {
        return rows<Cprt>("ANO, MES, PERIODO, CODIGO, ESTADO_TUR").filter("2026, 02, 02, NORTE");
    };
    ASSERT_EQ(calendar(), Lines{"2026, 02, 02, NORTE, "});
    // The rotation then has every day of the next period to write.
    sql("DELETE FROM PTUD");
    const Lines before = snapshot();
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QODBC", "holder");
        holder.setDatabaseName(database.location().mid(QString{"odbc:"}.size()));
        ASSERT_TRUE(holder.open()) << holder.lastError().text().toStdString();
        ASSERT_TRUE(holder.transaction());
        QSqlQuery held{holder};
        ASSERT_TRUE(held.exec("SELECT CNSCPRT FROM CPRT FOR UPDATE"))
            << held.lastError().text().toStdString();

        QProcess killed;
        start(killed, close);
        const auto waiting = [&] {
            return ctx.db.number(
                db::Sql{"SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                        "AND query LIKE 'UPDATE CPRT%'"});
        };
        while (killed.state() == QProcess::Running && waiting() == 0) killed.waitForFinished(20);
        ASSERT_EQ(killed.state(), QProcess::Running) << ended(killed).err.toStdString();
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished());
        holder.rollback();
        held = QSqlQuery{};
        holder.close();
    }
    QSqlDatabase::removeDatabase("holder");
    // The server ends the killed run's session once it finds its client gone.
    for (int tries = 0; tries < 500 && ctx.db.number(db::Sql{"SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                                             "query LIKE 'UPDATE CPRT%'"}) > 0;
         ++tries)
        QThread::msleep(10);
    EXPECT_EQ(snapshot(), before);

    const Finished next = runQarv(close);
    ASSERT_EQ(next.status, 0) << next.err.toStdString();
    EXPECT_EQ(calendar(), Lines{"2026, 02, 02, NORTE, 1"});
    EXPECT_GT(db::Select<Ptud>{ctx.db}.where("ORIGEN = ?", "DVTSI").count(), 0);
}

// The server ends the run's session, as it would when it stops, while the run is half done.
TEST_P(Interruption, ALiquidationWhoseServerGoesAwayFailsAndLeavesTheOldHours) {
    if (GetParam() != db::Engine::PostgreSQL) GTEST_SKIP() << "only a server can go away";
    const Finished first = runQarv(liquidation(path("entera.txt")));
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const qint64 whole = QFileInfo{path("entera.txt")}.size();
    worked(10);
    const Lines changed = snapshot();

    QProcess run;
    start(run, liquidation(path("cortada.txt")));
    while (run.state() != QProcess::NotRunning && QFileInfo{path("cortada.txt")}.size() < whole / 2)
        run.waitForFinished(10);
    ASSERT_EQ(run.state(), QProcess::Running) << "the run ended before its server could go";
    // The run holds the turn to write of this schema, which names its session.
    EXPECT_EQ(ctx.db.number(db::Sql{"SELECT SUM(CASE WHEN pg_terminate_backend(pid) THEN 1 ELSE 0 END) "
                                    "FROM pg_locks WHERE locktype = 'advisory' AND objid::bigint = "
                                    "(hashtext('qarv ' || current_schema())::bigint & 4294967295)"}),
              1);
    const Finished cut = ended(run);
    EXPECT_EQ(cut.status, 1) << cut.err.toStdString();
    EXPECT_FALSE(cut.err.isEmpty());
    EXPECT_EQ(snapshot(), changed);

    const Finished next = runQarv(liquidation(path("siguiente.txt")));
    ASSERT_EQ(next.status, 0) << next.err.toStdString();
    EXPECT_NE(snapshot(), changed);
}

// The test holds the turn to write, as another user's run would, while both runs start; then the first
// writes its result and the second replaces it with the same.
TEST_P(Interruption, TwoLiquidationsStartedTogetherLeaveOneResultTellTheWaitingAndBlockNoReader) {
    expectTurns({liquidation(path("traza.txt")), "PTLQ", [&] { return liquidated(); }});
}

// Without --yes a process deletes nothing, so the second import finds the rows that the first one wrote, and
// is refused: of a mark file, of the captured marks, and of a mark file loaded into the captured marks.
TEST_P(Interruption, TwoImportsStartedTogetherTakeTurnsTellTheWaitingAndBlockNoReader) {
    expectTurns({import(path("traza.txt")), "PTUD", [&] { return imported(); }, Second::Refused,
                 [&] { unimport(); }, "ya fue importado"});
    expectTurns({QStringList{"call", "SRCIMPPTUD_PTUX", "2026-03-01", "2026-03-15", "0", "", "Todas", "--set",
                             "VRT:DESTINO=Archivo", "--set", "VRT:TMPFILE=" + path("inconsistencias"), "--db",
                             database.location()} +
                     samplePeriod,
                 "PTUD", [&] { return imported(); }, Second::Refused, [&] { unimport(); },
                 "ya fueron generados"});
    // A period of its own, so that no load of the sample's periods stands in the way.
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                {"01, PL, 2026, 03, 09, 2026-03-01, 2026-03-15"});
    QByteArray file;
    for (const Emp& emp : db::Select<Emp>{ctx.db}.all())
        file += "XXX20260302080001T1" + clip(emp.empleado).leftJustified(10).toUtf8() + "YYYY\r\n";
    QStringList load{"call",       "SRCIMPPTUX_PLANO",
                     "2026-03-01", "2026-03-15",
                     "0",          "",
                     "--set",      "GLO:INPUT=" + writeText("marcas.txt", file),
                     "--set",      "VRT:DESTINO=Archivo",
                     "--set",      "VRT:TMPFILE=" + path("inconsistencias"),
                     "--db",       database.location()};
    for (const char* setting :
         {"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03", "GLO:PRD=09"})
        load += {"--set", setting};
    expectTurns({load, "PTUX", [&] { return rows<Ptux>("EMPLEADO, FCH_PRG", "EMPLEADO, FCH_PRG, CNSPTUX"); },
                 Second::Refused, [&] { sql("DELETE FROM PTUX WHERE TIPO_REG = '01PL20260309'"); },
                 "ya fueron cargadas"});
}

// The sample's first half of February has liquidated hours, and corrected shift records of closed periods.
class Generations : public Interruption {
public:
    Generations() : Interruption(false) {
        configure("Qarv:EnvioDirecto", "TD");
        add(Env{"TD", "Novedades directas"});
    }

    QStringList generation(const QString& name) const {
        QStringList arguments{"call", name, "--db", database.location()};
        for (const char* setting :
             {"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=02", "GLO:PRD=01"})
            arguments += {"--set", setting};
        return arguments + QStringList{"--set", name == "OGEN_NVND" ? "GLO:ENVIO=TD" : "GLO:ENVIO=TC"};
    }
};
QARV_ON_EACH_ENGINE(Generations);

// The second generator finds the batch that the first one wrote, and is refused.
TEST_P(Generations, TwoGenerationsOfABatchStartedTogetherLeaveOneBatch) {
    for (const char* name : {"OGEN_NVND", "OGEN_PTLQCORREC"}) {
        SCOPED_TRACE(name);
        expectTurns({generation(name), "NVN", [&] { return generated(); }, Second::Refused,
                     [&] { sql("DELETE FROM NVN"), sql("DELETE FROM TEV"); }, "ya generado"});
    }
}

// A full disk is a small filesystem of its own, which only root can mount; the shell script mounts it
// in a mount namespace of its own, so nothing outlives the test.
class FullDisk : public World {};

TEST_F(FullDisk, ALiquidationThatFindsNoRoomFailsLeavesTheRowsAndWorksOnceThereIsRoom) {
    fillSample(employees);
    work(ctx, 9);
    const QString disk = path("disco");
    ASSERT_TRUE(QDir{}.mkpath(disk));
    if (geteuid() != 0 ||
        runProgram("unshare", {"--mount", "mount", "-t", "tmpfs", "-o", "size=1m", "none", disk}).status != 0)
        GTEST_SKIP() << "mounting a small filesystem needs root";

    const QString copy = path("copia.db");
    ASSERT_EQ(runProgram("sqlite3", {database.location(), ".backup " + copy}).status, 0);
    const qint64 room = QFileInfo{copy}.size() + 128 * 1024;
    QStringList arguments = liquidation(disk + "/qarv.db", path("traza.txt"), path("informe"));
    for (QString& argument : arguments) argument = "'" + argument + "'";
    const QString call = QARV_BUILD_DIR "/bin/qarv " + arguments.join(u' ');
    const QString script = QString{R"(
        mount -t tmpfs -o size=%1 none '%2' || exit 1
        sqlite3 '%3' ".backup '%2/qarv.db'" || exit 1
        %4 2>'%5/lleno.txt'; echo $? >'%5/lleno.status'
        sqlite3 '%2/qarv.db' ".backup '%5/lleno.db'"
        mount -o remount,size=256m '%2'
        %4 2>'%5/libre.txt'; echo $? >'%5/libre.status'
        sqlite3 '%2/qarv.db' ".backup '%5/libre.db'"
    )"}
                               .arg(room)
                               .arg(disk, copy, call, path(""));
    const Finished shell = runProgram("unshare", {"--mount", "sh", "-c", script});
    ASSERT_EQ(shell.status, 0) << shell.err.toStdString();

    const auto dump = [&](const QString& file) {
        return runProgram("sqlite3", {file, ".dump PTLQ"}).out +
               runProgram("sqlite3", {file, ".dump PTUD"}).out;
    };
    EXPECT_EQ(readLines(path("lleno.status")), Lines{"1"});
    EXPECT_THAT(readLines(path("lleno.txt")), testing::Contains(Has("full")));
    EXPECT_EQ(dump(path("lleno.db")), dump(copy));

    EXPECT_EQ(readLines(path("libre.status")), Lines{"0"})
        << readLines(path("libre.txt")).join(u'\n').toStdString();
    ASSERT_EQ(runQarv(liquidation(database.location(), path("traza.txt"), path("informe"))).status, 0);
    db::Connection freed{path("libre.db")};
    EXPECT_EQ(db::Select<Ptlq>{freed}.count(), db::Select<Ptlq>{ctx.db}.count());
    EXPECT_GT(db::Select<Ptlq>{freed}.count(), 0);
}

}  // namespace
}  // namespace qarv::test
