/*
 * Shows rows in a table view while holding only the stretch that has been read. A seek empties the
 * model, reads from an offset forwards and then backwards, and highlights the row at that offset;
 * scrolling to either end later reads more. Keys, double clicks and the popup menu all end in a
 * click on a registered button, while header clicks change the order and read again. During a seek
 * one flag silences both the selection action and the reading at the top.
 */
#include "platform/ui/list.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <deque>

#include "platform/ui/grouped_header.h"
#include "platform/ui/window.h"

namespace qarv::ui {
namespace {

constexpr int64_t pageRows = 100;
constexpr int selectedTextRole = Qt::UserRole;
constexpr int selectedBackgroundRole = Qt::UserRole + 1;

QVariant colourOrNothing(const QColor& colour) {
    return colour.isValid() ? QVariant{colour} : QVariant{};
}

class CellPainter : public QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
        // Keeps a number apart from the text in the next column.
        if (option->displayAlignment & Qt::AlignRight) option->text += QString{2, QChar::Nbsp};
        // Only the list that the keys would act on shows its row in full colour.
        if (!option->widget->hasFocus()) {
            const QColor full = option->palette.color(QPalette::Active, QPalette::Highlight);
            option->palette.setColor(QPalette::Highlight, QColor::fromHsl(full.hslHue(), 150, 210));
            option->palette.setColor(QPalette::HighlightedText, Qt::black);
        }
        // The cell's own selected colours are applied after the fading above, so they hold with or
        // without focus. A background given without a text colour takes the plain text colour in
        // place of the highlighted one.
        const auto text = index.data(selectedTextRole).value<QColor>();
        const auto background = index.data(selectedBackgroundRole).value<QColor>();
        if (background.isValid()) option->palette.setColor(QPalette::Highlight, background);
        if (text.isValid() || background.isValid())
            option->palette.setColor(QPalette::HighlightedText,
                                     text.isValid() ? text : option->palette.color(QPalette::Text));
    }
};

}  // namespace

// Holds one unbroken stretch of the rows, which grows at either end as the user scrolls.
class List::Model : public QAbstractTableModel {
public:
    struct Cell {
        QString text;
        Look look;
    };
    // The offset counts the rows that read() gives, including those that keeps() turns down, so
    // neighbours here may have gaps between their offsets. The cells stay empty until the row is
    // first asked for.
    struct Loaded {
        int64_t offset;
        RowPointer row;
        mutable std::vector<Cell> cells;
    };

    explicit Model(List& list) : QAbstractTableModel(list.widget()), list_(list) {}

    const std::deque<Loaded>& rows() const { return rows_; }
    bool atStart() const { return first_ == 0; }

    // Both ends start at the same offset, so the forward and backward reads meet without a gap or
    // an overlap. From 250, with enough rows, append() reads 250 to 349 and prepend() 150 to 249.
    void startAt(int64_t offset) {
        beginResetModel();
        rows_.clear();
        first_ = next_ = offset;
        atEnd_ = false;
        endResetModel();
        append();
        prepend();
    }

    // Reads on until a page's worth of rows has been kept, not merely read. If keeps() passes 40
    // of every 100, three reads give 120 rows. A page that comes back short marks the end.
    void append() {
        std::vector<Loaded> more;
        while (!atEnd_ && std::ssize(more) < pageRows) {
            const int64_t got = readInto(more, next_, pageRows);
            next_ += got;
            atEnd_ = got < pageRows;
        }
        insert(rowCount({}), more);
    }

    // Answers how many rows it put before the first.
    int prepend() {
        std::vector<Loaded> more;
        while (first_ > 0 && std::ssize(more) < pageRows) {
            // Near the top the read shrinks so that it stops at the rows already held: with first_
            // at 30 it asks for 30 rows from 0.
            const int64_t from = std::max<int64_t>(0, first_ - pageRows);
            readInto(more, from, first_ - from);
            first_ = from;
        }
        // Several reads go backwards, 150 to 249 and then 50 to 149, so their rows must be put in
        // order before they are inserted as one block.
        std::ranges::sort(more, {}, &Loaded::offset);
        insert(0, more);
        return static_cast<int>(more.size());
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(list_.columns_.size()); }
    bool canFetchMore(const QModelIndex&) const override { return !atEnd_; }

