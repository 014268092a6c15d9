// The rules of the liquidation: a worked pair is cut at midnight, each piece is measured against the hour
// range of each concept, and an employee's lines are capped and completed at the end of the period.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/values/text.h"
#include "platform/values/time.h"

namespace qarv::core {

// The part of a pair that lies within one date, from one time of day to another.
struct Piece {
    Date fecha;
    Time from, to;
};

// A pair that ends on a later date gives two pieces: its first date up to 24:00 and its last date from
// 00:00; the dates between are not counted. A pair without an exit, or one that does not end after it
// begins, gives none.
std::vector<Piece> cutAtMidnight(Instant entry, Instant exit);

// What one range of a concept took of a piece. `clipped` is what of the piece lay inside it, if anything.
struct Measure {
    std::optional<std::pair<Time, Time>> clipped;
    double hours = 0;
};

// How a concept's range is measured against a piece.
enum class RangeKind {
    WithinDay,
    // From its start to midnight, then from midnight to its end: two measures, in that order.
    AcrossMidnight,
    // The piece lies between the end and the start of a range that crosses midnight: nothing to measure.
    Outside,
};

RangeKind rangeKind(const Piece& piece, Time start, Time end);

// One measure for a range within the day, two for one across midnight, none outside it. Every measure
// becomes a line, even one of no hours.
std::vector<Measure> measure(const Piece& piece, Time start, Time end);

// A line of the employee being liquidated: hours of one concept on one date, under the schedule and the
// day class that they were measured by.
struct Line {
    QString concepto;
    Date fecha;
    double horas = 0;
    QString horario;
    QString clase_dia;
};

// In the order of concept and date; lines of one concept and date in the order they were added.
void sortLines(std::vector<Line>& lines);

// Adds hours to the first line of a concept and date, or adds a line for them in its place.
void addToLine(std::vector<Line>& lines, const QString& concepto, Date fecha, double horas,
               const QString& horario);

// What happens to an employee's lines once the days have been measured.
struct Closing {
    // The basic hours as measured, before any cap.
    double totalBasico = 0;
    // The hours cut by the daily caps, less the hours worked beyond what the period owes.
    double excedeBas = 0;
    double totalExtras = 0;
    double hrsDescanso = 0;
};

// What the closing needs besides the lines.
struct PeriodFigures {
    QString basic;
    QString paidRest;
    // The hours that the period owes, and those of its holidays.
    double hrsCpr = 0;
    double hrsDnh = 0;
    Date lastDay;
    // The employee's own schedule, for the lines that the closing adds.
    QString horario;
};

// The daily cap of a schedule's basic concept on a day class; 0 is none.
using CapOf = std::function<double(const Line&)>;

// Caps each date's basic hours and carries what the caps took, less what the period holds beyond what it
// owes, to a basic line on the last day. `capped` is told of each basic line after its cap.
Closing capBasicHours(std::vector<Line>& lines, const PeriodFigures& figures, const CapOf& capOf,
                      const std::function<void(const Closing&)>& capped = {});

// Adds the paid rest, in proportion to the basic hours worked, to its concept's line on the last day.
void addPaidRest(std::vector<Line>& lines, const PeriodFigures& figures, Closing& closing);

}  // namespace qarv::core
