/*
 * Turns a line of fixed-position text into a ConformedLine, following a layout of Plx rows. The
 * constructor resolves each row once into a field with its kind and target; conforma() then cuts
 * each field's value out of the line and stores it by kind. Dates and times are judged together
 * only after all fields are in, since their rows may come in either order. A value that cannot be
 * read does not throw: it clears line.readable and the rest of the line is still taken.
 */
#include "shiftgen/field_engine.h"

#include "shiftgen/field_trace.h"

namespace qarv::shiftgen {
namespace {

// Accepts ASCII digits only, so signs, separators and an empty text are refused.
bool isDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Blanks may pad the digits; anything else gives -1.
int numberIn(QStringView text) {
    // fits stays false for a text that is not all digits as well as for a number too large for
    // int, and both give -1.
    text = text.trimmed();
    bool fits = false;
    const int number = isDigits(text) ? text.toInt(&fits) : 0;
    return fits ? number : -1;
}

// The percent signs are part of the marker and no wildcards: "Hora %Entrada%" matches
// u"%Entrada%", "Hora Entrada" does not.
bool describedAs(const Plx& row, QStringView marker) {
    return row.descripcion.contains(marker, Qt::CaseInsensitive);
}

// Positions count characters, from 1.
QString cutOf(const QString& line, const Plx& row) {
    if (row.pos_i < 1 || row.longitud < 1) return {};
    // The size of the text ahead is the offset because mid() counts UTF-16 units, not characters.
    // With pos_i 5 and longitud 3, "ABCDEFGHI" gives "EFG"; a line that ends sooner gives an empty
    // text.
    return clip(cut(line.mid(cut(line, row.pos_i - 1).size()), row.longitud));
}

QString normalizaHora(const QString& text, const QString& format) {
    const bool commas = format.compare(u"HORA_COMA", Qt::CaseInsensitive) == 0;
    if (!commas && format.compare(u"HH:MM", Qt::CaseInsensitive) != 0) return text;
    // With HH:MM, " 8:05" becomes "0805".
    const QString rebuilt = QString{text}.remove(commas ? u',' : u':').replace(u' ', u'0');
    // A lone separator goes back as it came, so that takeTime sees a wrong text and not a blank.
    return rebuilt.isEmpty() ? text : rebuilt;
}

QString directionOf(const Plx& row) {
    if (describedAs(row, u"%Entrada%")) return QStringLiteral("E");
    if (describedAs(row, u"%Salida%")) return QStringLiteral("S");
    return {};
}

// Makes a plain function for each Instant member, so that its date can be reached in the same way
// as the Date members of a novelty.
template <Instant ConformedLine::*instant>
Date& dateOf(ConformedLine& line) {
    return (line.*instant).date;
}

}  // namespace

// The result stays text, so its length is not bound by an integer type. One zero is kept: "000"
// gives "0" and "0042" gives "42".
std::optional<QString> wholeNumber(const QString& text) {
    QStringView digits = QStringView{text}.trimmed();
    if (!isDigits(digits)) return std::nullopt;
    while (digits.size() > 1 && digits.front() == u'0') digits = digits.sliced(1);
    return digits.toString();
}

std::optional<Date> conformaFecha(const QString& text, const QString& format) {
    const auto named = [&](QStringView keyword) { return format.compare(keyword, Qt::CaseInsensitive) == 0; };
    const QString digits = named(u"MMDDAA_COMA") ? QString{text}.remove(u',') : text;
    // A part that lies beyond the end of the text, or is not a number, is -1.
    const auto part = [&](int from, int count) { return numberIn(QStringView{digits}.mid(from, count)); };

    // A format other than the three named is read as year, month and day, as in 20241231.
    Date date;
    // The year is tested by itself because 2000 plus -1 would pass as 1999. "12,31,24" loses its
    // commas and gives 31 December 2024.
    if (named(u"MMDDAA_COMA"))
        date = part(4, 2) < 0 ? Date{} : Date::of(2000 + part(4, 2), part(0, 2), part(2, 2));
    else if (named(u"MMDDAAAA"))
        date = Date::of(part(4, 4), part(0, 2), part(2, 2));
    else if (named(u"DDMMAAAA"))
        date = Date::of(part(4, 4), part(2, 2), part(0, 2));
    else
        date = Date::of(part(0, 4), part(4, 2), part(6, 2));
    return date ? std::optional{date} : std::nullopt;
}

std::optional<Time> conformaHora(const QString& text, TimeRule rule) {
    // The last two digits are minutes: 1275 counts 12 * 60 + 75 = 795 minutes and passes, while
    // 2401 counts 1441 and is refused. A blank gives -1 and so no time.
    const int hhmm = numberIn(text);
    // Minutes may run past 59, but the time not past the midnight that ends the day.
    if (hhmm < 0 || (hhmm / 100) * 60 + hhmm % 100 > 24 * 60) return std::nullopt;
    if (rule == TimeRule::Exact) return Time::of(hhmm / 100, hhmm % 100);

    // Some minutes lose a hundredth to the binary fraction. Stored rows are matched to the hundredth.
    const double hora = hhmm / 100.0;
    const long double entera = std::trunc(hora);
    return Time{static_cast<int32_t>(entera * ticksPerHour + (hora - entera) * 100 * ticksPerMinute +
                                     ticksPerMinute)};
}

std::optional<Instant> carried(Instant instant) {
    static const Date lastDay = Date::of(9999, 12, 31);
    // A missing instant or a time within its day comes back unchanged; otherwise the ticks are
    // counted anew and the excess falls on the next day.
    if (!instant || instant.time <= Time::endOfDay()) return instant;
    const Instant next = Instant::fromTicks(instant.ticks());
    return next.date <= lastDay ? std::optional{next} : std::nullopt;
}

FieldEngine::FieldEngine(std::vector<Plx> rows, FieldOptions options, const Tracer& tracer)
    : options_(options), tracer_(tracer) {
    // Must be known before the loop, because fieldOf() reads it, and a row ahead of the first
    // entry or exit row depends on it too.
    hasCodeRows_ = options.targets == Targets::Marks && std::ranges::any_of(rows, [](const Plx& row) {
                       return describedAs(row, u"%Entrada%") || describedAs(row, u"%Salida%");
                   });
    for (Plx& row : rows) {
        // conformaFecha and normalizaHora compare the whole description with the names of the
        // formats, so it is clipped first.
        row.descripcion = clip(row.descripcion);
        FieldTrace{tracer_, options_.targets, row}.loaded();
        // The row is moved away here; from this point only field.row may be read.
        Field& field = fields_.emplace_back(fieldOf(std::move(row)));
        field.numbered = describedAs(field.row, u"%T%");
        field.direction = directionOf(field.row);
        // Remembers which instants have a time in this layout, so that conforma() can tell a time
        // left blank from one the layout does not have.
        if (fields_.back().kind == Kind::Time) timed_.push_back(fields_.back().instant);
    }
    tracer_.debug("");
}

FieldEngine::Field FieldEngine::fieldOf(Plx row) const {
    using Line = ConformedLine;
    static const CodeMap<Field> markTargets{
        {"FCH_PRG_DATE", {.kind = Kind::Date, .date = dateOf<&Line::fch_prg>, .instant = &Line::fch_prg}},
        {"FCH_PRG_TIME", {.kind = Kind::Time, .instant = &Line::fch_prg}},
        {"HORA_ENTRADA_DATE", {.kind = Kind::Date, .date = dateOf<&Line::hora_entrada>}},
        {"HORA_ENTRADA_TIME", {.kind = Kind::Time, .instant = &Line::hora_entrada}},
        {"HORA_SALIDA_DATE", {.kind = Kind::Date, .date = dateOf<&Line::hora_salida>}},
        {"HORA_SALIDA_TIME", {.kind = Kind::Time, .instant = &Line::hora_salida}},
    };
    static const CodeMap<Field> noveltyTargets{
        {"F_P_LIQ", {.kind = Kind::Date, .date = [](Line& line) -> Date& { return line.f_p_liq; }}},
        {"F_NOVEDAD", {.kind = Kind::Date, .date = [](Line& line) -> Date& { return line.f_novedad; }}},
    };
    const bool marks = options_.targets == Targets::Marks;
    const QString target = clip(row.campo_rel);
    // Among marks CONCEPTO is kept out of the code columns, so that its row can reach the test for
    // entry or exit below.
    const db::Column* code =
        marks && sameCode(target, "CONCEPTO") ? nullptr : db::tableOf<LineCodes>().find(target);

    Field field;
    // The first match decides: a date or time, then a code column, then the employee, then the
    // entry or exit.
    if (const Field* known = findIn(marks ? markTargets : noveltyTargets, target))
        field = *known;
    else if (code)
        field = {.kind = Kind::Code, .code = code};
    else if (sameCode(target, "EMPLEADO"))
        field.kind = Kind::Employee;
    else if (hasCodeRows_ && sameCode(row.val_def, "S") && !isBlank(row.val_a))
        field.kind = Kind::EntryOrExit;
    // Comes last because the assignments above replace the whole field and the tests still read
    // the row.
    field.row = std::move(row);
    return field;
}

ConformedLine FieldEngine::conforma(const QString& text, int number) const {
    ConformedLine line;
    for (const Field& field : fields_) {
        const FieldTrace trace{tracer_, options_.targets, field.row};
        trace.begins();
        const QString value = cutOf(text, field.row);
        switch (field.kind) {
            case Kind::Ignored: break;
            case Kind::Code: takeCode(field, value, line); break;
            case Kind::Date: takeDate(field, cut(value, 20), line); break;
            case Kind::Time: takeTime(field, cut(value, 20), line); break;
            case Kind::Employee:
                line.empleado = value;
                trace.employee(value, line.empleado);
                // "000123" becomes "123"; a value that is not a number is kept whole.
                if (field.numbered) line.empleado = wholeNumber(value).value_or(value);
                break;
            case Kind::EntryOrExit:
                trace.entryOrExit(value, number);
                // Several rows may look at the same position. With val_a "1" for the entry and "2"
                // for the exit, a "2" passes the first row by and the second sets "S". If more
                // than one matches, the last wins.
                if (sameCode(field.row.val_a, cut(value, 20)) && !field.direction.isEmpty())
                    line.tipoEntradaSalida = field.direction;
        }
    }
    for (Instant ConformedLine::*instant :
         {&ConformedLine::fch_prg, &ConformedLine::hora_entrada, &ConformedLine::hora_salida}) {
        const auto read = carried(line.*instant);
        // A time left blank is no midnight, so a date that has one cannot be read without it.
        const bool timeLeftBlank =
            (line.*instant).date && !(line.*instant).time && std::ranges::count(timed_, instant) > 0;
        if (!read || timeLeftBlank) line.readable = false;
        // An instant that cannot be carried is left empty, never half filled.
        line.*instant = read.value_or(Instant{});
    }
    if (options_.targets == Targets::Marks) traceConformed(tracer_, line, hasCodeRows_);
    // Set after the trace, which therefore still sees the direction empty. It says that the layout
    // has entry or exit rows and none of them matched.
    if (hasCodeRows_ && line.tipoEntradaSalida.isEmpty()) line.tipoEntradaSalida = "0";
    return line;
}

void FieldEngine::takeCode(const Field& field, const QString& text, ConformedLine& line) const {
    const Plx& row = field.row;
    // With val_def "S" the row supplies the value itself and the text of the line is ignored:
    // val_a "ABC" with longitud 2 gives "AB". A negative longitud counts as 0, since cut() is
    // given no less.
    const QString value = row.val_def == u"S"
                              ? clip(cut(row.tipo == u"A" ? QString{row.val_a} : plain(row.val_n),
                                         std::max<int>(0, row.longitud)))
                              : text;
    field.code->set(&line.codes, value);
    FieldTrace{tracer_, options_.targets, row}.code(text, value);
}

void FieldEngine::takeDate(const Field& field, const QString& text, ConformedLine& line) const {
    const auto date = conformaFecha(text, field.row.descripcion);
    // Only the date of fch_prg must be there. Another date may be blank, but a text that is no
    // date makes the line unreadable in either case.
    const bool required = field.instant == &ConformedLine::fch_prg;
    if (!date && (required || !text.isEmpty())) line.readable = false;
    field.date(line) = date.value_or(Date{});
    FieldTrace{tracer_, options_.targets, field.row}.date(text, field.date(line));
}

void FieldEngine::takeTime(const Field& field, const QString& text, ConformedLine& line) const {
    // Separators go first because conformaHora takes digits alone: "8:30" under HH:MM reaches it
    // as "830".
    const QString prepared = normalizaHora(text, field.row.descripcion);
    const auto time = conformaHora(prepared, options_.time);
    // A blank is judged with its date, once the whole line is read.
    if (!time && !isBlank(prepared)) line.readable = false;
    (line.*field.instant).time = time.value_or(Time{});
    FieldTrace{tracer_, options_.targets, field.row}.time(text, prepared, time.value_or(Time{}));
}

}  // namespace qarv::shiftgen
