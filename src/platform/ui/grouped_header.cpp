/*
 * Paints a list's column headings and, over neighbouring columns that share a group, one heading
 * that spans them. The doubled height that the size hint asks for is what the painting then splits
 * in halves.
 */
#include "platform/ui/grouped_header.h"

#include <QPainter>

namespace qarv::ui {

GroupedHeader::GroupedHeader(QStringList groups, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), groups_(std::move(groups)) {
    setSectionsClickable(true);
    setStretchLastSection(true);
    setSortIndicatorShown(true);
    setSortIndicator(-1, Qt::AscendingOrder);
    // A group's heading is centred over columns that may have just changed.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

QSize GroupedHeader::sizeHint() const {
    const QSize tier = QHeaderView::sizeHint();
    // With no group at all the joined text is empty, and the header keeps a single tier.
    return groups_.join(QString{}).isEmpty() ? tier : QSize{tier.width(), 2 * tier.height()};
}

// Each column draws the heading of its whole group, clipped to its own rectangle, so the pieces
// join up. With groups "", "A", "A", column 2 finds first 1 and last 2.
void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int column) const {
    const QString group = groups_.value(column);
    painter->save();
    QHeaderView::paintSection(painter, rect.adjusted(0, group.isEmpty() ? 0 : rect.height() / 2, 0, 0),
                              column);
    painter->restore();
    if (group.isEmpty()) return;

    int first = column;
    int last = column;
    while (groups_.value(first - 1) == group) --first;
    while (groups_.value(last + 1) == group) ++last;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = {
        QPoint{sectionViewportPosition(first), rect.top()},
        QPoint{sectionViewportPosition(last) + sectionSize(last) - 1, rect.top() + rect.height() / 2 - 1}};
    option.text = group;
    option.textAlignment = Qt::AlignCenter;
    painter->save();
    painter->setClipRect(rect);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

}  // namespace qarv::ui
