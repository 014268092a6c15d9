// The stand-in of the payroll's library: payrolls, periods, batches, calendars, and the novelties of a batch.
#include "suite/dvnom/batch_views.h"
#include "suite/selector.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

// With no payroll in hand, the periods of them all.
db::Sql ofPayroll(const PeriodKey& key) {
    // A blank type gives an empty condition even if a class is filled, since the class is matched
    // only together with its type. Type "01" with a blank class gives TIPO_NOM = ? and one value;
    // with class "02" it gives both tests and two values.
    if (isBlank(key.tipo_nom)) return {};
    return isBlank(key.clase_nom) ? db::Sql{"TIPO_NOM = ?", key.tipo_nom}
                                  : db::Sql{"TIPO_NOM = ? AND CLASE_NOM = ?", key.tipo_nom, key.clase_nom};
}

// An empty state means open; any other text reads as closed.
QString stateName(const QString& state) {
    return isBlank(state) ? "Abierto" : "Cerrado";
}

// Serves any record that has these five members, and returns the list so that a caller can chain
// its own columns after them.
template <class Record>
ui::ListOf<Record>& periodColumns(ui::ListOf<Record>& list) {
    return list.column("Tipo", &Record::tipo_nom)
        .column("Clase", &Record::clase_nom)
        .column("Año", &Record::ano)
        .column("Mes", &Record::mes)
        .column("Periodo", &Record::periodo);
}

// The closing group() without a title ends the heading, so that a column added next, such as
// Nómina in slcCpr, stands outside Tiempos.
template <class Record>
ui::ListOf<Record>& timeColumns(ui::ListOf<Record>& list) {
    return list.group("Tiempos")
        .column("Desde", &Record::fch_ini_tur)
        .column("Hasta", &Record::fch_fin_tur)
        .column(
            "Estado", [](const Record& row) { return stateName(row.estado_tur); }, "@s8")
        .group();
}

class DvnomStandIn final : public Dvnom {
public:
    explicit DvnomStandIn(Context& ctx) : ctx_(ctx) {}

    std::optional<Nom> slcNom(Request request, const Nom& near) override {
        const auto columns = [](ui::ListOf<Nom>& list) {
            list.column("Tipo", &Nom::tipo_nom)
                .column("Clase", &Nom::clase_nom)
                .column("Descripción", &Nom::descripcion);
        };
        return select<Nom>(ctx_, request, {"Nóminas", columns, {"TIPO_NOM", "CLASE_NOM", "DESCRIPCION"}},
                           near);
    }

    std::optional<Cpr> slcCpr(Request request, const PeriodKey& near) override {
        const auto columns = [](ui::ListOf<Cpr>& list) {
            periodColumns(list).column("Descripción", &Cpr::descripcion, "@s30");
            timeColumns(list).column(
                "Nómina", [](const Cpr& cpr) { return stateName(cpr.estado); }, "@s8");
        };
        // Stays the record to start from when the key is complete, or when the payroll has no open
        // period. COALESCE makes a NULL state count as open, as an empty one does.
        Cpr start{near};
        // Without a period in hand, the one to work on is the first whose time is still open.
        if (!near.complete())
            start = db::Select<Cpr>{ctx_.db}
                        .where(ofPayroll(near))
                        .where("COALESCE(ESTADO_TUR, '') = ''")
                        .first()
                        .value_or(start);
        // The list has the same payroll condition as the search for the open period, so the record
        // found there is among the rows that can be listed.
        return select<Cpr>(ctx_, request,
                           {"Periodos", columns, {"ANO", "MES", "DESCRIPCION"}, ofPayroll(near)}, start);
    }

    std::optional<Cprt> slcCprta(Request request, const PeriodKey& near) override {
        const auto columns = [](ui::ListOf<Cprt>& list) {
            // The location goes between the period and its times, so the two helpers are nested
            // around it.
            timeColumns(periodColumns(list).column("Ubicación", &Cprt::codigo));
        };
        return select<Cprt>(ctx_, request,
                            {"Calendario de Tiempos",
                             columns,
                             {"ANO", "MES", "CODIGO"},
                             ofPayroll(near),
                             "ANO, MES, PERIODO, CODIGO"},
                            Cprt{near});
    }

    std::optional<Env> slcEnv(Request request, const QString& near) override {
        // The record built from the code alone serves as the starting point.
        return selectCode(ctx_, request, "Envíos", &Env::envio, Env{near});
    }

    std::optional<Cld> brwCld(Request request, const QString& near) override {
        return selectCode(ctx_, request, "Clases de Día", &Cld::clase_dia, Cld{near});
    }

    // Neither call takes a key: the batch comes from the shared variables in the context.
    void slcNvn() override { listBatch(ctx_); }
    void rptNvn() override { printBatch(ctx_); }

private:
    // Not owned; the context must outlive this object.
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvnom> makeDvnom(Context& ctx) {
    return std::make_unique<DvnomStandIn>(ctx);
}

}  // namespace qarv::suite
