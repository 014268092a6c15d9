/*
 * Gives each test its own database, a desktop that records instead of showing, and helpers to fill
 * and read tables. `World` creates the tables in a `ScratchDatabase`, registers the user ana and
 * signs her in on `ctx`, on which most of the helpers then work. `TestDesktop` keeps messages,
 * questions and printed lines for the test to compare, and answers from a queue set beforehand.
 * `expectAllOrNothing()` joins these parts: it makes a run fail at one statement after another and
 * compares snapshots of the tables.
 */
#include "support/world.h"

#include <QProcess>
#include <QUuid>

#include "platform/desktop/files.h"
#include "platform/report/document.h"
#include "sample/company.h"
#include "suite/vrt55/users.h"

namespace qarv::test {
namespace {

QString postgresServer() {
    const QString server = qEnvironmentVariable("QARV_TEST_POSTGRES");
    if (server.isEmpty())
        throw std::runtime_error{"QARV_TEST_POSTGRES names no server; scripts/test starts one"};
    return "odbc:" + server + ";Database=postgres";
}

// Sorted by y and then by x, so a page reads from top to bottom and left to right whatever order
// it was drawn in. Only texts at exactly the same height share a line, and a second text at the
// same point replaces the first.
class TextCollector : public report::Device {
public:
    void text(QPoint origin, const QString& text, const QFont&, const report::Shape&, QRgb) override {
        lines[origin.y()][origin.x()] = text;
    }
    void rule(QPoint, QPoint) override {}
    void image(QRect, const QImage&) override {}

