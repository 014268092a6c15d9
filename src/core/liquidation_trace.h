// The wording of the liquidation's trace lines. A trace that nobody will read costs nothing.
#pragma once

#include <unordered_map>

#include "core/liquidation_rules.h"
#include "shared/trace_log.h"

namespace qarv::core {

class LiquidationTrace {
public:
    // Writes nothing.
    LiquidationTrace() = default;
    explicit LiquidationTrace(TraceLog& log) : log_(&log) {}

    bool on() const { return log_ != nullptr; }

    // The days of an employee.
    void dayStatement(const QString& employee, Date day) const;
    void noSchedule(const QString& employee) const;
    void pair(const QString& nombre, const QString& apellido, Date day) const;
    void piece(const Piece& piece) const;
    void noDayClass(Date date) const;
    // A run writes this one for each concept that a schedule lacks, so it makes the line once and gives it.
    static QString noConceptLine(const QString& clase, const QString& concepto, const QString& horario);
    void noConcept(const QString& line) const {
        if (on()) add(line);
    }
    void scheduleConcept(const QString& concepto, const QString& horario, const QString& clase, Time start,
                         Time end) const;
    void outsideRange(const QString& concepto, Time start, Time end) const;
    void acrossMidnight() const;
    void measured(const QString& concepto, const QString& horario, const QString& clase, Date date,
                  const Measure& measure, double accumulated) const;
    void compensated(const QString& concepto, const QString& basic, Date date) const;
    void added(const QString& employee, const Line& line, double horas) const;

    // The closing of an employee.
    void capped(const Closing& closing) const;
    void totals(const QString& basic, const Closing& closing, double hrsCpr) const;
    void otherLine(const Line& line) const;

private:
    void add(const QString& line) const { log_->add(line); }
    // Most lines are built in the one buffer that the last line left, so that writing one allocates nothing.
    template <class Pieces>
    void write(const Pieces& pieces) const {
        line_.resize(0);
        line_ += pieces;
        log_->add(line_);
        // A run meets few hours; one that met many would not keep them all. Only here, between lines, may the
        // numbers that a line is built from go.
        constexpr size_t mostNumbers = 4096;
        if (numbers_.size() > mostNumbers) numbers_.clear();
    }
    // Hours repeat from line to line, so each is printed once.
    const QString& number(double value) const;
    // A run writes the same few dates and the same employee in line after line, so each is written once.
    const QString& slashedDay(Date date) const;
    const QString& quotedDay(Date date) const;
    const QString& quotedEmployee(const QString& employee) const;
    // Times are written to the minute, so there are at most a day's minutes of them.
    const QString& minutes(Time time) const;

    TraceLog* log_ = nullptr;
    mutable std::unordered_map<int32_t, QString> slashed_, quoted_, minutes_;
    mutable std::unordered_map<uint64_t, QString> numbers_;
    mutable QString line_;
    mutable QString employee_, quotedEmployee_;
};

}  // namespace qarv::core
