/*
 * Lets the user import a period's marks, either from a text file read through a policy or directly
 * from the clock table T07aaa. Settings are read first and the payroll and period loaded next, and
 * the controls are then enabled to suit the source. "Aceptar" runs the checks, asks for
 * confirmation if earlier rows are to stay, and hands an Import to the engine under a run trace.
 * The filter, the delete option and the file name are held in ctx.glo, so values left there by one
 * step are seen by the next.
 */
#include "shiftgen/ui/import_window.h"

#include "core/trace.h"
#include "shiftgen/clock_table.h"
#include "shiftgen/import_engine.h"
#include "shiftgen/settings.h"
#include "shiftgen/ui/run_window.h"

namespace qarv::shiftgen {
namespace {

class ImportWindow : public RunWindow {
public:
    ImportWindow(Context& context, Request request)
        : RunWindow(context,
                    {"qarv:WinGenPTUD",
                     "Confirmar Proceso de Importación del PLano de Tiempos",
                     {"?GLO:TIPO_NOM",  "?GLO:ANO",        "?GLO:MES",         "?GLO:CLASE_NOM",
                      "?CallLookup:2",  "?GLO:PRD",        "?CallLookup:3",    "?LOC:POLITICA",
                      "?CallLookup",    "?GLO:INPUT",      "?LookupFile",      "?loc:debug",
                      "?GLO:BscEntSal", "?LOC:CampCodigo", "?Qarv:VerifPlano", "?LOC:clasificado",
                      "?LOC:timerHrs",  "?LOC:UnaLinea",   "?GLO:ImpNativa",   "?OkButton",
                      "?Close"}},
                    request) {}

private:
    // The order matters: borra is reset, and verifPlano and verificaBorrar_ are read, before
    // loadSelection(), because that call reaches cargaPeriodo(), which tests both settings and may
    // switch borra to "S".
    bool prepare() override {
        ctx.glo.borra = "N";
        readVariables("", "V");
        if (sameCode(campCodigo, "CNS")) campCodigo = "SUBGRUPO";
        clasificado_ = ctx.dvlq.leerVsv(setting::impClasificada);
        timerHrs_ = setting::number(ctx, setting::timerHrs);
        unaLinea_ = setting::byte(ctx, setting::unaLinea);
        // Read only so that it is on record for whoever configures the import; the engine reads it again.
        ctx.dvlq.leerVsv(setting::borraManuales);
        verificaBorrar_ = ctx.dvlq.leerVsv(setting::verificaBorrar);
        loadSelection();
        ctx.glo.impNativa = setting::byte(ctx, setting::impNativa);
        ctx.glo.driverT07 = ctx.dvlq.leerVsv(setting::sqlDriver);
        ctx.glo.ownerT07 = ctx.dvlq.leerVsv(setting::ownerT07);
        datePicture_ = ctx.dvlq.leerVsv(setting::formatFecha);
        ctx.dvlq.leerVsv(setting::debugEmployee);  // likewise
        return true;
    }

    Item layout() override {
        const Column parameters{
            payrollField(),
            periodField(),
            rangeField(),
            check("?LOC:CLASIFICA", "Importacion Clasificada?", clasifica_).onAccept([this] {
                importacionClasificada();
            }),
            policyField(),
            fileField(),
            deleteOption("Borrar Archivo PTUD Anterior"),
        };
        return sheet(group("?Group", "Importacion", parameters), {"Varibales", variables()});
    }

    // clasificado_, timerHrs_ and unaLinea_ are read-only because they are here just for
    // information: no other method of this class uses them after prepare() and none goes into the
    // Import.
    Item variables() {
        std::vector<Item> items = commonVariables();
        items.insert(
            items.end(),
            {verifPlanoField(),
             entry("?LOC:clasificado", "Importacion de tiempos Clasificada ===> Qarv:ImpClasificada",
                   clasificado_)
                 .readOnly(),
             entry("?LOC:timerHrs", "Nro de Horas para control de entrada ===> Qarv:TimerHrs", timerHrs_)
                 .readOnly(),
             entry("?LOC:UnaLinea", "Entradas y Salidas en Una sola Linea? ===> Qarv:UnaLinea ", unaLinea_)
                 .picture("@n3")
                 .readOnly(),
             entry("?GLO:ImpNativa", "Indicador de Importacion Nativa ===> Qarv:ImpNativa", ctx.glo.impNativa)
                 .picture("@n3"),
             display(
                 "?GLO:OWNERT07", "Owner de la tabla del reloj ===> Qarv:OWNERT07",
                 [this] { return clockOwner(ctx.glo); }, "@s255")});
        return Column{items};
    }

    // A native import takes its marks from the clock table, so it can be classified but needs
    // neither policy nor file; any other import is the reverse.
    void arrange() override {
        const bool nativa = ctx.glo.impNativa != 0;
        control("?LOC:CLASIFICA").setEnabled(nativa);
        for (const char* name : {"?LOC:POLITICA", "?CallLookup", "?GLO:INPUT", "?LookupFile"})
            control(name).setEnabled(!nativa);
    }

