/*
 * Shows the time entries on the left and the concepts of them all on the right, each list with its
 * own update buttons, and copies concepts from one entry to another. Copying only remembers the
 * code of the highlighted entry; pasting calls pegaConceptos with that code and the entry
 * highlighted by then. The highlighted entry also supplies the code for a new concept. Changes to
 * an entry can alter its concepts, so both lists are kept as members and reloaded when needed.
 */
#include "schedules/ui/time_entry_browse.h"

#include <QPainter>

#include "core/errors.h"
#include "core/ui/procedure.h"
#include "schedules/time_entries.h"
#include "schedules/ui/time_entry_forms.h"

namespace qarv::schedules {
namespace {

// A written sheet in front of another shape: a second sheet to copy, a clipboard to paste.
QIcon sheetOver(const QColor& behind) {
    QPixmap picture{32, 32};
    // A new pixmap has undefined contents, so without this the area around the sheets would show
    // arbitrary pixels.
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setPen(QPen{QColor{0x1F4E79}, 2});
    painter.setBrush(behind);
    painter.drawRect(3, 1, 18, 22);
    painter.setBrush(Qt::white);
    // The front sheet lies 8 pixels right of and below the first shape, which leaves a strip of
    // the colour behind visible at the top and left. It has to be drawn second to cover the rest.
    painter.drawRect(11, 9, 18, 22);
    for (const int y : {15, 21, 27}) painter.drawLine(16, y, 24, y);
    return picture;
}

class TimeEntryBrowse : public core::Procedure {
public:
    TimeEntryBrowse(Context& context, Request request, std::optional<Phor>& chosen)
        : Procedure(context,
                    {"Qarv:BrwPHOR_PHCP",
                     "Consulta de Entradas de Tiempos",
                     {"?PHOR:ENTRADA", "?Copiar", "?Pegar", "?Insert", "?Change", "?Delete", "?Select:2",
                      "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"}},
                    request),
          chosen_(chosen) {}

private:
    Item layout() override {
        setSize(1300, 560);
        entries_ = &browse<Phor>("?Browse:1", ctx.db);
        // No condition ties this list to the highlighted entry; the order keeps the concepts of
        // one entry together.
        concepts_ = &browse<Phcp>("?List", ctx.db).orderBy("ENTRADA, CLASE_DIA, CONCEPTO");
        const Column page{
            Row{locator("?PHOR:ENTRADA", "Entrada :", *entries_, 2),
                button("?Copiar", {}, [this] { copiaEntrada(); })
                    .icon(sheetOver(Qt::white))
                    .tip("Copiar los conceptos de la entrada marcada"),
                button("?Pegar", {}, [this] { paste(); })
                    .icon(sheetOver(QColor{0xE8A33D}))
                    .tip("Pegar los conceptos copiados en la entrada marcada")},
            Split{Qt::Horizontal, entriesPane(), conceptsPane(), 38},
        };
        return Column{tabs("?CurrentTab", {{"por &Entradas", page}}),
                      Buttons{cancel("?Close", "Salir"), help("?Help")}};
    }

    Item entriesPane() {
        entries_->column("Entrada", &Phor::entrada)
            .column("Descripción", &Phor::descripcion)
            .group("Horas")
            .column("Inicial", &Phor::h_ini)
            .column("Final", &Phor::h_fin);
        // The form deletes the concepts of a deleted entry and recodes those of a recoded one, so
        // the other list is reloaded after it closes.
        const auto form = [this](Request opened, Phor& row) {
            const Response response = frmPhor(ctx, opened, row);
            concepts_->reload();
            return response;
        };
        return Column{*entries_,
                      Row{selectButton(*entries_, "?Select:2", "&Seleccionar", chosen_),
                          updateButtons(*entries_, {{"?Insert:3"}, {"?Change:3"}, {"?Delete:3"}}, form)}};
    }

