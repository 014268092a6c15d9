// What keeping codes and date-times in form costs an insert on SQLite. Many rows of the two tables that the
// jobs write most are inserted into a new database with its triggers and into one without them: through
// the module's own writer, and through SQLite's C interface as another program would write the same rows.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "job.h"

namespace qarv::bench {
namespace {

// Spreads the codes by remainders, so that they vary but are the same on every run. Row 40 gets
// cost centre 1003, shift T1, schedule D0 and 7 for each of the other codes.
OrgCodes orgOf(int row) {
    OrgCodes org;
    org.ccosto = QString::number(1000 + row % 37);
    org.turno = "T" + QString::number(row % 3);
    org.horario = "D" + QString::number(row % 5);
    for (Text<20>* code : {&org.oficio, &org.dpto, &org.area, &org.grupo, &org.subgrupo, &org.ubicacion,
                           &org.nivel, &org.seccion, &org.suc_cia, &org.proyecto, &org.division})
        *code = QString::number(row % 11);
    return org;
}

// Gives each employee fifteen rows in a row, and since the day repeats only after 28 rows, those
// fall on fifteen different days. Row 40 belongs to E00002 and to 13 March.
Ptud shiftRecord(int row) {
    Ptud ptud;
    ptud.org() = orgOf(row);
    const Date day = Date::of(2026, 3, 1 + row % 28);
    ptud.empleado = QString{"E%1"}.arg(row / 15, 5, 10, QChar{'0'});
    ptud.fch_prg = startOf(day);
    ptud.tipo_pgr = 1;
    ptud.usr_crea = "bench";
    ptud.fch_crea = {Date::of(2026, 4, 10), Time::of(10, 0)};
    // The hour handed to Time::of runs from 6 to 17, so some of the exits, eight hours later, fall
    // on the next day.
    ptud.hora_entrada = {day, Time::of(6 + row % 12, row % 60) + 5999};
    ptud.hora_salida = ptud.hora_entrada + 8 * ticksPerHour;
    ptud.hora_entrada_lq = ptud.hora_entrada;
    ptud.hora_salida_lq = ptud.hora_salida;
    ptud.estado = 1;
    ptud.tipo_nom = "01";
    ptud.clase_nom = "PL";
    ptud.clase_dia = "H";
    ptud.observaciones2 = "marcas.txt";
    return ptud;
}

// Gives each employee 35 rows. Concept and day together repeat only after 60 rows, the least
// common multiple of 4 and 15, so no employee has the same concept twice on one day. Row 40 is
// E00001, concept 001, 11 March.
Ptlq liquidationLine(int row) {
    Ptlq ptlq;
    ptlq.period() = {"01", "PL", "2026", "03", "01"};
    ptlq.org() = orgOf(row);
    ptlq.empleado = QString{"E%1"}.arg(row / 35, 5, 10, QChar{'0'});
    ptlq.concepto = QString{"%1"}.arg(1 + row % 4, 3, 10, QChar{'0'});
    ptlq.f_novedad = startOf(Date::of(2026, 3, 1 + row % 15));
    ptlq.horas = 8;
    ptlq.estado = 1;
    ptlq.usr_crea = "bench";
    ptlq.fch_crea = {Date::of(2026, 4, 10), Time::of(10, 0)};
    return ptlq;
}

// Makes a file with all the tables and returns its path, with the connection closed again. Without
// `forms`, only the triggers of the given table are dropped, which is the one that the caller
// fills.
QString newDatabase(const QTemporaryDir& folder, const db::Table& table, bool forms) {
    // Counts over all calls, so no two databases share a name and every run starts with an empty
    // table.
    static int made = 0;
    const QString file = folder.filePath(QString{"inserts%1.db"}.arg(++made));
    db::Connection db{file, db::Access::Create};
    db::Transaction tx{db};
    createTables(tx);
    if (!forms) {
        // The names are collected before anything is dropped, so that the schema does not change
        // under the query that is reading it.
        QStringList triggers;
        auto found = db.query(
            {"SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?", table.name()});
        while (found.next()) triggers += found.text(0);
        for (const QString& trigger : triggers) db.execute(db::Sql{"DROP TRIGGER " + trigger});
    }
    tx.commit();
    return file;
}

// Opening the connection is not timed, but the transaction is, from its start to its commit.
template <class Record>
double throughTheModule(const QString& file, const std::vector<Record>& records) {
    db::Connection db{file};
    QElapsedTimer timer;
    timer.start();
    db::Transaction tx{db};
    for (const Record& record : records) tx.add(record);
    tx.commit();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The values go in as the module would bind them, so that only the writer differs.
template <class Record>
double throughTheInterface(const QString& file, const std::vector<Record>& records) {
    const db::Table& table = db::tableOf<Record>();
    // The texts are made before the clock starts and must stay unchanged until the last row is in:
    // they are bound with SQLITE_STATIC, which tells SQLite to use the caller's memory without
    // copying it.
    std::vector<std::vector<QByteArray>> texts;
    // Kept apart from the texts, so that a null is bound as a null and not as an empty text.
    std::vector<std::vector<bool>> nulls;
    for (const Record& record : records) {
        auto& row = texts.emplace_back();
        auto& none = nulls.emplace_back();
        for (const db::Column& column : table.columns()) {
            // The insert has no parameter for the identity column, and the values are bound by
            // position.
            if (&column == table.identity()) continue;
            const Value value = db::storedValue(column, &record);
            none.push_back(value.isNull());
            row.push_back(value.as<Time>() ? QByteArray::number(value.time().number())
                                           : value.text().toUtf8());
        }
    }
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(file), &handle, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(handle, "PRAGMA cache_size = -200000", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, qUtf8Printable(db::Dialect{db::Engine::SQLite}.insert(table, 1)), -1, &insert,
                       nullptr);
    QElapsedTimer timer;
    timer.start();
    // One transaction for all rows, as in throughTheModule. Otherwise each insert would be
    // committed by itself, and the commits would be measured instead of the writer.
    sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (size_t row = 0; row < texts.size(); ++row) {
        for (int place = 0; place < static_cast<int>(texts[row].size()); ++place)
            if (nulls[row][place])
                sqlite3_bind_null(insert, place + 1);
            else
                sqlite3_bind_text(insert, place + 1, texts[row][place].constData(),
                                  static_cast<int>(texts[row][place].size()), SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error{sqlite3_errmsg(handle)};
        // Without the reset, SQLite refuses new bindings on a statement that has been stepped.
        sqlite3_reset(insert);
    }
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // The statement goes before the connection, because sqlite3_close fails while one is still
    // open.
    sqlite3_finalize(insert);
    sqlite3_close(handle);
    return seconds;
}

// Builds the records once and hands the same ones to both writers. `repeats` must be at least 1,
// or the starting values of 1e9 would be printed as seconds.
template <class Record>
void measure(const char* name, Record (*make)(int), int rows, int repeats) {
    std::vector<Record> records;
    for (int row = 0; row < rows; ++row) records.push_back(make(row));
    const QTemporaryDir folder;
    const db::Table& table = db::tableOf<Record>();
    using Writer = double (*)(const QString&, const std::vector<Record>&);
    for (const auto& [writer, write] :
         {std::pair<const char*, Writer>{"the module", throughTheModule<Record>},
          std::pair<const char*, Writer>{"another program", throughTheInterface<Record>}}) {
        double plain = 1e9, kept = 1e9;
        // Runs without and with triggers take turns, so that a slow spell of the machine is less
        // likely to fall on one kind alone. Each database is made before its writer starts the
        // clock.
        for (int i = 0; i < repeats; ++i) {
            plain = std::min(plain, write(newDatabase(folder, table, false), records));
            kept = std::min(kept, write(newDatabase(folder, table, true), records));
        }
        // The last two columns are the extra microseconds a row and the extra time in percent:
        // 100,000 rows in 2.00 and 2.50 seconds give 5.00 and 25%.
        std::printf("| %s | %s | %d | %.2f | %.2f | %.2f | %.0f%% |\n", name, writer, rows, plain, kept,
                    (kept - plain) / rows * 1e6, (kept - plain) / plain * 100);
        std::fflush(stdout);
    }
}

}  // namespace

int runInserts(int rows, int repeats) {
    // The seven columns must match those that `measure` prints for each writer.
    std::printf(
        "| rows of | written by | rows | seconds without | seconds with | µs a row | cost |\n"
        "|---|---|--:|--:|--:|--:|--:|\n");
    measure("PTUD", shiftRecord, rows, repeats);
    measure("PTLQ", liquidationLine, rows, repeats);
    return 0;
}

}  // namespace qarv::bench
