// The benchmark. Each measurement is a process of its own, so that its peak memory is the job's alone.

#include <sqlite3.h>

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "job.h"
#include "module/session.h"
#include "platform/ui/widget_desktop.h"
#include "sample/company.h"
#include "suite/vrt55/users.h"

namespace qarv::bench {

// The list is a local static, so it is built at the first call. The Registered objects of the job
// files add to it while they are being constructed, and no order is fixed between files.
std::vector<Job>& jobs() {
    static std::vector<Job> all;
    return all;
}

namespace {

constexpr auto user = "bench";

}  // namespace

// Signs in and runs the action inside `attempt`, whose outcome is returned. Everything that the
// session refers to is a local of this function, so an action must not keep the scene or its
// context after it returns.
Outcome inScene(const QString& database, int employees, const std::function<Outcome(Scene&)>& action,
                const QString& folder) {
    ConsoleDesktop desktop;
    desktop.answerYesToAll(true);
    // The wall's clock, as a clerk's run has: taking the time is part of the job.
    const Clock clock;
    module::Process process;
    module::Session session{process, database, desktop, clock};
    // Without a folder, the database's own directory serves. Files written while prepared.db is
    // being prepared are therefore found again by the run on after.db, which lies beside it.
    Scene scene{session.context(), employees, folder.isEmpty() ? QFileInfo{database}.absolutePath() : folder};
    process.log.setPath(scene.folder + "/traza.txt");
    process.vrt.tmpFile = scene.folder + "/informe";
    return attempt(desktop, [&] {
        suite::signIn(scene.ctx, user);
        return action(scene);
    });
}

// Tables, first user and company go in with one commit. The user has to be the one that inScene
// signs in.
void createSample(const QString& database, int employees) {
    db::Connection db{database, db::Access::Create};
    db::Transaction tx{db};
    createTables(tx);
    suite::registerFirstUser(tx, user);
    sample::fill(tx, employees, today);
    tx.commit();
}

// Linux gives VmHWM in kB, so 262144 becomes 256. If the line is not found, the empty capture
// converts to 0.
int peakMegabytes() {
    QFile status{"/proc/self/status"};
    status.open(QIODevice::ReadOnly);
    return QRegularExpression{R"(VmHWM:\s*(\d+))"}
               .match(QString::fromUtf8(status.readAll()))
               .captured(1)
               .toInt() /
           1024;
}

// The mark returned is the one from before the restart; restarting sets it to the memory in use at
// that moment.
int sqliteMegabytes(bool restart) {
    return static_cast<int>(sqlite3_memory_highwater(restart) / (1024 * 1024));
}

void restartPeaks() {
    QFile clear{"/proc/self/clear_refs"};
    // Writing 5 to clear_refs makes Linux set the peak resident size back to the current one. If
    // the file cannot be opened, the peak goes on counting from earlier.
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    sqliteMegabytes(true);
}

namespace {

// Times start far too high and memory at zero, because the best of the runs keeps the lowest time
// but the highest memory.
struct Measure {
    double seconds = 1e9;
    double floor = 1e9;
    int megabytes = 0;
    int sqlite = 0;
};

// The child's side: runs one job and prints its seconds and megabytes.
int runOne(const Job& job, const QString& database, int employees) {
    const Outcome outcome = inScene(database, employees, [&](Scene& scene) {
        // The clock starts inside the action, so opening the session and signing in are not
        // counted.
        QElapsedTimer timer;
        timer.start();
        const Outcome ran = job.run(scene);
        // measureOnce reads these three figures by position. They are printed before the session
        // is closed, so its closing adds nothing to them.
        std::printf("%f %d %d\n", static_cast<double>(timer.nsecsElapsed()) / 1e9, peakMegabytes(),
                    sqliteMegabytes(false));
        return ran;
    });
    // Any other outcome gives exit code 1, on which the parent stops with an error.
    return outcome == Outcome::Done ? 0 : 1;
}

void prepare(const Job& job, const QString& database, int employees) {
    if (job.prepare && inScene(database, employees, [&](Scene& scene) {
                           // The comma turns a function that returns nothing into one that returns
                           // Done, which is what inScene expects. A job without a `prepare` is
                           // passed over.
                           return job.prepare(scene), Outcome::Done;
                       }) != Outcome::Done)
        throw std::runtime_error{"could not prepare " + job.name.toStdString()};
}

int prepareOne(const Job& job, const QString& database, int employees) {
    // Removed first, so that the sample is made in a new file and not on top of an earlier one.
    QFile::remove(database);
    createSample(database, employees);
    prepare(job, database, employees);
    return 0;
}

// One job on one size of company: the database that each of its runs starts from, and the best of its runs.
struct Measured {
    // Points into jobs(), so that list must neither grow nor be sorted while the table is in use.
    const Job* job;
    QString size;
    // Held by pointer, so that the directory stays where it is when the vector moves its elements.
    // It is deleted with the last owner.
    std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    Measure best;

