#include "support/world.h"

namespace qarv::test {
namespace {

using Kind = db::Error::Kind;

std::optional<Kind> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const db::Error& error) {
        return error.kind;
    }
    return std::nullopt;
}

class Database : public OnEachEngine {};
QARV_ON_EACH_ENGINE(Database);

TEST_P(Database, EveryKindOfValueComesBackAsItWent) {
    Ptud ptud;
    ptud.empleado = "O'Ñ; %?";
    ptud.observaciones = QString(255, u'é');
    // An hour that the clocks of many countries skip.
    ptud.hora_entrada = instant("2026-03-29 02:30:59.990");
    ptud.hora_salida = instant("2026-03-30 00:00");
    ptud.salmes = 1234567.891;
    ptud.compensado = 255;
    ptud.estado = -2;
    db::Transaction tx{ctx.db};
    tx.insert(ptud);
    tx.add(Tev{{"01", "01", "2026", "03", "01"}, "TC", 0.1, 0, "1", "ana", day("1900-01-01"), at("00:00")});
    tx.commit();

    EXPECT_GT(ptud.cnsptud, 0);
    EXPECT_TRUE(db::equalRecords(db::fetch<Ptud>(ctx.db, ptud.cnsptud).value(), ptud));
    EXPECT_EQ(rows<Tev>("HORAS, FECHA, HORA"), Lines{"0.1, 1900-01-01, 00:00"});
}

TEST_P(Database, CodesIgnoreCaseAndTrailingBlanksWhoeverWroteThem) {
    ASSERT_TRUE(
        sqlOfAnotherProgram("INSERT INTO EMP (EMPLEADO, ESTADO, APELLIDO) VALUES ('ab1  ', ' ', NULL)"));
    Nvn nvn;
    nvn.operacion = " ";
    add(nvn);

    EXPECT_TRUE(db::fetch<Emp>(ctx.db, "AB1 "));
    EXPECT_TRUE(ctx.db.any("SELECT 1 FROM EMP WHERE ESTADO = ''"));
    EXPECT_TRUE(ctx.db.any("SELECT 1 FROM NVN WHERE OPERACION = ''"));
    EXPECT_EQ(rows<Emp>("EMPLEADO, APELLIDO, F_INGRESO, VAR_TRA_10"), Lines{"ab1, , , 0"});
    EXPECT_TRUE(failureOf([&] { sql("INSERT INTO EMP (EMPLEADO) VALUES ('AB1')"); }));
}

// A run's rows go as they are added: each text cut to its width in characters, a code without its trailing
// blanks, no date as none; a refused row names itself with its values.
TEST_P(Database, AddedRowsAreStoredAsTheirColumnsKeepThem) {
    Pthf cut;
    cut.empleado = "e1   ";
    static_cast<QString&>(cut.horario) = QString::fromUtf8("\xF0\x9D\x84\x9E").repeated(5);
    cut.fch_prg = instant("2026-03-02 08:00:59.990");
    Pthf empty;
    empty.empleado = "E2";
    Nvn kept;
    kept.operacion = " ";
    {
        db::Transaction tx{ctx.db};
        tx.add(cut);
        tx.add(empty);
        tx.add(kept);
        tx.commit();
    }
    EXPECT_EQ(rows<Pthf>("EMPLEADO, HORARIO, FCH_PRG", "CNSPTHF"),
              (Lines{"e1, " + QString::fromUtf8("\xF0\x9D\x84\x9E").repeated(4) + ", 2026-03-02 08:00:59.990",
                     "E2, , "}));
    // Row after row, a text that comes again, one that changes, one that grows past what it had, and dates
    // that come and go, with other statements between them.
    sql("DELETE FROM PTHF");
    const std::vector<std::tuple<const char*, const char*, const char*>> run{
        {"E1", "MA", "2026-03-02 08:00"},    {"E1", "NO", ""}, {"E22", "", "2026-03-03 09:30"},
        {"E22", "NOCH", "2026-03-03 09:30"}, {"", "NOCH", ""}, {"E1", "M", "2026-03-04 00:01"}};
    Lines expected;
    {
        db::Transaction tx{ctx.db};
        for (const auto& [empleado, horario, entrada] : run) {
            Pthf row;
            row.empleado = QString{empleado} + (QString{empleado}.size() > 2 ? QString(15, u'x') : QString{});
            row.horario = horario;
            if (*entrada) row.fch_prg = instant(entrada);
            tx.add(row);
            expected += row.empleado + ", " + row.horario + ", " + QString{entrada};
            EXPECT_GT(db::Select<Pthf>{ctx.db}.count(), 0);
        }
        tx.commit();
    }
    EXPECT_EQ(rows<Pthf>("EMPLEADO, HORARIO, FCH_PRG", "CNSPTHF"), expected);

    // A server's columns of fixed width count no trailing blanks.
    if (GetParam() == db::Engine::SQLite) {
        EXPECT_EQ(ctx.db.number("SELECT LENGTH(OPERACION) FROM NVN"), 1);
    }

    db::Transaction tx{ctx.db};
    tx.add(Pth{"E1", "MA"});
    EXPECT_EQ(failureOf([&] {
                  tx.add(Pth{"e1 ", "NO"});
                  db::Select<Pth>{ctx.db}.count();
              }),
              Kind::Duplicate);
    if (GetParam() == db::Engine::SQLite) {
        EXPECT_THAT(ctx.db.lastError()->statement.toStdString(), testing::HasSubstr("VALUES ('e1', 'NO')"));
    }
}

