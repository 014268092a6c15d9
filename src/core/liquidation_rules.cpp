/*
 * Splits a worked pair into pieces of one date, measures each against a concept's range, then caps
 * and completes the lines that the caller builds from the hours. sortLines must run first, because
 * capBasicHours adds up neighbouring lines of a date and addToLine needs sorted lines for its
 * search. addPaidRest comes last, on the Closing that capBasicHours returns.
 */
#include "core/liquidation_rules.h"

#include <algorithm>

#include "core/hours.h"

namespace qarv::core {
namespace {

bool inside(Time time, Time from, Time to) {
    return from <= time && time <= to;
}

// The hours of the piece that lie in [from, to], and where they lie.
Measure clip(const Piece& piece, Time from, Time to) {
    // A start outside the range is taken as before it, so callers first check that the two meet:
    // 05:00 to 10:00 in 06:00 to 14:00 gives 06:00 to 10:00.
    const Time start = inside(piece.from, from, to) ? piece.from : from;
    const Time end = std::min(piece.to, to);
    return {std::pair{start, end}, oCalcHoras({piece.fecha, start}, {piece.fecha, end})};
}

// Lines mostly share their concept's text, which is then the same without a look at its characters.
bool sameText(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

bool lineBefore(const Line& a, const Line& b) {
    if (const int order = compareCodes(a.concepto, b.concepto)) return order < 0;
    return a.fecha < b.fecha;
}

}  // namespace

// A missing or reversed pair gives no pieces. 22:00 to 06:00 of the next day gives 22:00 to the
// end of the day, and midnight to 06:00 on the exit's date.
std::vector<Piece> cutAtMidnight(Instant entry, Instant exit) {
    if (!entry || !exit || exit <= entry) return {};
    if (exit.date > entry.date)
        return {{entry.date, entry.time, Time::endOfDay()}, {exit.date, Time::midnight(), exit.time}};
    return {{entry.date, entry.time, exit.time}};
}

RangeKind rangeKind(const Piece& piece, Time start, Time end) {
    if (start <= end) return RangeKind::WithinDay;
    // A range of 22:00 to 06:00 leaves out only a piece wholly between its ends, such as 08:00 to
    // 17:00.
    if (piece.to < start && piece.from > end) return RangeKind::Outside;
    return RangeKind::AcrossMidnight;
}

std::vector<Measure> measure(const Piece& piece, Time start, Time end) {
    switch (rangeKind(piece, start, end)) {
        case RangeKind::Outside: return {};
        case RangeKind::WithinDay:
            if (piece.from <= end && piece.to >= start) return {clip(piece, start, end)};
            return {Measure{}};
        case RangeKind::AcrossMidnight: break;
    }
    std::vector<Measure> measures;
    for (const auto& [from, to] : {std::pair{start, Time::endOfDay()}, std::pair{Time::midnight(), end}}) {
        // Testing the piece's ends is enough: each half reaches an edge of the day, so a piece
        // that covers a half also has an end in it.
        const bool touched = inside(piece.from, from, to) || inside(piece.to, from, to);
        measures.push_back(touched ? clip(piece, from, to) : Measure{});
    }
    return measures;
}

// An employee's lines name a few concepts, mostly one line after another, so each concept is placed among
// them once and the sort compares numbers; concepts that are the same code share their place.
void sortLines(std::vector<Line>& lines) {
    // Each line's concept, as the first line that has its text.
    std::vector<size_t> conceptOf(lines.size());
    std::vector<size_t> concepts;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && sameText(lines[i].concepto, lines[i - 1].concepto)) {
            conceptOf[i] = conceptOf[i - 1];
            continue;
        }
        const auto seen = std::ranges::find_if(
            concepts, [&](size_t first) { return sameText(lines[first].concepto, lines[i].concepto); });
        conceptOf[i] = seen == concepts.end() ? concepts.emplace_back(i) : *seen;
    }
    std::ranges::sort(
        concepts, [&](size_t a, size_t b) { return compareCodes(lines[a].concepto, lines[b].concepto) < 0; });
    std::vector<int> places(lines.size());
    // Texts that differ but compare as the same code get the same place, so their lines are
    // ordered together by date.
    for (size_t i = 1; i < concepts.size(); ++i)
        places[concepts[i]] =
            places[concepts[i - 1]] +
            (compareCodes(lines[concepts[i - 1]].concepto, lines[concepts[i]].concepto) != 0 ? 1 : 0);

