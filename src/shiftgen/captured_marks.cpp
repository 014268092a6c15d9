#include "shiftgen/captured_marks.h"

namespace qarv::shiftgen {

Instant markInstant(Instant stamped) {
    return {stamped.date, Time::of(stamped.time.hour(), stamped.time.minute())};
}

void MarkRules::procesaMarca(const Ptux& mark, const Emp& emp) {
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
    tracer_.debug(" -----EMPLEADO ", empleado_, " LOC:ENTR ", QString::number(entr_), " PTUX:TIPO_MOV ", tipo,
                  " PTUX:FCH_PRG_DATE ", at.date, " PTUX:FCH_PRG_TIME ", at.time, " PTUX:CCOSTO ",
                  clip(mark.ccosto), " LOC:MULTENT ", rules_.multEntrada ? "S" : "N");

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
        tracer_.debug(" LOC:TIEMPOALM ", QString::number(rules_.tiempoAlm), " LOC:HORALM ", horAlm_,
                      " PTUX:HORARIO ", horario);
        agregaQptud(mark, emp, 'E', returnFromLunch(at), ccosto_, horario);
    } else if (tipo != u"03") {
        // Of the other kinds only an exit takes part in a pair; any of them ends the sequence.
        if (!mark.tipo_mov.isEmpty() && mark.tipo_mov.front() == u'S')
            agregaQptud(mark, emp, 'S', at, ccosto_, mark.horario);
        entr_ = 0;
    }
}

// The return entry lies one hundredth of a second after the break, and may fall on the next day.
Instant MarkRules::returnFromLunch(Instant lunch) const {
    if (rules_.tiempoAlm <= 0) return lunch;
    const int32_t horaFin = lunch.time.number() + rules_.tiempoAlm * ticksPerMinute + 1;
    if (horaFin > ticksPerDay) return {lunch.date + 1, Time{horaFin - ticksPerDay + 1}};
    return {lunch.date, Time{horaFin}};
}

void MarkRules::agregaQptud(const Ptux& mark, const Emp& emp, char kind, Instant at, const QString& project,
                            const QString& horario) {
    MarkCodes codes;
    codes.ccosto = project;
    codes.horario = isBlank(horario) ? QString{emp.horario} : clip(horario);
    codes.origen = clip(mark.tipo_reg);
    codes.usr_mdf = clip(mark.usuario);
    if (sameCode(mark.tipo_mov, "H")) {
        codes.manual = "H";
        codes.usr_autoriza = clip(mark.usr_autoriza);
    }
    const bool first = queue_.add(empleado_, {.at = at, .kind = kind}, codes);
    if (first) tracer_.debug(" ADD(QEMP) ", empleado_);
    tracer_.debug("---- ADD(QPTUD) Para el empleado ", empleado_, " QPTUD:FCH_PRG_DATE ", at.date,
                  " QPTUD:FCH_PRG_TIME ", at.time, " QPTUD:TIPOENTRADASALIDA ", kindText(kind),
                  " QPTUD:CCOSTO ", project, " PTUX:TIPO_MOV ", clip(mark.tipo_mov),
                  " QPTUD:TIPO_AUTORIZA  QPTUD:MANUAL ", codes.manual);
}

}  // namespace qarv::shiftgen
