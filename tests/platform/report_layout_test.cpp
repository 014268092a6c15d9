/*
 * Lays out small reports and checks what lands on each page, from group breaks and sums to the
 * words of a written PDF. A design describes the bands, a layout turns rows into pages of a
 * document, and the document is read back as lines or played to a device that records what it is
 * told to draw. Rows have to arrive in group order, because a break is found by comparing
 * neighbours. When pages are streamed, the receiver is attached before the first row and the
 * document is finished after the layout.
 */
#include <QFontMetrics>
#include <QRegularExpression>

#include "platform/report/layout.h"
#include "platform/report/painting.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using namespace report;

struct Sale {
    QString area, employee;
    double hours = 0;
};

Band say(const QString& text) {
    return Band{}.line({{0, 5000, text}});
}

template <class Row>
Document laidOut(const Design<Row>& design, const std::vector<Row>& rows, Paper paper,
                 Typeface typeface = {}) {
    Document document{paper, typeface};
    Layout<Row> layout{document, design};
    for (const Row& row : rows) layout.print(row);
    // Closes the groups still open and prints the summary; without it the last page would lack its
    // footers.
    layout.finish();
    return document;
}

// The header shows the code of the row that opens a group and the footer that of the row that
// closes it, so "E1" followed by "e1 " is headed E1 and closed as "e1  = 3 of 3". The group sum
// starts again at each break, while the running sum goes on through the report.
Break<Sale> breakOn(QString Sale::*code) {
    return {.key = code,
            .header = [code](const Sale& sale) { return say(sale.*code); },
            .footer =
                [code](const Sale& sale, const Totals& group, const Totals& running) {
                    return say(QString{"%1 = %2 of %3"}.arg(sale.*code).arg(group[0]).arg(running[0]));
                }};
}

// Breaks go from outer to inner. A field's place in sums is its index in the totals, so group[0]
// and running[0] are both hours.
Design<Sale> hoursByArea() {
    return {
        .pageHeader = [](const Sale& sale) { return say(sale.area + " " + pageNumber + "/" + pageCount); },
        .breaks = {breakOn(&Sale::area), breakOn(&Sale::employee)},
        .detail = [](const Sale& sale) { return say(QString::number(sale.hours)); },
        .sums = {&Sale::hours},
        .summary = [](const Totals& running) { return say("all " + QString::number(running[0])); }};
}

// The employee is E2 on both sides of the change from A to B, yet it is closed with 4 and starts
// again with 8, because the area around it changed. E1 and "e1 " stay one group: case and trailing
// blanks do not count in a code.
TEST(ReportLayout, AnOuterBreakClosesTheInnerOneAndSumsStartAgain) {
    Design<Sale> design = hoursByArea();
    design.breaks[0].endsPage = true;
    const Document document =
        laidOut(design, {{"A", "E1", 1}, {"A", "e1 ", 2}, {"A", "E2", 4}, {"B", "E2", 8}}, {});
    ASSERT_EQ(document.pages(), 2);
    EXPECT_EQ(linesOf(document, 0).join(", "),
              "A 1/2, A, E1, 1, 2, e1  = 3 of 3, E2, 4, E2 = 4 of 7, A = 7 of 7");
    EXPECT_EQ(linesOf(document, 1).join(", "), "B 2/2, B, E2, 8, E2 = 8 of 15, B = 8 of 15, all 15");
}

// Page header and footer take two of the seven lines and the first group with its area heading
// takes four, which leaves one. The E2 heading would fit there, but not with its row, so both move
// on. The sum carried is 1, without the row that forced the new page.
TEST(ReportLayout, AHeadingMovesToTheNextPageWithItsFirstRowAndTheFooterCarriesTheSum) {
    Design<Sale> design = hoursByArea();
    design.pageFooter = [](const Totals& running) { return say("carried " + QString::number(running[0])); };
    const Paper sevenLines{.height = 1100, .margin = 0};
    const Document document = laidOut(design, {{"A", "E1", 1}, {"A", "E2", 2}}, sevenLines);
    EXPECT_EQ(linesOf(document, 0).join(", "), "A 1/2, A, E1, 1, E1 = 1 of 1, carried 1");
    EXPECT_EQ(linesOf(document, 1).join(", "), "A 2/2, E2, 2, E2 = 2 of 3, A = 3 of 3, all 3, carried 3");
}

