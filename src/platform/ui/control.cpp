/*
 * Gives a named widget its prompt, keeps restrictions in force over later requests, and arranges
 * controls into Qt layouts. An Item carries either a widget or a layout, plus the controls within
 * and whether it takes spare room. Row, Column, Split and Buttons place their children in a box,
 * grid or splitter and merge the children's controls and wishes for room into their own with
 * adopt(), so arrangements can be nested.
 */
#include "platform/ui/control.h"

#include <QSplitter>

#include "platform/ui/window.h"

namespace qarv::ui {

Control::Control(Window& window, const QString& name, QWidget* widget, const QString& prompt)
    : window_(window), widget_(widget) {
    widget_->setParent(window.widget());
    widget_->setObjectName(name);
    if (prompt.isEmpty()) return;
    prompt_ = new QLabel{prompt, window.widget()};
    prompt_->setObjectName(name + ":PROMPT");
    prompt_->setBuddy(widget_);
}

void Control::setPrompt(const QString& prompt) {
    if (prompt_) prompt_->setText(prompt);
}

void Control::setEnabled(bool enabled) {
    // The prompt may be null, and a request to enable has no effect once the control has been
    // restricted.
    for (QWidget* part : {widget_, static_cast<QWidget*>(prompt_)})
        if (part) part->setEnabled(enabled && state_ == ControlState::Available);
}

void Control::setVisible(bool visible) {
    for (QWidget* part : {widget_, static_cast<QWidget*>(prompt_)})
        if (part) part->setVisible(visible && state_ != ControlState::Hidden);
}

void Control::restrict(ControlState state) {
    // Restrictions only tighten, which needs ControlState to run from Available up to Hidden:
    // Disabled followed by Available stays Disabled.
    state_ = std::max(state_, state);
    if (state_ != ControlState::Available) setEnabled(false);
    if (state_ == ControlState::Hidden) setVisible(false);
}

Item::Item(Control& control)
    : prompt_(control.prompt_),
      widget_(control.widget_),
      controls_{&control},
      widens_(control.widens_),
      grows_(control.grows_) {
    if (!control.companion_) return;
    auto* pair = new QHBoxLayout;
    pair->setSpacing(2);
    // The widget moves into the pair, leaving widget_ null so that addTo() takes the layout
    // instead.
    pair->addWidget(std::exchange(widget_, nullptr), 1);
    pair->addWidget(control.companion_->widget_);
    layout_ = pair;
    controls_.push_back(control.companion_);
}

void Item::adopt(const Item& child) {
    controls_.insert(controls_.end(), child.controls_.begin(), child.controls_.end());
    widens_ = widens_ || child.widens_;
    grows_ = grows_ || child.grows_;
}

void Item::addTo(QBoxLayout& box, const Item& item, int stretch, bool withPrompt) {
    if (withPrompt && item.prompt_) box.addWidget(item.prompt_);
    if (item.widget_)
        box.addWidget(item.widget_, stretch);
    else
        box.addLayout(item.layout_, stretch);
}

QLayout* Item::asLayout() const {
    auto* box = new QVBoxLayout;
    // A prompt needs a grid to stand beside its widget, hence the Column of one item. Items do not
    // own what they point to, so the grid outlives the temporary.
    addTo(*box, prompt_ ? Column{*this} : *this, grows_);
    if (!grows_) box->addStretch();
    return box;
}

Row::Row(const std::vector<Item>& items) {
    auto* box = new QHBoxLayout;
    layout_ = box;
    for (const Item& item : items) {
        // The first prompt is the row's own, so that a column can align it.
        const bool first = &item == &items.front();
        if (first) prompt_ = item.prompt_;
        if (!first && item.prompt_) box->addSpacing(8);
        addTo(*box, item, item.widens_, !first);
        adopt(item);
    }
    // With nothing to take the spare width, this keeps the items at the left.
    if (!widens_) box->addStretch();
}

Column::Column(const std::vector<Item>& items) {
    auto* grid = new QGridLayout;
    layout_ = grid;
    grid->setColumnStretch(1, 1);
    for (int row = 0; const Item& item : items) {
        auto* line = new QHBoxLayout;
        addTo(*line, item, item.widens_, false);
        if (!item.widens_) line->addStretch(1);
        if (item.prompt_) grid->addWidget(item.prompt_, row, 0);
        // Without a prompt the line starts in column 0 and spans both columns.
        grid->addLayout(line, row, item.prompt_ ? 1 : 0, 1, item.prompt_ ? 1 : 2);
        grid->setRowStretch(row++, item.grows_);
        adopt(item);
    }
    widens_ = true;
    // An empty last row takes the spare height, so the rows stay together at the top.
    if (!grows_) grid->setRowStretch(grid->rowCount(), 1);
}

Split::Split(Qt::Orientation orientation, const Item& first, const Item& second, int firstShare) {
    auto* splitter = new QSplitter{orientation};
    widget_ = splitter;
    splitter->setChildrenCollapsible(false);
    for (const Item* item : {&first, &second}) {
        auto* pane = new QWidget;
        pane->setLayout(item->asLayout());
        pane->layout()->setContentsMargins({});
        splitter->addWidget(pane);
        adopt(*item);
    }
    // The splitter shares out its real size in proportion: a firstShare of 30 gives 3000 to 7000.
    splitter->setSizes({firstShare * 100, (100 - firstShare) * 100});
    widens_ = grows_ = true;
}

Buttons::Buttons(const std::vector<Item>& items) {
    auto* box = new QHBoxLayout;
    layout_ = box;
    box->addStretch();
    for (const Item& item : items) {
        addTo(*box, item, 0);
        adopt(item);
    }
    widens_ = true;
}

}  // namespace qarv::ui
