// Lays the rows of a report out on pages: headers, footers, nested breaks and their sums.
#pragma once

#include <functional>

#include "platform/report/document.h"
#include "platform/values/text.h"

namespace qarv::report {

// Places bands down a page and begins a new one when they no longer fit.
class Pager {
public:
    // Bands made for a body of `designWidth` are stretched across that of the document.
    Pager(Document& document, int designWidth, std::function<Band()> header, std::function<Band()> footer);

    // The bands stay together on one page.
    void place(const std::vector<Band>& bands);
    void beginPage();
    void endPage();

private:
    int stretched(int measure) const { return measure * document_.paper().bodyWidth() / designWidth_; }
    std::vector<QStringList> wrap(const Band::Line& line) const;
    int lineHeight(const Band::Line& line) const;
    // Answers the band's height, and draws it only when given a page.
    int lay(const Band& band, Page* page, int top) const;

    Document& document_;
    int designWidth_;
    std::function<Band()> header_;
    std::function<Band()> footer_;
    std::optional<Page> page_;
    int y_ = 0;
    int bottom_ = 0;
};

// One figure for each of a design's sums.
using Totals = std::vector<double>;

template <class Row>
struct Break {
    // A group ends when this code changes, or when an outer group ends.
    std::function<QString(const Row&)> key;
    std::function<Band(const Row& first)> header;
    // `running` covers every row since the report began.
    std::function<Band(const Row& last, const Totals& group, const Totals& running)> footer;
    bool endsPage = false;
};

template <class Row>
struct Design {
    Paper paper;
    // Given the row that the page begins with.
    std::function<Band(const Row&)> pageHeader;
    std::function<Band(const Totals& running)> pageFooter;
    // Outermost first.
    std::vector<Break<Row>> breaks;
    std::function<Band(const Row&)> detail;
    std::vector<std::function<double(const Row&)>> sums;
    // After the last row.
    std::function<Band(const Totals& running)> summary;
};

template <class Row>
class Layout {
public:
    Layout(Document& document, const Design<Row>& design)
        : design_(design),
          running_(design.sums.size()),
          groups_(design.breaks.size(), running_),
          pager_(
              document, design.paper.bodyWidth(),
              [this] { return design_.pageHeader ? design_.pageHeader(inHand_) : Band{}; },
              [this] { return design_.pageFooter ? design_.pageFooter(running_) : Band{}; }) {}

    void print(const Row& row) {
        const size_t changed = started_ ? outermostChange(row) : 0;
        if (std::exchange(started_, true)) closeGroups(changed);
        inHand_ = row;

        // A heading is never left alone at the foot of a page.
        std::vector<Band> bands;
        for (size_t level = changed; level < groups_.size(); ++level)
            if (const auto& header = design_.breaks[level].header) bands.push_back(header(row));
        bands.push_back(design_.detail(row));
        pager_.place(bands);

        for (size_t i = 0; i < running_.size(); ++i) {
            const double amount = design_.sums[i](row);
            running_[i] += amount;
            for (Totals& group : groups_) group[i] += amount;
        }
    }

    // A report without rows has no page, unless one is asked for to show that it is empty.
    void finish(bool atLeastOnePage = false) {
        if (started_) closeGroups(0, true);
        if (!started_ && atLeastOnePage) pager_.beginPage();
        if (design_.summary && (started_ || atLeastOnePage)) pager_.place({design_.summary(running_)});
        pager_.endPage();
    }

    // Ends the page in hand without the totals, which would pass for those of the whole report.
    void abandon() { pager_.endPage(); }

private:
    size_t outermostChange(const Row& row) const {
        size_t level = 0;
        while (level < groups_.size() &&
               sameCode(design_.breaks[level].key(row), design_.breaks[level].key(inHand_)))
            ++level;
        return level;
    }

    void closeGroups(size_t outermost, bool last = false) {
        bool endsPage = false;
        for (size_t level = groups_.size(); level-- > outermost;) {
            const Break<Row>& group = design_.breaks[level];
            if (group.footer) pager_.place({group.footer(inHand_, groups_[level], running_)});
            std::ranges::fill(groups_[level], 0.0);
            endsPage = endsPage || group.endsPage;
        }
        if (endsPage && !last) pager_.endPage();
    }

    const Design<Row>& design_;
    Row inHand_{};
    bool started_ = false;
    Totals running_;
    std::vector<Totals> groups_;
    Pager pager_;
};

}  // namespace qarv::report