// Takes each page as it comes, and notes how many rows had been printed by then.
class Arrivals final : public PageStream, public Device {
public:
    Device* beginPage() override {
        // Each page opens with the count of rows printed so far, which tells when it arrived; the
        // texts drawn next are added behind it.
        pages.push_back({QString::number(printed)});
        return this;
    }
    void text(QPoint, const QString& text, const QFont&, const Shape&, QRgb) override {
        pages.back() += text;
    }
    void rule(QPoint, QPoint) override {}
    void image(QRect, const QImage&) override {}

    int printed = 0;
    std::vector<Lines> pages;
};

TEST(ReportLayout, PagesGoOutAsTheyAreFinishedUnlessTheyShowHowManyThereAre) {
    const std::vector<Sale> sales{{"A", "E1", 1}, {"B", "E2", 2}, {"C", "E3", 4}};
    struct Case {
        const char* header;
        std::vector<Lines> arrived;
    };
    // With just its own number to show, page 1 leaves during the second print, when one row is
    // counted. With the page count in the header no page can leave before the end, so all three
    // arrive at 3.
    const std::vector<Case> cases{
        {"%1", {{"1", "A 1", "A", "E1", "1"}, {"2", "B 2", "B", "E2", "2"}, {"3", "C 3", "C", "E3", "4"}}},
        {"%1/%2",
         {{"3", "A 1/3", "A", "E1", "1"}, {"3", "B 2/3", "B", "E2", "2"}, {"3", "C 3/3", "C", "E3", "4"}}},
    };
    for (const auto& [header, arrived] : cases) {
        Design<Sale> design{.pageHeader =
                                [header](const Sale& sale) {
                                    // Number and count go in as text that is filled in later,
                                    // since the count is unknown while the header is built.
                                    return say(sale.area + " " + QString{header}.arg(pageNumber, pageCount));
                                },
                            .breaks = {{.key = &Sale::area,
                                        .header = [](const Sale& sale) { return say(sale.area); },
                                        .endsPage = true},
                                       {.key = &Sale::employee,
                                        .header = [](const Sale& sale) { return say(sale.employee); }}},
                            .detail = [](const Sale& sale) { return say(QString::number(sale.hours)); }};
        Document document{{}, {}};
        Arrivals arrivals;
        document.streamTo(arrivals);
        Layout<Sale> layout{document, design};
        for (const Sale& sale : sales) {
            layout.print(sale);
            // Counted after print returns, so a page sent out during a print does not include the
            // row being printed.
            ++arrivals.printed;
        }
        layout.finish();
        document.finish();
        EXPECT_EQ(document.pages(), 3) << header;
        EXPECT_EQ(arrivals.pages, arrived) << header;
        // Pages handed to a stream cannot be played again.
        EXPECT_THROW(document.play(0, arrivals), std::out_of_range);
    }
}

class Boxes : public Device {
public:
    void text(QPoint origin, const QString& text, const QFont& font, const Shape&, QRgb) override {
        // The origin is taken as the baseline: the box reaches up from it by the pixel size, and
        // strokes below it are not measured.
        boxes.push_back({origin - QPoint{0, font.pixelSize()},
                         QSize{QFontMetrics{font}.horizontalAdvance(text), font.pixelSize()}});
        texts += text;
    }
    void rule(QPoint, QPoint) override {}
    void image(QRect, const QImage&) override {}

    std::vector<QRect> boxes;
    Lines texts;
};