    QString prepared() const { return folder->filePath("prepared.db"); }
};

// Runs the job once on a fresh copy of its prepared database, then its floor on the same copies.
void measureOnce(Measured& measured, bool floors) {
    const Job& job = *measured.job;
    const QString before = measured.folder->filePath("before.db");
    const QString after = measured.folder->filePath("after.db");
    for (const QString& copy : {before, after}) {
        // QFile::copy does not overwrite, so the copies of the last round have to go first.
        QFile::remove(copy);
        QFile::copy(measured.prepared(), copy);
    }
    QProcess child;
    // The child changes only `after`; `before` keeps the prepared state for the floor to compare
    // with.
    child.start(QCoreApplication::applicationFilePath(),
                {"--employees", measured.size, "--one", after, job.name});
    // Waits without a time limit. The exit code means something only after a normal exit, so that
    // is tested first.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error{job.name.toStdString() +
                                 " failed: " + child.readAllStandardError().toStdString()};
    const auto figures = child.readAllStandardOutput().trimmed().split(' ');
    Measure& best = measured.best;
    best.seconds = std::min(best.seconds, figures.value(0).toDouble());
    best.megabytes = std::max(best.megabytes, figures.value(1).toInt());
    best.sqlite = std::max(best.sqlite, figures.value(2).toInt());
    // Comes last because the floor needs the child's finished database, and because it writes to
    // `before`.
    if (floors && !job.reads.isEmpty()) best.floor = std::min(best.floor, floorSeconds(before, after, job));
}

// The runs go in rounds of every job, so that each job's runs are spread over the whole table: this machine's
// speed moves by a third within minutes, and a slow spell then falls on one run of many jobs rather than on
// every run of one.
void printTable(const QRegularExpression& chosen, const QStringList& sizes, int repeats, bool floors) {
    // Each size of company is made once here and copied for every job, which then adds its own
    // rows to its copy.
    const QTemporaryDir samples;
    for (const QString& size : sizes) createSample(samples.filePath(size + ".db"), size.toInt());
    std::vector<Measured> table;
    for (const Job& job : jobs()) {
        // The pattern may match anywhere in the name, and an empty one matches every job.
        if (!chosen.match(job.name).hasMatch()) continue;
        for (const QString& size : sizes) {
            // The reference holds only until the next emplace_back, which may move the elements,
            // so it is not kept beyond this pass.
            Measured& measured = table.emplace_back(Measured{.job = &job, .size = size});
            QFile::copy(samples.filePath(size + ".db"), measured.prepared());
            prepare(job, measured.prepared(), size.toInt());
        }
    }
    for (int round = 0; round < repeats; ++round)
        for (Measured& measured : table) measureOnce(measured, floors);

    // Leaves the cell empty where there is nothing to compare with.
    const auto figure = [](bool known, double value, int places) {
        return known ? QString::number(value, 'f', places) : QString{};
    };
    std::printf(
        "| job | employees | seconds | floor | to the floor | growth | peak MB | SQLite's MB |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|\n");
    for (size_t i = 0; i < table.size(); ++i) {
        const Measured& measured = table[i];
        const Measure& got = measured.best;
        const Job& job = *measured.job;
        const bool hasFloor = floors && !job.reads.isEmpty();
        // The rows of one job stand together in the order of the sizes given, so the row above is
        // the same job at the previous size. Going from 0.50 to 6.00 seconds gives a growth of
        // 12.0.
        const bool grew = i > 0 && table[i - 1].job == &job;
        const double previous = grew ? table[i - 1].best.seconds : 0;
        const QStringList cells{job.name,
                                measured.size,
                                figure(true, got.seconds, 2),
                                figure(hasFloor, got.floor, 2),
                                figure(hasFloor, got.seconds / got.floor, 2),
                                figure(grew, got.seconds / previous, 1),
                                QString::number(got.megabytes),
                                QString::number(got.sqlite)};
        std::printf("| %s |\n", qUtf8Printable(cells.join(" | ")));
    }
    std::fflush(stdout);
}

int run(const QStringList& arguments) {
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"employees", "The sizes of the company.", "N[,N...]", "1000,10000"},
                        {"repeat", "Takes the best of this many runs.", "N", "1"},
                        {"no-floor", "Measures no floors, for a table of memory alone."},
                        {"one", "Runs the job once on a prepared database.", "FILE"},
                        {"prepare", "Makes a prepared database for --one, to profile the job.", "FILE"},
                        {"road", "Runs the main road on a new sample company in DB.", "DB"},
                        {"inserts", "Measures what keeping values in form costs an insert of N rows.", "N"}});
    options.addPositionalArgument("job", "A pattern for the names of the jobs to measure.");
    options.process(arguments);
    const QString name = options.positionalArguments().value(0);
    // The order of registration across files is not fixed, so sorting gives the table the same
    // order in every build. It must come before any pointer to a job is taken.
    std::ranges::stable_sort(jobs(), {}, &Job::name);
    // `--employees` has to be a single number here, as with --one and --prepare: toInt gives 0 for
    // a list such as the default.
    if (options.isSet("road")) return runRoad(options.value("road"), options.value("employees").toInt());
    if (options.isSet("inserts"))
        return runInserts(options.value("inserts").toInt(), std::max(1, options.value("repeat").toInt()));
    // With --one and --prepare the name must match exactly; it is a pattern only for the table.
    for (const Job& job : jobs())
        if (options.isSet("one") && job.name == name)
            return runOne(job, options.value("one"), options.value("employees").toInt());
        else if (options.isSet("prepare") && job.name == name)
            return prepareOne(job, options.value("prepare"), options.value("employees").toInt());
    printTable(QRegularExpression{name}, options.value("employees").split(u','),
               std::max(1, options.value("repeat").toInt()), !options.isSet("no-floor"));
    return 0;
}

}  // namespace
}  // namespace qarv::bench

int main(int argc, char** argv) {
    // The application has to exist before `run`, which parses the options with Qt and asks for the
    // program's path to start its children.
    qarv::ui::startApplication(false);
    qarv::ConsoleDesktop console;
    // Stays 1 unless `run` returns, so an error that ends it early still gives a failing exit
    // code.
    int status = 1;
    qarv::attempt(console, [&] { status = qarv::bench::run({argv, argv + argc}); });
    return status;
}
