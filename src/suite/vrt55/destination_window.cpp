// The window in which a user chooses where a report goes.
#include <QFileDialog>
#include <QFontDatabase>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "core/report_frame.h"
#include "core/ui/procedure.h"
#include "suite/vrt55/mail.h"
#include "suite/vrt55/windows.h"

namespace qarv::suite {
namespace {

// The name in hand is offered even when this machine does not know it.
std::vector<ui::Option> namesOr(const QString& standard, QStringList names, const QString& inHand) {
    // The comparison ignores case, so a name that differs only in case is not listed twice.
    if (!isBlank(inHand) && !names.contains(inHand, Qt::CaseInsensitive)) names.prepend(inHand);
    // The first option stores an empty string, which stands for the standard choice whatever its
    // caption says.
    std::vector<ui::Option> options{{standard, ""}};
    for (const QString& name : std::as_const(names)) options.push_back({name, name});
    return options;
}

// The controls edit a copy of ctx.vrt, so a cancel leaves the context as it was. askDestination
// copies the result back only after complete has accepted it.
class DestinationWindow : public ui::Window {
public:
    explicit DestinationWindow(Context& ctx) : Window(ctx.desktop, "Destino del Informe"), chosen(ctx.vrt) {
        // Unset values are made usable before any control is bound to them: a blank destination
        // becomes "Disco", 0 copies become 1 and a size of 0 becomes the report's own.
        if (isBlank(chosen.destino)) chosen.destino = "Disco";
        chosen.nCopias = std::max(1, chosen.nCopias);
        if (chosen.fontSize <= 0) chosen.fontSize = report::Typeface{}.points;
    }

    Vrt chosen;

private:
    bool goesTo(const char* destination) const { return sameCode(chosen.destino, destination); }

    Item layout() override {
        setSize(640, 0);
        auto& stem = entry("?VRT:TMPFILE", "A&rchivo:", chosen.tmpFile)
                         .wide()
                         .tip("Carpeta y nombre, sin extensión, de los archivos del informe")
                         .beside("?Examinar", "...", [this] { chooseFile(); });
        // The default name is only a placeholder. If the user leaves the entry blank, tmpFile
        // stays blank too.
        static_cast<QLineEdit*>(stem.widget())->setPlaceholderText(core::defaultStem(chosen.proceso));
        return Column{
            radios("?VRT:DESTINO", "Destino", chosen.destino,
                   {{"&Pantalla o impresora", "Disco"},
                    {"Archivo p&lano", "Archivo"},
                    {"&Metarchivos", "MetaFile"},
                    {"Correo &electrónico", "Email"}})
                .onAccept([this] { enableWhatApplies(); }),
            stem,
            entry("?VRT:DESTINATARIOS", "&Destinatarios:", chosen.destinatarios)
                .wide()
                .tip("Direcciones de correo, separadas por comas"),
            Row{choice("?VRT:GENPRINT", "&Impresora:", chosen.genPrint,
                       namesOr("Predeterminada", QPrinterInfo::availablePrinterNames(), chosen.genPrint)),
                entry("?VRT:NCOPIAS", "C&opias:", chosen.nCopias).picture("@n2")},
            group("?Aspecto", "Aspecto", looks()),
            Buttons{button("?OK", "&Aceptar", [this] { complete(); }), cancel("?Cancel", "&Cancelar")},
        };
    }

