// The fixture kit: the whole module on a real, empty database, with a fixed clock and a desktop that
// writes down what it is told.
//
// Derive a suite from World to run on SQLite, or from OnEachEngine and register it with
// QARV_ON_EACH_ENGINE to run on PostgreSQL as well.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include <deque>

#include "module/session.h"
#include "platform/desktop/console_desktop.h"
#include "platform/values/picture.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    for (const QString& text : texts) *out << "\n    \"" << text.toStdString() << '"';
    if (texts.isEmpty()) *out << "(none)";
}

namespace qarv {

template <int Width>
void PrintTo(const Text<Width>& text, std::ostream* out) {
    ::PrintTo(static_cast<const QString&>(text), out);
}

inline void PrintTo(Date date, std::ostream* out) {
    *out << iso(date).toStdString();
}

inline void PrintTo(Instant instant, std::ostream* out) {
    *out << iso(instant).toStdString();
}

}  // namespace qarv

namespace qarv::test {

using Lines = QStringList;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Has, part, "has " + testing::PrintToString(QString{part})) {
    return QString{arg}.contains(QString{part});
}

// "2026-03-02", "08:30" and "2026-03-02 08:30".
Date day(const QString& text);
Time at(const QString& text);
Instant instant(const QString& text);

class FixedClock : public Clock {
public:
    Instant now() const override { return value; }
    Instant value = instant("2026-03-20 10:30");
};

class TestDesktop : public ConsoleDesktop {
public:
    bool attended() const override { return hasUser; }
    void show(const Message& message) override;
    bool ask(const Question& question) override;
    void stop(const QString& text) override { stops += text; }
    void setClipboard(const QString& text) override { clipboard = text; }
    int openDocument(const QString& path) override;
    bool viewText(const QString& path) override {
        viewed += path;
        return canView;
    }
    void pass(const QString&) override;
    bool waitForTurn(std::chrono::milliseconds waited) override;
    void preview(const report::Document& document, const PreviewOptions& options) override;
    QString printerInUse() const override { return printer; }

    // Without a user no window opens, and a report goes where the shared variables say.
    bool hasUser = true;
    // For the next questions; after them, each takes its default.
    std::deque<bool> answers;
    int shellResult = opened;
    bool canView = true;
    QString printer;
    // It may throw Cancelled.
    std::function<void()> onPass;
    std::function<void()> onWait;
    std::function<void(const PreviewOptions&)> onPreview;
    // As each message is shown and each document opened, while the window behind it is still as it was.
    std::function<void()> onShow;

    // The texts; and each again as "caption: text", and its icon.
    Lines messages, captioned;
    std::vector<Icon> icons;
    Lines questions, stops, documents, viewed;
    QString clipboard;
    // The last report previewed: for each line of each page, its texts with " | " between them.
    Lines printed;
};

// The lines of a page, as TestDesktop::printed gives them.
Lines linesOf(const report::Document& document, int page);

// A database that is removed again: a file, or a schema on the server that QARV_TEST_POSTGRES names.
class ScratchDatabase {
public:
    explicit ScratchDatabase(db::Engine engine);
    ScratchDatabase(const ScratchDatabase&) = delete;
    ~ScratchDatabase();

    const QString& location() const { return location_; }

private:
    QTemporaryDir folder_;
    QString location_;
    QString schema_;
};

struct Finished {
    int status;
    QString out, err;
};

Finished runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});
// The host program of this build.
Finished runQarv(const QStringList& arguments, const QByteArray& input = {});

class World : public testing::Test {
public:
    // The user is "ana", with every right. So is the account that runs the tests, for call().
    explicit World(db::Engine engine = db::Engine::SQLite);

    template <class... Records>
    void add(const Records&... records) {
        db::Transaction tx{ctx.db};
        (tx.add(records), ...);
        tx.commit();
    }

    // Rows as a clerk would write them, for the columns named; dates and times in ISO form.
    //     insert<Ptud>("EMPLEADO, HORA_ENTRADA", {"E1, 2026-03-02 08:00", "E2, 2026-03-02 09:00"});
    template <class Record>
    void insert(const QString& columns, const Lines& values) {
        insert(db::tableOf<Record>(), columns, values);
    }

    // The same form back, in the order of the key unless `order` is given.
    template <class Record>
    Lines rows(const QString& columns, const QString& order = {}) {
        return rows(db::tableOf<Record>(), columns, order);
    }

    void sql(const db::Sql& statement) { ctx.db.execute(statement); }
    // Runs statements as another program would: on SQLite through its own shell, which knows nothing of the
    // module; on a server, on the test's connection. False when one fails; none is then kept.
    bool sqlOfAnotherProgram(const QString& statements);
    void configure(const QString& key, const QString& value);
    // Replaces ana's right to a procedure. The flags are letters: Insert, Change, Delete, View.
    void allow(const QString& tag, const QString& flags);
    void deny(const QString& tag);
    void fillSample(int employees);

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString writeText(const QString& name, const QByteArray& content) const;
    static Lines readLines(const QString& file);
    Lines traceLines();

    // Runs `qarv call` on this database.
    Finished call(const QStringList& arguments) {
        return runQarv(QStringList{"call"} + arguments + QStringList{"--db", database.location()});
    }

    // Every row of every table but the configuration, which merely reading may add to.
    Lines snapshot();

    // Fails the first statement of a run, then the second, and so on until none is left, and expects each
    // time that the user is told and the tables are as they were. The last run goes through. A statement
    // that fails after the commit must be told too, and leave the run's work whole.
    void expectAllOrNothing(const std::function<Outcome()>& run);

    ScratchDatabase database;
    FixedClock clock;
    TestDesktop desktop;
    module::Process process;
    module::Session session{process, database.location(), desktop, clock};
    Context& ctx = session.context();

private:
    void insert(const db::Table& table, const QString& columns, const Lines& values);
    Lines rows(const db::Table& table, const QString& columns, const QString& order);

    QTemporaryDir folder_;
};

class OnEachEngine : public World, public testing::WithParamInterface<db::Engine> {
public:
    OnEachEngine() : World(GetParam()) {}
};

#define QARV_ON_EACH_ENGINE(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), \
                             [](const auto& each) { return db::Dialect{each.param}.name().toStdString(); })

}  // namespace qarv::test
