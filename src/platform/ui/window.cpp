/*
 * Builds a modal dialog from the controls a subclass lays out, and runs its handlers. open()
 * prepares, lays out, fills and shows the window; run() adds the event loop and then destroys the
 * controls. Handlers go through act(), which passes them to attempt() and then refreshes every
 * control, so a handler need only change variables. The nested Dialog turns leaving a field into
 * accept() or acceptPending(), and moves the focus only if nothing refused. Two members tie this
 * together: acting_ is above 0 while code rather than the user is at work, and focusPlaced_ tells
 * that a handler has chosen the focus itself.
 */
#include "platform/ui/window.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace qarv::ui {

QWidget* frontWindow() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

// Turns leaving a field, by key or by mouse, into its acceptance.
class Window::Dialog : public QDialog {
public:
    explicit Dialog(Window& owner) : QDialog(frontWindow()), window(owner) {
        setModal(true);
        // Only a move between two widgets of this dialog counts. Focus that goes to another
        // window, or is moved by a running handler, accepts nothing.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
            // Not from inside the focus event, where opening a selector would swallow the click.
            if (from && to && isAncestorOf(from) && isAncestorOf(to) && !window.acting_)
                QTimer::singleShot(0, this, [this] { leftByMouse(); });
        });
    }

    // Escape and the frame's close button both arrive here, so an override of close() decides what
    // they do.
    void reject() override { window.close(); }

    Window& window;

private:
    void leftByMouse() {
        const auto left = [](const Control* control) {
            return control->pending() && !control->widget()->hasFocus();
        };
        if (!window.acting_ && isVisible() && std::ranges::any_of(window.order_, left))
            window.act([&] { window.acceptPending(); });
    }

    // Qt calls this for Tab and Shift+Tab. It answers true even when a field refuses, because the
    // key has then been dealt with and the focus is to stay.
    bool focusNextPrevChild(bool next) override {
        if (window.acting_ || !isVisible()) return QDialog::focusNextPrevChild(next);
        leave([&] { return window.acceptPending(); }, next);
        return true;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return QDialog::keyPressEvent(event);
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) return button->click();
        // May be null, for which the cast gives null too. Enter on an Entry accepts it even when
        // it is not pending, while elsewhere it accepts just the pending controls.
        Control* control = window.focused();
        const bool isEntry = dynamic_cast<Entry*>(control) != nullptr;
        leave([&] { return isEntry ? window.accept(*control) : window.acceptPending(); }, true, isEntry);
    }

    // Moves on unless the field refuses, or its handler has put the focus elsewhere.
    void leave(const std::function<bool()>& accept, bool next, bool pastLookupButton = false) {
        window.act([&] {
            const QWidget* from = focusWidget();
            window.focusPlaced_ = false;
            if (!accept() || window.focusPlaced_ || focusWidget() != from || !isVisible()) return;
            // The refresh precedes the move, since Qt picks the next stop by the state the widgets
            // have at that moment.
            window.refresh();
            QDialog::focusNextPrevChild(next);
            if (pastLookupButton && focusWidget() && focusWidget()->property("compact").toBool())
                QDialog::focusNextPrevChild(next);
        });
    }
};

Window::Window(Desktop& desktop, QString title) : desktop_(desktop), title_(std::move(title)) {}

Window::~Window() {
    destroyControls();
}

QWidget* Window::widget() const {
    return dialog_.get();
}

Response Window::run() {
    if (open()) {
        // Queued, so that opened() runs once exec() is handling events and the window is on
        // screen.
        QTimer::singleShot(0, dialog_.get(), [this] { act([this] { opened(); }); });
        dialog_->exec();
    }
    // The controls refer to the subclass's variables, so they go first.
    destroyControls();
    return response_;
}

bool Window::open() {
    // A count rather than a flag, because calls nest: an inner one that ends must not make the
    // outer one look finished. Focus changes made while it is above 0 are not taken as the user
    // leaving a field.
    const QScopedValueRollback acting{acting_, acting_ + 1};
    return attempt(desktop_, [&] {
               if (!desktop_.attended())
                   throw Refusal{"La ventana \"" + title_ + "\" necesita una pantalla y un usuario.", "Error",
                                 Icon::Stop};
               if (!prepare()) return Outcome::Declined;
               dialog_ = std::make_unique<Dialog>(*this);
               dialog_->setWindowTitle(title_);
               // This has to exist before layout() runs, because statusBar() appends to it.
               // Inserting the content at 0 keeps it above a status bar made in the meantime.
               new QVBoxLayout{dialog_.get()};
               const Item content = layout();
               static_cast<QVBoxLayout*>(dialog_->layout())->insertLayout(0, content.asLayout(), 1);
               order_ = content.controls();
               setTabOrder();
               arrange();
               secure();
               refresh();
               dialog_->resize(firstSize());
               if (!dialog_->focusWidget()) focusFirstField();
               dialog_->show();
               return Outcome::Done;
           }) == Outcome::Done;
}

