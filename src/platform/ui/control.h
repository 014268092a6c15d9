// Anything in a window that has a control name, and the pieces that a window's layout is made of.
#pragma once

#include <QLabel>
#include <QLayout>

#include <functional>
#include <vector>

#include "platform/desktop/failure.h"

namespace qarv::ui {

class Window;

class Control {
public:
    Control(Window& window, const QString& name, QWidget* widget, const QString& prompt = {});
    Control(const Control&) = delete;
    virtual ~Control() = default;

    QString name() const { return widget_->objectName(); }
    QWidget* widget() const { return widget_; }

    void setPrompt(const QString& prompt);
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    // What rights take away stays away, whatever the window asks for later.
    void restrict(ControlState state);
    bool hidden() const { return widget_->isHidden(); }
    bool usable() const { return !hidden() && widget_->isEnabled(); }

    // Shows the value in hand.
    virtual void refresh() {}
    // Whether it is also refreshed in the middle of a run.
    virtual bool live() const { return false; }
    // Whether the user has changed it and it has not been accepted yet.
    virtual bool pending() const { return false; }
    // Takes what the user entered and runs the control's checks; false keeps the user on it.
    virtual bool accept() { return true; }
    // Takes what the user typed without checking it; false when it cannot be read.
    virtual bool store() { return true; }
    virtual void setReadOnly() {}

protected:
    Window& window_;
    // The control laid out right after this one, such as a lookup button.
    Control* companion_ = nullptr;
    // Whether it takes the room that is left over, across and down.
    bool widens_ = false;
    bool grows_ = false;

private:
    friend class Item;

    QWidget* widget_;
    QLabel* prompt_ = nullptr;
    ControlState state_ = ControlState::Available;
};

// A control, or an arrangement of them.
class Item {
public:
    Item(Control& control);
    Item(QWidget* widget) : widget_(widget) {}

    // The controls within, in reading order.
    const std::vector<Control*>& controls() const { return controls_; }
    bool grows() const { return grows_; }
    // Everything as one layout, for the widget that is to hold it.
    QLayout* asLayout() const;

protected:
    Item() = default;
    void adopt(const Item& child);
    static void addTo(QBoxLayout& box, const Item& item, int stretch, bool withPrompt = true);

private:
    friend struct Row;
    friend struct Column;
    friend struct Split;
    friend struct Buttons;
    friend class Window;

    QLabel* prompt_ = nullptr;
    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    std::vector<Control*> controls_;
    bool widens_ = false;
    bool grows_ = false;
};

// Side by side.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector<Item>{items}) {}
    explicit Row(const std::vector<Item>& items);
};

// One under another, with their prompts aligned.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector<Item>{items}) {}
    explicit Column(const std::vector<Item>& items);
};

// Two panes with a bar between them that the user can drag; `firstShare` is in percent.
struct Split : Item {
    Split(Qt::Orientation orientation, const Item& first, const Item& second, int firstShare = 50);
};

// A row against the right edge.
struct Buttons : Item {
    Buttons(std::initializer_list<Item> items) : Buttons(std::vector<Item>{items}) {}
    explicit Buttons(const std::vector<Item>& items);
};

}  // namespace qarv::ui
