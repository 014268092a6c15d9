/*
 * Edits one existing novelty and, on saving, stamps it as authorised; it also carries out
 * deletions. `prepare` loads the employee, the audit switch and the structure check, which
 * `layout` and the field callbacks then rely on. Fields write straight into `row`, and
 * `StructureCheck` works on that same row, so settling one code can fill others on screen. The
 * period lookup keeps its result in `period_`, which supplies month, period and liquidation date.
 * `write` turns the outcome into a stamped update or a delete.
 */
#include "authorization/ui/novelty_form.h"

#include "authorization/stamp.h"
#include "authorization/structure_check.h"
#include "core/ui/form.h"
#include "shared/dimensions.h"

namespace qarv::authorization {
namespace {

// One string split on blanks. Each piece but the last ends in a blank, as otherwise two names
// would run together where the literals join.
QStringList protectedControls() {
    return QString{
        "?NVN:ENVIO ?CallLookup ?NVN:MES ?NVN:PERIODO ?CallLookup:2 ?NVN:ANO ?NVN:CONCEPTO ?Button24 "
        "?NVN:HORAS ?NVN:VALOR ?NVN:CCOSTO ?Button26 ?Button25 ?NVN:CANTIDAD ?NVN:LABOR ?Button8 "
        "?NVN:OFICIO ?CallLookup:4 ?NVN:DPTO ?Button28 ?NVN:AREA ?Button27 ?NVN:GRUPO ?Button10 "
        "?NVN:SUBGRUPO ?Button11 ?NVN:UBICACION ?Button12 ?NVN:NIVEL ?Button16 ?NVN:SECCION ?Button17 "
        "?NVN:CLASE_EMP ?Button18 ?NVN:SUC_CIA ?Button19 ?NVN:DIVISION ?Button20 ?NVN:SUBDIVISION ?Button21 "
        "?NVN:PROYECTO ?Button22 ?NVN:PRODUCTO ?Button23 ?NVN:SUERTE ?Button13 ?NVN:EQUIPO ?Button14 "
        "?OK ?Cancel"}
        .split(u' ');
}

// How a structure field differs from the rest.
enum class Handling {
    Plain,
    // It cannot be blanked once it has a value, and settles nothing unless its dimension applies.
    Essential,
    // Only its button fills its children.
    FillsWhenChosen,
};

class NoveltyForm : public core::Form<Nvn> {
public:
    // The period is taken by value because the period lookup replaces it, and the caller's own
    // must not change.
    NoveltyForm(Context& context, Request request, Nvn& target, Cpr periodInHand)
        : Form(context, {"Qarv:FrmNVNautoriza", "Autorizacion de Novedades de Tiempos", protectedControls()},
               request, target),
          period_(std::move(periodInHand)) {}

private:
    // Refusing here keeps insertion out, so `write` has just changes and deletions to deal with.
    void prime() override {
        throw Refusal{"En esta ventana no se permite insertar novedades.", "Atencion", Icon::Stop};
    }

    QString deleteQuestion() const override {
        return "¿Desea borrar la novedad del concepto " + row.concepto + " del " + dotted(row.f_p_liq) +
               " del empleado " + row.empleado + "?";
    }

    bool prepare() override {
        // Batch and period are copied to `glo` from the row, so for as long as the form is open
        // they are the novelty's own and not those the launcher set.
        ctx.glo.envio = row.envio;
        std::tie(ctx.glo.ano, ctx.glo.mes, ctx.glo.prd) = std::tie(row.ano, row.mes, row.periodo);
        // An employee who is not found becomes an empty record: the names show blank and `opened`
        // gives no warning.
        emp_ = db::fetch<Emp>(ctx.db, row.empleado).value_or(Emp{});
        auditSwitch_ = auditSwitch();
        // Must happen before `layout`, which asks the structure check which dimensions apply while
        // it creates the fields.
        structure_.emplace(ctx, row);
        return true;
    }

    Item layout() override {
        setStatus("Actualiza Novedades Por Nómina");
        const Column page{heading(), batchAndConcept(), Row{amounts(), workplace(), moreStructure()}};
        return Column{tabs("?CurrentTab", {{"Por Número", page}}),
                      Buttons{ok("?OK", "Aceptar").icon(QStyle::SP_DialogOkButton),
                              cancel("?Cancel", "&Cancelar").icon(QStyle::SP_DialogCancelButton)}};
    }

