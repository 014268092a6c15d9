/*
 * Keeps a page as a run of bytes, one record for each text, rule or image, and turns the records
 * back into calls on a Device when the page is played. add() plays a page to the stream at once or
 * compresses it into pages_, and finish() sends those that were kept. sent_ counts the pages
 * already gone, so a page's place in pages_ is its number less sent_. Fonts and images are
 * gathered while playing and serve all later pages.
 */
#include "platform/report/document.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>

namespace qarv::report {
namespace {

enum class Item : uint8_t { Text, Rule, Image };

// Items are written as the machine holds them: a page is read back only by the process that wrote it.
class Writer {
public:
    explicit Writer(QByteArray& bytes) : bytes_(bytes) {}

    // Takes numbers, flags and enums by their bytes. A QString holds a pointer and is not
    // trivially copyable, so it has its own overload below.
    template <class Field>
    requires std::is_trivially_copyable_v<Field> Writer& operator<<(const Field& field) {
        bytes_.append(reinterpret_cast<const char*>(&field), sizeof field);
        return *this;
    }
    // The count of UTF-16 units goes first, since nothing marks the end of a text.
    Writer& operator<<(const QString& text) {
        *this << static_cast<int32_t>(text.size());
        bytes_.append(reinterpret_cast<const char*>(text.constData()),
                      text.size() * qsizetype{sizeof(QChar)});
        return *this;
    }

private:
    QByteArray& bytes_;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : at_(bytes.constData()), end_(at_ + bytes.size()) {}

    bool atEnd() const { return at_ >= end_; }

    template <class Field>
    requires std::is_trivially_copyable_v<Field> Reader& operator>>(Field& field) {
        // Fields follow each other without padding and may stand at any address, so they are
        // copied out rather than read in place.
        std::memcpy(&field, take(sizeof field), sizeof field);
        return *this;
    }
    Reader& operator>>(QString& text) {
        int32_t size = 0;
        *this >> size;
        const auto bytes = static_cast<size_t>(size) * sizeof(QChar);
        text = QString{reinterpret_cast<const QChar*>(take(bytes)), size};
        return *this;
    }

private:
    const char* take(size_t bytes) {
        // Checked before the pointer moves. A negative text size becomes a huge count when cast to
        // size_t, and is refused here as well.
        if (std::cmp_greater(bytes, end_ - at_)) throw std::out_of_range{"page items cut short"};
        return std::exchange(at_, at_ + bytes);
    }

    const char* at_;
    const char* end_;
};

}  // namespace

// Fonts are slow to make and a report uses few; most of its texts, numbers and codes come again and again,
// and laying out a text is what measuring and drawing it cost, so each is laid out once for each font.
class Fonts {
public:
    class Measured {
    public:
        explicit Measured(const QFont& font)
            : font(font), metrics(font), mainFont_(QRawFont::fromFont(font)) {}

        QFont font;
        QFontMetrics metrics;

        int width(const QString& text) const { return shape(text).width; }

        // The reference holds only until the next call, which may clear the hash or make it grow;
        // width() copies its number out at once.
        const Shape& shape(const QString& text) const {
            if (const auto found = shapes_.constFind(text); found != shapes_.cend()) return *found;
            // Names and other texts that come once would fill it up.
            if (shapes_.size() >= 10000) shapes_.clear();
            return *shapes_.insert(text, layOut(text));
        }

    private:
        Shape layOut(const QString& text) const {
            QTextLayout layout{text, font};
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            Shape shape;
            if (!line.isValid()) return shape;
            // One line is as wide as the font's metrics say while nothing in the text breaks or stops it.
            const bool plain = std::ranges::none_of(text, [](QChar c) {
                return c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator ||
                       c == QChar::ParagraphSeparator;
            });
            shape.width = plain ? qRound(line.horizontalAdvance()) : metrics.horizontalAdvance(text);
            for (const QGlyphRun& run : layout.glyphRuns())
                if (auto drawn = withoutBlanks(run, line.ascent())) shape.glyphs.push_back(*drawn);
            return shape;
        }