    void fetchMore(const QModelIndex&) override {
        // When quietly() answers false the list counts as ended, or the view would ask for the
        // same rows again and again. The next startAt() clears this.
        if (!list_.window_.quietly([&] { append(); })) atEnd_ = true;
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole
                   ? QVariant{list_.columns_.at(column).header}
                   : QVariant{};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cell& cell = cellAt(index);
        const bool number = list_.columns_.at(index.column()).picture.kind() == Picture::Kind::Number;
        switch (role) {
            case Qt::DisplayRole: return cell.text;
            case Qt::TextAlignmentRole:
                return static_cast<int>((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            case Qt::ForegroundRole: return colourOrNothing(cell.look.text);
            case Qt::BackgroundRole: return colourOrNothing(cell.look.background);
            case selectedTextRole: return colourOrNothing(cell.look.selectedText);
            case selectedBackgroundRole: return colourOrNothing(cell.look.selectedBackground);
            case Qt::CheckStateRole:
                return cell.look.checked ? QVariant{*cell.look.checked ? Qt::Checked : Qt::Unchecked}
                                         : QVariant{};
            default: return {};
        }
    }

private:
    // Answers how many rows were read, not how many were kept; append() needs that to move next_
    // and to notice the end. The offset advances over rejected rows too.
    int64_t readInto(std::vector<Loaded>& kept, int64_t offset, int64_t rows) {
        const auto page = list_.read(offset, rows);
        for (const RowPointer& row : page) {
            if (list_.keeps(row.get())) kept.push_back({offset, row});
            ++offset;
        }
        return std::ssize(page);
    }

    void insert(int at, const std::vector<Loaded>& more) {
        // Qt's insertion calls need a last row that is not before the first, so an empty block
        // must not reach them.
        if (more.empty()) return;
        beginInsertRows({}, at, at + static_cast<int>(more.size()) - 1);
        rows_.insert(rows_.begin() + at, more.begin(), more.end());
        endInsertRows();
    }

    const Cell& cellAt(const QModelIndex& index) const {
        const Loaded& loaded = rows_.at(index.row());
        if (loaded.cells.empty()) {
            // The cells get their number before they are worked out, so the at() below finds one
            // even if the work stops halfway. The row is then no longer empty and is not worked
            // out a second time.
            loaded.cells.resize(list_.columns_.size());
            list_.window_.quietly([&] {
                for (size_t i = 0; const ColumnSpec& column : list_.columns_)
                    loaded.cells[i++] = {column.picture.format(column.value(loaded.row.get())),
                                         column.look ? column.look(loaded.row.get()) : Look{}};
            });
        }
        return loaded.cells.at(index.column());
    }

    List& list_;
    std::deque<Loaded> rows_;
    int64_t first_ = 0;
    int64_t next_ = 0;
    // Until the first startAt() the model claims to be complete, so the view does not fetch before
    // the list is loaded.
    bool atEnd_ = true;
};

class List::View : public QTableView {
public:
    View() {
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setAlternatingRowColors(true);
        setShowGrid(false);
        setWordWrap(false);
        setHorizontalScrollMode(ScrollPerPixel);
        setItemDelegate(new CellPainter{this});
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    }

    QSize sizeHint() const override {
        return {std::min(preferredWidth, 1100), 12 * verticalHeader()->defaultSectionSize() + 50};
    }

    List* list = nullptr;
    int preferredWidth = 300;

private:
    void keyPressEvent(QKeyEvent* event) override {
        if (!list->pressKey(*event)) QTableView::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        // Before the first load there is no model, and the message about missing rows must not
        // appear yet.
        if (!model() || model()->rowCount() > 0) return;
        QPainter painter{viewport()};
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect(), Qt::AlignCenter, "No hay registros para mostrar");
    }

    void contextMenuEvent(QContextMenuEvent* event) override { list->showPopup(event->globalPos()); }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        // Moving sideways within a row is not a new selection.
        if (current.row() != previous.row()) list->selectionChanged();
    }
};

