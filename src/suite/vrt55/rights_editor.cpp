// The window in which the rights of users to a procedure and to its controls are edited.
#include "core/ui/form.h"
#include "suite/vrt55/users.h"
#include "suite/vrt55/windows.h"

namespace qarv::suite {
namespace {

// The tag under which the editor's own rights are kept, besides being its title.
constexpr auto editorTag = "VRT045";

// Edits one access rule. Besides saving it, checks in write that the rule has not taken the editor
// away from the person using it.
class AccessForm : public core::Form<Spr> {
public:
    AccessForm(Context& context, Request request, Spr& target)
        : Form(context, {editorTag, "Derecho al Procedimiento"}, request, target) {}

private:
    void prime() override {
        // G and U are the letters that rightTo looks for. A rule starts as a group's, with access
        // but none of the actions.
        row.tipo = "G";
        row.acceso = 1;
    }

    // Rules are given back only from here, so nobody may shut themselves out.
    void write(db::Transaction& tx, Spr& saved) override {
        // Asks rightTo for the rule that wins, not for the row being edited. A new rule for the
        // user alone, without access to VRT045, beats the group's general rule and so counts as a
        // loss. Access without inserting or changing is not enough either.
        const auto canEdit = [&] {
            const Spr own = rightTo(ctx.db, ctx.vrt.usuario, editorTag);
            return own.acceso && (own.a_adi || own.a_mod);
        };
        // Must be asked before the write, to compare with the answer after it. Whoever could not
        // edit before is not refused for that here.
        const bool could = canEdit();
        // The row has to be written before the second question can take it into account, so the
        // refusal leaves from within the transaction that wrote it.
        Form::write(tx, saved);
        if (could && !canEdit())
            throw Refusal{
                "Con este cambio usted ya no podría definir la seguridad.|Debe hacerlo otro administrador.",
                "Revise", Icon::Exclamation};
    }

    Item layout() override {
        return Column{
            choice("?Tipo", "Para:", row.tipo, {{"Un grupo", "G"}, {"Un usuario", "U"}}),
            entry("?Sujeto", "Nombre:", row.sujeto).required(),
            check("?Acceso", "Puede abrir el procedimiento", row.acceso),
            Row{check("?Adi", "Insertar", row.a_adi), check("?Mod", "Cambiar", row.a_mod),
                check("?Bor", "Borrar", row.a_bor), check("?VerOnly", "Consultar", row.a_veronly)},
            Buttons{ok("?OK", "&Aceptar"), cancel("?Cancel", "&Cancelar")},
        };
    }
};

const std::vector<ui::Option>& verdicts() {
    // Shared by the form and the list of restrictions, so that a code reads the same in both.
    static const std::vector<ui::Option> all{
        {"Deshabilitado", "1D"}, {"Oculto", "1"}, {"Deshabilitado al cambiar", "2D"}};
    return all;
}

class ControlForm : public core::Form<Scc> {
public:
    ControlForm(Context& context, Request request, Scc& target, const QStringList& controls)
        : Form(context, {editorTag, "Restricción de un Control"}, request, target), controls_(controls) {}

private:
    void prime() override {
        // value(0) gives an empty text when there are no controls, where at(0) would be an error.
        row.control = controls_.value(0);
        row.veredicto = "1D";
    }

    Item layout() override {
        std::vector<ui::Option> names;
        // The name of a control is both the text shown and the value stored.
        for (const QString& name : controls_) names.push_back({name, name});
        return Column{
            entry("?Grupo", "Grupo:", row.grupo).required(),
            choice("?Control", "Control:", row.control, names),
            choice("?Veredicto", "Queda:", row.veredicto, verdicts()),
            Buttons{ok("?OK", "&Aceptar"), cancel("?Cancel", "&Cancelar")},
        };
    }

