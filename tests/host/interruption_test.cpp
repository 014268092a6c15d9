// Runs of the host program that are killed, or that meet another run or a reader, on a company large
// enough for the run to be caught in the middle.

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "support/world.h"

namespace qarv::test {
namespace {

constexpr int employees = 120;
constexpr int workedDays = 15;
const QString waitingText = "Otro usuario está escribiendo en la base de datos";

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

class Interruption : public OnEachEngine {
public:
    Interruption() {
        fillSample(employees);
        work(ctx, 9);
    }

    void worked(int hours) { work(ctx, hours); }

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

    // Runs once alone, then twice together while the test holds the turn to write with `table` emptied.
    void expectOneResultFromTwo(const QStringList& arguments, const QString& table,
                                const std::function<Lines()>& result) {
        const Finished alone = runQarv(arguments);
        ASSERT_EQ(alone.status, 0) << alone.err.toStdString();
        const Lines once = result();
        ASSERT_FALSE(once.isEmpty());
        const auto count = [&](db::Connection& db) {
            return db.number(db::Sql{"SELECT COUNT(*) FROM " + table});
        };

        QProcess runs[2];
        {
            db::Transaction other{ctx.db};
            sql(db::Sql{"DELETE FROM " + table});
            for (QProcess& run : runs) start(run, arguments);
            for (QProcess& run : runs) {
                QByteArray heard;
                EXPECT_TRUE(says(run, waitingText, heard)) << heard.toStdString();
            }
            db::Connection reader{database.location()};
            EXPECT_EQ(count(reader), once.size());
            const Finished service =
                runQarv({"call", "VER_FESTIVO", "A", "2026-03-15", "--db", database.location()});
            EXPECT_EQ(service.status, 0) << service.err.toStdString();
        }
        for (QProcess& run : runs) {
            const Finished done = ended(run);
            EXPECT_EQ(done.status, 0) << done.err.toStdString();
        }
        EXPECT_EQ(result(), once);
    }

    Lines liquidated() {
        return rows<Ptlq>("EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS", "EMPLEADO, F_NOVEDAD, CONCEPTO, HORAS");
    }
};
QARV_ON_EACH_ENGINE(Interruption);

// The trace log grows as the run goes, so half the log of a whole run marks the middle of the next one.
TEST_P(Interruption, AKilledLiquidationLeavesTheOldHoursAndTheNextRunWorks) {
    const Finished first = runQarv(liquidation(path("entera.txt")));
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const qint64 whole = QFileInfo{path("entera.txt")}.size();
    ASSERT_GT(whole, 0);
    const Lines old = snapshot();
    worked(10);
    const Lines changed = snapshot();

    QProcess run;
    start(run, liquidation(path("cortada.txt")));
    while (run.state() != QProcess::NotRunning && QFileInfo{path("cortada.txt")}.size() < whole / 2)
        run.waitForFinished(10);
    ASSERT_EQ(run.state(), QProcess::Running) << "the run ended before it could be killed";
    run.kill();
    ASSERT_TRUE(run.waitForFinished());
    const Lines afterKill = snapshot();

    const Finished next = runQarv(liquidation(path("siguiente.txt")));
    ASSERT_EQ(next.status, 0) << next.err.toStdString();
    const Lines renewed = snapshot();
    EXPECT_NE(renewed, changed);
    // The old hours, or, had the kill come after the commit, the new ones; never some of each.
    EXPECT_TRUE(afterKill == changed || afterKill == renewed);
    EXPECT_EQ(afterKill, changed) << "the kill came too late to show anything";
    EXPECT_NE(old, renewed);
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
    expectOneResultFromTwo(liquidation(path("traza.txt")), "PTLQ", [&] { return liquidated(); });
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
