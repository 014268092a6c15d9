// The program qarv: reads its command line and runs the command that it names.
#include "command_line.h"

using namespace qarv::host;

int main(int argc, char** argv) {
    // Qt's ODBC driver prints every error that it also hands to us, and the user has been told of those.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
            if (!text.startsWith("QODBC") && !text.startsWith("QStandardPaths")) usual(type, where, text);
        });

    QStringList words;
    for (int i = 1; i < argc; ++i) words += QString::fromUtf8(argv[i]);
    try {
        const CommandLine line = parseCommandLine(words);
        if (line.help) {
            printLine(stdout, usage());
            return done;
        }
        if (line.command == u"init") return runInit(line);
        if (line.command == u"user") return runUser(line);
        if (line.command == u"call") return runCall(line);
        return runDesktop(line);
    } catch (const UsageError& error) {
        printLine(stderr, "qarv: " + error.text + " (vea qarv --help)");
        return wrongUsage;
    }
}
