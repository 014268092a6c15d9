/*
 * Turns bands into items on a page. place() runs lay() twice: first without a page to learn the
 * height, then, after a page change if one is needed, to draw. beginPage() draws the header and
 * reserves room for the footer, which endPage() draws there before handing the page to the
 * document.
 */
#include "platform/report/layout.h"

#include <QTextLayout>

namespace qarv::report {
namespace {

QStringList wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout{text, font};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read, as it decides where
        // the text breaks.
        line.setLineWidth(width);
        lines += text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QString printable(QString text) {
    // as_const keeps a text shared with its cell from being copied just to be looked at.
    if (std::ranges::none_of(std::as_const(text), [](QChar c) { return c < u' '; })) return text;
    std::ranges::replace_if(
        text, [](QChar c) { return c < u' '; }, QChar{u' '});
    return text;
}

}  // namespace

Pager::Pager(Document& document, int designWidth, std::function<Band()> header, std::function<Band()> footer)
    : document_(document),
      designWidth_(designWidth),
      header_(std::move(header)),
      footer_(std::move(footer)) {}

std::vector<QStringList> Pager::wrap(const Band::Line& line) const {
    const Typeface& typeface = document_.typeface();
    std::vector<QStringList> texts;
    for (const Cell& cell : line.cells) {
        const int size = typeface.size(cell.scale);
        const QString text = printable(cell.text);
        const int width = stretched(cell.width);
        // Spares short texts the layout by counting each character as wide as the type is high: 10
        // characters at 111 make 1110, which fits 1200.
        const bool mayOverflow = cell.overflow == Overflow::Wrap && text.size() * size > width;
        texts.push_back(mayOverflow ? wrapped(text, typeface.font(size, cell.bold), width)
                                    : QStringList{text});
    }
    return texts;
}

int Pager::lineHeight(const Band::Line& line) const {
    int scale = 0;
    for (const Cell& cell : line.cells) scale = std::max(scale, cell.scale);
    // A line without cells has scale 0 and so no height beyond its gap. At 8 points a row takes
    // 111 * 140 / 100 = 155.
    return document_.typeface().size(scale) * 140 / 100;
}

int Pager::lay(const Band& band, Page* page, int top) const {
    const Paper& paper = document_.paper();
    int y = top;
    for (const Band::Line& line : band.lines()) {
        if (page && line.rule) page->addRule(paper.margin, y + line.gap / 2, paper.bodyWidth());
        const int height = lineHeight(line);
        qsizetype rows = 0;
        for (size_t i = 0; const QStringList& texts : wrap(line)) {
            Cell cell = line.cells[i++];
            cell.x = paper.margin + stretched(cell.x);
            cell.width = stretched(cell.width);
            rows = std::max(rows, texts.size());
            for (int row = 0; page && row < texts.size(); ++row) {
                cell.text = texts[row];
                if (!cell.text.isEmpty()) page->addText(y + row * height, cell);
            }
        }
        y += line.gap + static_cast<int>(rows) * height;
    }
    if (auto image = band.image(); image && page) {
        image->x = paper.margin + stretched(image->x);
        // A picture adds nothing to the band's height; it is cut down to what the lines take up.
        image->height = std::min(image->height, y - top);
        page->addImage(top, *image);
    }
    return y - top;
}

void Pager::place(const std::vector<Band>& bands) {
    int height = 0;
    for (const Band& band : bands) height += lay(band, nullptr, 0);
    if (page_ && y_ + height > bottom_) endPage();
    if (!page_) beginPage();
    for (const Band& band : bands) y_ += lay(band, &*page_, y_);
}

void Pager::beginPage() {
    const Paper& paper = document_.paper();
    page_.emplace();
    y_ = paper.margin + lay(header_(), &*page_, paper.margin);
    // The footer is made here to be measured and again in endPage() to be drawn, so its height
    // should not depend on figures that change in between.
    bottom_ = paper.height - paper.margin - lay(footer_(), nullptr, 0);
}

void Pager::endPage() {
    // With no page in hand nothing is added, so ending twice leaves no blank page.
    if (!page_) return;
    lay(footer_(), &*page_, bottom_);
    document_.add(*page_);
    page_.reset();
}

}  // namespace qarv::report
