// Cuts a line of a flat file into values, as the field rows of an import policy say. The import of marks,
// the loader of marks and the canteen import all read through this.
#pragma once

#include "shared/records.h"
#include "shiftgen/tracer.h"

namespace qarv::shiftgen {

// The codes that a policy can fill, each under the name of its column.
struct LineCodes : OrgCodes {
    Text<4> tipo_nom, clase_nom, cdg_ccf;
    Text<20> producto;
    Text<4> concepto;

    QARV_COLUMNS(ccosto, turno, horario, oficio, dpto, area, grupo, subgrupo, ubicacion, nivel, seccion,
                 suc_cia, proyecto, division, subdivision, clase_emp, rel_laboral, rel_sindical, tipo_nom,
                 clase_nom, cdg_ccf, producto, concepto)
    static constexpr db::Keys keys{};
};

// What a line says. Whatever the policy does not fill stays empty.
struct ConformedLine {
    LineCodes codes;
    Text<20> empleado;
    // False when a date is impossible, or a date or a time is filled in with something that is not a
    // number, or a time runs past the midnight that ends its day, or past the last day of the calendar, or is
    // left blank beside its date, or the mark's own date is blank. That value is then left empty.
    bool readable = true;

    // Of a mark. A time past 24:00 has run into the next day.
    Instant fch_prg, hora_entrada, hora_salida;
    // "E" or "S"; "0" when the policy has code rows and none matches; empty when it has none.
    QString tipoEntradaSalida;

    // Of a novelty.
    Date f_p_liq, f_novedad;
};

enum class Targets { Marks, Novelties };

enum class TimeRule {
    // 0800 is 08:00:00.
    Exact,
    // 0800 is the last hundredth of that minute, as in every shift record ever imported.
    EndOfMinute,
};

struct FieldOptions {
    Targets targets = Targets::Marks;
    TimeRule time = TimeRule::Exact;
};

class FieldEngine {
public:
    // The rows come in the order of CNS. The tracer must outlive the engine.
    FieldEngine(std::vector<Plx> rows, FieldOptions options, const Tracer& tracer);

    bool empty() const { return fields_.empty(); }
    // Whether some row's description marks it as an entry or an exit code.
    bool hasCodeRows() const { return hasCodeRows_; }

    // The line's number is only for the trace.
    ConformedLine conforma(const QString& line, int number = 0) const;

private:
    enum class Kind { Ignored, Code, Employee, Date, Time, EntryOrExit };

    struct Field {
        Plx row;
        Kind kind = Kind::Ignored;
        const db::Column* code = nullptr;
        Date& (*date)(ConformedLine&) = nullptr;
        Instant ConformedLine::*instant = nullptr;
        // Read once from the row's description: whether an employee's code comes as a number, and what an
        // entry or exit code stands for ("E", "S" or nothing).
        bool numbered = false;
        QString direction;
    };

    Field fieldOf(Plx row) const;
    void takeCode(const Field& field, const QString& text, ConformedLine& line) const;
    void takeDate(const Field& field, const QString& text, ConformedLine& line) const;
    void takeTime(const Field& field, const QString& text, ConformedLine& line) const;

    FieldOptions options_;
    const Tracer& tracer_;
    std::vector<Field> fields_;
    // The instants that some row gives a time.
    std::vector<Instant ConformedLine::*> timed_;
    bool hasCodeRows_ = false;
};

// The conversions, for layouts that have no policy. Each answers nothing for what it cannot read.

// Digits without their leading zeros: 000123 is 123.
std::optional<QString> wholeNumber(const QString& text);
// In the format that a policy's keyword names; year, month and day under any other text.
std::optional<Date> conformaFecha(const QString& text, const QString& format = {});
// Hours and minutes as hhmm, of which the minutes are not held to their range: 0875 is 09:15. Nothing past
// 2400, the midnight that ends the day; nothing for a blank.
std::optional<Time> conformaHora(const QString& text, TimeRule rule);
// The same instant with a time past 24:00 carried into the date; nothing when that is past 31 December 9999.
std::optional<Instant> carried(Instant instant);

}  // namespace qarv::shiftgen