// What another program writes into a date or a date-time column, and what the module then finds there;
// nothing where the database must refuse it.
struct FormCase {
    const char* column;
    const char* written;
    const char* found;
};

TEST_P(Database, DatesAndDateTimesOfAnotherProgramAreBroughtToFormOrRefused) {
    const std::vector<FormCase> cases{
        {"HORA_ENTRADA", "2026-03-15 00:00:00", "2026-03-15 00:00"},
        {"HORA_ENTRADA", "2026-03-15 08:30", "2026-03-15 08:30"},
        {"HORA_ENTRADA", "2026-03-15T08:30", "2026-03-15 08:30"},
        {"HORA_ENTRADA", "2026-03-15T08:30:59", "2026-03-15 08:30:59"},
        {"HORA_ENTRADA", "2026-03-15 08:30:59.5", "2026-03-15 08:30:59.500"},
        {"HORA_ENTRADA", "2026-03-15 08:30:59.250000", "2026-03-15 08:30:59.250"},
        {"HORA_ENTRADA", "2026-03-15T08:30:59.990", "2026-03-15 08:30:59.990"},
        {"HORA_ENTRADA", "2026-03-15", "2026-03-15 00:00"},
        {"HORA_ENTRADA", "2026-02-30 08:00", nullptr},
        {"HORA_ENTRADA", "2026-03-15 25:00", nullptr},
        {"HORA_ENTRADA", "2026-03-15 08:60", nullptr},
        {"HORA_ENTRADA", "mañana", nullptr},
        {"F_INGRESO", "2026-03-15 00:00:00", "2026-03-15"},
        {"F_INGRESO", "2026-03-15", "2026-03-15"},
        {"F_INGRESO", "2026-13-01", nullptr},
    };
    for (int i = 0; const FormCase& each : cases) {
        const QString table = each.column == QString{"F_INGRESO"} ? "EMP" : "PTUD";
        const QString inserted = "I" + QString::number(++i);
        const QString updated = "U" + QString::number(i);
        // The row to update starts on 1 January.
        ASSERT_TRUE(
            sqlOfAnotherProgram(QString{"INSERT INTO %1 (EMPLEADO, %2) VALUES ('%3', '2026-01-01')"}.arg(
                table, each.column, updated)));
        const bool insertTaken =
            sqlOfAnotherProgram(QString{"INSERT INTO %1 (EMPLEADO, %2) VALUES ('%3', '%4')"}.arg(
                table, each.column, inserted, each.written));
        const bool updateTaken =
            sqlOfAnotherProgram(QString{"UPDATE %1 SET %2 = '%4' WHERE EMPLEADO = '%3'"}.arg(
                table, each.column, updated, each.written));
        const Value found = table == u"EMP" ? Value{day(each.found ? each.found : "2026-01-01")}
                                            : Value{instant(each.found ? each.found : "2026-01-01")};
        const auto rowsFound = [&](const QString& empleado) {
            return ctx.db.number(
                db::Sql{"SELECT COUNT(*) FROM " + table + " WHERE EMPLEADO = ? AND " + each.column + " = ?",
                        empleado, found});
        };
        EXPECT_EQ(insertTaken, each.found != nullptr) << each.written;
        EXPECT_EQ(updateTaken, each.found != nullptr) << each.written;
        EXPECT_EQ(rowsFound(inserted), each.found ? 1 : 0) << each.written;
        // A refused update leaves the row as it was.
        EXPECT_EQ(rowsFound(updated), 1) << each.written;
    }
}

