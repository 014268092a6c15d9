// The table in which an outside clock system keeps its marks. It is only read, on a connection of its own.
#pragma once

#include "shared/context.h"
#include "shiftgen/inconsistency_report.h"
#include "shiftgen/mark_queue.h"

namespace qarv::shiftgen {

struct T07aaa {
    int32_t id = 0;
    // The employee's number.
    double f0 = 0;
    Instant f1;
    // F2 is 1 for an entry and 2 for an exit.
    int16_t f2 = 0, f3 = 0;
    // The branch.
    Text<3> f4;

    QARV_COLUMNS(id, f0, f1, f2, f3, f4)
    static constexpr db::Keys keys{.table = "T07aaa", .identity = "ID", .indexes = {"F0, F1, F2, F4"}};
};

// The text of GLO:FiltroT07: the dates, and the classification filter when there is one.
QString clockFilter(DateRange range, const Picture& dates, const QString& filtrado);

// The owner as the user sees it: with its password masked, or the module's own folder when none is set.
QString clockOwner(const Glo& glo);

// Where the table is, as db::Connection takes it: the owner, with the driver options that ODBC has a word
// for.
QString clockLocation(const QString& owner, const QString& driverOptions);

// Both operations take their dates from the range and the rest of their condition from GLO:FiltroT07.
class ClockTable {
public:
    // In the database that GLO:OWNERT07 names, or in the module's own.
    explicit ClockTable(Context& ctx);

    // Why the table cannot be opened, if it cannot.
    std::optional<db::Error> failure();
    int64_t count(DateRange range);
    // A row whose date and time cannot be read, or that has no time, is reported by its number and taken
    // nowhere.
    void leeTablaT07(DateRange range, int64_t expectedRows, Tracer& tracer, MarkQueue& marks,
                     Inconsistencies& found);

private:
    db::Sql source(DateRange range);

    Context& ctx_;
    db::Connection db_;
};

}  // namespace qarv::shiftgen
