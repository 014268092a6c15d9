/*
 * Plays test scripts against real Qt windows. `driveAll()` puts a `Driver` on the application as
 * an event filter and runs the action; a dialog or menu that then appears takes the next script,
 * which works on it through a `Screen`. `Screen` finds controls by object name and sends them key
 * and mouse events, throwing when a control is missing or of the wrong kind. `Driver::play()`
 * turns those exceptions into test failures and closes the window, so that a blocked action can
 * return. Calls nest: a script that opens another window does so under a driver of its own.
 */
#include "support/screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <deque>

namespace qarv::test {
namespace {

// Every ampersand goes, a doubled one included, so the texts that tests compare with are written
// without any.
QString withoutMnemonic(QString text) {
    return text.remove(u'&');
}

// With QARV_TEST_SHOTS naming a folder, every window leaves its picture there as its script begins and ends.
void photograph(QWidget& window) {
    // The count runs on through the whole process, so pictures of one test keep their order and do
    // not overwrite each other.
    static int shots = 0;
    const QString folder = qEnvironmentVariable("QARV_TEST_SHOTS");
    if (folder.isEmpty()) return;
    // The name of a parameterised test contains a slash, which would be read as a folder in the
    // file's path.
    const QString test =
        QString{testing::UnitTest::GetInstance()->current_test_info()->name()}.replace(u'/', u'-');
    window.grab().save(QString{"%1/%2-%3.png"}.arg(folder, test).arg(++shots, 2, 10, QChar{u'0'}));
}

// The filter installed last sees an event first, so the innermost drive() takes each window.
class Driver : public QObject {
public:
    explicit Driver(const std::vector<Script>& scripts) : scripts_(scripts.begin(), scripts.end()) {
        qApp->installEventFilter(this);
    }

    size_t unused() const { return scripts_.size(); }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::Show ||
            !(qobject_cast<QDialog*>(target) || qobject_cast<QMenu*>(target)))
            return false;
        // The filter lets the event through, so the drivers further out see the same one next.
        // This mark keeps them from spending a script on the window, and keeps a window that is
        // shown again from being played twice.
        if (target->property("driven").toBool()) return false;
        target->setProperty("driven", true);
        // Two turns of the event loop, so that what the window does on opening comes first.
        QTimer::singleShot(0, target, [this, target] {
            QTimer::singleShot(0, target, [this, target] { play(static_cast<QWidget*>(target)); });
        });
        return false;
    }

    void play(QWidget* window) {
        Screen screen{window};
        photograph(*window);
        try {
            if (scripts_.empty())
                throw std::runtime_error{"no script for the window \"" + window->windowTitle().toStdString() +
                                         '"'};
            // Copied and removed before it runs: `unused()` then counts it as spent even if it
            // throws, and a window that comes to this driver meanwhile gets the next script.
            const Script script = scripts_.front();
            scripts_.pop_front();
            script(screen);
        } catch (const std::exception& error) {
            // The script runs inside Qt's event loop, which exceptions must not cross. After the
            // failure is noted the window is still closed below, so the test can go on.
            ADD_FAILURE() << error.what();
        }
        // A script may have closed the window and so deleted it. `Screen` holds a `QPointer`,
        // which notices that, whereas `window` must not be touched until this check has passed.
        if (!screen.isOpen()) return;
        photograph(*window);
        window->close();
    }

    std::deque<Script> scripts_;
};

template <class Widget>
Widget& as(QWidget& widget) {
    if (auto* typed = dynamic_cast<Widget*>(&widget)) return *typed;
    throw std::runtime_error{widget.objectName().toStdString() + " is another kind of control"};
}

// `columns` is cut to what the model has, so the default of 99 means the whole row.
QString rowText(const QAbstractItemModel& model, int row, int columns) {
    QStringList cells;
    for (int column = 0; column < std::min(columns, model.columnCount()); ++column)
        cells += model.index(row, column).data().toString();
    return cells.join(" | ");
}

// Aims near the left edge, where a check box or radio button has its mark. These react only on the
// mark and its label, and the centre of a wide control could miss both.
void clickBox(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
}

}  // namespace