TEST_P(Database, BulkRowsTravelInBlocksAndAreSeenByTheNextStatement) {
    int statements = 0;
    db::Transaction tx{ctx.db};
    ctx.db.onStatement = [&](const QString&) { ++statements; };
    for (int i = 0; i < 1234; ++i) tx.add(Pth{QString::number(i), "MA"});
    EXPECT_EQ(db::Select<Pth>{ctx.db}.count(), 1234);
    EXPECT_EQ(statements, GetParam() == db::Engine::SQLite ? 1235 : 2);
    ctx.db.onStatement = {};

    // A block of a wide table stays within what the server's driver takes.
    for (int i = 0; i < 300; ++i) {
        Ptud ptud;
        ptud.empleado = QString::number(i);
        tx.add(ptud);
    }
    EXPECT_EQ(db::Select<Ptud>{ctx.db}.count(), 300);

    // A full block of a wide table carries as many values as a statement may.
    for (int i = 0; i < 1234; ++i) {
        Emp emp;
        emp.empleado = QString::number(i);
        tx.add(emp);
    }
    EXPECT_EQ(db::Select<Emp>{ctx.db}.count(), 1234);
}

TEST_P(Database, NothingCommitsAfterAFailureOrAnAbandonedInnerTransaction) {
    const std::function<void()> spoilers[] = {
        [&] { failureOf([&] { sql("DELETE FROM NO_SUCH_TABLE"); }); },
        [&] { db::Transaction{ctx.db}.add(Pth{"E2"}); },
    };
    for (const auto& spoil : spoilers) {
        {
            db::Transaction tx{ctx.db};
            tx.add(Pth{"E1"});
            spoil();
            EXPECT_EQ(failureOf([&] { tx.commit(); }), Kind::Failed);
        }
        EXPECT_THAT(rows<Pth>("EMPLEADO"), IsEmpty());
    }
}

// On a server the rows travel in bulk, and the refusal comes only with the next statement; the run is
// undone all the same, the statements before the refused row included.
TEST_P(Database, ARowThatIsRefusedUndoesTheWholeRun) {
    add(Pth{"E0", "MA"});
    {
        db::Transaction tx{ctx.db};
        sql("DELETE FROM PTH");
        EXPECT_EQ(failureOf([&] {
                      for (int i = 1; i <= 600; ++i) tx.add(Pth{"E" + QString::number(i), "MA"});
                      tx.add(Pth{"e7 ", "NO"});
                      db::Select<Pth>{ctx.db}.count();
                  }),
                  Kind::Duplicate);
        EXPECT_TRUE(failureOf([&] { tx.commit(); }));
    }
    EXPECT_EQ(rows<Pth>("EMPLEADO, HORARIO"), Lines{"E0, MA"});
}

// Rows of two tables in bulk at once, enough of them that on a server the first table's go as they come
// while the second's wait: every row is seen by the next statement, and a refused row, in either table,
// is told as the failure of adding to its own table and undoes both.
TEST_P(Database, RowsOfTwoTablesInBulkArriveTogetherAndARefusalInEitherUndoesBoth) {
    const auto addBoth = [&](db::Transaction& tx, int from, int to) {
        for (int i = from; i < to; ++i) {
            Emp emp;
            emp.empleado = "E" + QString::number(i);
            emp.apellido = QString(30, u'x');
            tx.add(emp);
            tx.add(Pth{"P" + QString::number(i), "MA"});
        }
    };
    {
        db::Transaction tx{ctx.db};
        addBoth(tx, 0, 3000);
        EXPECT_EQ(db::Select<Emp>{ctx.db}.count(), 3000);
        EXPECT_EQ(db::Select<Pth>{ctx.db}.count(), 3000);
        tx.commit();
    }
    for (const QString refusedIn : {"EMP", "PTH"}) {
        db::Transaction tx{ctx.db};
        sql("DELETE FROM PTH");
        EXPECT_EQ(failureOf([&] {
                      for (int i = 3000; i < 6000; ++i) {
                          // An employee of before, or a schedule already given in this run.
                          const bool refused = i == 5000;
                          Emp emp;
                          emp.empleado = "E" + QString::number(refused && refusedIn == "EMP" ? 7 : i);
                          tx.add(emp);
                          tx.add(Pth{"P" + QString::number(refused && refusedIn == "PTH" ? 3001 : i), "MA"});
                      }
                      db::Select<Pth>{ctx.db}.count();
                  }),
                  Kind::Duplicate)
            << refusedIn.toStdString();
        EXPECT_TRUE(ctx.db.lastError()->addingTo(refusedIn)) << ctx.db.lastError()->statement.toStdString();
        EXPECT_TRUE(failureOf([&] { tx.commit(); }));
    }
    EXPECT_EQ(db::Select<Emp>{ctx.db}.count(), 3000);
    EXPECT_EQ(db::Select<Pth>{ctx.db}.count(), 3000);

    // Rows that go as they come and are then given up leave nothing behind, and the connection goes on.
    {
        db::Transaction tx{ctx.db};
        addBoth(tx, 10000, 16000);
    }
    EXPECT_EQ(db::Select<Emp>{ctx.db}.count(), 3000);
}