// The model takes the view as its parent through widget(), so the view has to exist first.
List::List(Window& window, const QString& name)
    : Control(window, name, new View), view_(static_cast<View*>(widget())), model_(new Model{*this}) {
    widens_ = grows_ = true;
    view_->list = this;
    QObject::connect(view_, &QTableView::doubleClicked, [this] {
        pressKey(QKeyEvent{QEvent::KeyPress, Qt::Key_Return, {}});
    });
    QScrollBar* bar = view_->verticalScrollBar();
    // Reaching the top reads the rows before the first. The layout is redone so that the bar's
    // range covers them, and the bar then moves down by the number added: after 100 new rows it
    // stands at 100, with the same row on top as before. That move does not read again, since its
    // value is above 0.
    QObject::connect(bar, &QScrollBar::valueChanged, [this, bar](int value) {
        if (value > 0 || seeking_ || model_->atStart()) return;
        window_.quietly([&] {
            const int added = model_->prepend();
            view_->doItemsLayout();
            bar->setValue(added);
        });
    });
}

// A column is as wide as its picture asks, within reason, and never narrower than its headings.
void List::setUpColumns() {
    QStringList groups;
    for (const ColumnSpec& column : columns_) groups += column.group;
    auto* header = new GroupedHeader{groups, view_};
    view_->setHorizontalHeader(header);
    // The header has sections to resize only once the model has given it columns, so the widths
    // are set after this.
    view_->setModel(model_);
    header->setSortIndicatorShown(true);
    QObject::connect(header, &QHeaderView::sectionClicked, [this](int column) { headerClicked(column); });

    const QFontMetrics metrics = view_->fontMetrics();
    view_->preferredWidth = 24;
    for (int i = 0; const ColumnSpec& column : columns_) {
        const int characters = column.picture.width() ? column.picture.width() : 20;
        // Long texts get four fifths of their characters, at most 32: a picture of 20 gives 16,
        // one of 60 gives 32. Numbers, dates and short texts keep their full width.
        const int shown = column.picture.kind() == Picture::Kind::Text && characters > 12
                              ? std::min(characters * 4 / 5, 32)
                              : characters;
        // The columns of a group share the width of its heading, with one pixel more against
        // rounding down. A heading of 100 pixels over three columns asks 116 / 3 + 1 = 39 of each.
        const int groupShare = column.group.isEmpty() ? 0
                                                      : (metrics.horizontalAdvance(column.group) + 16) /
                                                                static_cast<int>(groups.count(column.group)) +
                                                            1;
        const int width = std::max({shown * metrics.horizontalAdvance(u'0') + (column.look ? 34 : 14),
                                    metrics.horizontalAdvance(column.header) + 28, groupShare});
        header->resizeSection(i++, width);
        view_->preferredWidth += width;
    }
    // Layouts that are not on screen yet do not notice the new size by themselves.
    for (QWidget* holder = view_; holder; holder = holder->parentWidget()) {
        holder->updateGeometry();
        for (QLayout* layout : holder->findChildren<QLayout*>()) layout->invalidate();
    }
}

// Only the first refresh reads rows; later ones leave the list as it is, and reload() or reset()
// must be called to see changes.
void List::refresh() {
    if (!loaded_) reset();
}

void List::reset() {
    seek(0);
}

void List::reload() {
    const void* row = currentRow();
    // The row belongs to the model, so its place is worked out here, before seek() clears the
    // rows.
    seek(row ? offsetOf(row) : 0);
}