    void opened() override {
        // Any non-blank state counts as retired. This is just a warning, and the novelty can still
        // be edited.
        if (!isBlank(emp_.estado)) ctx.desktop.message("Empleado Retirado", "Revise", Icon::Exclamation);
    }

    void write(db::Transaction& tx, Nvn& saved) override {
        // A deletion only asks, without opening the form, so it reads the switch now.
        if (request() == Request::Delete) return deleteNovelty(ctx, tx, auditSwitch(), asRead);
        // Saving is what authorises: a novelty accepted without any edit is stamped as well. The
        // stamp uses `asRead`, so it records the old batch and period even if both were changed in
        // the form.
        saved = authorised(asRead, saved);
        saveNovelty(ctx, tx, auditSwitch_, asRead, saved);
    }

    QString auditSwitch() const { return cut(ctx.vrt55.leerSfl("NVN"), 18); }

    // Display only: nothing in this group can be edited.
    Item heading() {
        const auto number = [this] { return row.numero; };
        return group("?Novedad", {},
                     Column{Row{display("?NVN:TIPO_NOM", "Nomina :", row.tipo_nom),
                                display("?NVN:CLASE_NOM", {}, row.clase_nom),
                                display("?NVN:NUMERO", "Número :", number, "@n07"),
                                display("?GLO:F_I", "Desde :", ctx.glo.f_i),
                                display("?GLO:F_F", "Hasta :", ctx.glo.f_f)},
                            Row{display("?NVN:EMPLEADO", "Empleado :", row.empleado),
                                display("?EMP:APELLIDO", {}, ui::Binding{emp_.apellido}.get, "@s25"),
                                display("?EMP:NOMBRE", {}, ui::Binding{emp_.nombre}.get, "@s25")}});
    }

    Item batchAndConcept() {
        auto& batch = entry("?NVN:ENVIO", "Envío :", row.envio).lookup("?CallLookup", batches(row.envio));
        // The year entry carries the lookup for the whole period. Month and period have no check
        // of their own, and their values are read by `wantedPeriod` when the year is accepted or
        // its button pressed.
        auto& year = entry("?NVN:ANO", "Año :", row.ano)
                         .lookup(periodLookup())
                         .onAccept([this] { moveToPeriod(); })
                         .onLookup([this] { moveToPeriod(); });
        // Used for typed and for looked-up concepts alike, so the selector cannot bring in a
        // restricted one.
        const auto restriction = [this] { return conceptMayBeSaved(); };
        const auto conceptName = [this] { return describe<Cpt>(row.concepto); };
        return Column{
            Row{batch, year, entry("?NVN:MES", "Mes:", row.mes),
                entry("?NVN:PERIODO", "Periodo:", row.periodo), year.lookupButton("?CallLookup:2")},
            Row{entry("?NVN:CONCEPTO", "Concepto  ", row.concepto)
                    .lookup("?Button24", concepts(row.concepto))
                    .onAccept(restriction)
                    .onLookup(restriction),
                display("?CPT:DESCRIPCION", {}, conceptName, "@s60")},
        };
    }

    Item amounts() {
        // The job is checked against its own table and not against the structure, yet its children
        // in the structure still have to follow.
        const auto jobSettled = [this] { structure_->followUp("Oficio"); };
        const Column fields{
            entry("?NVN:HORAS", "Horas", row.horas).picture("@n-9.2"),
            entry("?NVN:VALOR", "Valor", row.valor).picture("@n-15.2"),
            structureEntry("Ccosto", "Centro de Costo", row.ccosto, 20, "?Button26", Handling::Essential),
            entry("?NVN:F_P_LIQ", "Fecha de Liquidación ", row.f_p_liq)
                .beside("?Button25", "✓", [] {})
                .onAccept([this] { warnOutsidePeriod(); }),
            entry("?NVN:CANTIDAD", "Cantidad :", row.cantidad).picture("@n11.2"),
            templateEntry("?NVN:LABOR", "Labor :", row.labor, "Fip:labor", "?Button8"),
            entry("?NVN:OFICIO", "Oficio :", row.oficio)
                .width(12)
                .lookup("?CallLookup:4", lookup(row.oficio, &Ofi::oficio, ctx.dvcomun, &Dvcomun::brwOfi))
                .onAccept(jobSettled)
                .onLookup(jobSettled),
        };
        control("?Button25").widget()->setToolTip("Toma los valores escritos");
        return group("?Valores", {}, fields);
    }