// A run reads a query row by row and meanwhile sends other statements and rows in bulk: the query still
// gives every row in its order, and one left unread leaves the connection free for the next statement.
TEST_P(Database, AQueryReadWhileOtherStatementsGoGivesAllItsRows) {
    db::Transaction tx{ctx.db};
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        tx.add(Pth{QString::number(100000 + i), i % 3 ? "MA" : ""});
        expected += QString::number(100000 + i) + (i % 3 ? "MA" : "");
    }
    // Another statement first, or rows in bulk first, while the query's rows are still coming.
    for (const QString first : {"statement", "rows"}) {
        QStringList read;
        for (db::Query rows = ctx.db.query("SELECT EMPLEADO, HORARIO FROM PTH ORDER BY EMPLEADO");
             rows.next();) {
            read += rows.text(0) + rows.text(1);
            const int statementAt = first == "statement" ? 10 : 2500;
            if (read.size() == statementAt) {
                EXPECT_EQ(db::Select<Pth>{ctx.db}.count(), 3000);
            }
            if (read.size() < 1000) {
                Emp emp;
                emp.empleado = first + rows.text(0);
                emp.apellido = QString(40, u'x');
                tx.add(emp);
            }
        }
        EXPECT_EQ(read, expected) << first.toStdString();
    }
    EXPECT_EQ(db::Select<Emp>{ctx.db}.count(), 1998);

    {
        db::Query unread = ctx.db.query("SELECT EMPLEADO FROM PTH ORDER BY EMPLEADO");
        ASSERT_TRUE(unread.next());
    }
    EXPECT_EQ(ctx.db.number("SELECT COUNT(*) FROM PTH WHERE HORARIO = 'MA'"), 2000);
    tx.commit();
}

TEST_P(Database, ARowIsWrittenOnlyAsItWasReadAndUnderAFreeKey) {
    add(Pth{"E1", "MA"}, Pth{"E2", "MA"});
    db::Transaction tx{ctx.db};
    EXPECT_EQ(failureOf([&] { tx.update(Pth{"E1", "TA"}, Pth{"E1", "NO"}); }), Kind::Changed);
    EXPECT_EQ(failureOf([&] { tx.remove(Pth{"E9", "MA"}); }), Kind::Changed);
    EXPECT_EQ(failureOf([&] { tx.update(Pth{"E1", "MA"}, Pth{"e2", "MA"}); }), Kind::Duplicate);
    tx.update(Pth{"E1", "MA"}, Pth{"E3", "NO"});
    tx.commit();
    EXPECT_EQ(rows<Pth>("EMPLEADO, HORARIO"), (Lines{"E2, MA", "E3, NO"}));
}

TEST_P(Database, WritersTakeTurnsAndReadersGoOn) {
    db::Connection other{database.location()};
    std::optional<db::Transaction> first{other};
    first->add(Pth{"E1"});
    EXPECT_EQ(db::Select<Pth>{other}.count(), 1);
    EXPECT_THAT(rows<Pth>("EMPLEADO"), IsEmpty());
    EXPECT_EQ(ctx.dvlq.leerVsv({"Qarv:Nueva", "", "7"}), "7");

    desktop.onWait = [&] {
        first->commit();
        first.reset();
    };
    const db::Transaction second{ctx.db};
    EXPECT_FALSE(first);
    EXPECT_EQ(rows<Pth>("EMPLEADO"), Lines{"E1"});
}

