// qarv init and qarv user.

#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "command_line.h"
#include "platform/desktop/console_desktop.h"
#include "sample/company.h"
#include "suite/kr55/passwords.h"
#include "suite/vrt55/users.h"

namespace qarv::host {
namespace {

constexpr int mostSampleEmployees = 100'000;

// Only Done counts as success; any other outcome becomes failed. The UsageErrors of runInit and
// runUser are thrown before this is called, so they go to the caller of those two.
int statusOf(const std::function<void()>& command) {
    ConsoleDesktop console;
    return attempt(console, command) == Outcome::Done ? done : failed;
}

QString readSecret(const char* prompt) {
    termios usual{};
    // Fails when standard input is a pipe or a file; then there is no prompt and the line is read
    // as it comes.
    const bool terminal = tcgetattr(STDIN_FILENO, &usual) == 0;
    if (terminal) {
        termios silent = usual;
        silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        std::cerr << prompt;
    }
    std::string secret;
    std::getline(std::cin, secret);
    if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &usual);
    // getline drops only the line feed, so piped text with CRLF ends would keep a carriage return
    // in the password.
    return QString::fromStdString(secret).remove(u'\r');
}

QString askPassword() {
    constexpr int widest = 20;
    const QString password = readSecret("Contraseña: ");
    if (isBlank(password) || password.size() > widest)
        throw Refusal{"La contraseña debe tener entre 1 y 20 caracteres."};
    // Piped input gives the password once; only a person at a terminal is asked to repeat it.
    if (isatty(STDIN_FILENO) && readSecret("Repítala: ") != password)
        throw Refusal{"Las contraseñas no coinciden."};
    return password;
}

// Anyone registered may change their own password; the rest takes the right to the rights editor.
void requireAuthority(db::Connection& db, const QString& user, bool changesGroup) {
    const QString account = suite::accountName();
    // Naming a group counts as changing it, even when it is the one already stored.
    const bool ownPassword = sameCode(user, account) && !changesGroup && db::fetch<Seg>(db, account);
    if (!ownPassword && !suite::rightTo(db, account, "VRT045").acceso)
        throw Refusal{"El usuario " + account + " no tiene derecho a registrar usuarios."};
}

// A group that no right names yet is only a warning, since its rights may well be given after its first user.
void warnOfGroupWithoutRights(db::Connection& db, const QString& group) {
    if (!db::Select<Spr>{db}.where("TIPO = 'G' AND SUJETO = ?", group).first())
        std::cerr << "Aviso: el grupo " << clip(group).toStdString()
                  << " no tiene derechos todavía; se le dan con Alt+F12 en cualquier ventana.\n";
}

void registerUser(const CommandLine& line) {
    db::Connection db{line.database};
    const QString user = line.arguments.front();
    suite::requireOurDatabase(db);
    requireAuthority(db, user, line.group.has_value());
    if (line.group) warnOfGroupWithoutRights(db, *line.group);
    // Typed and hashed before the transaction opens, so none is held while the user is typing.
    const QString hash = suite::hashPassword(askPassword());

    db::Transaction tx{db};
    const auto stored = db::fetch<Seg>(db, user);
    // Starting from the stored row keeps its other fields, and its group when none was named.
    Seg seg = stored.value_or(Seg{.usuario = user});
    seg.clave = hash;
    if (line.group) seg.grupo = *line.group;
    stored ? tx.update(*stored, seg) : tx.insert(seg);
    tx.commit();
}

}  // namespace

void createDatabase(const QString& database, int sampleEmployees) {
    // Has to be asked before the connection below, which may create the file.
    const bool newFile = !database.startsWith("odbc:") && !QFile::exists(database);
    // Declared before the connection and the transaction, so on a failure both are destroyed
    // before the file is removed.
    auto removeOnFailure = qScopeGuard([&] {
        if (newFile) QFile::remove(database);
    });
    db::Connection db{database, db::Access::Create};
    db::Transaction tx{db};
    for (const db::Table* table : dictionary())
        if (db.hasTable(table->name())) {
            // A table found here is not this call's work, even if the file was missing a moment
            // ago, so the file stays.
            removeOnFailure.dismiss();
            throw Refusal{"La base de datos ya tiene la tabla " + table->name() + "; no se cambió nada."};
        }
    createTables(tx);
    suite::registerFirstUser(tx, suite::accountName());
    if (sampleEmployees > 0) sample::fill(tx, sampleEmployees, Clock{}.today());
    tx.commit();
    removeOnFailure.dismiss();
}

int runInit(const CommandLine& line) {
    if (!line.arguments.isEmpty()) throw UsageError{"qarv init no lleva argumentos"};
    // toInt gives 0 for text that is no number, which the range check refuses when --demo was
    // given; without --demo, 0 means no sample data.
    const int employees = line.demo.value_or("0").toInt();
    if (line.demo && (employees < 1 || employees > mostSampleEmployees))
        throw UsageError{"--demo lleva un número de empleados entre 1 y 100000"};
    return statusOf([&] { createDatabase(line.database, employees); });
}

int runUser(const CommandLine& line) {
    if (line.arguments.size() != 1 || isBlank(line.arguments.front()))
        throw UsageError{"qarv user lleva un nombre de usuario"};
    // The limits come from the columns, but the numbers in the messages are written by hand and
    // have to follow them.
    if (line.arguments.front().size() > decltype(Seg::usuario)::width)
        throw UsageError{"el nombre de usuario tiene más de 30 caracteres"};
    if (line.group.value_or("").size() > decltype(Seg::grupo)::width)
        throw UsageError{"el grupo tiene más de 4 caracteres"};
    return statusOf([&] { registerUser(line); });
}

}  // namespace qarv::host