QSize Window::firstSize() const {
    // The title is drawn in bold, between the frame's own buttons.
    const QSize title{dialog_->fontMetrics().horizontalAdvance(title_) * 6 / 5 + 120, 0};
    const QSize room = dialog_->screen()->availableSize() - QSize{20, 50};
    // A title 300 pixels wide asks for 300 * 6 / 5 + 120 = 480. The room on the screen is applied
    // last, so it wins over the other sizes.
    return dialog_->sizeHint().expandedTo(size_).expandedTo(title).boundedTo(room);
}

void Window::setTabOrder() {
    QWidget* previous = nullptr;
    for (const Control* control : order_) {
        QList<QWidget*> stops{control->widget()};
        // The stops of a radio group are the widgets inside it, not the group's own widget.
        if (dynamic_cast<const Radios*>(control)) stops = control->widget()->findChildren<QWidget*>();
        for (QWidget* stop : stops) {
            if (stop->focusPolicy() == Qt::NoFocus) continue;
            if (previous) QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void Window::focusFirstField() {
    for (const Control* control : order_) {
        QWidget* widget = control->widget();
        // The dialog is not shown yet, so isVisible() would be false for every widget;
        // isVisibleTo() tells what will show, and so passes over fields on a hidden tab page.
        const bool takesInput = dynamic_cast<const Field*>(control) || dynamic_cast<const List*>(control);
        if (takesInput && widget->isEnabled() && widget->isVisibleTo(dialog_.get()) &&
            widget->focusPolicy() & Qt::TabFocus)
            return widget->setFocus();
    }
}

void Window::destroyControls() {
    const QScopedValueRollback acting{acting_, acting_ + 1};
    order_.clear();
    // Widgets signal as they die, and nothing is left to answer them.
    if (dialog_)
        for (QObject* child : dialog_->findChildren<QTabWidget*>()) child->blockSignals(true);
    dialog_.reset();
    controls_.clear();
    statusBar_ = nullptr;
}

void Window::close(Response response) {
    // The answer travels in response_, not in the dialog's own result. This only ends the dialog;
    // under run() the controls live on until exec() returns, so the handler that called it can
    // finish.
    response_ = response;
    dialog_->done(0);
}

void Window::act(const std::function<void()>& action) {
    const QScopedValueRollback acting{acting_, acting_ + 1};
    // The refresh is an attempt of its own, apart from the action, so trouble in either is handled
    // separately. It is skipped once the action has closed the window.
    attempt(desktop_, action);
    if (dialog_->isVisible()) attempt(desktop_, [&] { refresh(); });
}

bool Window::quietly(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        // Only the first failure is passed on, so work that fails at every call does not bring a
        // message each time. The timer puts the report off until the current event is done.
        if (!std::exchange(failedQuietly_, true))
            QTimer::singleShot(0, dialog_.get(), [this, failure = std::current_exception()] {
                attempt(desktop_, [&] { std::rethrow_exception(failure); });
            });
        return false;
    }
}

bool Window::accept(Control& control) {
    focusPlaced_ = false;
    if (control.accept()) return true;
    if (!focusPlaced_) focus(control);
    return false;
}

bool Window::acceptPending() {
    // Goes through the controls in layout order and stops at the first refusal, so later ones stay
    // pending and the focus can rest on the one that refused.
    return std::ranges::all_of(order_, [&](Control* control) {
        return !control->pending() || !control->usable() || accept(*control);
    });
}

bool Window::acceptAll() {
    const QScopedValueRollback saving{saving_, true};
    return std::ranges::all_of(order_,
                               [&](Control* control) { return !control->usable() || accept(*control); });
}

void Window::storeTyped() {
    for (Control* control : order_) control->store();
}

void Window::refresh() {
    for (const auto& control : controls_) control->refresh();
}

void Window::refreshWhileRunning() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Dialog*>(widget))
            for (const auto& control : dialog->window.controls_)
                if (control->live()) control->refresh();
}

