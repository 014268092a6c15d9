/*
 * Shows a report in a modal window where the user turns pages, zooms, prints, saves a PDF or
 * exports the rows. The window owns the page and zoom numbers and the page view refers to them: a
 * handler only changes a number, and the refresh that follows in Window::act() repaints the view
 * if the result differs. Size and zoom are read from the settings at layout and written back on
 * closing. The document and the options are held by reference, so they must live until
 * showPreview() returns.
 */
#include "platform/ui/preview.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/report/painting.h"
#include "platform/ui/window.h"

namespace qarv::ui {
namespace {

constexpr int fitWidth = 0;
constexpr int wholePage = -1;
constexpr auto section = "Preview";

// One page on a grey ground.
class PageView : public Control {
public:
    PageView(Window& window, const report::Document& document, const int32_t& page, const int32_t& zoom)
        : Control(window, "?Page", new Area), document_(document), page_(page), zoom_(zoom) {
        widens_ = grows_ = true;
        area().setBackgroundRole(QPalette::Dark);
        area().setAlignment(Qt::AlignCenter);
        area().setWidget(new QLabel);
        area().resized = [this] { refresh(); };
    }

    void refresh() override {
        const report::Paper& paper = document_.paper();
        // Floating-point sizes keep the fraction in the divisions below: 800 over a paper width of
        // 8500 is about 0.094, where whole numbers would give 0.
        const QSizeF room = area().size() - QSize{40, 24};
        const double across = room.width() / paper.width;
        // A percentage counts 1000 paper units to the logical inch: at 100 % and 96 dpi the scale
        // is 100 * 96 / 1e5 = 0.096, so 1000 units take 96 pixels.
        const double scale = zoom_ == fitWidth    ? across
                             : zoom_ == wholePage ? std::min(across, room.height() / paper.height)
                                                  : zoom_ * area().logicalDpiX() / 1e5;
        // An unchanged page and scale need no painting, which matters because refreshes also
        // follow actions that touch neither. shown_ starts at page 0 while page_ starts at 1, so
        // the first refresh with a usable scale paints. A fitted scale is zero or less when the
        // area is no larger than the margin.
        if (scale <= 0 || std::pair{page_, scale} == shown_) return;
        if (std::exchange(shown_, {page_, scale}).first != page_) area().verticalScrollBar()->setValue(0);

        const QSize size = QSize{paper.width, paper.height} * scale;
        // The pixmap is sized in device pixels but painted in logical ones: at a ratio of 2, a
        // page 816 wide gets 1632 pixels and stays sharp.
        QPixmap pixmap{size * area().devicePixelRatio()};
        pixmap.setDevicePixelRatio(area().devicePixelRatio());
        pixmap.fill(Qt::white);
        QPainter painter{&pixmap};
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        report::paintPage(document_, page_ - 1, painter);
        painter.end();
        static_cast<QLabel*>(area().widget())->setPixmap(pixmap);
        area().widget()->resize(size);
    }

private:
    struct Area : QScrollArea {
        void resizeEvent(QResizeEvent* event) override {
            QScrollArea::resizeEvent(event);
            resized();
        }
        std::function<void()> resized;
    };

    Area& area() const { return static_cast<Area&>(*widget()); }

    const report::Document& document_;
    const int32_t& page_;
    const int32_t& zoom_;
    std::pair<int32_t, double> shown_;
};

class PreviewWindow : public Window {
public:
    PreviewWindow(Desktop& desktop, const report::Document& document, const PreviewOptions& options)
        : Window(desktop, "Vista previa - " + options.title), document_(document), options_(options) {}

private:
    // A value that is missing or not a number gives the fallback; a stored one is held to its
    // range, so a width of 9000 opens as 5000.
    int setting(const QString& key, int fallback, int lowest, int highest) const {
        bool stored = false;
        const int value = options_.settings->read(section, key).toInt(&stored);
        return stored ? std::clamp(value, lowest, highest) : fallback;
    }

