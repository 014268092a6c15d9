// What a supervisor needs: the audit trail, work templates, and some novelties to review.

#include "platform/values/picture.h"
#include "sample/company.h"

namespace qarv::sample {
namespace {

void addTemplate(db::Transaction& tx, const char* key, const char* code, const char* description,
                 std::initializer_list<std::pair<const char*, const char*>> values) {
    tx.add(Tge{key, code});
    tx.add(Plt{.politica = code, .descripcion = description, .tipo = "Plantilla"});
    for (const auto& [value, name] : values) tx.add(Wad{code, value, name});
}

Nvn overtime(const Cpr& period, const Emp& emp, const char* concepto, int day, double hours) {
    Nvn nvn{period, emp.org()};
    nvn.envio = "TC";
    nvn.empleado = emp.empleado;
    nvn.concepto = concepto;
    nvn.horas = hours;
    nvn.valor = hours * 9'500;
    nvn.f_p_liq = nvn.f_novedad = period.f_ini + day;
    nvn.mes_contable = period.mes_contable;
    return nvn;
}

// They lie in the last open period, which the authorisation proposes and no other sample data uses.
void addBatchToReview(Company& company, const Cpr& period) {
    Tev batch{period, "TC"};
    batch.estado = "1";
    batch.fecha = company.today;
    // As the generation stamps a batch: who made it, and when.
    batch.usuario = "nomina";
    batch.hora = Time::of(17, 30);
    const auto add = [&](Nvn nvn) {
        nvn.numero = ++batch.numero;
        batch.horas += nvn.horas;
        batch.valores += nvn.valor;
        company.tx.add(nvn);
    };
    for (int taken = 0; const Emp& emp : company.employees) {
        if (emp.tipo_nom != period.tipo_nom || !isBlank(emp.estado)) continue;
        Nvn reviewed = overtime(period, emp, "C010", 0, 4);
        reviewed.remision = "TC-" + period.ano + period.mes + period.periodo + "-" + dotted(period.f_ini);
        add(reviewed);
        add(overtime(period, emp, "C030", 2, 1 + 0.5 * scatter(taken, 20, 6)));
        add(overtime(period, emp, "C031", 9, 1 + 0.5 * scatter(taken, 21, 4)));
        if (++taken == 6) break;
    }
    if (batch.numero > 0) company.tx.add(batch);
}

}  // namespace

void addAuthorization(Company& company) {
    db::Transaction& tx = company.tx;
    tx.add(Sfl{"NVN", "S"});
    addTemplate(tx, "Fip:labor", "LABORES", "Labores de planta",
                {{"0101", "Pasteurización"}, {"0102", "Empaque"}, {"0201", "Cargue de vehículos"}});
    addTemplate(tx, "Fip:Equipo", "EQUIPOS", "Equipos de planta",
                {{"PAST-1", "Pasteurizador 1"}, {"MONT-2", "Montacargas 2"}});
    // Each branch has one plant, so choosing the branch fills in the location.
    tx.add(Dtup{"01", "Sucursal", "Ubicacion", "BOG", "NORTE"});
    tx.add(Dtup{"01", "Sucursal", "Ubicacion", "TUN", "SUR"});
    for (const Cpr& period : company.periods)
        if (period.f_ini == company.periods.back().f_ini) addBatchToReview(company, period);
}

}  // namespace qarv::sample
