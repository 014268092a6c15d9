// A modal window. A subclass declares its controls in layout(); run() returns when it has closed.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QStatusBar>

#include <deque>

#include "platform/ui/list.h"

namespace qarv::ui {

// The window that a new one opens over; null when there is none.
QWidget* frontWindow();

struct Tab {
    QString title;
    Item content;
};

class Window {
public:
    Window(Desktop& desktop, QString title);
    Window(const Window&) = delete;
    virtual ~Window();

    // Whatever fails inside is reported, never thrown.
    Response run();

    QWidget* widget() const;
    Desktop& desktop() const { return desktop_; }

    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        auto control = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
        Kind& added = *control;
        controls_.push_back(std::move(control));
        return added;
    }

    // Runs something that the user asked for: reports its failure, then refreshes the window.
    void act(const std::function<void()>& action);
    // For work done while Qt is painting or scrolling: a failure is reported afterwards, and only once.
    bool quietly(const std::function<void()>& work);

    // Accepts what the user has changed; false, with the focus on the field, when that is refused.
    bool acceptPending();
    // Takes what the user has typed into the variables, without the fields' checks.
    void storeTyped();
    // Shows the variables' values in the fields.
    void refresh();
    // Whether every field is being accepted, for a save.
    bool saving() const { return saving_; }

    // A menu at a point of the screen, or at the pointer. Answers the value of the entry chosen. An entry
    // without a text is a separator.
    std::optional<Value> popup(const std::vector<Option>& entries, std::optional<QPoint> place = {});

    // Brings the progress bars and status texts of every open window up to date.
    static void refreshWhileRunning();

protected:
    // Before the controls exist; false keeps the window from opening.
    virtual bool prepare() { return true; }
    virtual Item layout() = 0;
    // When the controls exist and before they are first shown.
    virtual void arrange() {}
    // After that, for a base that takes controls away from the user.
    virtual void secure() {}
    // Once the window is on screen.
    virtual void opened() {}

    // Shows the window without waiting, for one that a run keeps open; false when it could not open.
    bool open();
    virtual void close(Response response = Response::Cancelled);

    Entry& entry(const QString& name, const QString& prompt, Binding variable) {
        return add<Entry>(name, prompt, std::move(variable));
    }
    Choice& choice(const QString& name, const QString& prompt, Binding variable,
                   std::vector<Option> options) {
        return add<Choice>(name, prompt, std::move(variable), std::move(options));
    }
    Radios& radios(const QString& name, const QString& title, Binding variable, std::vector<Option> options) {
        return add<Radios>(name, title, std::move(variable), std::move(options));
    }
    Check& check(const QString& name, const QString& text, Binding variable) {
        return add<Check>(name, text, std::move(variable));
    }
    Display& display(const QString& name, const QString& prompt, std::function<Value()> value,
                     const Picture& picture) {
        return add<Display>(name, prompt, std::move(value), picture);
    }
    Display& display(const QString& name, const QString& prompt, const Binding& variable) {
        return display(name, prompt, variable.get, variable.picture);
    }
    ProgressBar& progress(const QString& name, const int32_t& percent) {
        return add<ProgressBar>(name, percent);
    }
    Item label(const QString& text);
    Item group(const QString& name, const QString& title, const Item& content);
    Item tabs(const QString& name, const std::vector<Tab>& pages,
              std::function<void(int page)> onChange = {});

    Button& button(const QString& name, const QString& text, std::function<void()> action) {
        return add<Button>(name, text, std::move(action));
    }
    // Closes the window as cancelled, accepting nothing.
    Button& cancel(const QString& name, const QString& text);

    template <class Record>
    Browse<Record>& browse(const QString& name, db::Connection& db) {
        return add<Browse<Record>>(name, db);
    }
    template <class Record>
    MemoryList<Record>& list(const QString& name, const std::vector<Record>& rows) {
        return add<MemoryList<Record>>(name, rows);
    }
    // An entry that moves a browse to what is typed in it.
    template <class Record>
    Entry& locator(const QString& name, const QString& prompt, Browse<Record>& rows, int width) {
        QString& text = locatorTexts_.emplace_back();
        return entry(name, prompt, text).width(width).onAccept([&rows, &text] { rows.locate(text); });
    }

    // Control names match in any case. The first is null, and the second throws, for an unknown one.
    Control* findControl(const QString& name) const;
    Control& control(const QString& name) const;
    // The controls in the order of the layout.
    const std::vector<Control*>& order() const { return order_; }
    Control* focused() const;
    void focus(const QString& name) { focus(control(name)); }
    void focus(Control& control);

    // Accepts every field in order, as a save does; false at the first that refuses.
    bool acceptAll();
    void setTitle(const QString& title);
    // The status bar: a text at its left, and one in its second zone.
    void setStatus(const QString& text);
    void setSecondStatus(const QString& text);
    void onKey(const QKeySequence& key, std::function<void()> action);
    // The first size, when the controls' own is not enough. It is kept within the screen.
    void setSize(int width, int height) { size_ = {width, height}; }

private:
    class Dialog;

    bool accept(Control& control);
    QSize firstSize() const;
    void setTabOrder();
    void focusFirstField();
    QStatusBar& statusBar();
    void destroyControls();

    Desktop& desktop_;
    QString title_;
    QSize size_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<Dialog> dialog_;
    std::vector<Control*> order_;
    std::deque<QString> locatorTexts_;
    QStatusBar* statusBar_ = nullptr;
    QLabel* secondStatus_ = nullptr;
    Response response_ = Response::Cancelled;
    int acting_ = 0;
    bool saving_ = false;
    // A handler has said where the focus goes.
    bool focusPlaced_ = false;
    bool failedQuietly_ = false;
};

}  // namespace qarv::ui
