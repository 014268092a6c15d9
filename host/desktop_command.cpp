// qarv with no command: the desktop.

#include <qarv/qarv.h>

#include <QApplication>
#include <QFile>

#include "command_line.h"
#include "main_window.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "platform/ui/widget_desktop.h"

namespace qarv::host {
namespace {

// Used when the sample is first created; an existing sample file keeps the employees it has.
constexpr int sampleEmployees = 60;

// Made at the first start. Empty when that failed.
QString sampleDatabase() {
    const QString file = userFolder("ejemplo") + "/ejemplo.db";
    ConsoleDesktop console;
    // An existing file short-circuits the creation, so the user's changes to the sample survive
    // later starts.
    const bool there = QFile::exists(file) ||
                       attempt(console, [&] { createDatabase(file, sampleEmployees); }) == Outcome::Done;
    return there ? file : QString{};
}

}  // namespace

int runDesktop(const CommandLine& line) {
    if (!ui::displayAvailable()) {
        printLine(
            stderr,
            "No hay pantalla para el escritorio. Los procesos e informes se ejecutan con qarv call; vea qarv --help.");
        return failed;
    }
    // Makes exec() below return the failed status. The structure is declared before the guard, so
    // it still exists when QARV_KILL runs.
    const qarv_error_manager errors{.quit = [](void*) { QApplication::exit(failed); }};
    QARV_INIT(&errors, nullptr);
    const auto release = qScopeGuard(QARV_KILL);
    const QString database = line.database.isEmpty() ? sampleDatabase() : line.database;
    // An empty name means that the sample could not be made, and no connection is tried.
    if (database.isEmpty() || QARV_CONNECT(qUtf8Printable(database)) != QARV_DONE) return failed;

    ui::startApplication(true);
    QApplication::setQuitOnLastWindowClosed(true);
    // Declared after the guard, so the window is destroyed before QARV_KILL runs.
    MainWindow window{database};
    window.show();
    return QApplication::exec();
}

}  // namespace qarv::host
