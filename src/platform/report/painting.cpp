#include "platform/report/painting.h"

#include <QGlyphRun>
#include <QPdfWriter>

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

namespace qarv::report {
namespace {

// Draws a page's texts in as few pieces as it can: consecutive texts of one font and colour go to the painter
// as one run of glyphs, each glyph where drawing its own text would have put it. A PDF pays for every piece
// and every glyph that it is handed.
class PainterDevice final : public Device {
public:
    explicit PainterDevice(QPainter& painter) : painter_(painter) {}
    PainterDevice(const PainterDevice&) = delete;
    PainterDevice& operator=(const PainterDevice&) = delete;
    ~PainterDevice() override = default;

    void text(QPoint origin, const QString&, const QFont&, const Shape& shape, QRgb colour) override {
        for (const QGlyphRun& run : shape.glyphs) {
            if (!joins(run, colour)) {
                flush();
                pending_.setRawFont(run.rawFont());
                pending_.setFlags(run.flags());
                colour_ = colour;
            }
            indexes_.append(run.glyphIndexes());
            for (const QPointF& position : run.positions()) positions_.push_back(origin + position);
            // Underlined or struck-out text keeps its own run, so that its line ends where the text does.
            if (run.flags() != QGlyphRun::GlyphRunFlags{}) flush();
        }
    }

    void rule(QPoint from, QPoint to) override {
        flush();
        painter_.setPen(QPen{Qt::darkGray, 8});
        painter_.drawLine(from, to);
    }

    void image(QRect place, const QImage& image) override {
        flush();
        painter_.drawImage(place, image);
    }

    // Draws what is still held; before the page ends, or the painter.
    void flush() {
        if (indexes_.isEmpty()) return;
        pending_.setGlyphIndexes(indexes_);
        pending_.setPositions(positions_);
        painter_.setPen(QColor{colour_});
        painter_.drawGlyphRun({}, pending_);
        indexes_.clear();
        positions_.clear();
    }

private:
    bool joins(const QGlyphRun& run, QRgb colour) const {
        return !indexes_.isEmpty() && colour == colour_ && run.flags() == QGlyphRun::GlyphRunFlags{} &&
               pending_.flags() == QGlyphRun::GlyphRunFlags{} && run.rawFont() == pending_.rawFont();
    }

    QPainter& painter_;
    QGlyphRun pending_;
    QList<quint32> indexes_;
    QList<QPointF> positions_;
    QRgb colour_ = 0;
};

// Paints pages one after another on a paged device, each scaled down if the device's paper is smaller.
class PagePainter {
public:
    PagePainter(const Document& document, QPagedPaintDevice& device) : device_(device) {
        failed_ = !painter_.begin(&device);
        if (failed_) return;
        const double scale =
            std::min({device.logicalDpiX() / 1000.0, 1.0 * device.width() / document.paper().width,
                      1.0 * device.height() / document.paper().height});
        painter_.scale(scale, scale);
    }

    // None once the device has failed.
    Device* beginPage() {
        painterDevice_.flush();
        if (!failed_ && std::exchange(begun_, true) && !device_.newPage()) failed_ = true;
        return failed_ ? nullptr : &painterDevice_;
    }

    bool end() {
        painterDevice_.flush();
        return !failed_ && painter_.end();
    }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    PainterDevice painterDevice_{painter_};
    bool begun_ = false;
    bool failed_ = false;
};

}  // namespace

void paintPage(const Document& document, int page, QPainter& painter) {
    PainterDevice device{painter};
    document.play(page, device);
    device.flush();
}

void setPaper(const Document& document, QPagedPaintDevice& device) {
    const auto [width, height, margin] = document.paper();
    const QSizeF upright{std::min(width, height) / 1000.0, std::max(width, height) / 1000.0};
    device.setPageSize(QPageSize{upright, QPageSize::Inch});
    device.setPageOrientation(width > height ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});
}

bool paintPages(const Document& document, int first, int last, QPagedPaintDevice& device) {
    PagePainter painter{document, device};
    for (int page = first; page <= last; ++page) {
        Device* pageDevice = painter.beginPage();
        if (!pageDevice) return false;
        document.play(page, *pageDevice);
    }
    return painter.end();
}

// Declared in this order so that the painter ends before the writer goes, and the writer before the file.
struct PdfFile::Writer {
    Writer(const Document& document, const QString& title, const QString& path) : path{path}, file{path} {
        pdf.emplace(&file.device());
        pdf->setTitle(title);
        pdf->setCreator("Qarv");
        pdf->setResolution(1000);
        setPaper(document, *pdf);
        painter.emplace(document, *pdf);
    }

    QString path;
    OutputFile file;
    std::optional<QPdfWriter> pdf;
    std::optional<PagePainter> painter;
};

PdfFile::PdfFile(const Document& document, const QString& title, const QString& path)
    : writer_(std::make_unique<Writer>(document, title, path)) {}

PdfFile::~PdfFile() = default;

Device* PdfFile::beginPage() {
    return writer_->painter->beginPage();
}

void PdfFile::commit() {
    if (!writer_->painter->end())
        throw Refusal{"No se pudo escribir el archivo " + writer_->path, "Error", Icon::Stop};
    writer_->painter.reset();
    writer_->pdf.reset();
    writer_->file.commit();
}

void writePdf(const Document& document, const QString& title, const QString& path) {
    PdfFile pdf{document, title, path};
    for (int page = 0; page < document.pages(); ++page)
        if (Device* device = pdf.beginPage()) document.play(page, *device);
    pdf.commit();
}

}  // namespace qarv::report