        // The run moved up to the baseline, without the glyphs that draw nothing unless a line goes through
        // them; none when nothing is left to draw.
        std::optional<QGlyphRun> withoutBlanks(QGlyphRun run, qreal ascent) const {
            // An underline, overline or strike-out must also run across the blanks, so such a run
            // keeps all its glyphs.
            const bool decorated = run.flags() != QGlyphRun::GlyphRunFlags{};
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            QList<quint32> keptIndexes;
            QList<QPointF> keptPositions;
            for (qsizetype glyph = 0; glyph < std::min(indexes.size(), positions.size()); ++glyph) {
                if (!decorated && blank(run.rawFont(), indexes[glyph])) continue;
                keptIndexes.push_back(indexes[glyph]);
                // The layout measures down from the top of the line, the device from the baseline:
                // with an ascent of 90, a glyph at (120, 90) goes to (120, 0).
                keptPositions.push_back(positions[glyph] - QPointF{0, ascent});
            }
            if (keptIndexes.isEmpty()) return std::nullopt;
            run.setGlyphIndexes(keptIndexes);
            run.setPositions(keptPositions);
            return run;
        }

        // A text in this font may take some of its glyphs from another; the main one's are kept here.
        bool blank(const QRawFont& raw, quint32 glyph) const {
            // A glyph index means something only within its own font, so blanks_ can serve the
            // main font alone.
            if (raw != mainFont_) return raw.pathForGlyph(glyph).isEmpty();
            if (const auto found = blanks_.constFind(glyph); found != blanks_.cend()) return *found;
            return *blanks_.insert(glyph, raw.pathForGlyph(glyph).isEmpty());
        }

        QRawFont mainFont_;
        // Both caches are mutable because get() hands out const fonts that still learn while they
        // are used.
        mutable QHash<QString, Shape> shapes_;
        mutable QHash<quint32, bool> blanks_;
    };

    explicit Fonts(Typeface typeface) : typeface_(std::move(typeface)) {}

