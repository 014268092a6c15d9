#include "marks/fixed_mark_layout.h"

#include "shiftgen/field_engine.h"

namespace qarv::marks {
namespace {

bool allDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

}  // namespace

std::optional<FixedMark> readFixedLine(const QString& line, bool asNumber) {
    const auto field = [&](int from, int length) { return line.mid(from, length); };
    const QString funcion = field(15, 2);
    if (funcion == u"00") return std::nullopt;

    FixedMark mark;
    mark.identification = clip(field(19, 10));
    if (asNumber)
        mark.identification = shiftgen::wholeNumber(mark.identification).value_or(mark.identification);
    mark.turno = clip(field(17, 2));
    mark.tipoMov = funcion == u"01" ? "E" : funcion == u"02" ? "S" : funcion;

    const QString ano = field(3, 4), mes = field(7, 2), dia = field(9, 2), hhmm = field(11, 4);
    const Date date = Date::of(ano.toInt(), mes.toInt(), dia.toInt());
    // Minutes past 59 run into the next hour, and 2400 is the midnight that ends the day; nothing later.
    const auto time =
        allDigits(hhmm) ? shiftgen::conformaHora(hhmm, shiftgen::TimeRule::Exact) : std::nullopt;
    const auto at = time ? shiftgen::carried({date, *time}) : std::nullopt;
    if (!allDigits(ano) || !allDigits(mes) || !allDigits(dia) || !date || !at) {
        mark.readable = false;
        return mark;
    }
    mark.at = *at;
    return mark;
}

}  // namespace qarv::marks
