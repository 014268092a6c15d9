// The program's arguments, and the commands that they name.
#pragma once

#include <QStringList>

#include <optional>

namespace qarv::host {

enum ExitStatus { done = 0, failed = 1, wrongUsage = 2 };

struct UsageError {
    QString text;
};

struct CommandLine {
    // Empty for the desktop.
    QString command;
    QStringList arguments;
    QString database;
    std::optional<QString> demo, group, log;
    QStringList assignments;
    bool yes = false;
    bool help = false;
};

// Throws UsageError.
CommandLine parseCommandLine(const QStringList& words);
QString usage();

void printLine(FILE* stream, const QString& line);

int runInit(const CommandLine& line);
int runUser(const CommandLine& line);
int runCall(const CommandLine& line);
int runDesktop(const CommandLine& line);

// Creates the tables and the first user, and the sample company when it has employees. Throws.
void createDatabase(const QString& database, int sampleEmployees);

// One line for each name that `call` knows.
QStringList callSynopses();

}  // namespace qarv::host
