/*
 * Turns one page of a document into the bytes of a Windows metafile. The page is played onto a
 * device that appends records to records_ for each drawing call, after the setup records from the
 * constructor, which put the pen in slot 0. finish() has to come last and once: it adds the
 * closing record and then writes the headers, which need the total length and the largest record.
 * Points and sizes in the records give y before x.
 */
#include "platform/report/metafile.h"

#include "platform/values/encoding.h"

namespace qarv::report {
namespace {

// The format is a sequence of little-endian 16-bit words.
class Words {
public:
    Words() = default;
    Words(std::initializer_list<int> words) {
        for (const int each : words) word(each);
    }

    // Keeps the low 16 bits, low byte first, so a negative value goes out in two's complement: -12
    // becomes F4 FF.
    Words& word(int value) {
        bytes_.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
        return *this;
    }
    Words& dword(qsizetype value) {
        return word(static_cast<int>(value & 0xFFFF)).word(static_cast<int>(value >> 16));
    }
    // Pads odd lengths with a zero byte, because sizes are counted in whole words: three bytes
    // take two words.
    Words& bytes(const QByteArray& more) {
        bytes_.append(more).append(more.size() % 2, '\0');
        return *this;
    }

    qsizetype count() const { return bytes_.size() / 2; }
    const QByteArray& data() const { return bytes_; }

private:
    QByteArray bytes_;
};

enum Function {
    EndOfFile = 0x0000,
    SetBackgroundMode = 0x0102,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetTextColour = 0x0209,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    TextOut = 0x0521,
    StretchBitmap = 0x0F43,
};

// Red sits in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
int colourRef(QRgb colour) {
    return qRed(colour) | qGreen(colour) << 8 | qBlue(colour) << 16;
}

// 24 bits a pixel, from the bottom row up, each row padded to four bytes.
QByteArray bitmap(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_BGR888).mirrored();
    Words header;
    header.dword(40)
        .dword(pixels.width())
        .dword(pixels.height())
        .word(1)
        .word(24)
        .dword(0)
        .dword(pixels.sizeInBytes());
    header.dword(0).dword(0).dword(0).dword(0);
    QByteArray bytes = header.data();
    // A row five pixels wide is 15 bytes and gets one zero, which sizeInBytes() above has already
    // counted.
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 3)
            .append(pixels.bytesPerLine() - pixels.width() * 3, '\0');
    return bytes;
}

class MetafileDevice final : public Device {
public:
    explicit MetafileDevice(const Paper& paper) : paper_(paper) {
        constexpr int anisotropic = 8, transparent = 1, leftOfBaseline = 24;
        record(SetMapMode, {anisotropic});
        record(SetWindowOrigin, {0, 0});
        record(SetWindowExtent, {paper.height, paper.width});
        record(SetBackgroundMode, {transparent});
        record(SetTextAlign, {leftOfBaseline});
        // Grey and 8 units wide, selected once for good; rule() relies on it being current.
        record(CreatePen, Words{0, 8, 0}.dword(colourRef(qRgb(128, 128, 128))));
        record(SelectObject, {0});
    }

    void text(QPoint origin, const QString& text, const QFont& font, const Shape&, QRgb colour) override {
        if (font != font_) selectFont(font);
        // colour_ starts empty, so the first text always sets its colour; later ones do so only on
        // a change.
        if (std::exchange(colour_, colour) != colour) record(SetTextColour, Words{}.dword(colourRef(colour)));
        const QByteArray bytes = toWindows1252(text);
        // The count is that of the bytes before padding: a text of three characters gives 3,
        // followed by four bytes.
        record(TextOut, Words{static_cast<int>(bytes.size())}.bytes(bytes).word(origin.y()).word(origin.x()));
    }

    void rule(QPoint from, QPoint to) override {
        record(MoveTo, {from.y(), from.x()});
        record(LineTo, {to.y(), to.x()});
    }

    void image(QRect place, const QImage& image) override {
        constexpr int copySource = 0x00CC0020;
        const Words areas{0,         image.height(), image.width(), 0, 0, place.height(), place.width(),
                          place.y(), place.x()};
        record(StretchBitmap, Words{}.dword(copySource).bytes(areas.data()).bytes(bitmap(image)));
    }

    QByteArray finish() {
        constexpr int unitsPerInch = 1000, headerWords = 9, version = 0x0300, objects = 3;
        record(EndOfFile, {});
        Words file;
        int checksum = 0;
        for (const int word : {0xCDD7, 0x9AC6, 0, 0, 0, paper_.width, paper_.height, unitsPerInch, 0, 0}) {
            file.word(word);
            checksum ^= word;
        }
        // The checksum covers the ten words before it. The length is in words and leaves out the
        // placeable header, which ends with that checksum.
        file.word(checksum).word(1).word(headerWords).word(version).dword(headerWords + records_.count());
        return file.word(objects).dword(largestRecord_).word(0).bytes(records_.data()).data();
    }

private:
    void record(Function function, const Words& parameters) {
        // The size counts itself (two words) and the function (one): SelectObject with one
        // parameter is 4.
        const qsizetype size = 3 + parameters.count();
        records_.dword(size).word(function).bytes(parameters.data());
        largestRecord_ = std::max(largestRecord_, size);
    }

    // A new object takes the lowest free slot. The pen holds slot 0, so fonts alternate between 1 and 2.
    void selectFont(const QFont& font) {
        // At most 31 bytes of name, so that at least one zero ends it within the fixed 32.
        const QByteArray name = toWindows1252(font.family()).left(31).leftJustified(32, '\0');
        record(
            CreateFont,
            Words{-font.pixelSize(), 0, 0, 0, font.bold() ? 700 : 400, font.italic(), 0, 0, 0}.bytes(name));
        // The new font is created and selected while the old one still holds its slot, and only
        // then is the old one deleted. The slot runs 0, 1, 2, 1; the initial 0 means no font yet,
        // so the pen is not deleted.
        const int previous = std::exchange(fontSlot_, fontSlot_ == 1 ? 2 : 1);
        record(SelectObject, {fontSlot_});
        if (previous) record(DeleteObject, {previous});
        font_ = font;
    }

    Paper paper_;
    Words records_;
    qsizetype largestRecord_ = 0;
    std::optional<QFont> font_;
    std::optional<QRgb> colour_;
    int fontSlot_ = 0;
};

}  // namespace

QByteArray metafile(const Document& document, int page) {
    MetafileDevice device{document.paper()};
    document.play(page, device);
    return device.finish();
}

}  // namespace qarv::report