TEST_P(Database, AnErrorCarriesItsWholeStatement) {
    const QString code = QString(20000, u'x') + "'";
    EXPECT_TRUE(failureOf([&] {
        sql({"DELETE FROM NADA WHERE A = ? AND B = '?' AND C > ?", code, startOf(day("2026-03-02"))});
    }));
    EXPECT_EQ(ctx.db.lastError()->statement,
              "DELETE FROM NADA WHERE A = '" + code + "'' AND B = '?' AND C > '20260302'");
    EXPECT_EQ(ctx.db.lastError()->table, "NADA");
}

// A data source goes through ODBC, the way to SQL Server, which the tests can follow only to PostgreSQL.
class ThroughOdbc : public World {
public:
    ThroughOdbc() : World(db::Engine::PostgreSQL) {}
};

TEST_F(ThroughOdbc, RowsTravelInBlocksAndAFailedStatementUndoesTheRun) {
    qputenv("ODBCINI", writeText("odbc.ini", "[qarv]\nDriver=PostgreSQL Unicode\n").toLocal8Bit());
    const auto forget = qScopeGuard([] { qunsetenv("ODBCINI"); });
    db::Connection odbc{QString{database.location()}.replace("Driver=PostgreSQL Unicode", "DSN=qarv")};
    EXPECT_EQ(odbc.dialect().engine(), db::Engine::PostgreSQL);
    {
        int statements = 0;
        db::Transaction tx{odbc};
        odbc.onStatement = [&](const QString&) { ++statements; };
        for (int i = 0; i < 1234; ++i) tx.add(Pth{QString::number(i), "MA"});
        EXPECT_EQ(db::Select<Pth>{odbc}.count(), 1234);
        EXPECT_EQ(statements, 4);
        odbc.onStatement = {};
        tx.commit();
    }
    {
        db::Transaction tx{odbc};
        odbc.execute("DELETE FROM PTH");
        tx.add(Pth{"E1", "NO"});
        EXPECT_TRUE(failureOf([&] { odbc.execute("DELETE FROM NO_SUCH_TABLE"); }));
        EXPECT_TRUE(failureOf([&] { tx.commit(); }));
    }
    EXPECT_EQ(db::Select<Pth>{ctx.db}.count(), 1234);
}

using Sqlite = World;

TEST_F(Sqlite, TheShellReadsAndWritesTheFile) {
    insert<Ptrl>("EMPLEADO, FECHA", {"E1, 2026-03-02 08:00:59.990", "Ñandú, 2026-03-03"});
    {
        db::Transaction tx{ctx.db};
        tx.add(
            Tev{{"01", "01", "2026", "03", "01"}, "TC", 0.1, 0, "1", "ana", day("1900-01-01"), at("00:00")});
        tx.commit();
    }
    const Finished shell =
        runProgram("sqlite3", {database.location(),
                               "INSERT INTO PTH (EMPLEADO) VALUES ('e2 '); SELECT EMPLEADO, FECHA FROM "
                               "PTRL ORDER BY FECHA; SELECT FECHA FROM TEV"});
    EXPECT_EQ(shell.out, "E1|2026-03-02T08:00:59.990\nÑandú|2026-03-03T00:00:00.000\n1900-01-01\n")
        << shell.err.toStdString();
    EXPECT_TRUE(db::fetch<Pth>(ctx.db, "E2"));
}