    const Measured& get(int size, bool bold) {
        // Map nodes stay where they are, so the answer remains valid while other sizes are added.
        if (const auto found = fonts_.find({size, bold}); found != fonts_.end()) return found->second;
        return fonts_.try_emplace({size, bold}, typeface_.font(size, bold)).first->second;
    }

private:
    Typeface typeface_;
    std::map<std::pair<int, bool>, Measured> fonts_;
};

namespace {

// Fits one text to its cell and draws it. Eliding is done once at full size, and also applies to a
// wrapped row that is still too wide; shrinking tries smaller fonts until the text fits or the
// size is 1.
void playText(Device& device, Fonts& fonts, const Typeface& typeface, int y, Cell cell) {
    const int fullSize = typeface.size(cell.scale);
    const auto* type = &fonts.get(fullSize, cell.bold);
    int width = type->width(cell.text);
    if (width > cell.width && cell.overflow != Overflow::Shrink) {
        cell.text = type->metrics.elidedText(cell.text, Qt::ElideRight, cell.width);
        width = type->width(cell.text);
    }
    for (int size = fullSize; width > cell.width && cell.overflow == Overflow::Shrink && size > 1;) {
        // Size 111 with a text of 1000 in a cell of 900 gives 111 * 900 / 1000 = 99. The upper
        // limit of size - 1 makes each turn smaller even when the division would round back to the
        // same size, so the loop ends.
        size = std::clamp(size * cell.width / width, 1, size - 1);
        type = &fonts.get(size, cell.bold);
        width = type->width(cell.text);
    }
    const int slack = cell.width - width;
    const int x = cell.x + (cell.align == Align::Right ? slack : cell.align == Align::Centre ? slack / 2 : 0);
    // The baseline comes from the full size, not the shrunk one, so a shrunk text stands level
    // with its neighbours.
    device.text({x, y + fullSize}, cell.text, type->font, type->shape(cell.text), typeface.colour);
}

// Every device gets an opaque picture of a moderate size.
QImage loadImage(const QString& file) {
    QImage image{file};
    if (image.isNull()) return image;
    if (std::max(image.width(), image.height()) > 600)
        image = image.scaled(600, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel :
             std::span{reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<size_t>(image.width())}) {
            // Lays the pixel on white. In premultiplied form a channel is at most its alpha, so
            // the sum stays within 255: alpha 128 with red 64 gives 64 + 127 = 191.
            const int paper = 255 - qAlpha(pixel);
            pixel = qRgb(qRed(pixel) + paper, qGreen(pixel) + paper, qBlue(pixel) + paper);
        }
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QFont Typeface::font(int size, bool emphasised) const {
    QFont font{family};
    // Qt takes no pixel size below 1, which a small scale could otherwise give.
    font.setPixelSize(std::max(1, size));
    font.setBold(bold || emphasised);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Page::addText(int y, const Cell& cell) {
    // Each record begins with item, x, y and width, and the rest depends on the item. play() reads
    // the fields in this same order and with the same types, so a change here needs one there.
    Writer{items_} << Item::Text << cell.x << y << cell.width << cell.text << cell.align << cell.overflow
                   << cell.bold << cell.scale;
    countsPages_ = countsPages_ || cell.text.contains(pageCount);
}

void Page::addRule(int x, int y, int width) {
    Writer{items_} << Item::Rule << x << y << width;
}

void Page::addImage(int y, const Band::Image& image) {
    Writer{items_} << Item::Image << image.x << y << image.width << image.height << image.file;
}

Document::Document(Paper paper, Typeface typeface)
    : paper_(paper), typeface_(std::move(typeface)), fonts_(std::make_unique<Fonts>(typeface_)) {}

// Defaulted here because unique_ptr must see the whole of Fonts to destroy it, and the header only
// declares it.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

void Document::add(const Page& page) {
    // Once one page is kept, those after it must be kept too, or they would overtake it. A page
    // for which the stream gives no device still counts, so later page numbers are unaffected.
    if (stream_ && pages_.empty() && !page.countsPages_) {
        if (Device* device = stream_->beginPage()) play(page.items_, sent_, *device);
        ++sent_;
        return;
    }
    // Level 1 is zlib's fastest.
    pages_.push_back(qCompress(page.items_, 1));
    pages_.back().squeeze();
}

void Document::finish() {
    if (!stream_) return;
    for (int page = sent_; page < pages(); ++page)
        if (Device* device = stream_->beginPage()) play(page, *device);
    // Only after the loop, since play() finds its page by sent_. With 3 sent and 2 kept, sent_
    // becomes 5 and pages() still answers 5 once the list is cleared.
    sent_ = pages();
    pages_.clear();
}

void Document::play(int page, Device& device) const {
    if (page < sent_) throw std::out_of_range{"page already sent"};
    play(qUncompress(pages_.at(static_cast<size_t>(page - sent_))), page, device);
}

void Document::play(const QByteArray& items, int page, Device& device) const {
    Reader reader{items};
    while (!reader.atEnd()) {
        Item item{};
        Cell cell{};
        int y = 0;
        reader >> item >> cell.x >> y >> cell.width;
        if (item == Item::Text) {
            reader >> cell.text >> cell.align >> cell.overflow >> cell.bold >> cell.scale;
            // Done before the text is measured, so that fitting and alignment go by the real
            // digits. Page 0 shows as 1.
            cell.text.replace(pageNumber, QString::number(page + 1))
                .replace(pageCount, QString::number(pages()));
            playText(device, *fonts_, typeface_, y, cell);
        } else if (item == Item::Rule) {
            device.rule({cell.x, y}, {cell.x + cell.width, y});
        } else {
            int height = 0;
            QString file;
            reader >> height >> file;
            // A null image is stored as well, so a missing file is tried only once for each
            // document.
            if (!images_.contains(file)) images_[file] = loadImage(file);
            // The picture is fitted into its box from the top left corner: 600 by 300 in a box of
            // 1000 by 1000 is drawn 1000 by 500.
            if (const QImage& image = images_[file]; !image.isNull())
                device.image({{cell.x, y}, image.size().scaled(cell.width, height, Qt::KeepAspectRatio)},
                             image);
        }
    }
}

}  // namespace qarv::report