    Item layout() override {
        zoom_ = setting("Zoom", fitWidth, wholePage, 300);
        setSize(setting("Width", 1100, 400, 5000), setting("Height", 800, 300, 5000));
        onKey(Qt::Key_PageUp, [this] { goTo(page_ - 1); });
        onKey(Qt::Key_PageDown, [this] { goTo(page_ + 1); });
        // The target page is a function, evaluated at the click; a plain number would keep the
        // page_ of the moment the window was laid out.
        const auto step = [this](const QString& name, QStyle::StandardPixmap icon, const QString& tip,
                                 const std::function<int()>& page) -> Item {
            return button(name, {}, [this, page] { goTo(page()); }).icon(icon).tip(tip).compact();
        };
        std::vector<Item> actions{button("?Print", "&Imprimir...", [this] { print(); }),
                                  button("?Pdf", "Guardar &PDF...", [this] { savePdf(); })};
        if (options_.exportRows)
            actions.emplace_back(button("?Export", "Exportacion", [this] { saved(options_.exportRows()); }));
        actions.emplace_back(cancel("?Close", "&Cerrar"));
        return Column{
            Row{step("?First", QStyle::SP_MediaSkipBackward, "Primera página", [] { return 1; }),
                step("?Previous", QStyle::SP_MediaSeekBackward, "Página anterior",
                     [this] { return page_ - 1; }),
                entry("?PageNumber", "Página", typedPage_).picture("@n_6").onAccept([this] {
                    goTo(typedPage_);
                }),
                label("de " + QString::number(document_.pages())),
                step("?Next", QStyle::SP_MediaSeekForward, "Página siguiente", [this] { return page_ + 1; }),
                step("?Last", QStyle::SP_MediaSkipForward, "Última página",
                     [this] { return document_.pages(); }),
                choice("?Zoom", "Zoom", zoom_,
                       {{"Ancho de página", fitWidth},
                        {"Página entera", wholePage},
                        {"75 %", 75},
                        {"100 %", 100},
                        {"150 %", 150},
                        {"200 %", 200}}),
                Buttons{actions}},
            add<PageView>(document_, page_, zoom_),
        };
    }

    void arrange() override {
        focus("?Page");
        setStatus(options_.notice);
    }

    void close(Response response) override {
        options_.settings->write(section, "Zoom", QString::number(zoom_));
        options_.settings->write(section, "Width", QString::number(widget()->width()));
        options_.settings->write(section, "Height", QString::number(widget()->height()));
        Window::close(response);
    }

    // Setting both numbers corrects the typed one too: 40 entered in a report of 12 pages becomes
    // 12. std::clamp needs its bounds in order, so the document must have at least one page.
    void goTo(int page) { typedPage_ = page_ = std::clamp(page, 1, document_.pages()); }

    void print() {
        QPrinter printer{QPrinter::HighResolution};
        if (!options_.printer.isEmpty()) printer.setPrinterName(options_.printer);
        printer.setDocName(options_.title);
        printer.setCopyCount(options_.copies);
        // Puts the painter's origin at the corner of the sheet instead of the corner of the
        // printable area.
        printer.setFullPage(true);
        report::setPaper(document_, printer);
        QPrintDialog dialog{&printer, widget()};
        dialog.setMinMax(1, document_.pages());
        if (dialog.exec() != QDialog::Accepted) return;
        // The printer reports 0 for both ends when no range was chosen, which is taken as the
        // whole report. paintPages counts from 0: pages 3 to 5 go as 2 and 4, and a full report of
        // 12 as 0 and 11.
        const int last = printer.toPage() ? std::min(printer.toPage(), document_.pages()) : document_.pages();
        if (!report::paintPages(document_, std::max(1, printer.fromPage()) - 1, last - 1, printer))
            throw Refusal{"No se pudo imprimir el informe.", "Error", Icon::Stop};
    }

    void savePdf() {
        const QString path =
            QFileDialog::getSaveFileName(widget(), "Guardar PDF", options_.pdfFile, "PDF (*.pdf)");
        if (path.isEmpty()) return;
        report::writePdf(document_, options_.title, path);
        saved(path);
    }

    void saved(const QString& path) {
        if (!path.isEmpty()) setStatus("Guardado en " + path);
    }

    const report::Document& document_;
    const PreviewOptions& options_;
    int32_t page_ = 1;
    int32_t typedPage_ = 1;
    int32_t zoom_ = fitWidth;
};

}  // namespace

void showPreview(Desktop& desktop, const report::Document& document, const PreviewOptions& options) {
    PreviewWindow{desktop, document, options}.run();
}

}  // namespace qarv::ui
