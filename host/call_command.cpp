// qarv call: the process host.

#include <qarv/qarv.h>

#include <QFile>

#include "calls.h"
#include "command_line.h"

namespace qarv::host {
namespace {

// Turns a word into the integer that an export takes, or nothing when it does not fit its kind.
// Any kind other than fecha, hora and byte accepts every 32-bit integer.
std::optional<int32_t> readNumber(const QString& kind, const QString& word) {
    if (kind == u"fecha")
        return Date::fromIso(word) ? std::optional{Date::fromIso(word)->number()} : std::nullopt;
    if (kind == u"hora")
        return Time::fromIso(word) ? std::optional{Time::fromIso(word)->number()} : std::nullopt;
    bool valid = false;
    const int32_t number = word.toInt(&valid);
    // toInt answers 0 on failure, so the flag is what tells "abc" from "0". For a byte, 255 passes
    // while 256 and -1 do not.
    return valid && (kind != u"byte" || std::in_range<uint8_t>(number)) ? std::optional{number}
                                                                        : std::nullopt;
}

QString expected(const QString& kind) {
    if (kind == u"fecha") return "una fecha como 2026-03-02";
    if (kind == u"hora") return "una hora como 08:30";
    return kind == u"byte" ? "un número de 0 a 255" : "un número entero";
}

// The reference stays valid because calls() hands out a static list.
const Call& findCall(const QString& name) {
    for (const Call& call : calls())
        if (call.name.compare(name, Qt::CaseInsensitive) == 0) return call;
    throw UsageError{"qarv call no conoce " + name};
}

void assign(const QString& assignment) {
    const QString name = assignment.section(u'=', 0, 0);
    if (!assignment.contains(u'=')) throw UsageError{"--set lleva VARIABLE=VALOR, no " + assignment};
    // A null buffer of size 0 asks just whether the name exists; a negative answer means that it
    // does not.
    if (QARV_GET(qUtf8Printable(name), nullptr, 0) < 0) throw UsageError{"variable desconocida: " + name};
    // Everything after the first equals sign is the value, so A=b=c sets A to "b=c".
    if (!QARV_SET(qUtf8Printable(name), qUtf8Printable(assignment.section(u'=', 1))))
        throw UsageError{name + " no admite ese valor"};
}

}  // namespace

Arguments::Arguments(const QString& parameters, const QStringList& words) {
    const QStringList names = parameters.split(u' ', Qt::SkipEmptyParts);
    // Each opening bracket lowers the minimum by one: "EMPLEADO DESDE:fecha [HASTA:fecha]" takes
    // two or three words. Words fill the places from the left, so optional parameters must be
    // last, each in its own brackets.
    if (words.size() > names.size() || words.size() < names.size() - parameters.count(u'['))
        throw UsageError{names.isEmpty() ? "no lleva argumentos" : "los argumentos son " + parameters};
    for (qsizetype i = 0; i < words.size(); ++i) {
        // "[HASTA:fecha]" gives "fecha"; a name without a colon gives an empty kind, which means
        // text.
        const QString kind = names[i].section(u':', 1).remove(u']');
        const auto number = kind.isEmpty() ? 0 : readNumber(kind, words[i]);
        if (!number) throw UsageError{words[i] + " no es " + expected(kind)};
        texts_.push_back(words[i].toUtf8());
        // Text stores a 0 here, which keeps both lists the same length and lets one place index
        // either.
        numbers_.push_back(*number);
    }
}

QStringList callSynopses() {
    QStringList lines;
    for (const Call& call : calls()) lines += (call.name + " " + call.parameters).trimmed();
    return lines;
}

int runCall(const CommandLine& line) {
    if (line.arguments.isEmpty()) throw UsageError{"qarv call lleva el nombre de lo que debe ejecutar"};
    // The name, the arguments and the assignments are checked before the library starts, so a
    // usage error is thrown without opening the database.
    const Call& call = findCall(line.arguments.front());
    const Arguments arguments{call.parameters, line.arguments.mid(1)};
    for (const QString& assignment : line.assignments) assign(assignment);

    QARV_INIT(nullptr, nullptr);
    // Runs QARV_KILL on every way out from here, early returns included.
    const auto release = qScopeGuard(QARV_KILL);
    QARV_UNATTENDED(line.yes);
    if (QARV_CONNECT(qUtf8Printable(line.database)) != QARV_DONE) return failed;
    if (line.log) {
        // Opening for append tests that the file can be written and keeps its content. The file is
        // closed again at the end of this if, before the library gets the path.
        if (QFile log{*line.log}; !log.open(QIODevice::Append)) {
            printLine(stderr, "No se puede escribir la traza " + *line.log + ": " + log.errorString());
            return failed;
        }
        QARV_USE_LOG(qUtf8Printable(*line.log));
    }

    const Value result = call.run(arguments);
    // A process has no result to show that it failed, so the status decides, and nothing is
    // printed unless it is done.
    if (QARV_STATUS() != QARV_DONE) return failed;
    if (!result.isNull()) printLine(stdout, result.text());
    return done;
}

}  // namespace qarv::host
