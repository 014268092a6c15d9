// The window in which a user chooses the file and the format that a report's rows are exported to.
#include <QFileDialog>

#include "core/ui/procedure.h"
#include "suite/vrt55/export_formats.h"
#include "suite/vrt55/windows.h"

namespace qarv::suite {
namespace {

// The rows of the option list that mean something here.
enum OptionRow { ColumnNumbers = 0, Separator = 1, Language = 2, Formats = 7, Name = 8 };

// The option counts columns from 1. Over four columns, "3,1,x,9" gives 2 and 0: the order is kept,
// while "x" reads as 0 and drops out together with the 9.
Export exportOf(const report::Sheet& sheet, const QStringList& options) {
    std::vector<size_t> columns;
    for (const QString& number : options.value(ColumnNumbers).split(u','))
        if (const size_t column = number.toUInt(); column >= 1 && column <= sheet.columns.size())
            columns.push_back(column - 1);
    // The added semicolon is the default separator, and it keeps front() from being called on an
    // empty string.
    return {sheet, columns, (options.value(Separator) + ";").front(),
            sameCode(options.value(Language), "Spanish") ? u',' : u'.', options.value(Name, "REPORT")};
}

// rows_ refers to the caller's sheet, which must outlive the window. The bound path_ always names
// the file to write, extension included once fitExtension has run.
class ExportWindow : public ui::Window {
public:
    ExportWindow(Desktop& desktop, const report::Sheet& sheet, const QStringList& options, QString stem)
        : Window(desktop, "Exportacion - " + sheet.title),
          rows_(exportOf(sheet, options)),
          path_(std::move(stem)) {
        // The formats keep the order of exportFormats, whatever order the option names them in:
        // "XML|EXCEL" still offers Excel first.
        const QStringList named = options.value(Formats).split(u'|');
        std::ranges::copy_if(exportFormats(), std::back_inserter(formats_),
                             [&](const ExportFormat& format) { return named.contains(format.name); });
    }

    const QString& path() const { return path_; }

private:
    // chosen_ counts within formats_, the offered ones, and not within exportFormats.
    const ExportFormat& format() const { return formats_.at(chosen_); }

    Item layout() override {
        setSize(620, 0);
        // Runs before the entry is made, so that it opens with the full name.
        fitExtension();
        std::vector<ui::Option> options;
        for (const ExportFormat& each : formats_) options.push_back({each.caption, options.size()});
        return Column{
            label(
                QString{"Filas: %1    Columnas: %2"}.arg(rows_.sheet.rows.size()).arg(rows_.columns.size())),
            radios("?Formato", "Formato", chosen_, options).onAccept([this] { fitExtension(); }),
            entry("?Archivo", "A&rchivo:", path_).wide().beside("?Examinar", "...", [this] { chooseFile(); }),
            Buttons{button("?OK", "&Aceptar", [this] { write(); }), cancel("?Cancel", "&Cancelar")},
        };
    }

    void arrange() override { focus("?OK"); }

    // Takes off the extension of an offered format before adding the chosen one, so "lista.xlsx"
    // turns into "lista.html" when the user switches to HTML. An ending that no offered format has
    // is kept as part of the name.
    void fitExtension() {
        for (const ExportFormat& each : formats_)
            if (path_.endsWith(each.extension)) path_.chop(QString{each.extension}.size());
        path_ += format().extension;
    }

    void chooseFile() {
        // The dialog does not ask about replacing, because write does; asking there covers typed
        // names too, and the user is asked once.
        const QString path =
            QFileDialog::getSaveFileName(widget(), "Exportar a", path_, QString{"*"} + format().extension,
                                         nullptr, QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty()) path_ = path;
    }

    void write() {
        if (isBlank(path_)) throw Refusal{"Indique el archivo.", "Revise", Icon::Exclamation};
        // Comes before the test for an existing file, so the question is about the name that will
        // really be written. A suffix the user typed stays.
        if (QFileInfo{path_}.suffix().isEmpty()) fitExtension();
        if (QFile::exists(path_) &&
            !desktop().ask({"El archivo " + path_ + " ya existe.|¿Desea reemplazarlo?", "Confirme"}))
            return;
        // The window closes only after the file is written; a Refusal from the format skips the
        // close.
        format().write(rows_, path_);
        close(Response::Completed);
    }

    Export rows_;
    std::vector<ExportFormat> formats_;
    int32_t chosen_ = 0;
    QString path_;
};

}  // namespace

// Returns the path written, or an empty string after a cancel.
QString exportSheet(Desktop& desktop, const report::Sheet& sheet, const QStringList& options,
                    const QString& stem) {
    ExportWindow window{desktop, sheet, options, stem};
    return window.run() == Response::Completed ? window.path() : QString{};
}

}  // namespace qarv::suite
