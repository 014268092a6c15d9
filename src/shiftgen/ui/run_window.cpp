/*
 * Keeps the payroll, the period, its dates, the policy and the input file of a window in step as
 * the user edits them. The fields write straight into ctx.glo or into members; accepting a payroll
 * or period field looks the period up again and passes it to the virtual cargaPeriodo(), where a
 * derived window can add its own work. "Aceptar" goes to the derived validaAceptar(), and its
 * refusals come back through refuse().
 */
#include "shiftgen/ui/run_window.h"

#include <QFileDialog>

#include "shiftgen/settings.h"
#include "shiftgen/ui/policy_selector.h"

namespace qarv::shiftgen {
namespace {

constexpr auto firstField = "?GLO:TIPO_NOM";

}  // namespace

QString chooseInputFile(QWidget* parent, const QString& inHand) {
    const QString chosen =
        QFileDialog::getOpenFileName(parent, "Buscar Archivo", clip(inHand), "Texto (*.txt);;Todos (*)");
    // Qt answers an empty string when the dialog is cancelled; returning it would blank the field.
    return chosen.isEmpty() ? inHand : chosen;
}

void RunWindow::readVariables(const QString& campoCodigoId, const QString& bscEntSal) {
    // The progress bar of sheet() shows this shared counter, so a count left by an earlier run
    // would still be visible on opening.
    ctx.glo.treg = 0;
    debug = setting::byte(ctx, setting::debug);
    campCodigo = ctx.dvlq.leerVsv(setting::campoCodigoId(campoCodigoId));
    ctx.glo.bscEntSal = ctx.dvlq.leerVsv(setting::bscEntSal(bscEntSal));
    verifPlano = ctx.dvlq.leerVsv(setting::verifPlano);
}

// A blank payroll leaves everything untouched, with no dates. Unlike followSelection(), this does
// not keep codes that are not found: an unknown payroll is replaced by the blank codes of an empty
// Nom, and an unknown period passes an empty Cpr to cargaPeriodo().
void RunWindow::loadSelection() {
    Glo& glo = ctx.glo;
    if (isBlank(glo.tipo_nom)) return;
    const Nom nom = db::fetch<Nom>(ctx.db, glo.tipo_nom, glo.clase_nom).value_or(Nom{});
    glo.tipo_nom = nom.tipo_nom;
    glo.clase_nom = nom.clase_nom;
    cargaPeriodo(fetchPeriod(ctx.db, glo.period()).value_or(Cpr{}));
}

void RunWindow::cargaPeriodo(const Cpr& cpr) {
    ctx.glo.ano = cpr.ano;
    ctx.glo.mes = cpr.mes;
    range = cpr.timeDates();
}

// The dates on screen are never those of a period that the fields no longer name.
void RunWindow::followSelection() {
    // On the way from one period to another, for example with the year changed but not yet the
    // month, the fields may name no period. They are then left as typed, and only the range is
    // emptied.
    if (const auto cpr = fetchPeriod(ctx.db, ctx.glo.period()))
        cargaPeriodo(*cpr);
    else
        range = {};
}

Item RunWindow::payrollField() {
    Glo& glo = ctx.glo;
    const auto follow = [this] { followSelection(); };
    return Row{entry(firstField, "Nomina :", glo.tipo_nom).width(2).onAccept(follow),
               entry("?GLO:CLASE_NOM", {}, glo.clase_nom)
                   .width(2)
                   .lookup("?CallLookup:2", payrolls(glo.tipo_nom, glo.clase_nom))
                   .onAccept(follow),
               display(
                   "?NOM:DESCRIPCION", {},
                   [this] { return describe<Nom>(ctx.glo.tipo_nom, ctx.glo.clase_nom); }, "@s30")};
}

Item RunWindow::periodField() {
    Glo& glo = ctx.glo;
    const auto follow = [this] { followSelection(); };
    // Does not load the dates itself; that is left to `follow` when the field is accepted.
    const auto take = [&glo](const Cpr& cpr) { glo.setPeriod(cpr); };
    return Row{entry("?GLO:ANO", "Periodo :", glo.ano).onAccept(follow),
               entry("?GLO:MES", {}, glo.mes).onAccept(follow),
               entry("?GLO:PRD", {}, glo.prd)
                   .lookup("?CallLookup:3", periods([&glo] { return glo.period(); }, take))
                   .onAccept(follow)};
}

Item RunWindow::rangeField() {
    return Row{display("?LOC:CPRDESDE", "Del :", range.from), display("?LOC:CPRHASTA", "Al :", range.to)};
}

Item RunWindow::policyField() {
    // The three parts are: find the row of the typed code, open the selector at that code, and
    // take over the code chosen. The row itself and its file are loaded on acceptance.
    const ui::Lookup policies =
        lookup([this] { return db::fetch<Plt>(ctx.db, politica); },
               [this](Request opened) { return slcPlt(ctx, opened, "PTUD", politica); },
               [this](const Plt& plt) { politica = plt.politica; });
    // Each policy accepted, the same one again too, brings its own file.
    const auto archivoPolitica = [this] {
        // An unknown code gives an empty policy, and with it an empty file name. A blank code also
        // empties the policy but leaves the file name alone, so one typed by hand survives.
        policy = db::fetch<Plt>(ctx.db, politica).value_or(Plt{});
        if (!isBlank(politica)) ctx.glo.input = clip(policy.pthdoc);
    };
    return Row{entry("?LOC:POLITICA", "Politica de Importacion :", politica)
                   .width(5)
                   .lookup("?CallLookup", policies)
                   .onAccept(archivoPolitica),
               display(
                   "?PLT:DESCRIPCION", {}, [this] { return policy.descripcion; }, "@s30")};
}

Item RunWindow::fileField() {
    return entry("?GLO:INPUT", "Archivo a Importar :", ctx.glo.input)
        .width(254)
        .wide()
        .beside("?LookupFile", "...", [this] { ctx.glo.input = chooseInputFile(widget(), ctx.glo.input); });
}

Item RunWindow::deleteOption(const QString& title) {
    return radios("?GLO:BORRA", title, ctx.glo.borra, {{"Si", "S"}, {"No", "N"}});
}

std::vector<Item> RunWindow::commonVariables() {
    return {
        entry("?loc:debug", "Visualizar con ===> Qarv:WinGenPtudDebug", debug).picture("@n3"),
        entry("?GLO:BscEntSal", "Maneja codigos de entrada y Salida ===> Qarv:BscEntSal", ctx.glo.bscEntSal),
        entry("?LOC:CampCodigo", "Campo del Codigo que continene la Identificacion ===> Qarv:CampoCodigoId",
              campCodigo)};
}

Item RunWindow::verifPlanoField() {
    return entry("?Qarv:VerifPlano", "Verificar el Archivo Plano Para la importacion ===> Qarv:VerifPlano  ",
                 verifPlano)
        .width(2);
}

// `buttons` is taken by value so that the two standard ones can be appended after the caller's
// own.
Item RunWindow::sheet(const Item& parameters, const ui::Tab& variables, std::vector<Item> buttons) {
    buttons.emplace_back(button("?OkButton", "Aceptar", [this] { validaAceptar(); }));
    buttons.emplace_back(cancel("?Close", "Salir"));
    return Column{tabs("?Sheet", {{"Parametros", parameters}, variables}),
                  progress("?GLO:TREG", ctx.glo.treg), Buttons{buttons}};
}

// The fields are refreshed before the message so that the user reads it against current values,
// and the focus moves last so that it ends on the field to correct.
void RunWindow::refuse(const QString& text, const QString& caption, const QString& field) {
    refresh();
    ctx.desktop.message(text, caption, Icon::Question);
    focus(field);
}

// The function captures this window, so it must not be kept beyond the window's life.
RefuseStart RunWindow::refusal() {
    return [this](const QString& text, const QString& caption, const QString& field) {
        refuse(text, caption, field);
    };
}

}  // namespace qarv::shiftgen
