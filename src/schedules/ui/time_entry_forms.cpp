/*
 * Edits a time entry in one form and one of its concepts in another, and names the identifiers of
 * hours and values for both the concept form and the browse. Each form sets starting values in
 * prime, binds its controls to the row in layout and extends write to keep entries and concepts
 * consistent. That extra work runs in the transaction of the row itself, so both are committed
 * together or not at all.
 */
#include "schedules/ui/time_entry_forms.h"

#include "core/ui/form.h"
#include "schedules/time_entries.h"

namespace qarv::schedules {
namespace {

// Built on the first call and kept from then on, so the reference returned stays valid. The choice
// in the form and identifierName share this list, which keeps their texts alike.
const std::vector<ui::Option>& identifiers() {
    static const std::vector<ui::Option> all{{"Horas", "H"}, {"Valor", "V"}, {"Factor", "F"}, {"Rango", "R"}};
    return all;
}

// An unset time gives an empty text. The format follows the default locale: 14:30 appears as 2:30
// PM under US English. Seconds are not passed on.
QString shortTime(Time time) {
    return time ? QLocale{}.toString(QTime{time.hour(), time.minute()}, QLocale::ShortFormat) : QString{};
}

class TimeEntryForm : public core::Form<Phor> {
public:
    TimeEntryForm(Context& context, Request request, Phor& target)
        : Form(context,
               {"Qarv:FrmPHOR",
                "Registro de Entradas de Tiempos",
                {"?PHOR:ENTRADA", "?PHOR:DESCRIPCION", "?PHOR:H_INI", "?PHOR:H_FIN", "?OK", "?Cancel",
                 "?Help"}},
               request, target) {}

private:
    void prime() override {
        const QString minutes = ctx.dvlq.leerVsv(
            {"qarv:tolerancia", "Tolerancia para entrada a turno (minutos)", "10", "Numerica"});
        // Clamped before the narrowing to 16 bits: a setting of 40000 gives 32767, where a bare
        // cast would give a negative tolerance.
        row.tolerancia =
            static_cast<int16_t>(std::clamp<int32_t>(toInt32(toNumber(minutes)), INT16_MIN, INT16_MAX));
        // The mirrors are date-times but the form sets only their time, so the date part is fixed
        // here, the same for both.
        row.h_ini_time.date = row.h_fin_time.date = Date::of(1900, 1, 1);
    }

    Item layout() override {
        keepHistory(Qt::CTRL | Qt::Key_Apostrophe);
        const Column general{
            entry("?PHOR:ENTRADA", "Entrada :", row.entrada).required(),
            entry("?PHOR:DESCRIPCION", "Descripción :", row.descripcion).width(30).wide(),
            timeRow("?PHOR:H_INI", "Hora Inicial :", row.h_ini, row.h_ini_time),
            timeRow("?PHOR:H_FIN", "Hora Final :", row.h_fin, row.h_fin_time),
            Row{entry("?PHOR:TOLERANCIA", "Tolerancia :", row.tolerancia)
                    .picture("@n-7")
                    .spin(1)
                    .tip("TOLERANCIA PARA ENTRADA / SALIDA"),
                label("minutos")},
        };
        return Column{tabs("?CurrentTab", {{"General", general}}),
                      Buttons{ok("?OK", "Aceptar"), cancel("?Cancel", "Cancelar"), help("?Help")}};
    }

    // Other programs read the time from its mirror, a date-time column.
    Item timeRow(const QString& name, const QString& prompt, Time& time, Instant& mirror) {
        // The text beside the entry is taken from the mirror and not from the time typed, so it
        // shows what the mirror column will hold.
        const auto mirrored = [&mirror] { return shortTime(mirror.time); };
        // The mirror is updated when the entry is accepted. The lambda captures by reference,
        // which works because both parameters refer to fields of the form's row and not to locals.
        return Row{entry(name, prompt, time).onAccept([&] { mirror.time = time; }),
                   display(name + "_TIME_TIME", {}, mirrored, "@s12")};
    }

    // Names the code as it was read, the same one that write uses to delete the concepts.
    QString deleteQuestion() const override {
        return "¿Desea borrar la entrada " + asRead.entrada + "?|También se borrarán todos sus conceptos.";
    }

    // Concepts are found by the code as read, since the saved row may carry a new one. Recoding 01
    // to 02 saves the entry as 02 and then moves the concepts from 01 to 02; without the second
    // step they would stay under a code with no entry.
    void write(db::Transaction& tx, Phor& saved) override {
        Form::write(tx, saved);
        if (request() == Request::Delete) deleteConcepts(tx, asRead.entrada);
        if (request() == Request::Change && saved.entrada != asRead.entrada)
            moveConcepts(tx, asRead.entrada, saved.entrada);
    }
};

class EntryConceptForm : public core::Form<Phcp> {
public:
    EntryConceptForm(Context& context, Request request, Phcp& target)
        : Form(context,
               {"Qarv:FrmPHCP",
                "Registro de Conceptos por Entrada",
                {"?PHCP:ENTRADA", "?CallLookup:2", "?PHCP:CLASE_DIA", "?CallLookup", "?PHCP:CONCEPTO",
                 "?PHCP:HORAS", "?PHCP:POLITICA", "?PHCP:DCTO_ALIM", "?PHCP:PRIORIDAD", "?OK", "?Cancel",
                 "?Help"}},
               request, target) {}

private:
    // A new concept starts as hours in the ordinary group and negotiable. Its entry code is not
    // set here but by the browse that opens the form.
    void prime() override {
        row.hor_vlr = "H";
        row.grupocptos = "Ordinario";
        row.nonegociable = "0";
    }

