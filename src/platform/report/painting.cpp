#include "platform/report/painting.h"

#include <QPdfWriter>

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

namespace qarv::report {
namespace {

class PainterDevice final : public Device {
public:
    explicit PainterDevice(QPainter& painter) : painter_(painter) {}

    void text(QPoint origin, const QString& text, const QFont& font, QRgb colour) override {
        if (painter_.font() != font) painter_.setFont(font);
        painter_.setPen(QColor{colour});
        painter_.drawText(origin, text);
    }

    void rule(QPoint from, QPoint to) override {
        painter_.setPen(QPen{Qt::darkGray, 8});
        painter_.drawLine(from, to);
    }

    void image(QRect place, const QImage& image) override { painter_.drawImage(place, image); }

private:
    QPainter& painter_;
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
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double scale =
        std::min({device.logicalDpiX() / 1000.0, 1.0 * device.width() / document.paper().width,
                  1.0 * device.height() / document.paper().height});
    painter.scale(scale, scale);
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) return false;
        paintPage(document, page, painter);
    }
    return painter.end();
}

void writePdf(const Document& document, const QString& title, const QString& path) {
    OutputFile file{path};
    {
        QPdfWriter pdf{&file.device()};
        pdf.setTitle(title);
        pdf.setCreator("Qarv");
        pdf.setResolution(1000);
        setPaper(document, pdf);
        if (!paintPages(document, 0, document.pages() - 1, pdf))
            throw Refusal{"No se pudo escribir el archivo " + path, "Error", Icon::Stop};
    }
    file.commit();
}

}  // namespace qarv::report
