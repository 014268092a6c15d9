/*
 * Turns the words of the command line into a CommandLine and rejects combinations that make no
 * sense. Options may stand anywhere; the first word that is not an option becomes the command and
 * the rest its arguments. Errors are thrown as UsageError, and the checks across options wait
 * until all words have been read.
 */
#include "command_line.h"

namespace qarv::host {
namespace {

// With no command the name is empty, so these options are refused for the desktop too.
void requireOnlyWith(const CommandLine& line, bool given, const QString& option, const QString& command) {
    if (given && line.command != command)
        throw UsageError{"la opción " + option + " solo vale con qarv " + command};
}

}  // namespace

CommandLine parseCommandLine(const QStringList& words) {
    // The environment gives the default, which a later --db replaces.
    CommandLine line{.database = qEnvironmentVariable("QARV_DB")};
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // Advances the loop's own index, so the value is not read again as a word. In "--log x",
        // word still refers to "--log" after the step, which lets the error name the option. The
        // value is taken as it is, even if it starts with dashes.
        const auto value = [&] {
            if (++i == words.size()) throw UsageError{"falta el valor de " + word};
            return words[i];
        };
        if (word == u"--db")
            line.database = value();
        else if (word == u"--demo")
            line.demo = value();
        else if (word == u"--group")
            line.group = value();
        else if (word == u"--log")
            line.log = value();
        else if (word == u"--set")
            line.assignments += value();
        else if (word == u"--yes")
            line.yes = true;
        else if (word == u"--help" || word == u"-h")
            line.help = true;
        else if (word.startsWith("--"))
            throw UsageError{"opción desconocida: " + word};
        else
            line.arguments += word;
    }
    // Leaves before the checks below, so help needs neither a database nor a valid command.
    if (line.help) return line;
    if (!line.arguments.isEmpty()) {
        line.command = line.arguments.takeFirst();
        if (!QStringList{"init", "user", "call"}.contains(line.command))
            throw UsageError{"orden desconocida: " + line.command};
        // Without a command the database may stay empty, and the desktop then uses its sample.
        if (line.database.isEmpty()) throw UsageError{"falta --db (o la variable QARV_DB)"};
    }
    requireOnlyWith(line, line.demo.has_value(), "--demo", "init");
    requireOnlyWith(line, line.group.has_value(), "--group", "user");
    requireOnlyWith(line, line.log.has_value(), "--log", "call");
    requireOnlyWith(line, !line.assignments.isEmpty(), "--set", "call");
    requireOnlyWith(line, line.yes, "--yes", "call");
    return line;
}

QString usage() {
    // The literal ends in two spaces, which indent the first synopsis; the separator indents the
    // others.
    return R"(qarv [--db BD]                          el escritorio; sin --db, una empresa de ejemplo
qarv init --db BD [--demo EMPLEADOS]    crea las tablas; con --demo, una empresa de ejemplo
qarv user NOMBRE --db BD [--group G]    registra un usuario y pide su contraseña
qarv call NOMBRE [ARG...] --db BD [--set VARIABLE=VALOR]... [--yes] [--log ARCHIVO]

BD es un archivo SQLite, u "odbc:" y una cadena de conexión; QARV_DB vale por --db.
Las fechas se escriben 2026-03-02 y las horas 08:30. Con call se puede ejecutar:

  )" + callSynopses().join("\n  ");
}

void printLine(FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toUtf8().constData());
}

}  // namespace qarv::host