std::optional<Value> Window::popup(const std::vector<Option>& entries, std::optional<QPoint> place) {
    QMenu menu{dialog_.get()};
    for (const Option& entry : entries) {
        if (entry.text.isEmpty()) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(entry.text);
            if (entry.icon) action->setIcon(menu.style()->standardIcon(*entry.icon));
        }
    }
    // Separators are actions too, so positions in the menu match those in entries: with Abrir, a
    // separator and Borrar, choosing Borrar gives 2 and returns entries[2]. A dismissed menu
    // returns a null action, whose index is -1, and so no value.
    const auto chosen = menu.actions().indexOf(menu.exec(place.value_or(QCursor::pos())));
    return chosen < 0 ? std::nullopt : std::optional{entries[chosen].value};
}

Item Window::label(const QString& text) {
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    return label;
}

Item Window::group(const QString& name, const QString& title, const Item& content) {
    Item item = add<Control>(name, new QGroupBox{title});
    item.widget_->setLayout(content.asLayout());
    item.adopt(content);
    item.widens_ = true;
    return item;
}

Item Window::tabs(const QString& name, const std::vector<Tab>& pages, std::function<void(int)> onChange) {
    auto* sheet = new QTabWidget;
    Item item = add<Control>(name, sheet);
    for (const Tab& tab : pages) {
        auto* page = new QWidget;
        page->setLayout(tab.content.asLayout());
        sheet->addTab(page, tab.title);
        item.adopt(tab.content);
    }
    item.widens_ = true;
    if (pages.size() == 1) sheet->setFocusPolicy(Qt::NoFocus);
    // Connected after the pages are added, because the first addTab() already changes the current
    // page and would call onChange during layout.
    if (onChange)
        QObject::connect(sheet, &QTabWidget::currentChanged,
                         [this, onChange](int page) { act([&] { onChange(page); }); });
    return item;
}

Button& Window::cancel(const QString& name, const QString& text) {
    return add<Button>(
        name, text, [this] { close(); }, Button::Kind::Immediate);
}

Control* Window::findControl(const QString& name) const {
    for (const auto& control : controls_)
        if (sameCode(control->name(), name)) return control.get();
    return nullptr;
}

Control& Window::control(const QString& name) const {
    if (Control* found = findControl(name)) return *found;
    throw std::logic_error{"no control is named " + name.toStdString()};
}

// Compares with the control's own widget, so the result is null when the focus is in a widget
// inside it, such as one button of a radio group.
Control* Window::focused() const {
    for (Control* control : order_)
        if (control->widget() == dialog_->focusWidget()) return control;
    return nullptr;
}

void Window::focus(Control& control) {
    // The tab pages that hold the control are brought forward first, nested ones included, since a
    // widget on a hidden page cannot take the keyboard.
    for (QTabWidget* sheet : dialog_->findChildren<QTabWidget*>())
        for (int page = 0; page < sheet->count(); ++page)
            if (sheet->widget(page)->isAncestorOf(control.widget())) sheet->setCurrentIndex(page);
    control.widget()->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control.widget())) edit->selectAll();
    focusPlaced_ = true;
}

void Window::setTitle(const QString& title) {
    title_ = title;
    if (dialog_) dialog_->setWindowTitle(title);
}

QStatusBar& Window::statusBar() {
    if (!statusBar_) {
        statusBar_ = new QStatusBar;
        statusBar_->setSizeGripEnabled(false);
        secondStatus_ = new QLabel;
        secondStatus_->setObjectName("?Status:2");
        secondStatus_->setTextFormat(Qt::PlainText);
        statusBar_->addPermanentWidget(secondStatus_);
        dialog_->layout()->addWidget(statusBar_);
    }
    return *statusBar_;
}

void Window::setStatus(const QString& text) {
    statusBar().showMessage(text);
}

void Window::setSecondStatus(const QString& text) {
    // Called for its effect: secondStatus_ is created together with the bar.
    statusBar();
    secondStatus_->setText(text);
}

// The shortcut belongs to the dialog and goes with it, so this can be called only once dialog_
// exists, from layout() onwards.
void Window::onKey(const QKeySequence& key, std::function<void()> action) {
    QObject::connect(new QShortcut{key, dialog_.get()}, &QShortcut::activated,
                     [this, action = std::move(action)] { act(action); });
}

}  // namespace qarv::ui