    Item looks() {
        // The two checks need a flag each, while the settings hold one fontStyle. Accepting either
        // check rebuilds it from both flags, so setting one never drops the other.
        const auto style = [this](const QString& name, const QString& text, uint8_t& flag) -> Item {
            return check(name, text, flag).onAccept([this] {
                chosen.fontStyle = core::fontStyle(bold_, italic_);
            });
        };
        // The colours carry blue in the high byte and red in the low one, as Azul (0x800000) and
        // Rojo (0x0000A0) show.
        return Column{
            Row{check("?VRT:LANDSCAPE", "Página &horizontal", chosen.landscape),
                check("?VRT:SLCFONT", "&Usar otra letra", chosen.slcFont).onAccept([this] {
                    enableWhatApplies();
                })},
            Row{choice("?VRT:TYPEFACE", "&Fuente:", chosen.typeface,
                       namesOr("La del informe", QFontDatabase::families(QFontDatabase::Latin),
                               chosen.typeface)),
                entry("?VRT:FONTSIZE", "&Tamaño:", chosen.fontSize).picture("@n2")},
            Row{choice("?VRT:FONTCOLOR", "Color:", chosen.fontColor,
                       {{"Negro", 0},
                        {"Gris", 0x505050},
                        {"Azul", 0x800000},
                        {"Verde", 0x006000},
                        {"Rojo", 0x0000A0}}),
                style("?Negrita", "&Negrita", bold_), style("?Cursiva", "Cur&siva", italic_)},
        };
    }

    // The settings may arrive with any destination or font choice, so the controls are matched to
    // them before the user touches one.
    void arrange() override {
        enableWhatApplies();
        focus("?OK");
    }

    // Disables without clearing: the addresses and the font stay in chosen, and are there again
    // when the user switches back. Whatever changes destino or slcFont must call this afterwards.
    void enableWhatApplies() {
        control("?VRT:DESTINATARIOS").setEnabled(goesTo("Email"));
        for (const char* name : {"?VRT:TYPEFACE", "?VRT:FONTSIZE", "?VRT:FONTCOLOR", "?Negrita", "?Cursiva"})
            control(name).setEnabled(chosen.slcFont);
    }

    void chooseFile() {
        // The entry holds a stem, so "informe.pdf" becomes "informe". Only these three endings are
        // cut, and only at the very end; in "informe.2" the dot stays.
        static const QRegularExpression extension{R"(\.(ozt|woz|pdf)\z)"};
        QString path = QFileDialog::getSaveFileName(
            widget(), "Archivos del informe",
            isBlank(chosen.tmpFile) ? core::defaultStem(chosen.proceso) : chosen.tmpFile);
        // An empty path means that the dialog was cancelled, and the stem in hand is kept.
        if (!path.isEmpty()) chosen.tmpFile = path.remove(extension);
    }

    // Moves the focus to the field at fault before throwing. The throw leaves complete before it
    // reaches close, so the window is not completed with bad values.
    void require(bool holds, const QString& name, const QString& text) {
        if (holds) return;
        focus(name);
        throw Refusal{text, "Revise", Icon::Exclamation};
    }

    void complete() {
        // The recipients are examined only for mail. Otherwise an old address in a disabled entry
        // would hold up a report that goes to disk. The font size below is spared in the same way
        // while slcFont is off.
        const QString fault = goesTo("Email") ? faultInRecipients(chosen.destinatarios) : QString{};
        require(fault.isEmpty(), "?VRT:DESTINATARIOS", fault);
        require(chosen.nCopias >= 1, "?VRT:NCOPIAS", "Indique al menos una copia.");
        require(
            !chosen.slcFont ||
                (chosen.fontSize >= core::smallestType && chosen.fontSize <= core::largestType),
            "?VRT:FONTSIZE",
            QString{"El tamaño de la letra va de %1 a %2."}.arg(core::smallestType).arg(core::largestType));
        close(Response::Completed);
    }

    // Members are initialized in the order of their declaration, so these two must stay below
    // chosen, whose fontStyle they read.
    uint8_t bold_ = core::isBold(chosen.fontStyle);
    uint8_t italic_ = core::isItalic(chosen.fontStyle);
};

}  // namespace

// False means that the user cancelled and ctx.vrt is unchanged.
bool askDestination(Context& ctx) {
    DestinationWindow window{ctx};
    if (window.run() != Response::Completed) return false;
    ctx.vrt = window.chosen;
    return true;
}

}  // namespace qarv::suite
