// The fields and buttons of a window. A field is bound to a variable, which it shows and changes.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "platform/ui/control.h"
#include "platform/values/picture.h"

namespace qarv::ui {

struct Binding {
    // The variable must outlive the window's run.
    template <class T>
    requires(!std::is_same_v<T, Binding>) Binding(T& variable)
        : get([&variable] { return Value{variable}; }),
          set([&variable](const Value& value) { return assign(variable, value); }) {
        if constexpr (requires { T::width; }) picture = "@s" + QString::number(T::width);
        if constexpr (std::is_integral_v<T>) picture = "@n-_7";
        if constexpr (std::is_floating_point_v<T>) picture = "@n-15.2";
        if constexpr (std::is_same_v<T, Date>) picture = "@d6.";
        if constexpr (std::is_same_v<T, Time>) picture = "@t1";
    }

    std::function<Value()> get;
    // False when the value does not fit the variable.
    std::function<bool(const Value&)> set;
    Picture picture;

private:
    template <class T>
    static bool assign(T& variable, const Value& value) {
        if constexpr (std::is_base_of_v<QString, T>) {
            variable = value.text();
        } else if constexpr (std::is_same_v<T, Date>) {
            variable = value.date();
        } else if constexpr (std::is_same_v<T, Time>) {
            variable = value.time();
        } else {
            if (value.number() < std::numeric_limits<T>::lowest() ||
                value.number() > std::numeric_limits<T>::max())
                return false;
            variable = static_cast<T>(value.number());
        }
        return true;
    }
};

// What a window does once a field has been accepted. It may answer false to keep the user on the field.
class Handler {
public:
    Handler() = default;
    template <std::invocable Action>
    Handler(Action action) {
        if constexpr (std::is_same_v<decltype(action()), bool>)
            action_ = action;
        else
            action_ = [action] { return action(), true; };
    }

    explicit operator bool() const { return static_cast<bool>(action_); }
    bool operator()() const { return !action_ || action_(); }

private:
    std::function<bool()> action_;
};

// How a code is checked and chosen. Both leave what they find in the window's variables.
struct Lookup {
    // Whether the code in hand exists.
    std::function<bool()> find;
    // Opens the selector; whether a row was chosen.
    std::function<bool()> choose;
};

class Button : public Control {
public:
    // A button first has the field in hand accepted, unless it is one that abandons or replaces it.
    enum class Kind { Action, Immediate };

    Button(Window& window, const QString& name, const QString& text, std::function<void()> action,
           Kind kind = Kind::Action);

    Button& tip(const QString& text);
    Button& icon(QStyle::StandardPixmap picture);
    Button& icon(const QIcon& picture);
    // As narrow as its text; Enter in the field before it passes over it.
    Button& compact();
    void click() { button().click(); }

private:
    QPushButton& button() const { return static_cast<QPushButton&>(*widget()); }
};

// A field is accepted once, when the user leaves it changed or presses Enter; never on cancel.
class Field : public Control {
public:
    Field(Window& window, const QString& name, QWidget* widget, const QString& prompt, Binding binding)
        : Control(window, name, widget, prompt), binding_(std::move(binding)) {}

    Value value() const { return binding_.get(); }
    // As if the user had entered it.
    virtual void enter(const Value& value);
    // Whether the user has changed it since the window opened.
    bool touched() const { return touched_; }

    bool pending() const override { return pending_; }
    bool accept() override;
    void setReadOnly() override { restrict(ControlState::Disabled); }

protected:
    // Stores a value that the user picked, and accepts it at once.
    void picked(const Value& value);

    Binding binding_;
    Handler onAccept_;
    bool pending_ = false;
    bool touched_ = false;
};

// A text, a number, a date or a time, as its picture says.
class Entry : public Field {
public:
    Entry(Window& window, const QString& name, const QString& prompt, Binding binding);

    // How many characters can be typed.
    Entry& width(int characters) { return picture("@s" + QString::number(characters)); }
    Entry& picture(const Picture& picture);
    Entry& tip(const QString& text);
    // A save refuses it blank.
    Entry& required(bool required = true);
    Entry& readOnly();
    Entry& password();
    // The arrows and the Up and Down keys add and subtract this much; for a time, in ticks.
    Entry& spin(int step);
    // Takes the width that is left over.
    Entry& wide();

    // A code that is not blank must exist; on a miss the selector opens.
    Entry& lookup(Lookup lookup);
    // The same, with the button that opens the selector beside the entry.
    Entry& lookup(const QString& buttonName, Lookup lookup, const QString& buttonText = "...");
    // A button of its own beside the entry. What was typed is stored, unchecked, before its action.
    Entry& beside(const QString& buttonName, const QString& text, std::function<void()> action);
    // The lookup's button, for a layout that places it elsewhere.
    Button& lookupButton(const QString& name, const QString& text = "...");

    // After a typed value has passed, and after a row was chosen with the button.
    Entry& onAccept(Handler handler);
    // After the button, chosen or not, in the place of the above.
    Entry& onLookup(Handler handler);

    void refresh() override;
    bool accept() override;
    bool store() override;
    void enter(const Value& value) override;
    void setReadOnly() override { readOnly(); }

private:
    QLineEdit& edit() const { return static_cast<QLineEdit&>(*widget()); }
    bool blank() const;
    bool refuse(const QString& text);
    void step(int amount);
    void openLookup();

    Lookup lookup_;
    Handler onLookup_;
    Button* lookupButton_ = nullptr;
    bool required_ = false;
    // The text on screen is newer than the variable.
    bool edited_ = false;
};

struct Option {
    QString text;
    Value value;
    // Shown beside the entry of a popup menu.
    std::optional<QStyle::StandardPixmap> icon;
};

// One of a few values, in a drop-down list.
class Choice : public Field {
public:
    Choice(Window& window, const QString& name, const QString& prompt, Binding binding,
           std::vector<Option> options);

    Choice& onAccept(Handler handler);
    Choice& tip(const QString& text);
    void refresh() override;

private:
    std::vector<Option> options_;
};

// One of a few values, as radio buttons in a titled box.
class Radios : public Field {
public:
    Radios(Window& window, const QString& name, const QString& title, Binding binding,
           std::vector<Option> options);

    Radios& onAccept(Handler handler);
    Radios& tip(const QString& text);
    void refresh() override;

private:
    std::vector<Option> options_;
    QButtonGroup* buttons_;
};

// Stores 1 or 0, as a number or as a text.
class Check : public Field {
public:
    Check(Window& window, const QString& name, const QString& text, Binding binding);

    Check& onAccept(Handler handler);
    void refresh() override;
};

// A value that is only shown. It is worked out again whenever the window refreshes.
class Display : public Control {
public:
    Display(Window& window, const QString& name, const QString& prompt, std::function<Value()> value,
            const Picture& picture);

    // Keeps it up to date during a run; its value must then need no database.
    Display& whileRunning();
    void refresh() override;
    bool live() const override { return live_; }

private:
    std::function<Value()> value_;
    Picture picture_;
    bool live_ = false;
};

class ProgressBar : public Control {
public:
    ProgressBar(Window& window, const QString& name, const int32_t& percent);

    void refresh() override { static_cast<QProgressBar*>(widget())->setValue(std::clamp(percent_, 0, 100)); }
    bool live() const override { return true; }

private:
    const int32_t& percent_;
};

}  // namespace qarv::ui