    std::map<int, QMap<int, QString>> lines;
};

// A date-time without what is zero at its end: 2026-03-02, or 2026-03-02 08:00.
QString shortText(const Value& value) {
    if (!value.as<Instant>()) return value.text();
    QString text = value.text().replace(u'T', u' ');
    // The order matters: midnight loses ":00.000" first and only then ends in " 00:00", which
    // leaves the bare date. At 08:00:15 neither ending matches and the text stays whole.
    for (const char* zero : {":00.000", " 00:00"})
        if (text.endsWith(zero)) text.chop(static_cast<qsizetype>(std::strlen(zero)));
    return text;
}

}  // namespace

Date day(const QString& text) {
    return Date::fromIso(text).value();
}

Time at(const QString& text) {
    return Time::fromIso(text).value();
}

Instant instant(const QString& text) {
    return Instant::fromIso(text).value();
}

void TestDesktop::show(const Message& message) {
    messages += message.text;
    captioned += message.caption + ": " + message.text;
    icons.push_back(message.icon);
    // Called last, so that the hook already finds the message in the lists.
    if (onShow) onShow();
}

bool TestDesktop::ask(const Question& question) {
    questions += question.text;
    // With the queue empty the question's own default is given, so a test queues answers only as
    // far as the last one that has to differ.
    if (answers.empty()) return question.defaultYes;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

int TestDesktop::openDocument(const QString& path) {
    documents += path;
    if (onShow) onShow();
    return shellResult;
}

void TestDesktop::pass(const QString&) {
    if (onPass) onPass();
}

bool TestDesktop::waitForTurn(std::chrono::milliseconds waited) {
    if (onWait) onWait();
    // Gives up at a full minute: 59 seconds still returns true and 60 false, so a turn that never
    // comes cannot hang a test. `onWait` can clear the obstacle before that.
    return waited < std::chrono::seconds{60};
}

void TestDesktop::preview(const report::Document& document, const PreviewOptions& options) {
    // Only the last document previewed is kept, its pages one after another.
    printed.clear();
    for (int page = 0; page < document.pages(); ++page) printed += linesOf(document, page);
    if (onPreview) onPreview(options);
}

Lines linesOf(const report::Document& document, int page) {
    TextCollector collector;
    document.play(page, collector);
    Lines lines;
    for (const auto& [y, texts] : collector.lines) lines += texts.values().join(" | ");
    return lines;
}

ScratchDatabase::ScratchDatabase(db::Engine engine) : location_(folder_.filePath("qarv.db")) {
    if (engine == db::Engine::SQLite) return;
    // The id is made of hexadecimal digits and may begin with a decimal one; the letter in front
    // makes it a name that SQL takes without quotes.
    schema_ = "s" + QUuid::createUuid().toString(QUuid::Id128);
    db::Connection{postgresServer()}.execute(db::Sql{"CREATE SCHEMA " + schema_});
    // The search path is part of the location, so every connection opened with it finds the tables
    // of this schema by their plain names.
    location_ = postgresServer() + ";ConnSettings=SET search_path TO " + schema_;
}

ScratchDatabase::~ScratchDatabase() {
    if (schema_.isEmpty()) return;
    ConsoleDesktop console;
    // An exception that left a destructor would end the whole test program, so `attempt()` takes
    // the error and reports it on the console.
    attempt(console, [&] {
        db::Connection{postgresServer()}.execute(db::Sql{"DROP SCHEMA " + schema_ + " CASCADE"});
    });
}

Finished runProgram(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Without this a program that reads its input to the end would wait forever.
    process.closeWriteChannel();
    // A program that does not start, crashes or runs for more than four minutes gives the status
    // -1, with whatever it has written until then.
    const bool ended = process.waitForFinished(240'000) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

bool World::sqlOfAnotherProgram(const QString& statements) {
    if (ctx.db.dialect().engine() != db::Engine::SQLite) {
        try {
            db::Transaction tx{ctx.db};
            // Here the statements run on the test's own connection. They are split at every
            // semicolon, so no value in them may contain one.
            for (const QString& statement : statements.split(u';', Qt::SkipEmptyParts))
                ctx.db.execute(db::Sql{statement});
            tx.commit();
        } catch (const db::Error&) {
            return false;
        }
        return true;
    }
    // A separate process has its own connection and so meets the locks that `ctx.db` holds. With
    // `-bail` the shell stops at the first error, never reaches COMMIT and returns a status other
    // than 0.
    const Finished shell =
        runProgram("sqlite3", {"-bail", database.location(), "BEGIN; " + statements + "; COMMIT"});
    return shell.status == 0;
}

Finished runQarv(const QStringList& arguments, const QByteArray& input) {
    return runProgram(QARV_BUILD_DIR "/bin/qarv", arguments, input);
}

World::World(db::Engine engine) : database(engine) {
    {
        // This connection lives only in the inner block, so it is closed before `signIn()` works
        // with `ctx`.
        db::Connection creating{database.location(), db::Access::Create};
        db::Transaction tx{creating};
        createTables(tx);
        suite::registerFirstUser(tx, "ana");
        // The name of the current account becomes a user too, unless it is ana, who has just been
        // registered.
        if (!sameCode(suite::accountName(), "ana"))
            tx.add(Seg{.usuario = suite::accountName(), .grupo = "ADM"});
        tx.commit();
    }
    suite::signIn(ctx, "ana");
    ctx.glo.empresa = "Empresa de Prueba";
    ctx.log.setPath(path("traza.txt"));
    ctx.vrt.tmpFile = path("informe");
}

void World::insert(const db::Table& table, const QString& columns, const Lines& values) {
    const auto named = table.columns(columns);
    db::Transaction tx{ctx.db};
    for (const QString& line : values) {
        // Values cannot contain a comma, and the blanks around them are dropped. An error in any
        // line throws before the commit, so none of the lines is stored.
        const QStringList fields = line.split(u',');
        if (std::cmp_not_equal(fields.size(), named.size()))
            throw std::logic_error{"wrong number of values: " + line.toStdString()};
        const auto record = table.newRecord();
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (!named[i]->parse(record.get(), fields[i].trimmed()))
                throw std::logic_error{"unreadable value: " + line.toStdString()};
        tx.add(table, record.get());
    }
    tx.commit();
}

Lines World::rows(const db::Table& table, const QString& columns, const QString& order) {
    QStringList key;
    for (const db::Column* column : table.key()) key += column->name;
    db::RecordSelect select{ctx.db, table};
    // Without an order of its own the result follows the table's key, so that comparisons do not
    // depend on how the engine happens to return rows.
    select.setOrder(order.isEmpty() ? key.join(", ") : order);
    const auto named = table.columns(columns);
    const auto record = table.newRecord();
    Lines lines;
    // One record is filled again for each row, so its values are turned into text inside the
    // callback.
    select.readEach(record.get(), [&] {
        QStringList fields;
        for (const db::Column* column : named) fields += shortText(column->get(record.get()));
        lines += fields.join(", ");
    });
    return lines;
}

void World::configure(const QString& key, const QString& value) {
    // Any earlier value is removed first, so the key ends up with one row.
    sql({"DELETE FROM VSV WHERE IDVARIABLE = ?", key});
    add(Vsv{.idvariable = key, .valor = value});
}

void World::allow(const QString& tag, const QString& flags) {
    // This removes the tag's rows of type U for all users and not just for ana. Flags "IC" then
    // set the first two rights and leave the other two off; an empty string leaves all four off.
    sql({"DELETE FROM SPR WHERE TIPO = 'U' AND PROCEDIMIENTO = ?", tag});
    add(Spr{"U", "ana", tag, 1, flags.contains(u'I'), flags.contains(u'C'), flags.contains(u'D'),
            flags.contains(u'V')});
}

void World::deny(const QString& tag) {
    // `allow()` makes sure that there is a row for the update to change.
    allow(tag, {});
    sql({"UPDATE SPR SET ACCESO = 0 WHERE TIPO = 'U' AND PROCEDIMIENTO = ?", tag});
}

void World::fillSample(int employees) {
    db::Transaction tx{ctx.db};
    sample::fill(tx, employees, clock.today());
    tx.commit();
    // The sign-in of the constructor ran before the sample's rows existed, so it is repeated on
    // the filled tables.
    suite::signIn(ctx, "ana");
}

QString World::writeText(const QString& name, const QByteArray& content) const {
    writeFile(path(name), content);
    return path(name);
}

Lines World::readLines(const QString& file) {
    QFile text{file};
    EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
    Lines lines = QString::fromUtf8(text.readAll()).split(u'\n');
    // The newline at the end of a file leaves one empty piece after it: "a\nb\n" gives two lines,
    // and an empty file gives none.
    if (lines.back().isEmpty()) lines.removeLast();
    return lines;
}

Lines World::traceLines() {
    ctx.log.flush();
    return QFile::exists(ctx.log.path()) ? readLines(ctx.log.path()) : Lines{};
}

Lines World::snapshot() {
    // One statement finds the few tables that have rows.
    QStringList probes;
    for (const db::Table* table : dictionary())
        probes += QString{"SELECT '%1' WHERE EXISTS (SELECT 1 FROM %1)"}.arg(table->name());
    QStringList filled;
    for (auto found = ctx.db.query(db::Sql{probes.join(" UNION ALL ")}); found.next();)
        filled += found.text(0);

    Lines all;
    // VSV is left out because reading the configuration writes to it, which would make two
    // snapshots differ although the run had changed nothing else.
    for (const db::Table* table : dictionary())
        if (table->name() != u"VSV" && filled.contains(table->name())) {
            QStringList names;
            for (const db::Column& column : table->columns()) names += column.name;
            for (const QString& row : rows(*table, names.join(u','), {})) all += table->name() + ": " + row;
        }
    return all;
}

void World::expectAllOrNothing(const std::function<Outcome()>& run) {
    const Lines before = snapshot();
    // `ask()` uses up the queue, so every round starts again from this copy.
    const auto answers = desktop.answers;
    // Which statement comes n-th changes as reading records the configuration, so those are not counted.
    for (int failing = 1;; ++failing) {
        int seen = 0;
        bool wrote = false;
        bool committed = false;
        QString failed;
        ctx.db.onStatement = [&](const QString& text) {
            if (text.contains("VSV") && !text.startsWith("SELECT VALOR")) return;
            const bool boundary = text == u"BEGIN" || text == u"COMMIT";
            // BEGIN and COMMIT count only after a write. For BEGIN, SELECT, UPDATE, COMMIT the
            // rounds 1 to 3 fail the last three in turn, and round 4 meets no fault and ends the
            // loop.
            if ((!boundary || wrote) && ++seen == failing) {
                failed = text;
                throw db::Error{db::Error::Kind::Failed, "injected fault"};
            }
            // Set only when a COMMIT after a write gets past the fault above. A COMMIT that is
            // itself made to fail leaves this false, so the tables must then be unchanged.
            committed = committed || (wrote && text == u"COMMIT");
            wrote = wrote || (!boundary && !text.startsWith("SELECT"));
        };
        desktop.answers = answers;
        desktop.messages.clear();
        desktop.captioned.clear();
        desktop.stops.clear();
        const Outcome outcome = attempt(desktop, run);
        // Removed before the snapshots, whose own queries would otherwise be counted and could be
        // made to fail.
        ctx.db.onStatement = {};

        if (failed.isEmpty()) {
            EXPECT_EQ(outcome, Outcome::Done) << testing::PrintToString(desktop.messages + desktop.stops);
            EXPECT_NE(snapshot(), before) << "the run changed nothing, so this shows nothing";
            return;
        }
        SCOPED_TRACE("failing statement " + std::to_string(failing) + ": " + failed.left(200).toStdString());
        ASSERT_THAT(desktop.messages + desktop.stops + traceLines(),
                    testing::Contains(Has("injected fault")));
        // The fault came after the changes were committed, so they have to stand. Later rounds
        // would only fail further on, so the loop ends here.
        if (committed) {
            EXPECT_NE(snapshot(), before);
            return;
        }
        ASSERT_EQ(outcome, Outcome::Failed);
        ASSERT_EQ(snapshot(), before);
    }
}

}  // namespace qarv::test
