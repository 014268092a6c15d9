// A list's header in two tiers: the columns, and above some of them the heading of their group.
#pragma once

#include <QHeaderView>

namespace qarv::ui {

class GroupedHeader : public QHeaderView {
public:
    // The group of each column; empty for a column that has none.
    GroupedHeader(QStringList groups, QWidget* parent);

    QSize sizeHint() const override;

private:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;

    QStringList groups_;
};

}  // namespace qarv::ui