    Item workplace() {
        return group(
            "?Estructura", {},
            Column{structureEntry("Depto", "Departamento :", row.dpto, 20, "?Button28", Handling::Essential),
                   structureEntry("Area", "Area :", row.area, 20, "?Button27", Handling::Essential),
                   structureEntry("Grupo", "Grupo :", row.grupo, 16, "?Button10"),
                   structureEntry("Subgrupo", "Subgrupo :", row.subgrupo, 16, "?Button11"),
                   structureEntry("Ubicacion", "Ubicación :", row.ubicacion, 16, "?Button12"),
                   structureEntry("Nivel", "Nivel :", row.nivel, 16, "?Button16"),
                   structureEntry("Seccion", "Seccion :", row.seccion, 16, "?Button17"),
                   structureEntry("ClaseEmpleado", "Clase de Empleado :", row.clase_emp, 20, "?Button18")});
    }

    Item moreStructure() {
        return group("?Estructura:2", {},
                     Column{structureEntry("Sucursal", "Sucursal :", row.suc_cia, 16, "?Button19"),
                            structureEntry("Division", "Division :", row.division, 20, "?Button20"),
                            structureEntry("SubDivision", "Subdivision :", row.subdivision, 20, "?Button21"),
                            structureEntry("Proyecto", "Proyecto:", row.proyecto, 20, "?Button22"),
                            structureEntry("Producto", "Producto :", row.producto, 16, "?Button23",
                                           Handling::FillsWhenChosen),
                            templateEntry("?NVN:SUERTE", "Suerte :", row.suerte, "Fip:Suerte", "?Button13"),
                            templateEntry("?NVN:EQUIPO", "Equipo :", row.equipo, "Fip:Equipo", "?Button14")});
    }

    ui::Entry& structureEntry(const QString& dimension, const QString& prompt, Text<20>& code, int width,
                              const QString& buttonName, Handling handling = Handling::Plain) {
        const bool applies = structure_->applies(dimension);
        // Judged once, while the field is built. An area that held A1 on opening is still
        // validated after being cleared, whereas one that opened empty may be left empty.
        const bool required = handling == Handling::Essential && !isBlank(code);
        // Plain fields fill their children on each accept, essential ones if their dimension
        // applies, and `FillsWhenChosen` ones not at all from here.
        const bool fills = handling == Handling::Plain || (handling == Handling::Essential && applies);
        // `code` is captured by reference to see the value at the time of accepting. The other
        // locals are copied, as they are gone by then.
        const auto accept = [=, &code, this] {
            // Returning here on a failed check matters: children must not be filled from a value
            // that was refused.
            if ((required || !isBlank(code)) && !structure_->validate(dimension)) return false;
            if (fills) structure_->followUp(dimension);
            return true;
        };
        auto& field = entry("?NVN:" + columnOfDimension(dimension), prompt, code)
                          .width(width)
                          .lookup(buttonName, {.choose = [=, this] { return structure_->choose(dimension); }})
                          .onAccept(accept)
                          .onLookup([=, this] { structure_->followUp(dimension); });
        // The entry itself stays. Its value is then accepted unchecked, since `validate` passes a
        // dimension that does not apply.
        if (!applies) control(buttonName).setVisible(false);
        return field;
    }

