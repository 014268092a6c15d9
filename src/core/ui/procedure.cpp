/*
 * Gives the module's windows their rights check, hot keys, lookups and list buttons. A window
 * opens only after the check passes; its named controls are then restricted by the same rights
 * object. Lookups pair a fetch of the typed key with a selector, and hand whichever row results to
 * one function that copies it. What a selector or form may do is settled in one place, by lowering
 * the request to View or withholding it.
 */
#include "core/ui/procedure.h"

namespace qarv::core {

Procedure::Procedure(Context& context, ProcedureIdentity identity, Request request)
    : Window(context.desktop, identity.title),
      ctx(context),
      identity_(std::move(identity)),
      request_(request),
      rights_(context, identity_.tag) {}

// Hides Window::run so that the check comes first. Only Done lets the window start; a refusal, or
// any other outcome of the attempt, gives Cancelled.
Response Procedure::run() {
    const Outcome checked =
        attempt(ctx.desktop, [&] { return allowed() ? Outcome::Done : Outcome::Declined; });
    return checked == Outcome::Done ? Window::run() : Response::Cancelled;
}

void Procedure::secure() {
    onKey(Qt::ALT | Qt::Key_F11, [this] { rights_.showHelp(); });
    onKey(Qt::ALT | Qt::Key_F12, [this] { rights_.editRights(identity_.controls); });
    for (const QString& name : std::as_const(identity_.controls))
        control(name).restrict(rights_.stateOf(name, request_));
}

// A window that is viewing gets nothing. Otherwise, with Request::Change, a user with at least one
// flag keeps Change and a user with none gets View. Which flag it is does not matter here;
// listButtons tests that.
std::optional<Request> Procedure::nested(Request request) const {
    if (viewing()) return std::nullopt;
    return rights_.anyFlag() ? request : Request::View;
}

std::optional<Nom> Procedure::namedPayroll(const QString& type, const QString& payrollClass) const {
    if (!isBlank(payrollClass)) return db::fetch<Nom>(ctx.db, type, payrollClass);
    // A type with a single class names its payroll; of several, none is picked for the user.
    const std::vector<Nom> ofType = db::Select<Nom>{ctx.db}.where("TIPO_NOM = ?", type).all();
    return ofType.size() == 1 ? std::optional{ofType.front()} : std::nullopt;
}

// The closures keep references to both strings, so these must live as long as the lookup; windows
// pass their own members or Glo fields. Taking a row writes both, which fills in a class that was
// left blank.
ui::Lookup Procedure::payrolls(QString& type, QString& payrollClass) {
    return lookup([&, this] { return namedPayroll(type, payrollClass); },
                  [&, this](Request opened) {
                      return ctx.dvnom.slcNom(opened, {type, payrollClass});
                  },
                  [&](const Nom& nom) {
                      type = nom.tipo_nom;
                      payrollClass = nom.clase_nom;
                  });
}

// The key is asked for at each call, so the lookup follows what is on screen at that moment and
// not what was there when it was built.
ui::Lookup Procedure::periods(const std::function<PeriodKey()>& inHand,
                              std::function<void(const Cpr&)> take) {
    return lookup([inHand, this] { return fetchPeriod(ctx.db, inHand()); },
                  [inHand, this](Request opened) { return ctx.dvnom.slcCpr(opened, inHand()); },
                  std::move(take));
}

ui::Lookup Procedure::calendar(Date& date) {
    return {.choose = [&date, this] {
        const Date before = std::exchange(date, ctx.vrt55.oCalendar(date));
        // Picking the date that was already there counts as choosing nothing.
        return date != before;
    }};
}

ui::Row Procedure::payrollRow(ui::Entry& type, ui::Entry& payrollClass,
                              const std::function<PeriodKey()>& inHand) {
    return ui::Row{type, payrollClass, type.lookupButton("?CallLookup"),
                   display(
                       "?NOM:DESCRIPCION", {},
                       [inHand, this] {
                           const PeriodKey key = inHand();
                           return describe<Nom>(key.tipo_nom, key.clase_nom);
                       },
                       "@s30")};
}

ui::Row Procedure::periodRow(ui::Entry& year, ui::Entry& month, ui::Entry& period,
                             const std::function<PeriodKey()>& inHand) {
    return ui::Row{
        year, month, period, year.lookupButton("?CallLookup:2"),
        display(
            "?CPR:DESCRIPCION", {},
            [inHand, this] { return fetchPeriod(ctx.db, inHand()).value_or(Cpr{}).descripcion; }, "@s30")};
}

QString Procedure::employeeName(const QString& code) const {
    // An unknown code stores the name of an empty record, so the name of the employee before does
    // not linger in Glo.
    return ctx.glo.nombre = db::fetch<Emp>(ctx.db, code).value_or(Emp{}).fullName();
}

ui::Button& Procedure::help(const QString& name, const QString& text) {
    return add<ui::Button>(
        name, text, [this] { rights_.showHelp(); }, ui::Button::Kind::Immediate);
}

ui::Item Procedure::listButtons(ui::List& rows, const UpdateButtons& buttons,
                                const std::function<void(Request, Request)>& update) {
    std::vector<ui::Item> items;
    for (const auto& [asked, text, spec] : {std::tuple{Request::Insert, "&Insertar", buttons.insert},
                                            {Request::Change, "&Cambiar", buttons.change},
                                            {Request::Delete, "&Borrar", buttons.remove}}) {
        if (spec.name.isEmpty()) continue;
        // The request is copied into the closure because the tuple it comes from is gone once the
        // loop ends, while the button lives on.
        ui::Button& added = button(spec.name, text, [this, update, asked = asked] {
                                // The result is dereferenced untested. It is empty only when the
                                // window is viewing, and then the button is disabled just below.
                                update(asked, *nested(asked));
                            }).tip(spec.tip);
        if (viewing()) added.restrict(ControlState::Disabled);
        // A user with no flags at all keeps the buttons, which then open the form to view. With
        // the Change flag alone, Insert and Delete are hidden and Change stays.
        if (rights_.anyFlag() && !rights_.hasFlag(asked)) added.restrict(ControlState::Hidden);
        rows.setButton(asked, added);
        updateButtons_.push_back(&added);
        items.emplace_back(added);
    }
    // Evaluated when asked, after rights may have hidden buttons by name. It needs all three flags
    // and no hidden button among those collected; a button left out for want of a name does not
    // count.
    rows.hasPopup = [this] {
        return rights_.hasFlag(Request::Insert) && rights_.hasFlag(Request::Change) &&
               rights_.hasFlag(Request::Delete) && std::ranges::none_of(updateButtons_, &ui::Button::hidden);
    };
    return ui::Row{items};
}

}  // namespace qarv::core
