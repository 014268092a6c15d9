// The shift programmes of the plant and the time calendar of its two locations.

#include "sample/company.h"

namespace qarv::sample {
namespace {

Ptu programmeRow(const Emp& emp, int16_t order, const QString& horario, int16_t days, Date first) {
    Ptu row;
    row.tipo_pro = "T";
    row.empleado = emp.empleado;
    row.cns = order;
    row.turno = row.horario = horario;
    row.n_per_t = days;
    row.form_rota = "C";
    row.tp_per = "C";
    row.f_ini = QString::number(first.number());
    return row;
}

// The shift that follows a plant shift in its rotation.
QString nextShift(const QString& horario) {
    return horario == u"MA" ? "TA" : horario == u"TA" ? "NO" : "MA";
}

}  // namespace

// A plant worker rotates seven days of its own shift and five of the next; the office keeps its hours.
void addRotations(Company& company) {
    const Date anchor = company.periods.front().f_ini;
    for (int number = 0; const Emp& emp : company.employees) {
        if (emp.horario == u"OF") {
            Ptu office = programmeRow(emp, 1, emp.horario, 0, {});
            office.form_rota = office.tp_per = office.f_ini = "";
            company.tx.add(office);
            continue;
        }
        const Date first = anchor + number++ % 12;
        company.tx.add(programmeRow(emp, 1, emp.horario, 6, first));
        company.tx.add(programmeRow(emp, 2, nextShift(emp.horario), 6, first + 7));
    }
    for (const Cpr& cpr : company.periods) {
        if (cpr.tipo_nom != company.payrolls.front().tipo_nom) continue;
        for (const char* location : {"NORTE", "SUR"})
            company.tx.add(Cprt{
                {cpr.period()}, 0, "UBICACION", location, cpr.fch_ini_tur, cpr.fch_fin_tur, cpr.estado_tur});
    }
}

}  // namespace qarv::sample