void driveAll(const std::function<void()>& action, const std::vector<Script>& scripts) {
    // The driver has to be in place first: a modal dialog runs its own event loop, so `action()`
    // does not return until the script has dealt with the window.
    const Driver driver{scripts};
    action();
    // With no script left to wait for, the wait below returns at once, so this call is what
    // delivers the events that the action has posted.
    QApplication::processEvents();
    // A dialog turns the event loop while it is open, but a menu of the menu bar only pops up, so its script
    // may need more turns of this loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.unused() == 0; }, 1000))
        << "a window that was expected did not open";
}

void pressOk(Screen& window) {
    window.click("?OK");
}

void pressCancel(Screen& window) {
    window.press(Qt::Key_Escape);
}

// The search text is captured by value, as the script runs long after this function has returned.
// `fill()` leaves the focus in the search field, so Return goes there.
Script chooseRow(const QString& search) {
    return [search](Screen& selector) {
        selector.fill("?Search", search);
        selector.press(Qt::Key_Return);
        EXPECT_FALSE(selector.isOpen()) << "the selector has no row for " << search.toStdString();
    };
}

QWidget& Screen::widget(const QString& name) const {
    // The search also reaches into dialogs that are children of this window, so the `window()`
    // test keeps out their controls, which may have the same names. The window must still exist;
    // `activate()` checks that for the actions.
    for (QWidget* child : window_->findChildren<QWidget*>())
        if (child->window() == window_ && child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return *child;
    throw std::runtime_error{"the window \"" + title().toStdString() + "\" has no control " +
                             name.toStdString()};
}

void Screen::activate() const {
    if (!isOpen()) throw std::runtime_error{"the window has already closed"};
    // A widget gets the keyboard focus only in the active window. A popup menu never becomes that
    // window, so it is left alone.
    if (QApplication::activeWindow() != window_ && !qobject_cast<QMenu*>(window_)) {
        window_->activateWindow();
        QApplication::processEvents();
    }
}

void Screen::focus(const QString& name) {
    activate();
    if (!widget(name).isVisible() || !widget(name).isEnabled())
        throw std::runtime_error{name.toStdString() + " cannot be used"};
    widget(name).setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

void Screen::fill(const QString& name, const QString& text) {
    focus(name);
    auto& edit = as<QLineEdit>(widget(name));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    // The field inserts the text of the event and not the key, so one key code serves for every
    // character: "PEñ" is sent as three clicks of Key_A that carry P, E and ñ.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_A, QString{c}, Qt::NoModifier);
}

void Screen::clickOn(const QString& name) {
    activate();
    if (!widget(name).isVisible()) throw std::runtime_error{name.toStdString() + " is not on screen"};
    clickBox(as<QAbstractButton>(widget(name)));
}

void Screen::pressKey(QKeyCombination key) {
    activate();
    QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.data(), key.key(),
                    key.keyboardModifiers());
}

void Screen::chooseIn(const QString& name, const QString& text) {
    activate();
    QWidget& control = widget(name);
    if (auto* box = qobject_cast<QComboBox*>(&control); box && box->findText(text) >= 0) {
        // Steps with the arrow keys, as a user would: from entry 1 to entry 3 takes two Downs. The
        // count of entries limits the steps, so a box that does not move cannot hold the test
        // forever.
        for (int steps = box->count(); steps > 0 && box->currentText() != text; --steps)
            QTest::keyClick(box, box->findText(text) > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    if (auto* sheet = qobject_cast<QTabWidget*>(&control))
        for (int page = 0; page < sheet->count(); ++page)
            if (withoutMnemonic(sheet->tabText(page)) == text)
                return QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {},
                                         sheet->tabBar()->tabRect(page).center());
    for (QRadioButton* radio : control.findChildren<QRadioButton*>())
        if (withoutMnemonic(radio->text()) == text) return clickBox(*radio);
    throw std::runtime_error{name.toStdString() + " does not offer " + text.toStdString()};
}

void Screen::clickRow(const QString& list, int row, bool twice) {
    activate();
    auto& view = as<QTableView>(widget(list));
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid()) throw std::runtime_error{list.toStdString() + " has no row " + std::to_string(row)};
    // A row out of sight has no place in the viewport to click on, so it is scrolled in first.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
    // The first click may make the list reload or move its rows, after which `index` could be
    // stale. The double click therefore aims at whatever row is current by then.
    if (twice)
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           view.visualRect(view.currentIndex()).center());
}

