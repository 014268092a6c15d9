/*
 * Reads the clock marks of a range of dates over a read-only connection and hands them to a queue
 * by employee. The condition exists in two forms: the text of GLO:FiltroT07, which messages and
 * the trace show, and bound SQL, which source() makes by stripping the date terms from that text
 * and binding the range instead. count() and leeTablaT07() both go through source(), so they
 * select the same rows. When either statement fails, the error leaves as a Stop that carries the
 * shown text.
 */
#include "shiftgen/clock_table.h"

#include <QRegularExpression>

#include "core/classification.h"
#include "core/pace.h"
#include "shiftgen/slot_trace.h"

namespace qarv::shiftgen {
namespace {

constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;

// The statement as it stands in messages and in the trace; the one that is sent has its values bound.
auto stopNaming(const char* table, const QString& statement) {
    // The handler owns a copy of the statement, but of table it copies only the pointer, so
    // callers must pass a string that outlives it, such as a literal.
    return [=](const db::Error& error) {
        return Stop{error.text() + table + db::maskPasswords(error.driverMessage) + " " + statement,
                    statement};
    };
}

// Columns are read by position, so the SELECT in leeTablaT07 must keep the order F0, F1, F2, F4.
void takeRow(const db::Query& row, Instant at, Tracer& tracer, MarkQueue& marks) {
    // Format 'f' with no decimals writes 1234567 as "1234567"; the default format would give
    // "1.23457e+06".
    const QString empleado = cut(QString::number(row.real(0), 'f', 0), 20);
    const Mark mark{.at = at};
    MarkCodes codes;
    // A code other than 1 or 2 does not drop the row: it is queued as '0' with an observation.
    codes.kind = row.integer(2) == 1 ? 'E' : row.integer(2) == 2 ? 'S' : '0';
    codes.suc_cia = cut(row.text(3), 3);
    tracer.turnTo(empleado);
    if (codes.kind == '0') {
        codes.observaciones = " Este Registro t00aaa no contiene Codigo de entrada ni salida valida";
        tracer.always(" Para el empleado ", empleado, traced(mark), " QPTUD:OBSERVACIONES ",
                      codes.observaciones, " QPTUD:TIPOENTRADASALIDA 0");
    }
    if (tracer.on())
        tracer.debug("---- ADD(QPTUD) Para el empleado ", empleado, traced(mark), " QPTUD:TIPOENTRADASALIDA ",
                     kindText(codes.kind), " QPTUD:SUC_CIA ", codes.suc_cia);
    if (marks.add(empleado, mark, codes)) tracer.debug(" ADD(QEMP) ", empleado);
}

}  // namespace

// The upper bound is the day after the last one, inclusive. source() recognises both terms by
// their form, so a change of wording here needs the same change in its pattern.
QString clockFilter(DateRange range, const Picture& dates, const QString& filtrado) {
    return " T07aaa.F1  >= " + db::fnSqlFmt(dates.format(range.from)) +
           " AND  T07aaa.F1 <= " + db::fnSqlFmt(dates.format(range.to + 1)) +
           (isBlank(filtrado) ? QString{} : " AND " + clip(filtrado));
}

QString clockOwner(const Glo& glo) {
    return isBlank(glo.ownerT07) ? glo.path : db::maskPasswords(clip(glo.ownerT07));
}

// For example, "odbc:DSN=x" with "/A=1 /TRUSTEDCONNECTION=TRUE" becomes
// "odbc:DSN=x;A=1;Trusted_Connection=yes".
QString clockLocation(const QString& owner, const QString& driverOptions) {
    static const QRegularExpression option{R"((?:^|\s)/(\w+)\s*=\s*(\S+))"};
    static const QRegularExpression login{R"(\b(UID|Trusted_Connection)\s*=)", anyCase};
    QString location = owner.trimmed();
    // Only a connection string with attributes can take more of them; a path goes back as it is.
    if (!location.startsWith("odbc:") || !location.contains(u'=')) return location;
    const auto append = [&](const QString& attribute) {
        location += (location.endsWith(u';') ? "" : ";") + attribute;
    };
    bool trusted = false;
    for (const QRegularExpressionMatch& match : option.globalMatch(driverOptions)) {
        if (sameCode(match.captured(1), "TRUSTEDCONNECTION"))
            trusted = sameCode(match.captured(2), "TRUE");
        else
            append(match.captured(1) + "=" + match.captured(2));
    }
    // Tested after the loop, so that a UID among the driver options counts as a login just as one
    // in the owner does.
    if (trusted && !location.contains(login)) append("Trusted_Connection=yes");
    return location;
}

ClockTable::ClockTable(Context& ctx)
    : ctx_(ctx),
      db_(isBlank(ctx.glo.ownerT07) ? ctx.db.location() : clockLocation(ctx.glo.ownerT07, ctx.glo.driverT07),
          db::Access::ReadOnly) {}

std::optional<db::Error> ClockTable::failure() {
    try {
        // The condition matches no row, yet the database must still find the table to run it.
        db_.any("SELECT 1 FROM T07aaa WHERE 1 = 0");
        return std::nullopt;
    } catch (const db::Error& error) {
        return error;
    }
}

db::Sql ClockTable::source(DateRange range) {
    // \G ties each match to the end of the one before, so only the leading date terms go, and a
    // condition on F1 further on stays.
    static const QRegularExpression dateTerm{R"(\G\s*T07aaa\.F1\s*[<>]=\s*'[^']*'\s*(AND\b)?)", anyCase};
    const db::Sql classified =
        core::classificationFilter(QString{ctx_.glo.filtroT07}.remove(dateTerm), db::tableOf<T07aaa>());
    // The bare date sorts before its times however another program wrote them into SQLite.
    return db::Sql{" FROM T07aaa" + db_.dialect().noLockHint() + " WHERE T07aaa.F1 >= ? AND T07aaa.F1 <= ?",
                   range.from, startOf(range.to + 1)} +
           (classified.empty() ? "" : " AND ") + classified;
}

int64_t ClockTable::count(DateRange range) {
    const QString shown = "SELECT COUNT(*) FROM T07aaa (Nolock)  WHERE " + clip(ctx_.glo.filtroT07);
    const double rows = rewordingErrors(
        [&] { return db_.number(db::Sql{"SELECT COUNT(*)"} + source(range)); }, stopNaming(" WDUM ", shown));
    // No rows is a Stop too, so a caller gets a positive count or an exception.
    if (rows <= 0) throw Stop{shown, shown};
    return static_cast<int64_t>(rows);
}

void ClockTable::leeTablaT07(DateRange range, int64_t expectedRows, Tracer& tracer, MarkQueue& marks,
                             Inconsistencies& found) {
    const QString shown =
        "SELECT * FROM T07aaa (Nolock)  WHERE " + clip(ctx_.glo.filtroT07) + " ORDER BY f0,f1,f2";
    tracer.debug(shown);
    // The whole loop is wrapped, so an error while fetching a later row is reworded like one on
    // opening.
    const auto read = [&] {
        core::Pace pace{ctx_, expectedRows};
        db::Query rows = db_.query(db::Sql{"SELECT F0, " + db_.dialect().selectInstant("F1") + ", F2, F4"} +
                                   source(range) + " ORDER BY F0, F1, F2, ID");
        // Skipped rows count as well, so the number reported is the row's place in the order of
        // the query.
        for (int number = 1; rows.next(); ++number) {
            pace.step([&] { return plain(rows.real(0)); });
            // Another program may have written into the column a text that is no instant, or a bare date,
            // whose time is not midnight but missing.
            const QString stamp = rows.text(1);
            const auto at = Instant::fromIso(stamp);
            const Date date = at ? at->date : Date::fromIso(stamp.left(10)).value_or(Date{});
            // The inclusive bound of source() can let in the day after the range. A row without a
            // readable date passes this test and is reported below.
            if (date && !range.contains(date)) continue;
            if (!at || stamp.size() <= 10)
                found.notConformed(number, date);
            else
                takeRow(rows, *at, tracer, marks);
        }
    };
    rewordingErrors(read, stopNaming(" T07 ", shown));
}

}  // namespace qarv::shiftgen
