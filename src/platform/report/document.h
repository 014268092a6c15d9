// The finished pages of a report. They are laid out once and played to any device, or handed to a stream
// as soon as each is finished.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QRect>

#include "platform/report/band.h"

namespace qarv::report {

// In thousandths of an inch.
struct Paper {
    int width = 8500;
    int height = 11000;
    int margin = 400;

    static constexpr Paper letter() { return {}; }
    static constexpr Paper user(int width, int height) { return {width, height}; }
    constexpr Paper landscape() const { return {std::max(width, height), std::min(width, height), margin}; }
    constexpr int bodyWidth() const { return width - 2 * margin; }
};

struct Typeface {
    QString family = "Arial";
    int points = 8;
    QRgb colour = qRgb(0, 0, 0);
    bool bold = false;
    bool italic = false;

    // The height of the type, in thousandths of an inch.
    int size(int scale = 100) const { return points * 10 * scale / 72; }
    // A font in which a pixel is a thousandth of an inch.
    QFont font(int size, bool emphasised) const;
};

// A text as its font lays it out on one line: how wide it is, and the glyphs that draw something (blanks
// draw nothing), each where it stands from the left end of the baseline.
struct Shape {
    int width = 0;
    QList<QGlyphRun> glyphs;
};

class Device {
public:
    virtual ~Device() = default;

    // `origin` is the left end of the baseline; the font's pixels are thousandths of an inch. `shape` is the
    // text's in that font.
    virtual void text(QPoint origin, const QString& text, const QFont& font, const Shape& shape,
                      QRgb colour) = 0;
    virtual void rule(QPoint from, QPoint to) = 0;
    virtual void image(QRect place, const QImage& image) = 0;
};

// Takes the pages of a document one after another, from the first, as they are finished.
class PageStream {
public:
    virtual ~PageStream() = default;

    // Where the next page is to be played; none lets it go unplayed.
    virtual Device* beginPage() = 0;
};

// A page being filled.
class Page {
public:
    void addText(int y, const Cell& cell);
    void addRule(int x, int y, int width);
    void addImage(int y, const Band::Image& image);

private:
    friend class Document;
    QByteArray items_;
    // A text shows the number of pages, which is known only when the last page is finished.
    bool countsPages_ = false;
};

class Fonts;

class Document {
public:
    Document(Paper paper, Typeface typeface);
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    const Paper& paper() const { return paper_; }
    const Typeface& typeface() const { return typeface_; }
    // Those sent to the stream included.
    int pages() const { return sent_ + static_cast<int>(pages_.size()); }

    // From now on each page goes to `stream` when it is added, and is not kept. A page that shows the number
    // of pages cannot go before the last one is finished: it and every page after it are kept until
    // finish().
    void streamTo(PageStream& stream) { stream_ = &stream; }
    // Sends the pages kept to the stream.
    void finish();

    void add(const Page& page);
    // Pages count from 0; one that went to the stream can no longer be played.
    void play(int page, Device& device) const;

private:
    void play(const QByteArray& items, int page, Device& device) const;

    Paper paper_;
    Typeface typeface_;
    PageStream* stream_ = nullptr;
    int sent_ = 0;
    // Compressed, so that thousands of pages take a few megabytes.
    std::vector<QByteArray> pages_;
    mutable QHash<QString, QImage> images_;
    // Kept from page to page, with the widths of the texts that they measured.
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace qarv::report
