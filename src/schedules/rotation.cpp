/*
 * Decides which programme row gives each day of a range its shift. The rows are first cut down to
 * those that apply, with a substitute when none does; then they are walked in their given order,
 * and a day goes to the first row that takes it. Rotation rows share one cycle, so its length is
 * summed over all the rows before any day is looked at. The days gather in a map keyed by date,
 * which gives them their ascending order.
 */
#include "schedules/rotation.h"

#include <map>

#include "schedules/rotation_trace.h"

namespace qarv::schedules {
namespace {

namespace say = rotation_trace;

int number(const QString& digits) {
    return static_cast<int>(toNumber(digits));
}

QString kindOf(const Ptu& row) {
    return clip(row.tp_per).toUpper();
}

// A day beyond the month's end is its last day; a day or month of 0, or a month above 12, is no date.
Date calendarDay(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return {};
    return Date::of(year, month, std::min(day, QDate{year, month, 1}.daysInMonth()));
}

// The window start of a row of kind "M": month and day as mmdd.
Date monthAndDay(const QString& mmdd, int year) {
    const QString digits = clip(mmdd);
    return calendarDay(year, number(digits.left(2)), number(digits.mid(2, 2)));
}

// A side that is no date sets no limit. A window that ends on the first day of the range still
// meets it.
bool windowMeets(DateRange window, DateRange range) {
    if (window.from && window.from > range.to) return false;
    return !(window.to && window.to < range.from);
}

// Reads the rows that apply to the range, counting those read. A budget row with something left ends the
// reading.
std::vector<Ptu> retainedRows(const std::vector<Ptu>& programme, DateRange range,
                              std::optional<Ptu>& fallback, int& read, const RotationTrace& trace) {
    std::vector<Ptu> retained;
    for (const Ptu& row : programme) {
        ++read;
        say::rowRead(trace, row, fallback ? 1 : 0);
        // Noted before the row is tested, so that a row passed over below can still serve as the
        // fallback.
        if (!fallback && clip(row.form_rota).toUpper() == u"C") fallback = row;
        const QString kind = kindOf(row);
        if (kind == u"P") {
            // A budget of 10 with 10 used is spent, and the next row gets its chance; with 9 used
            // the row is kept.
            if (row.n_per_t - row.cr_t <= 0) continue;
            retained.push_back(row);
            break;
        }
        // The window only admits the row: once kept, it can also take days of the range that lie
        // outside its window.
        if ((kind == u"D" || kind == u"M" || kind == u"F") && !windowMeets(windowOf(row, range), range))
            continue;
        retained.push_back(row);
        say::rowRetained(trace, row);
    }
    return retained;
}

// Whether a rotation row's turn covers a day; no value when the day lies before the row's cycle begins.
std::optional<bool> inTurn(const Ptu& row, Date day, int cycleLength, const RotationTrace& trace) {
    // Position 1 is the start day itself. With a cycle of 14 and a turn of 7, position 17 leaves 3
    // and is in turn, while position 10 leaves 10 and is skipped. The cycle's length must not be
    // 0.
    const int position = day.number() - number(row.f_ini) + 1;
    if (position < 0) return std::nullopt;
    // The remainder takes the sign of the cycle's length.
    const int remainder = ((position % cycleLength) + cycleLength) % cycleLength;
    const bool skipped = remainder > row.n_per_t;
    say::rotationDay(trace, row, day, position, cycleLength, remainder, row.n_per_t, skipped);
    return !skipped;
}

}  // namespace

DateRange windowOf(const Ptu& row, DateRange range) {
    const QString kind = kindOf(row);
    // The days are set into the first and the last month of the range: 5 and 20 with a range from
    // 10 March to 9 April give 5 March to 20 April.
    if (kind == u"D")
        return {calendarDay(range.from.year(), range.from.month(), number(row.f_ini)),
                calendarDay(range.to.year(), range.to.month(), number(row.f_fin))};
    if (kind == u"M")
        return {monthAndDay(row.f_ini, range.from.year()), monthAndDay(row.f_fin, range.to.year())};
    if (kind == u"F") return {Date{std::max(0, number(row.f_ini))}, Date{std::max(0, number(row.f_fin))}};
    return {};
}

std::vector<ProgrammedDay> expandProgramme(const std::vector<Ptu>& programme, const Emp& emp, DateRange range,
                                           const RotationTrace& trace) {
    std::optional<Ptu> fallback;
    int read = 0;
    std::vector<Ptu> rows = retainedRows(programme, range, fallback, read, trace);
    say::programmeRead(trace, rows.size(), fallback ? 1 : 0, read);
    if (rows.empty()) {
        // The employee's own shift and schedule stand in only when there is a programme but none
        // of its rows applies or can be the fallback. An empty programme gives no days.
        if (fallback) {
            rows.push_back(*fallback);
        } else if (!programme.empty() && !(clip(emp.turno) + clip(emp.horario)).isEmpty()) {
            Ptu own;
            own.turno = emp.turno;
            own.horario = emp.horario;
            rows.push_back(own);
        }
    }
    if (rows.empty()) return {};

    int cycleLength = 0;
    // Turns of 7, 7 and 4 days make a cycle of 18.
    for (const Ptu& row : rows)
        if (kindOf(row) == u"C") cycleLength += row.n_per_t;
    say::cycle(trace, rows.size(), cycleLength);

    std::map<Date, ProgrammedDay> given;
    for (const Ptu& row : rows) {
        const bool rotation = kindOf(row) == u"C";
        say::rowStarts(trace, row, range.to - range.from + 1, range);
        // Without this the remainder in inTurn would divide by 0.
        if (rotation && cycleLength == 0) {
            say::noCycle(trace, row);
            continue;
        }
        for (Date day = range.from; day <= range.to; ++day) {
            if (day < emp.f_antiguedad) continue;
            say::dayExamined(trace, row, day);
            if (given.contains(day)) continue;
            say::dayDecided(trace, row, day);
            // A day before the row's cycle begins counts as not taken, so a later row may still
            // have it.
            if (rotation && !inTurn(row, day, cycleLength, trace).value_or(false)) continue;
            say::dayTaken(trace, row, day);
            given.emplace(day,
                          ProgrammedDay{day, clip(row.turno), clip(row.horario), row.tp_fct, row.factor});
        }
    }
    if (!given.empty()) say::daysGiven(trace, given.size());
    std::vector<ProgrammedDay> days;
    days.reserve(given.size());
    for (auto& [day, taken] : given) days.push_back(std::move(taken));
    return days;
}

}  // namespace qarv::schedules