void Screen::clickHeader(const QString& list, int column) {
    QHeaderView* header = as<QTableView>(widget(list)).horizontalHeader();
    // Fifteen pixels into the section stays clear of its border, where a press would start a
    // resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      {header->sectionViewportPosition(column) + 15, header->height() - 5});
}

void Screen::askForPopup(const QString& list) {
    QContextMenuEvent event{QContextMenuEvent::Mouse, {5, 5}, widget(list).mapToGlobal(QPoint{5, 5})};
    QApplication::sendEvent(as<QTableView>(widget(list)).viewport(), &event);
}

QStringList Screen::popupEntries(const QString& list) {
    QStringList entries;
    // Uses a bare `Driver` and not `drive()`, so a list that opens no popup gives an empty result
    // and no failure. Separators appear as empty entries.
    const Driver driver{{[&](Screen& menu) {
        for (const QAction* action : menu.window().actions()) entries += withoutMnemonic(action->text());
    }}};
    askForPopup(list);
    return entries;
}

Script Screen::menuEntry(const QString& text) {
    return [text](Screen& popup) {
        auto& menu = as<QMenu>(popup.window());
        for (QAction* action : menu.actions())
            if (withoutMnemonic(action->text()) == text) {
                // The entry is triggered through the menu itself, which closes it as well. Windows
                // that the entry opens are for the scripts after this one.
                menu.setActiveAction(action);
                return QTest::keyClick(&menu, Qt::Key_Return);
            }
        throw std::runtime_error{"the menu does not offer " + text.toStdString()};
    };
}

QString Screen::text(const QString& name) const {
    QWidget& control = widget(name);
    if (const auto* box = qobject_cast<QComboBox*>(&control)) return box->currentText();
    // A group answers with its checked button. Anything else is read through its "text" property,
    // and a control without one gives an empty string.
    for (const QRadioButton* radio : control.findChildren<QRadioButton*>())
        if (radio->isChecked()) return withoutMnemonic(radio->text());
    return control.property("text").toString();
}

bool Screen::checked(const QString& name) const {
    return as<QCheckBox>(widget(name)).isChecked();
}

bool Screen::enabled(const QString& name) const {
    // A read-only field counts as not enabled; controls that have no such property are judged by
    // `isEnabled()` alone.
    return widget(name).isEnabled() && !widget(name).property("readOnly").toBool();
}

QString Screen::focused() const {
    return window_->focusWidget() ? window_->focusWidget()->objectName() : QString{};
}

QStringList Screen::rows(const QString& list, int columns) const {
    const QAbstractItemModel& model = *as<QTableView>(widget(list)).model();
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) lines += rowText(model, row, columns);
    return lines;
}

QString Screen::currentRow(const QString& list, int columns) const {
    const auto& view = as<QTableView>(widget(list));
    return view.currentIndex().isValid() ? rowText(*view.model(), view.currentIndex().row(), columns)
                                         : QString{};
}

QVariant Screen::cell(const QString& list, int row, int column, int role) const {
    return as<QTableView>(widget(list)).model()->index(row, column).data(role);
}

void typePeriod(Screen& window, const QString& tipo, const QString& clase, const QString& ano,
                const QString& mes, const QString& prd) {
    // Each field is left with Tab before the next is filled, so whatever the window does on
    // leaving a field happens in this order. No scripts are passed, so a window that opens on the
    // way fails the test.
    window.type("?GLO:TIPO_NOM", tipo);
    window.type("?GLO:CLASE_NOM", clase);
    window.type("?GLO:ANO", ano);
    window.type("?GLO:MES", mes);
    window.type("?GLO:PRD", prd);
}

}  // namespace qarv::test