// Date-times are read straight from their bytes where they have the form that the product writes, and
// each column keeps the days that it met: whatever the form, and whether the day was met before or another
// took its place, a value reads as its text does.
TEST_F(Sqlite, DateTimesReadAsTheirTexts) {
    const QStringList texts{"2026-03-02T08:00:59.990",
                            "2026-03-02",
                            "2026-04-02T23:59:59.999",
                            "2026-03-02T00:00:00.000 ",
                            "2026-03-02 08:00:59.990",
                            "2026-03-02T08:00",
                            "2026-02-30T08:00:00.000",
                            "2026-03-02T24:00:00.000",
                            "2026-03-02T08:60:00.000",
                            "2026-03-02T08:00:60.000",
                            "2026-03-02T08:00:59.9x0",
                            "2026-03-02T08:00:59.99x",
                            "2026-03-02X08:00:59.990",
                            "2026/03/02T08:00:59.990",
                            "2\u00e96-03-02T08:00:59.990",
                            "1900-01-01T00:00:00.000",
                            ""};
    for (int round = 0; round < 2; ++round)
        for (const QString& text : texts)
            ctx.db.execute(db::Sql{"INSERT INTO PTRL (EMPLEADO, FECHA) VALUES ('E1', ?)", text});
    db::Query rows = ctx.db.query("SELECT FECHA FROM PTRL ORDER BY CNSPTRL");
    for (int row = 0; rows.next(); ++row) {
        const QString& text = texts[row % texts.size()];
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(rows.instant(0).ticks(), Instant::fromIso(clip(text)).value_or(Instant{}).ticks());
    }
}

TEST_F(Sqlite, StatementsRenderedForSqlServerParseAsItsDialect) {
    const db::Dialect dialect{db::Engine::SqlServer};
    QStringList statements;
    for (const db::Table* table : {&db::tableOf<Ptur>(), &db::tableOf<Tev>(), &db::tableOf<Phor>()})
        statements += dialect.createTable(*table);
    db::Select<Ptur> select{ctx.db};
    select.where(dialect.contains("EMPLEADO", "x"))
        .where("FCH_PRG = ?", startOf(day("2026-03-02")))
        .setPage(100, 50);
    statements += select.sql(dialect).toString();
    select.setPage(0, 1);
    select.lockRows();
    statements << select.sql(dialect).toString() << dialect.findTable("PTUD").toString() << dialect.tryTurn()
               << "SELECT F0 FROM dbo.t07aaa" + dialect.noLockHint()
               << dialect.insert(db::tableOf<Pth>(), 2).replace("?", "'a'")
               << dialect.insertReturningIdentity(db::tableOf<Ptur>()).replace("?", "NULL");

    const Finished parsed = runProgram(
        "sqlfluff",
        {"parse", "--dialect", "tsql", writeText("all.sql", (statements.join(";\n") + ";\n").toUtf8())});
    EXPECT_EQ(parsed.status, 0) << parsed.out.right(1500).toStdString() << parsed.err.toStdString();
}

TEST(ConnectionStrings, HideTheirPasswords) {
    EXPECT_EQ(db::maskPasswords("odbc:Uid=a;PWD=s3cret;Server=b;Password = {x;}}y}"),
              "odbc:Uid=a;PWD=***;Server=b;Password = ***");
}

// A string that names PostgreSQL's driver reaches the server through its own client library, with the
// same server, database, user and password; any other string, a data source among them, goes to ODBC.
TEST(ConnectionStrings, ThatNamePostgresqlsDriverSayTheSameToItsClientLibrary) {
    const struct {
        QString odbc;
        QString settings;
        QString onConnect;
    } cases[] = {
        {"Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=5432;Database=qarv;Uid=ana;Pwd=s3cret",
         "host=127.0.0.1 port=5432 dbname=qarv user=ana password=s3cret", ""},
        {"DRIVER={PostgreSQL ANSI}; servername = db.local ;UID=ana;PWD={a;b}}c};Protocol=7.4-1;SSLmode=require",
         "host=db.local user=ana password=a;b}c sslmode=require", ""},
        {"Driver=PostgreSQL Unicode;Uid=qarv;ConnSettings=SET search_path TO s1", "user=qarv",
         "SET search_path TO s1"},
        {"Driver={ODBC Driver 18 for SQL Server};Server=tcp:db,1433;Database=qarv", "(odbc)", ""},
        {"DSN=qarv;Uid=ana", "(odbc)", ""},
        {"Driver=PostgreSQL Unicode;DSN=qarv", "(odbc)", ""},
    };
    for (const auto& each : cases) {
        const auto address = db::postgresAddress(each.odbc);
        QStringList settings;
        for (const auto& [name, value] : address ? address->settings : decltype(address->settings){})
            settings += name + "=" + value;
        EXPECT_EQ(address ? settings.join(u' ') : "(odbc)", each.settings) << each.odbc.toStdString();
        EXPECT_EQ(address ? address->onConnect : "", each.onConnect) << each.odbc.toStdString();
    }
}

}  // namespace
}  // namespace qarv::test
