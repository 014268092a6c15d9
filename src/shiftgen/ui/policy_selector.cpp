/*
 * Lists the import policies of one kind, shows the field rows of the highlighted one beneath, and
 * answers the policy that the user selects. The lower list has no key of its own: it asks the
 * upper one for its current row each time it is reset. The upper list must therefore be created
 * first, and it is kept in policies_ for the other methods.
 */
#include "shiftgen/ui/policy_selector.h"

#include "core/ui/procedure.h"

namespace qarv::shiftgen {
namespace {

class PolicySelector : public core::Procedure {
public:
    PolicySelector(Context& context, Request request, QString kind, QString near)
        : Procedure(context,
                    {"Qarv:SlcPLT",
                     "Seleccion del Proceso de Importacion",
                     {"?Insert", "?Select", "?Button5", "?Close"}},
                    request),
          kind_(std::move(kind)),
          near_(std::move(near)) {}

    // The response of run() is not needed: chosen_ is handed to the select button alone, so
    // leaving by "Salir" answers nullopt.
    std::optional<Plt> choose() {
        run();
        return chosen_;
    }

private:
    Item layout() override {
        setSize(980, 560);
        policies_ = &browse<Plt>("?List", ctx.db);
        policies_->where([this] {
                     // For the kind "PTUD" this lists the rows whose PRIMARIO is "PTUD" and whose
                     // TIPO is "Importacion"; policies of other types stay out.
                     return db::Sql{"PRIMARIO = ? AND TIPO = ?", kind_, "Importacion"};
                 })
            .column("Archivo", &Plt::politica)
            .column("Descripción", &Plt::descripcion)
            .column("Nombre", &Plt::pthdoc, "@s60")
            .column("Archivo Primario", &Plt::primario)
            .column("Retirados", &Plt::retirados)
            .column("Modelo de Usuario", &Plt::usermdl)
            .column("Tipo", &Plt::tipo);
        policies_->widget()->setToolTip("Muestra de Registros");

        auto& fields = fieldRows();
        // Without this reset the lower list would go on showing the fields of the policy
        // highlighted before.
        policies_->onSelection([&fields] { fields.reset(); });

        // Policies are kept by another module of the suite, so there is no form to open. The button is there
        // for whoever may add, as in every list.
        const Item insert = listButtons(*policies_, {.insert = {"?Insert"}}, [](Request, Request) {});
        return Column{tabs("?Sheet", {{"Por Archivo", Split{Qt::Vertical, *policies_, fields, 40}}}),
                      Buttons{insert, selectButton(*policies_, "?Select", "Seleccionar", chosen_),
                              help("?Button5"), cancel("?Close", "Salir")}};
    }

    ui::Browse<Plx>& fieldRows() {
        auto& fields = browse<Plx>("?List:2", ctx.db);
        fields
            .where([this] {
                // With no policy highlighted, as in an empty list, the condition "1 = 0" matches
                // nothing, so no field rows of other policies appear.
                const auto policy = policies_->current();
                return policy ? db::Sql{"POLITICA = ?", policy->politica} : db::Sql{"1 = 0"};
            })
            .orderBy("CNS")
            .group("Campo")
            .column("Cns", &Plx::cns, "@n_6")
            .column("Nombre del Campo", &Plx::nom_campo, "@s8")
            .column("Descripción", &Plx::descripcion)
            .group()
            .column("Posición Inicial", &Plx::pos_i, "@n_3")
            .column("Longitud", &Plx::longitud, "@n_2")
            .column("Tipo de Campo", &Plx::tipo)
            .column("Campo Relacionado", &Plx::campo_rel);
        fields.widget()->setToolTip("Consultando Campos de Archivos");
        return fields;
    }

    void arrange() override {
        // Starts the list at the code that the caller already had, so that reopening the selector
        // does not lose the place. It relies on layout() having set policies_.
        policies_->show(Plt{near_});
        focus(*policies_);
    }

    QString kind_, near_;
    // Null until layout() has run; it points to the list and does not own it through this pointer.
    ui::Browse<Plt>* policies_ = nullptr;
    std::optional<Plt> chosen_;
};

}  // namespace

std::optional<Plt> slcPlt(Context& ctx, Request request, const QString& kind, const QString& near) {
    return PolicySelector{ctx, request, kind, near}.choose();
}

}  // namespace qarv::shiftgen
