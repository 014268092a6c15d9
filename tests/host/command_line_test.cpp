/*
 * Runs the built program as a child process and judges it by its exit status, its two output
 * streams and the database it leaves behind. Within a test the runs share the fixture's database,
 * so a later command meets the rows that an earlier one wrote; the init test takes a new database
 * for each size instead.
 */
#include "suite/vrt55/users.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using CommandLine = World;

TEST_F(CommandLine, BadInputGetsOneLineAndItsStatusAndCreatesNoFile) {
    const QString ours = database.location();
    const QString missing = path("missing.db");
    const QString foreign = path("foreign.db");
    runProgram("sqlite3", {foreign, "CREATE TABLE OTRA (A)"});
    // Status 1 goes with a database that cannot serve the command: absent, holding other tables,
    // not a database, or, for init, already in use. Status 2 goes with a command line that is
    // wrong in itself, such as the date 2026-02-30 or a call without --db.
    const std::pair<Lines, int> cases[] = {
        {{"call", "VER_FESTIVO", "A", "2026-03-02", "--db", missing}, 1},
        {{"call", "VER_FESTIVO", "A", "2026-03-02", "--db", foreign}, 1},
        {{"call", "VER_FESTIVO", "A", "2026-03-02", "--db", writeText("letter.txt", QByteArray(500, 'x'))},
         1},
        {{"call", "VER_FESTIVO", "A", "2026-03-02", "--db", "odbc:Driver=None;Pwd=s3cret"}, 1},
        {{"call", "VER_FESTIVO", "A", "2026-02-30", "--db", ours}, 2},
        {{"call", "VER_FESTIVO", "A", "--db", ours}, 2},
        {{"call", "VER_FESTIVO", "A", "2026-03-02"}, 2},
        {{"call", "NADA", "--db", ours}, 2},
        {{"call", "CHGNAME", "--db", ours, "--set", "VRT:USUARIO=ana"}, 2},
        {{"call", "CHGNAME", "--db", ours, "--set", "vrt :usuario=ana"}, 2},
        {{"call", "CHGNAME", "--db", ours, "--set", "GLO:F_I=ayer"}, 2},
        {{"init", "--db", ours}, 1},
        {{"init", "--db", missing, "--demo", "0"}, 2},
        {{"user", "luis", "--db", missing}, 1},
        {{"user", "luis", "--db", ours, "--group", "OPERARIO"}, 2},
    };
    for (const auto& [arguments, status] : cases) {
        const Finished run = runQarv(arguments);
        SCOPED_TRACE(arguments.join(u' ').toStdString() + " -> " + run.err.toStdString());
        EXPECT_EQ(run.status, status);
        // Counting newlines also demands that the message ends its line: text without a final
        // newline would count 0.
        EXPECT_EQ(run.err.count(u'\n'), 1);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.contains("s3cret"));
    }
    // Three of the rows name this path, init among them. SQLite by default creates the file it is
    // asked to open, so a plain open would leave one here.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(CommandLine, WithoutADisplayTheDesktopPointsToCall) {
    // QT_QPA_PLATFORM goes too, since a platform such as offscreen would let Qt start without a
    // display.
    const Finished run =
        runProgram("env", {"-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", QARV_BUILD_DIR "/bin/qarv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, Has("qarv call"));
}

TEST_F(CommandLine, OnlyAnAdministratorRegistersUsersAndNoPasswordIsStored) {
    ASSERT_EQ(runQarv({"user", "luis", "--db", database.location(), "--group", "OPER"}, "Clave1\n").status,
              0);
    const Seg luis = db::fetch<Seg>(ctx.db, "luis").value();
    EXPECT_EQ(luis.grupo, "OPER");
    EXPECT_FALSE(luis.clave.contains("clave1", Qt::CaseInsensitive));
    // Registered as "Clave1" and accepted as "CLAVE1": the check ignores case.
    EXPECT_TRUE(ctx.kr55.oEncripta(luis, "CLAVE1"));
    EXPECT_FALSE(ctx.kr55.oEncripta(luis, "Clave2"));
    EXPECT_FALSE(ctx.kr55.oEncripta(Seg{}, ""));
    const Finished newGroup =
        runQarv({"user", "eva", "--db", database.location(), "--group", "NUEV"}, "Clave1\n");
    // An unknown group is no failure: the user is registered with status 0, and the warning goes
    // to standard error.
    EXPECT_EQ(newGroup.status, 0);
    EXPECT_THAT(newGroup.err, Has("no tiene derechos todavía"));

    // Without its own row in SEG the account can neither register itself, even into ADM, nor call
    // a procedure.
    sql({"DELETE FROM SEG WHERE USUARIO = ?", suite::accountName()});
    EXPECT_EQ(
        runQarv({"user", suite::accountName(), "--db", database.location(), "--group", "ADM"}, "x\n").status,
        1);
    EXPECT_EQ(call({"RPTMARCACIONDIA"}).status, 1);
}

class Init : public OnEachEngine {};
QARV_ON_EACH_ENGINE(Init);

TEST_P(Init, CreatesASampleCompanyOfAnySize) {
    for (const int employees : {1, 50}) {
        const ScratchDatabase fresh{GetParam()};
        const Finished run =
            runQarv({"init", "--db", fresh.location(), "--demo", QString::number(employees)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        db::Connection db{fresh.location()};
        EXPECT_EQ(db::Select<Emp>{db}.count(), employees);
        EXPECT_TRUE(suite::rightTo(db, suite::accountName(), "VRT045").a_bor);
    }
}

}  // namespace
}  // namespace qarv::test
