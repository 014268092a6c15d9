#include "platform/report/document.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QIODevice>

#include <span>

namespace qarv::report {
namespace {

enum class Item : uint8_t { Text, Rule, Image };

template <class... Fields>
void append(QByteArray& items, const Fields&... fields) {
    QDataStream stream{&items, QIODevice::Append};
    (stream << ... << fields);
}

// Fonts are slow to make and a page uses few.
class Fonts {
public:
    struct Measured {
        QFont font;
        QFontMetrics metrics{font};
    };

    explicit Fonts(const Typeface& typeface) : typeface_(typeface) {}

    const Measured& get(int size, bool bold) {
        if (const auto found = fonts_.find({size, bold}); found != fonts_.end()) return found->second;
        return fonts_.try_emplace({size, bold}, Measured{typeface_.font(size, bold)}).first->second;
    }

private:
    const Typeface& typeface_;
    std::map<std::pair<int, bool>, Measured> fonts_;
};

void playText(Device& device, Fonts& fonts, const Typeface& typeface, int y, Cell cell) {
    const int fullSize = typeface.size(cell.scale);
    const auto* type = &fonts.get(fullSize, cell.bold);
    int width = type->metrics.horizontalAdvance(cell.text);
    if (width > cell.width && cell.overflow != Overflow::Shrink) {
        cell.text = type->metrics.elidedText(cell.text, Qt::ElideRight, cell.width);
        width = type->metrics.horizontalAdvance(cell.text);
    }
    for (int size = fullSize; width > cell.width && cell.overflow == Overflow::Shrink && size > 1;) {
        size = std::clamp(size * cell.width / width, 1, size - 1);
        type = &fonts.get(size, cell.bold);
        width = type->metrics.horizontalAdvance(cell.text);
    }
    const int slack = cell.width - width;
    const int x = cell.x + (cell.align == Align::Right ? slack : cell.align == Align::Centre ? slack / 2 : 0);
    device.text({x, y + fullSize}, cell.text, type->font, typeface.colour);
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
            const int paper = 255 - qAlpha(pixel);
            pixel = qRgb(qRed(pixel) + paper, qGreen(pixel) + paper, qBlue(pixel) + paper);
        }
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QFont Typeface::font(int size, bool emphasised) const {
    QFont font{family};
    font.setPixelSize(std::max(1, size));
    font.setBold(bold || emphasised);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Page::addText(int y, const Cell& cell) {
    append(items_, Item::Text, cell.x, y, cell.width, cell.text, cell.align, cell.overflow, cell.bold,
           cell.scale);
}

void Page::addRule(int x, int y, int width) {
    append(items_, Item::Rule, x, y, width);
}

void Page::addImage(int y, const Band::Image& image) {
    append(items_, Item::Image, image.x, y, image.width, image.height, image.file);
}

void Document::add(const Page& page) {
    pages_.push_back(qCompress(page.items_, 1));
    pages_.back().squeeze();
}

void Document::play(int page, Device& device) const {
    const QByteArray items = qUncompress(pages_.at(page));
    QDataStream stream{items};
    Fonts fonts{typeface_};
    while (!stream.atEnd()) {
        Item item{};
        Cell cell{};
        int y = 0;
        stream >> item >> cell.x >> y >> cell.width;
        if (item == Item::Text) {
            stream >> cell.text >> cell.align >> cell.overflow >> cell.bold >> cell.scale;
            cell.text.replace(pageNumber, QString::number(page + 1))
                .replace(pageCount, QString::number(pages()));
            playText(device, fonts, typeface_, y, cell);
        } else if (item == Item::Rule) {
            device.rule({cell.x, y}, {cell.x + cell.width, y});
        } else {
            int height = 0;
            QString file;
            stream >> height >> file;
            if (!images_.contains(file)) images_[file] = loadImage(file);
            if (const QImage& image = images_[file]; !image.isNull())
                device.image({{cell.x, y}, image.size().scaled(cell.width, height, Qt::KeepAspectRatio)},
                             image);
        }
    }
}

}  // namespace qarv::report