    // Only a reference: the list belongs to the caller of editRights and outlives the form, which
    // runs and ends inside that call.
    const QStringList& controls_;
};

// Two pages over the rules of one procedure: who may open it and do what, and which controls are
// restricted for which group.
class RightsEditor : public core::Procedure {
public:
    RightsEditor(Context& context, const QString& tag, const QStringList& controls)
        : Procedure(context, {editorTag, "Seguridad de " + tag}), tag_(tag), controls_(controls) {}

private:
    Item accessPage() {
        auto& rules = browse<Spr>("?Rules", ctx.db).where([this] {
            // General rules are listed too, since they may decide here. Changing or deleting one
            // reaches every procedure without a rule of its own.
            return db::Sql{"PROCEDIMIENTO IN (?, '*')", tag_};
        });
        rules
            .column(
                "Para", [](const Spr& spr) { return sameCode(spr.tipo, "U") ? "Usuario" : "Grupo"; }, "@s8")
            .column("Nombre", &Spr::sujeto)
            .column(
                "Vale en",
                [](const Spr& spr) {
                    return spr.procedimiento == u"*" ? "Todo el módulo" : "Este procedimiento";
                },
                "@s22");
        // The first pair is spelled out because the type of the list is deduced from it. Each
        // column has an empty value and shows only a tick, set when the flag is not zero. The flag
        // is captured under its own name by copy, as each column needs its own.
        for (const auto& [header, flag] : {std::pair{"Abrir", &Spr::acceso},
                                           {"Insertar", &Spr::a_adi},
                                           {"Cambiar", &Spr::a_mod},
                                           {"Borrar", &Spr::a_bor},
                                           {"Consultar", &Spr::a_veronly}})
            rules
                .column(
                    header, [](const Spr&) { return Value{}; }, "@s1")
                .look([flag = flag](const Spr& spr) { return ui::Look{.checked = spr.*flag != 0}; });
        return Column{
            label(
                "Vale la primera regla que exista: la del usuario antes que la de su grupo, y la de este procedimiento antes que la general."),
            rules,
            updateButtons(rules, {{"?Insert"}, {"?Change"}, {"?Delete"}},
                          [this](Request opened, Spr& row) {
                              // Only a new rule gets this procedure. Doing it on a change would
                              // turn a general rule, marked with an asterisk, into one for this
                              // procedure alone.
                              if (opened == Request::Insert) row.procedimiento = tag_;
                              return AccessForm{ctx, opened, row}.run();
                          }),
        };
    }

    Item controlsPage() {
        auto& rules = browse<Scc>("?Controls", ctx.db).where([this] {
            return db::Sql{"PROCEDIMIENTO = ?", tag_};
        });
        const auto verdict = [](const Scc& scc) -> QString {
            // A code that is not among the verdicts is shown as it is stored, so a row is never
            // left without one that it has.
            for (const ui::Option& option : verdicts())
                if (sameCode(option.value.text(), scc.veredicto)) return option.text;
            return scc.veredicto;
        };
        rules.column("Grupo", &Scc::grupo).column("Control", &Scc::control).column("Queda", verdict, "@s30");
        return Column{rules, updateButtons(rules, {{"?Insert:2"}, {"?Change:2"}, {"?Delete:2"}},
                                           [this](Request opened, Scc& row) {
                                               // Can be set on any request, unlike on the other
                                               // page, because this list holds only rows of this
                                               // very procedure.
                                               row.procedimiento = tag_;
                                               return ControlForm{ctx, opened, row, controls_}.run();
                                           })};
    }

    Item layout() override {
        return Column{tabs("?Sheet", {{"&Acceso", accessPage()}, {"C&ontroles", controlsPage()}}),
                      Row{label("Los cambios valen la próxima vez que se abra el procedimiento."),
                          Buttons{cancel("?Close", "&Salir")}}};
    }

    QString tag_;
    const QStringList& controls_;
};

}  // namespace

void editRights(Context& ctx, const QString& tag, const QStringList& controls) {
    // `tag` may be VRT:PROCESO itself, which what runs in the editor may change meanwhile.
    const decltype(ctx.vrt.proceso) edited = tag;
    // The window gets the copy, so its title, its filters and its new rows keep to one procedure
    // throughout.
    RightsEditor{ctx, edited, controls}.run();
    // Puts the edited procedure back into VRT:PROCESO, whatever ran meanwhile. The copy has the
    // variable's own type, so nothing is converted.
    ctx.vrt.proceso = edited;
}

}  // namespace qarv::suite
