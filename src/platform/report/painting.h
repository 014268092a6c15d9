// Playing pages to whatever Qt can paint on: the screen, a printer, a PDF.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>

#include "platform/report/document.h"

namespace qarv::report {

// The painter's units must be thousandths of an inch.
void paintPage(const Document& document, int page, QPainter& painter);

// Sets the device's paper to the document's.
void setPaper(const Document& document, QPagedPaintDevice& device);
// Pages `first` to `last`, each scaled down if the device's paper is smaller; false when the device fails.
bool paintPages(const Document& document, int first, int last, QPagedPaintDevice& device);

// A PDF that takes the pages of a document as they come. The file at `path` stays as it was until commit().
class PdfFile final : public PageStream {
public:
    PdfFile(const Document& document, const QString& title, const QString& path);
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;
    ~PdfFile() override;

    Device* beginPage() override;
    void commit();

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

void writePdf(const Document& document, const QString& title, const QString& path);

}  // namespace qarv::report
