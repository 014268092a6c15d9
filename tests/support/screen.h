// Driving real windows with key presses and clicks.
//
//     drive([&] { brwPth(ctx, request, chosen); }, [&](Screen& list) {
//         list.click("?Insert:4", [&](Screen& form) {
//             form.type("?PTH:EMPLEADO", "E1");
//             form.click("?OK");
//         });
//     });
//
// Each window that opens takes the next script. One that has no script fails the test, as does a script
// whose window never opened. A window still open at the end of its script is cancelled.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace qarv::test {

class Screen;
using Script = std::function<void(Screen&)>;

void driveAll(const std::function<void()>& action, const std::vector<Script>& scripts);

template <class... Scripts>
void drive(const std::function<void()>& action, Scripts... scripts) {
    driveAll(action, {scripts...});
}

// Scripts for the windows that most tests only pass through.
void pressOk(Screen& window);
void pressCancel(Screen& window);
// Searches a selector and takes the first row found.
Script chooseRow(const QString& search);

// The scripts that follow an action's own arguments are for the windows that it opens.
class Screen {
public:
    explicit Screen(QWidget* window) : window_(window) {}

    template <class... Scripts>
    void click(const QString& name, Scripts... scripts) {
        drive([&] { clickOn(name); }, scripts...);
    }
    // Replaces a field's text and leaves it with Tab.
    template <class... Scripts>
    void type(const QString& name, const QString& text, Scripts... scripts) {
        fill(name, text);
        press(Qt::Key_Tab, scripts...);
    }
    // To the control that has the focus.
    template <class... Scripts>
    void press(QKeyCombination key, Scripts... scripts) {
        drive([&] { pressKey(key); }, scripts...);
    }
    // Picks an option of a drop-down list or a radio button by its text, or a tab by its title.
    template <class... Scripts>
    void choose(const QString& name, const QString& text, Scripts... scripts) {
        drive([&] { chooseIn(name, text); }, scripts...);
    }
    template <class... Scripts>
    void doubleClickRow(const QString& list, int row, Scripts... scripts) {
        drive([&] { clickRow(list, row, true); }, scripts...);
    }
    // The first script is for the list's popup menu.
    template <class... Scripts>
    void rightClick(const QString& list, Scripts... scripts) {
        drive([&] { askForPopup(list); }, scripts...);
    }

    // Replaces a field's text and stays on it.
    void fill(const QString& name, const QString& text);
    void focus(const QString& name);
    void clickRow(const QString& list, int row, bool twice = false);
    void clickHeader(const QString& list, int column);
    // Opens a list's popup menu and closes it again.
    QStringList popupEntries(const QString& list);
    // The script that picks an entry of a popup menu.
    static Script menuEntry(const QString& text);

    QString title() const { return window_->windowTitle(); }
    bool isOpen() const { return window_ && window_->isVisible(); }
    // What an entry, a display, a prompt ("?X:PROMPT"), a choice or a group of radio buttons shows.
    QString text(const QString& name) const;
    bool checked(const QString& name) const;
    bool visible(const QString& name) const { return !widget(name).isHidden(); }
    bool enabled(const QString& name) const;
    QString focused() const;
    // The rows that a list has fetched, their first `columns` cells with " | " between them.
    QStringList rows(const QString& list, int columns = 99) const;
    QString currentRow(const QString& list, int columns = 99) const;
    // One of Qt's item roles, such as the colour of a cell.
    QVariant cell(const QString& list, int row, int column, int role) const;

    QWidget& widget(const QString& name) const;
    QWidget& window() const { return *window_; }

private:
    void clickOn(const QString& name);
    void pressKey(QKeyCombination key);
    void chooseIn(const QString& name, const QString& text);
    void askForPopup(const QString& list);
    void activate() const;

    QPointer<QWidget> window_;
};

// Types a payroll and one of its periods into the fields that the windows of runs share.
void typePeriod(Screen& window, const QString& tipo, const QString& clase, const QString& ano,
                const QString& mes, const QString& prd);

}  // namespace qarv::test