TEST(ReportLayout, NothingOverprintsAndNoNumberIsCutWhateverTheTypeAndThePaper) {
    const Columns columns{
        {"Nombre", 900}, {"Valor", 500, "@n7.2"}, {"Nota", 1500, "@s255", true}, {"Fecha", 400, "@d6."}};
    const QString note = "una nota que no cabe en una sola línea de su columna";
    const Design<int> design{.detail = [&](int) {
        // Sixty W's overrun their column and end in "…", while the number is printed whole
        // although its picture is narrower. The note wraps, and joining its pieces with blanks
        // gives the sentence back.
        return Band{}.line(columns.cells({QString(60, u'W'), 123456789.5, note, day("2026-03-02")}));
    }};
    for (const auto& [paper, points] : {std::pair{Paper{}, 8}, {Paper{}, 14}, {Paper{}.landscape(), 14}}) {
        Boxes page;
        laidOut(design, {1, 2}, paper, {.points = points}).play(0, page);
        EXPECT_THAT(page.texts.join(u' '), Has("… 123,456,789.50 " + note + " 02.03.2026"));
        // Compares each pair once. Two rows are on the page, so texts of neighbouring rows are
        // compared as well as those within a row.
        for (size_t i = 0; i < page.boxes.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(page.boxes[i].intersects(page.boxes[j])) << page.texts[i].toStdString();
    }
}

// A PDF takes a page's texts by runs of glyphs, without their blanks: each word must still stand where its
// text was placed, and the page read as it was written.
TEST(ReportLayout, APdfShowsEveryWordWhereItsTextWasPlaced) {
    const Design<int> design{.detail = [](int row) {
        return Band{}
            .line({{0, 2500, "Horas  ordinarias"},
                   {2500, 1000, QString::number(row * 1.5, 'f', 1), Align::Right}})
            .boldLine({{0, 2500, "Total empleado"}, {2500, 1000, "  23", Align::Right}})
            .rule();
    }};
    const Document document = laidOut(design, {1, 2, 3}, Paper{});
    Boxes placed;
    document.play(0, placed);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("informe.pdf");
    writePdf(document, "Prueba", pdf);

    std::map<QString, std::vector<std::pair<double, double>>> words;
    const QRegularExpression word{
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<)re"};
    for (const auto& match : word.globalMatch(runProgram("pdftotext", {"-bbox", pdf, "-"}).out))
        words[match.captured(3)].emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    // Layout units are thousandths of an inch and a PDF point is 1/72 inch, so the column at 2500
    // starts at 180 points.
    const double point = 72.0 / 1000;
    int checked = 0;
    for (size_t i = 0; i < placed.boxes.size(); ++i) {
        const QString& text = placed.texts.at(static_cast<qsizetype>(i));
        // pdftotext splits at blanks, so a text with one cannot be looked up whole. That drops
        // both labels and "  23", and leaves 1.5, 3.0 and 4.5, the three counted below.
        if (text.contains(u' ')) continue;
        const QRect& box = placed.boxes[i];
        // A text that the PDF lacks gets an empty list here, which fails the check instead of
        // throwing.
        const auto& found = words[text];
        // Left plus width is used because QRect::right() is one less. The tolerance stays below
        // one layout unit, which is 0.072 point.
        EXPECT_TRUE(std::ranges::any_of(found, [&](const auto& at) {
            return std::abs(at.first - box.left() * point) < 0.05 &&
                   std::abs(at.second - (box.left() + box.width()) * point) < 0.05;
        })) << text.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 3);
    // Raw mode keeps the order in which the PDF was written, and simplified() folds the double
    // blank of "Horas  ordinarias" into one.
    EXPECT_EQ(
        runProgram("pdftotext", {"-raw", pdf, "-"}).out.simplified(),
        "Horas ordinarias 1.5 Total empleado 23 Horas ordinarias 3.0 Total empleado 23 Horas ordinarias 4.5 "
        "Total empleado 23");
}

}  // namespace
}  // namespace qarv::test