    Item layout() override {
        const auto dayClassName = [this] { return describe<Cld>(row.clase_dia); };
        const auto conceptName = [this] { return describe<Cpt>(row.concepto); };
        // The day class is chosen from a list that belongs to another module, reached through
        // ctx.dvnom.
        const ui::Lookup dayClasses = lookup(row.clase_dia, &Cld::clase_dia, ctx.dvnom, &Dvnom::brwCld);
        const Column general{
            entry("?PHCP:ENTRADA", "Entrada :", row.entrada).readOnly(),
            Row{entry("?PHCP:CLASE_DIA", "Clase día :", row.clase_dia)
                    .required()
                    .lookup("?CallLookup:2", dayClasses),
                display("?CLD:DESCRIPCION", {}, dayClassName, "@s20")},
            Row{entry("?PHCP:CONCEPTO", "Concepto :", row.concepto)
                    .required()
                    .lookup("?CallLookup", concepts(row.concepto)),
                display("?CPT:DESCRIPCION", {}, conceptName, "@s30")},
            choice("?PHCP:HOR_VLR", "Identificador de :", row.hor_vlr, identifiers()).onAccept([this] {
                cambiaIdentificador();
            }),
            entry("?PHCP:HORAS", "Horas :", row.horas).picture("@n-11.2"),
            entry("?PHCP:POLITICA", "Política :", row.politica),
            group("?Rango", "Rango de Horas",
                  Row{entry("?PHCP:H_INI", "Inicial :", row.h_ini).spin(ticksPerMinute),
                      entry("?PHCP:H_FIN", "Final :", row.h_fin).spin(ticksPerMinute)}),
            entry("?PHCP:DCTO_ALIM", "Descuento Alimentacion (PHORas) :", row.dcto_alim).picture("@n-10.2"),
            entry("?PHCP:PRIORIDAD", "Prioridad :", row.prioridad).picture("@n-3"),
            choice("?PHCP:GRUPOCPTOS", "Grupo :", row.grupocptos,
                   {{"Ordinario", "Ordinario"}, {"Recargo", "Recargo"}, {"Extras", "Extras"}}),
            Row{check("?PHCP:NONEGOCIABLE", "No Negociable ?", row.nonegociable),
                check("?PHCP:RESPETAHINI", "Respetar Hora Inicial ?", row.respetahini),
                check("?PHCP:RESPETAHFIN", "Respetar Hora Final ?", row.respetahfin)},
        };
        return Column{tabs("?CurrentTab", {{"General", general}}),
                      Buttons{ok("?OK", "Aceptar"), cancel("?Cancel", "Cancelar"), help("?Help")}};
    }

    // Runs the identifier's rules once at the start, so that the range and the prompt fit the
    // row's present value before the user touches the choice. The policy is shown but cannot be
    // edited.
    void arrange() override {
        control("?PHCP:POLITICA").restrict(ControlState::Disabled);
        cambiaIdentificador();
    }

    // A range has no amount of its own, so it leaves the prompt as it finds it.
    void cambiaIdentificador() {
        // H enables the range and sets the prompt to "Horas : ", V and F disable it and set "Valor
        // : " or "Factor : ", and R enables it alone. An unknown identifier disables the range
        // and, having no name, keeps the prompt.
        const bool range = sameCode(row.hor_vlr, "R");
        control("?Rango").setEnabled(range || sameCode(row.hor_vlr, "H"));
        if (const QString name = identifierName(row.hor_vlr); !range && !name.isEmpty())
            control("?PHCP:HORAS").setPrompt(name + " : ");
    }

    void write(db::Transaction& tx, Phcp& saved) override {
        // The check shares the transaction of the insert and comes before it, so a refusal leaves
        // no row behind. A change skips it, as the entry code is read-only in this form.
        if (request() == Request::Insert) requireEntry(tx, saved.entrada);
        Form::write(tx, saved);
    }
};

}  // namespace

Response frmPhor(Context& ctx, Request request, Phor& row) {
    return TimeEntryForm{ctx, request, row}.run();
}

Response frmPhcp(Context& ctx, Request request, Phcp& row) {
    return EntryConceptForm{ctx, request, row}.run();
}

// Returns an empty text for a code that is not in the list. The browse uses it for its Tipo
// column, so it stands outside the unnamed namespace.
QString identifierName(const QString& identifier) {
    for (const ui::Option& option : identifiers())
        if (sameCode(option.value.text(), identifier)) return option.text;
    return {};
}

}  // namespace qarv::schedules