void List::seek(int64_t offset) {
    // Columns are added after construction, so the header and widths wait for the first seek.
    if (!std::exchange(loaded_, true)) setUpColumns();
    {
        const QScopedValueRollback seeking{seeking_, true};
        const int sideways = view_->horizontalScrollBar()->value();
        model_->startAt(offset);
        const auto& rows = model_->rows();
        // Finds the first kept row at or after the offset, or else the last one. The End key seeks
        // to count(): with 250 rows, 150 to 249 are held, the place is 100 and is cut to 99. With
        // no rows the index is -1, which is invalid, and nothing is highlighted.
        const auto place = std::ranges::lower_bound(rows, offset, {}, &Model::Loaded::offset) - rows.begin();
        const QModelIndex index = model_->index(static_cast<int>(std::min(place, std::ssize(rows) - 1)), 0);
        view_->doItemsLayout();
        view_->setCurrentIndex(index);
        view_->scrollTo(index, QAbstractItemView::PositionAtCenter);
        view_->horizontalScrollBar()->setValue(sideways);
    }
    // The flag is down again by now, so the action runs once for the whole seek, even if the same
    // row number is highlighted.
    selectionChanged();
}

const void* List::currentRow() const {
    const QModelIndex index = view_->currentIndex();
    return index.isValid() ? model_->rows().at(index.row()).row.get() : nullptr;
}

void List::selectionChanged() {
    if (!seeking_ && onSelection_) window_.act(onSelection_);
}

// A header goes from ascending to descending and back to the list's own order.
void List::headerClicked(int column) {
    const bool again = column == sortedColumn_;
    if (const db::Column* sortColumn = columns_.at(column).sortColumn) {
        // The first click on a column sorts ascending, the second descending; the third sets the
        // column to -1 and descending_ to false, which passes null to sortBy().
        sortedColumn_ = again && descending_ ? -1 : column;
        descending_ = again && !descending_;
        sortBy(sortedColumn_ < 0 ? nullptr : sortColumn, descending_);
        window_.act([&] { reset(); });
    }
    // Qt moves the arrow by itself on a click, so it is put back even when the column cannot be
    // sorted.
    view_->horizontalHeader()->setSortIndicator(sortedColumn_,
                                                descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Does not read again; a caller that wants the new order on screen has to seek or reset
// afterwards.
void List::dropHeaderSort() {
    sortedColumn_ = -1;
    descending_ = false;
    sortBy(nullptr, false);
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void List::setButton(Request request, Button& button) {
    buttons_.emplace_back(request, &button);
}

// The first usable button in the order of registration wins; null when the request has none.
Button* List::buttonFor(Request request) const {
    for (const auto& [served, button] : buttons_)
        if (served == request && button->usable()) return button;
    return nullptr;
}

// False hands the key on to the table, as for the arrows, which carry no text. Insert, Delete and
// Enter count as handled even when no usable button serves them.
bool List::pressKey(const QKeyEvent& event) {
    Button* button = nullptr;
    switch (event.key()) {
        case Qt::Key_Insert: button = buttonFor(Request::Insert); break;
        case Qt::Key_Delete: button = buttonFor(Request::Delete); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button = buttonFor(Request::Select) ? buttonFor(Request::Select) : buttonFor(Request::Change);
            break;
        case Qt::Key_Home: window_.act([&] { reset(); }); break;
        case Qt::Key_End: window_.act([&] { seek(count()); }); break;
        default:
            if (event.text().isEmpty() || !event.text().front().isLetterOrNumber() ||
                event.modifiers() & (Qt::AltModifier | Qt::ControlModifier))
                return false;
            window_.act([&] { typed(event.text()); });
    }
    if (button) button->click();
    return true;
}

void List::showPopup(QPoint place) {
    if (hasPopup && !hasPopup()) return;
    std::vector<Option> entries;
    for (const auto& [request, button] : buttons_)
        if (buttonFor(request))
            entries.push_back(
                {static_cast<QPushButton*>(button->widget())->text(), static_cast<int>(request)});
    if (entries.empty()) return;
    if (const auto chosen = window_.popup(entries, place))
        buttonFor(static_cast<Request>(chosen->number()))->click();
}

}  // namespace qarv::ui