    Item conceptsPane() {
        const auto description = [this](const Phcp& phcp) { return describe<Cpt>(phcp.concepto); };
        const auto tipCnt = [](const Phcp& phcp) { return identifierName(phcp.hor_vlr); };
        // The list holds the concepts of every entry, so the entry of each row comes first, where it shows.
        concepts_->column("Entrada", &Phcp::entrada).column("Clase día", &Phcp::clase_dia);
        concepts_->group("Concepto")
            .column("Concepto", &Phcp::concepto)
            .column("Descripcion", description, "@s60");
        concepts_->group("Del Pago")
            .column("Horas", &Phcp::horas, "@n6")
            .column("Identificador de Horas/Valor", &Phcp::hor_vlr)
            .column("Tipo", tipCnt, "@s6");
        concepts_->group("Horas").column("Inicial", &Phcp::h_ini).column(" Final", &Phcp::h_fin);
        concepts_->group()
            .column("Descuento Alimentacion (Horas)", &Phcp::dcto_alim, "@n-10.2")
            .column("Prioridad", &Phcp::prioridad, "@n-3")
            .column("Grupo de Conceptos", &Phcp::grupocptos)
            .column("No Negociable", &Phcp::nonegociable)
            .column("Respetar Hora Inicial ?", &Phcp::respetahini)
            .column("Respetar Hora Final ?", &Phcp::respetahfin)
            .column("Consecutivo", &Phcp::cns, "@n-14");
        const auto form = [this](Request opened, Phcp& row) {
            // The concept form shows the entry read-only, so a new row must get its code here.
            // With no entry highlighted the code is blank, and the form's write puts it to
            // requireEntry.
            if (opened == Request::Insert) row.entrada = highlightedEntry();
            return frmPhcp(ctx, opened, row);
        };
        return Column{*concepts_, updateButtons(*concepts_, {{"?Insert"}, {"?Change"}, {"?Delete"}}, form)};
    }

    void arrange() override {
        // Nothing has been copied yet, so there is nothing to paste until copiaEntrada enables the
        // button.
        control("?Pegar").setEnabled(false);
        focus("?Browse:1");
    }

    // The base class goes first, because the loop reads which controls are hidden once it has
    // applied its rules. Each concept button is paired with the entry button of the same name plus
    // :3, so hiding ?Insert:3 also disables ?Insert.
    void secure() override {
        Procedure::secure();
        // An action that is hidden in either list is lost in both.
        for (const QString name : {"?Insert", "?Change", "?Delete"})
            if (control(name).hidden() || control(name + ":3").hidden())
                for (const QString& twin : {name, name + ":3"})
                    control(twin).restrict(ControlState::Disabled);
        // A paste inserts rows.
        if (viewing() || !rights().hasFlag(Request::Insert))
            control("?Pegar").restrict(ControlState::Disabled);
    }

    // An empty list gives a default Phor, whose blank code the callers test for instead of an
    // optional.
    QString highlightedEntry() const { return entries_->current().value_or(Phor{}).entrada; }

    // With no entry highlighted, an earlier copy stays in force. Only the code is kept, so the
    // concepts pasted are those the source has at the time of the paste.
    void copiaEntrada() {
        if (isBlank(highlightedEntry())) return;
        entCopia_ = highlightedEntry();
        control("?Pegar").setEnabled(true);
    }

    // A blank target, or the source itself, is passed over without a message. In every case that
    // reaches the end the button is disabled again, so each paste needs a new copy first.
    void paste() {
        const QString target = highlightedEntry();
        if (!isBlank(target) && !sameCode(target, entCopia_))
            attempt(ctx.desktop, [&] {
                // An exception here, such as the refusal of an entry that no longer exists, skips
                // the message below, which therefore appears only after the rows were committed.
                rewordingErrors([&] { pegaConceptos(ctx, entCopia_, target); }, core::driverMessageStop);
                ctx.desktop.message("Copia Terminada", "Pegar", Icon::Exclamation);
            });
        control("?Pegar").setEnabled(false);
        entries_->reload();
        concepts_->reload();
    }

    std::optional<Phor>& chosen_;
    ui::Browse<Phor>* entries_ = nullptr;
    ui::Browse<Phcp>* concepts_ = nullptr;
    // Code of the entry last copied; blank until the first copy.
    Text<2> entCopia_;
};

}  // namespace

Response brwPhorPhcp(Context& ctx, Request request, std::optional<Phor>& chosen) {
    return TimeEntryBrowse{ctx, request, chosen}.run();
}

}  // namespace qarv::schedules