    struct Order {
        int place;
        Date fecha;
        size_t line;
    };
    std::vector<Order> order;
    order.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) order.push_back({places[conceptOf[i]], lines[i].fecha, i});
    // Stable, so lines of one concept and date keep the order they came in, which decides which of
    // them the cap cuts.
    std::ranges::stable_sort(order, [](const Order& a, const Order& b) {
        return a.place != b.place ? a.place < b.place : a.fecha < b.fecha;
    });
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (const Order& each : order) sorted.push_back(std::move(lines[each.line]));
    lines = std::move(sorted);
}

void addToLine(std::vector<Line>& lines, const QString& concepto, Date fecha, double horas,
               const QString& horario) {
    const Line key{concepto, fecha};
    // Of several lines with this concept and date, the first takes the hours and keeps its own
    // schedule; horario serves only a new line.
    const auto first = std::ranges::lower_bound(lines, key, lineBefore);
    if (first != lines.end() && !lineBefore(key, *first)) {
        first->horas += horas;
        return;
    }
    lines.insert(first, {concepto, fecha, horas, horario, {}});
}

Closing capBasicHours(std::vector<Line>& lines, const PeriodFigures& figures, const CapOf& capOf,
                      const std::function<void(const Closing&)>& capped) {
    Closing closing;
    double hrsDia = 0;
    Date dayOfHours;
    for (Line& line : lines) {
        if (!sameCode(line.concepto, figures.basic) || line.horas <= 0) continue;
        if (line.fecha != dayOfHours) {
            hrsDia = 0;
            dayOfHours = line.fecha;
        }
        hrsDia += line.horas;
        closing.totalBasico += line.horas;
        // A date that has reached its cap stays there: later lines of it lose only their own hours.
        if (const double cap = capOf(line); cap > 0 && hrsDia > cap) {
            // With a cap of 8, lines of 6 and 5 hours on one date reach 11: the second keeps 2,
            // and 3 go to the excess.
            const double excess = hrsDia - cap;
            closing.excedeBas += excess;
            line.horas -= excess;
            hrsDia = cap;
        }
        if (capped) capped(closing);
    }
    if (closing.totalBasico >= figures.hrsCpr) {
        // Hours beyond those owed are not given back: with 60 worked, 48 owed and 15 cut, 12 are
        // extras and 3 return on the last day. With 10 cut the excess falls to -2 and no line is
        // added.
        closing.totalExtras = closing.totalBasico - figures.hrsCpr;
        closing.excedeBas -= closing.totalExtras;
    }
    if (closing.excedeBas > 0)
        addToLine(lines, figures.basic, figures.lastDay, closing.excedeBas, figures.horario);
    return closing;
}

void addPaidRest(std::vector<Line>& lines, const PeriodFigures& figures, Closing& closing) {
    // With 48 hours owed and 8 of rest, 36 basic hours earn 6. When nothing is owed the first
    // branch applies, so zero never divides.
    closing.hrsDescanso = closing.totalBasico >= figures.hrsCpr
                              ? figures.hrsDnh
                              : closing.totalBasico * figures.hrsDnh / figures.hrsCpr;
    // Without the period's figures (-1) there is no rest to pay.
    if (closing.hrsDescanso > 0)
        addToLine(lines, figures.paidRest, figures.lastDay, closing.hrsDescanso, figures.horario);
}

}  // namespace qarv::core
