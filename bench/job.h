// A job that the benchmark measures. Each file of jobs registers its own:
//
//     const Registered jobs{{.name = "...", .prepare = ..., .run = ..., .reads = {...}}};
#pragma once

#include "shared/context.h"

namespace qarv::bench {

struct Scene {
    // On the sample company as of `today`, without a user and with every question answered yes.
    Context& ctx;
    int employees;
    // For the job's files.
    QString folder;
};

// Its approved shift records cover 1 to 15 March and its mark files 16 to 31 March.
inline const Date today = Date::of(2026, 4, 10);

struct Job {
    QString name;
    // Adds what the job needs beyond the sample company. It runs in another process and is not measured.
    std::function<void(Scene&)> prepare;
    std::function<Outcome(Scene&)> run;
    // The rows that the job has to read, for its floor; those that it inserts or changes are found by
    // comparing the database before and after. A job without reads has no floor.
    QStringList reads;
    // Those that it reads after writing, such as its report's, which the floor makes on the database as the
    // job left it.
    QStringList readsAfter;
};

std::vector<Job>& jobs();

// Runs an action on the database as the bench's user, with its files in `folder`, or beside a SQLite file.
Outcome inScene(const QString& database, int employees, const std::function<Outcome(Scene&)>& action,
                const QString& folder = {});
// Makes the tables and a sample company of so many employees.
void createSample(const QString& database, int employees);
// Makes a sample company in `database`, a SQLite file or "odbc:" and a connection string, and runs the main
// road on it, printing the seconds and the statements of each step.
int runRoad(const QString& database, int employees);
// Inserts so many rows of the shift records and of the liquidation lines with and without the triggers that
// keep their codes and date-times in form, taking the best of `repeats`, and prints a table.
int runInserts(int rows, int repeats);

// The process's largest resident memory, and the largest that SQLite has held, since the last restart.
int peakMegabytes();
int sqliteMegabytes(bool restart = false);
void restartPeaks();

struct Registered {
    Registered(std::initializer_list<Job> more) { jobs().insert(jobs().end(), more); }
};

// The seconds that SQLite's C interface needs to make these reads on `before`, to change in it the columns
// that differ in `after`, row by row, and to insert into it the rows that `after` has gained, with prepared
// statements in one transaction.
double floorSeconds(const QString& before, const QString& after, const Job& job);

}  // namespace qarv::bench