    // A field without a work template takes any value and has no button.
    template <int Width>
    ui::Entry& templateEntry(const QString& name, const QString& prompt, Text<Width>& code,
                             const QString& key, const QString& buttonName) {
        // Read once while the form is built, so the check, the selector and the button's
        // visibility agree on the same template.
        const Text<8> politica = ctx.dvlq.verTge(key);
        const auto find = [=, &code, this] {
            return isBlank(politica) || db::fetch<Wad>(ctx.db, politica, code).has_value();
        };
        const auto choose = [=, &code, this] {
            const auto chosen = ctx.dvcomun.slcWad(Request::Select, {politica, QString{code}});
            // A cancelled selection leaves the code as it was and reports false.
            if (chosen) code = QString{chosen->valor};
            return chosen.has_value();
        };
        auto& field = entry(name, prompt, code).lookup(buttonName, {find, choose});
        if (isBlank(politica)) control(buttonName).setVisible(false);
        return field;
    }

    // The cast is unchecked, so `name` must belong to a field control; the callers here pass names
    // of entries.
    bool typed(const QString& name) const { return static_cast<ui::Field&>(control(name)).touched(); }

    // What the user has typed, completed from the period in hand. Left alone, the year follows that period
    // too: December's novelties must go to the coming January, not to the one already paid.
    PeriodKey wantedPeriod() const {
        // With the row at 2024/12/02 and 2025/01/01 in hand, nothing typed gives 2025/01/01. If
        // the user types month 11, the year stays with the row and the key is 2024/11/01. Without
        // a complete period in hand the year is left as the row has it.
        PeriodKey key = row.period();
        if (!typed("?NVN:MES")) key.mes = period_.mes;
        if (!typed("?NVN:PERIODO")) key.periodo = period_.periodo;
        if (period_.complete() && !typed("?NVN:ANO") && !typed("?NVN:MES") && !typed("?NVN:PERIODO"))
            key.ano = period_.ano;
        return key;
    }

    ui::Lookup periodLookup() {
        // Search and selector both start from `wantedPeriod`, so a failed search opens the list at
        // the key that was looked for.
        return lookup([this] { return fetchPeriod(ctx.db, wantedPeriod()); },
                      [this](Request opened) { return ctx.dvnom.slcCpr(opened, wantedPeriod()); },
                      [this](const Cpr& cpr) {
                          // `period_` is replaced along with the row, because `moveToPeriod` and
                          // the date warning read it afterwards.
                          period_ = cpr;
                          row.period() = cpr.period();
                      });
    }

    void moveToPeriod() {
        if (!period_.complete()) return;
        // While the user is editing, month, period and date follow the period just chosen, even
        // over typed values. During a save typed values win: if the period ends on the 31st and
        // the user typed the 15th, the 15th is what gets saved.
        const auto follows = [this](const char* name) { return !saving() || !typed(name); };
        if (follows("?NVN:MES")) row.mes = period_.mes;
        if (follows("?NVN:PERIODO")) row.periodo = period_.periodo;
        if (follows("?NVN:F_P_LIQ")) row.f_p_liq = period_.f_fin;
    }

    void warnOutsidePeriod() {
        // The range is that of the period last chosen, or of the one in hand if no other was.
        if (!DateRange{period_.f_ini, period_.f_fin}.contains(row.f_p_liq))
            ctx.desktop.message("Fecha no esta en rango", " Error de Grabacion", Icon::Exclamation);
    }

    bool conceptMayBeSaved() {
        constexpr auto text = "Concepto No se Graba por Restriccion";
        const QString restriction = cut(ctx.dvlq.varCptGen(row.concepto, "Cpt:Ngrab"), 4);
        // M and R share the text but not the effect: M shows it and goes on to return true, R
        // shows it and refuses the concept. Other values pass silently.
        if (sameCode(restriction, "M")) ctx.desktop.message(text, "Informativo ", Icon::Exclamation);
        if (!sameCode(restriction, "R")) return true;
        ctx.desktop.message(text, "Atencion", Icon::Stop);
        return false;
    }

    Cpr period_;
    Emp emp_;
    // Read when the form opens, as the other settings of the form are.
    QString auditSwitch_;
    // Optional because it binds to `row` and reads the structure, which is put off until
    // `prepare`. A deletion that skips the form leaves it empty, and `write` does not touch it.
    std::optional<StructureCheck> structure_;
};

}  // namespace

Response frmNvnAutoriza(Context& ctx, Request request, Nvn& row, const Cpr& periodInHand) {
    return NoveltyForm{ctx, request, row, periodInHand}.run();
}

}  // namespace qarv::authorization