    // Runs at opening and whenever a valid period is accepted. The base call comes first because
    // it sets the range that earlierRows() works on. This only raises borra to "S"; a period
    // without earlier rows leaves the user's choice as it stands.
    void cargaPeriodo(const Cpr& cpr) override {
        RunWindow::cargaPeriodo(cpr);
        if (sameCode(verificaBorrar_, "S") && range.from &&
            db::Select<Ptud>{ctx.db}.where(earlierRows().shifts).any())
            ctx.glo.borra = "S";
    }

    // With verifPlano at "P" the name of the file in hand goes into the search for earlier rows as
    // well as the range; otherwise the range alone decides.
    Replacement earlierRows() const {
        return earlierImport(range,
                             sameCode(verifPlano, "P") ? std::optional{clip(ctx.glo.input)} : std::nullopt);
    }

    void dropFilter() {
        ctx.glo.orden.clear();
        ctx.glo.filtrado.clear();
    }

    // The old filter goes first, so that unticking the box, or ticking it again, never starts from
    // the previous classification. The classification window opens only for a native import with
    // the box ticked; if it is not completed, whatever it left in the shared variables is cleared
    // again.
    void importacionClasificada() {
        dropFilter();
        if (!ctx.glo.impNativa || !clasifica_ ||
            ctx.qarvr.winCla(db::tableOf<T07aaa>()) == Response::Completed)
            return;
        ctx.glo.qcl.clear();
        dropFilter();
    }

    void validaAceptar() override {
        // A filter left by an earlier classified import would otherwise narrow this one too.
        if (!clasifica_) dropFilter();
        const bool nativa = ctx.glo.impNativa == 1;
        // Both ends of the range are needed to build the clock filter, which also takes in the
        // classification filter. It is set before checkImport(), whose result includes the number
        // of clock rows.
        if (nativa && range.from && range.to)
            ctx.glo.filtroT07 = clockFilter(range, datePicture_, ctx.glo.filtrado);
        const auto checked = checkImport(
            ctx,
            {.range = range, .daysOf = [](const Cpr& cpr) { return cpr.timeDates(); }, .politica = politica},
            refusal());
        // The check has its own way to tell the user, through refusal(). What is left to do here
        // is to empty the range if the fields name no period, and to keep the window open.
        if (!checked) {
            if (!fetchPeriod(ctx.db, ctx.glo.period())) range = {};
            return refresh();
        }
        range = checked->range;
        clockRows_ = checked->clockRows;
        refresh();

        // Earlier rows stay only if the setting and the option both say "N", and the user must
        // confirm that. With the setting at "S" and the option at "N" this is false, so the import
        // still replaces them.
        const bool keepsEarlier = sameCode(verificaBorrar_, "N") && sameCode(ctx.glo.borra, "N");
        if (keepsEarlier && !confirmImport(ctx, "Ud no va a Borra PTUD", "ATENCION ReConfirme Borrado")) {
            refuse("No Reconfirmo el NO BORRADO", "Atencion", "?GLO:TIPO_NOM");
            return;
        }
        const Outcome outcome = ejecutaImportacion(nativa, keepsEarlier);
        // A classified import is one of several, so the window stays for the next.
        if (!std::exchange(clasifica_, 0))
            close(outcome == Outcome::Done ? Response::Completed : Response::Cancelled);
    }

    Outcome ejecutaImportacion(bool nativa, bool keepsEarlier) {
        core::RunTrace trace{ctx};
        trace.writeTitle(nativa ? "Para la Importacion NATIVA DE Tiempos TABLA T07aaa "
                                : "Para la Importacion de Tiempos Politica " + clip(policy.politica) + " - " +
                                      clip(policy.descripcion) + " ");
        if (nativa && !isBlank(ctx.glo.filtrado)) ctx.log.add(clip(ctx.glo.filtrado));
        trace.writeUser();
        trace.writeRange(range);
        trace.endHeader();

        // A native import gets an empty policy, even if one was loaded in the window before.
        // `replaces` stays unset when the earlier rows are to be kept.
        Import import{range, debug != 0, campCodigo, clockRows_, nativa ? Plt{} : policy};
        if (!keepsEarlier) {
            import.replaces = earlierRows();
            if (db::Select<Ptud>{ctx.db}.where(import.replaces->shifts).any()) ctx.glo.borra = "S";
        }
        refresh();
        const Outcome outcome = srcImpPtud(ctx, import);
        trace.muestraTraza();
        return outcome;
    }

    uint8_t clasifica_ = 0, unaLinea_ = 0;
    int32_t timerHrs_ = 0;
    Text<4> clasificado_, verificaBorrar_;
    Picture datePicture_;
    // Counted by the last successful checkImport() and passed on to the engine.
    int64_t clockRows_ = 0;
};

}  // namespace

Response winGenPtud(Context& ctx, Request request) {
    return ImportWindow{ctx, request}.run();
}

}  // namespace qarv::shiftgen
