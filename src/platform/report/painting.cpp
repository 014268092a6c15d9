#include "platform/report/painting.h"

#include <QGlyphRun>
#include <QPdfWriter>
#include <QTextLayout>

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

namespace qarv::report {
namespace {

class PainterDevice final : public Device {
public:
    explicit PainterDevice(QPainter& painter) : painter_(painter) {}

    void text(QPoint origin, const QString& text, const QFont& font, QRgb colour) override {
        painter_.setPen(QColor{colour});
        for (const QGlyphRun& run : glyphs(text, font)) painter_.drawGlyphRun(origin, run);
    }

    void rule(QPoint from, QPoint to) override {
        painter_.setPen(QPen{Qt::darkGray, 8});
        painter_.drawLine(from, to);
    }

    void image(QRect place, const QImage& image) override { painter_.drawImage(place, image); }

private:
    // A report's codes, numbers and headings come again and again, so each text is shaped once for each
    // font; its glyphs stand where drawing the text would put them, from the left end of its baseline.
    const QList<QGlyphRun>& glyphs(const QString& text, const QFont& font) {
        auto shaped = std::ranges::find(shaped_, font, &Shaped::font);
        if (shaped == shaped_.end()) shaped = shaped_.insert(shaped_.end(), {font, {}});
        if (const auto found = shaped->runs.constFind(text); found != shaped->runs.cend()) return *found;
        // Names and other texts that come once would fill it up.
        if (shaped->runs.size() >= 10000) shaped->runs.clear();

        QTextLayout layout{text, font, painter_.device()};
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>{};
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions) position.ry() -= line.ascent();
            run.setPositions(positions);
        }
        return *shaped->runs.insert(text, runs);
    }

    struct Shaped {
        QFont font;
        QHash<QString, QList<QGlyphRun>> runs;
    };

    QPainter& painter_;
    std::vector<Shaped> shaped_;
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
        if (!failed_ && std::exchange(begun_, true) && !device_.newPage()) failed_ = true;
        return failed_ ? nullptr : &painterDevice_;
    }

    bool end() { return !failed_ && painter_.end(); }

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
