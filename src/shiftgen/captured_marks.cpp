#include "shiftgen/captured_marks.h"

namespace qarv::shiftgen {

Instant markInstant(Instant stamped) {
    return {stamped.date, Time::of(stamped.time.hour(), stamped.time.minute())};
}

void MarkRules::procesaMarca(const Ptux& mark, const Emp& emp) {
    if (met_.insert(clip(mark.empleado)).second) trace_.metEmployee(clip(mark.empleado));
    trace_.employee(empleado_, mark);
    // The project of one employee's open pair is no concern of the next employee's marks.
    if (!sameCode(mark.empleado, empleado_)) {
        empleado_ = clip(mark.empleado);
        entr_ = 0;
        horAlm_.clear();
        ccosto_.clear();
    }
    ++entr_;
    const Instant at = markInstant(mark.fch_prg);
    const QString tipo = clip(mark.tipo_mov).toUpper();
    trace_.rule(empleado_, entr_, mark, at, rules_.multEntradaText);

    if (tipo == u"E" || tipo == u"H") {
        horAlm_ = clip(mark.horario);
        // Overtime after an entry, or an entry after another under multiple entries, ends the pair in hand.
        const bool closes = entr_ > 1 && (tipo == u"H" || rules_.multEntrada);
        if (closes) agregaQptud(mark, emp, 'S', at, ccosto_, mark.horario);
        ccosto_ = clip(mark.ccosto);
        agregaQptud(mark, emp, 'E', at, ccosto_, mark.horario);
        if (tipo == u"E" && !rules_.multEntrada) entr_ = 0;
    } else if (tipo == u"A") {
        agregaQptud(mark, emp, 'S', at, ccosto_, mark.horario);
        const QString horario = horAlm_.isEmpty() ? clip(mark.horario) : horAlm_;
        trace_.lunch(rules_.tiempoAlm, horAlm_, horario);
        agregaQptud(mark, emp, 'E', returnFromLunch(at), ccosto_, horario);
    } else if (tipo != u"03") {
        // Any other kind ends the sequence, and is known by its first letter: of those only an entry or an
        // exit takes part in a pair.
        if (!tipo.isEmpty()) agregaQptud(mark, emp, tipo.front().toLatin1(), at, ccosto_, mark.horario);
        entr_ = 0;
    }
}

// The return entry lies one hundredth of a second after the break, and may fall on the next day.
Instant MarkRules::returnFromLunch(Instant lunch) const {
    if (rules_.tiempoAlm <= 0) return lunch;
    const int32_t horaFin = lunch.time.number() + rules_.tiempoAlm * ticksPerMinute + 1;
    trace_.lunchReturn(horaFin, lunch.time, rules_.tiempoAlm);
    Instant back{lunch.date, Time{horaFin}};
    if (horaFin > ticksPerDay) {
        trace_.pastMidnight(horaFin);
        back = {lunch.date + 1, Time{horaFin - ticksPerDay + 1}};
    }
    trace_.returnsAt(back.time);
    return back;
}

void MarkRules::agregaQptud(const Ptux& mark, const Emp& emp, char kind, Instant at, const QString& project,
                            const QString& horario) {
    trace_.adding(mark, at, kind, project, clip(horario));
    static constexpr std::string_view queued = "ESAH12";
    if (queued.find(kind) == std::string_view::npos) return;
    MarkCodes codes;
    codes.kind = kind;
    codes.ccosto = project;
    codes.horario = isBlank(horario) ? QString{emp.horario} : clip(horario);
    codes.origen = clip(mark.tipo_reg);
    codes.usr_mdf = clip(mark.usuario);
    if (sameCode(mark.tipo_mov, "H")) {
        codes.manual = "H";
        codes.usr_autoriza = clip(mark.usr_autoriza);
    }
    queue_.add(empleado_, {.at = at}, codes);
    trace_.added(empleado_, mark, at, kind, project, codes.manual);
}

}  // namespace qarv::shiftgen
