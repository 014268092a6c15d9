/*
 * Connects input widgets to the values behind them. Typing in an Entry only marks it; store()
 * reads the text into the binding, accept() also runs the checks and the handler, and refresh()
 * shows the bound value again. Choice, Radios and Check have nothing to type, so a pick is stored
 * and accepted at once through picked(). In an Entry, edited_ means typing that has not been
 * stored, while pending_ means a value that has not been accepted. Clicks and picks run inside
 * window_.act(), and an ordinary button first has the pending fields accepted.
 */
#include "platform/ui/fields.h"

#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>

#include "platform/ui/window.h"
#include "platform/values/text.h"

namespace qarv::ui {
namespace {

// Room for a text of the picture, though not for the longest of a very wide one.
int widthFor(const QWidget& widget, const Picture& picture) {
    // A picture without a width counts as 30 characters, and 36 is the most: a text of width 40
    // gets room for 36 zeros and 18 pixels.
    const int characters = picture.width() ? std::min(picture.width(), 36) : 30;
    const QChar sample = picture.kind() == Picture::Kind::Text && characters <= 8 ? u'M' : u'0';
    return widget.fontMetrics().horizontalAdvance(sample) * characters + 18;
}

int indexOf(const std::vector<Option>& options, const Value& value) {
    // None found gives -1, which leaves a combo box or a set of radio buttons without a selection.
    const auto found = std::ranges::find_if(
        options, [&](const Option& option) { return sameCode(option.value.text(), value.text()); });
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

// A plain triangle that points up for 1 and down for -1.
QIcon arrow(int sign, const QColor& colour) {
    QPixmap picture{32, 32};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Pixel rows count downwards, so a sign of 1 puts the base at 22 and the tip at 10.
    painter.drawPolygon(QPolygon{{{6, 16 + 6 * sign}, {26, 16 + 6 * sign}, {16, 16 - 6 * sign}}});
    return picture;
}

QString complaint(const Picture& picture, const QString& typed) {
    switch (picture.kind()) {
        case Picture::Kind::Date: return "La fecha " + typed + " no es válida.|Escríbala como dd.mm.aaaa.";
        case Picture::Kind::Time:
            return "La hora " + typed + " no es válida.|Escríbala como hh:mm, entre 00:00 y 23:59.";
        default: return "El número " + typed + " no es válido para este campo.";
    }
}

}  // namespace

Button::Button(Window& window, const QString& name, const QString& text, std::function<void()> action,
               Kind kind)
    : Control(window, name, new QPushButton{text}) {
    // Otherwise Enter in a dialog could press this button.
    button().setAutoDefault(false);
    // A click leaves the focus where it was, so that leaving a field is not mistaken for accepting it.
    button().setFocusPolicy(Qt::TabFocus);
    QObject::connect(&button(), &QPushButton::clicked, [this, kind, action = std::move(action)] {
        window_.act([&] {
            // An immediate button skips the acceptance; for the others, a field that is refused
            // stops the action.
            if (kind == Kind::Immediate) return action();
            if (!window_.acceptPending()) return;
            // What accepting the fields settled, such as a period taken in a selector, is on screen before
            // the action runs on it.
            window_.refresh();
            action();
        });
    });
}

Button& Button::tip(const QString& text) {
    button().setToolTip(text);
    return *this;
}

Button& Button::icon(QStyle::StandardPixmap picture) {
    return icon(button().style()->standardIcon(picture));
}

Button& Button::icon(const QIcon& picture) {
    button().setIcon(picture);
    return *this;
}

Button& Button::compact() {
    button().setFixedWidth(std::max(28, button().fontMetrics().horizontalAdvance(button().text()) + 16));
    button().setProperty("compact", true);
    return *this;
}

// Stores without running the checks: the field stays pending until something accepts it.
void Field::enter(const Value& value) {
    binding_.set(value);
    pending_ = touched_ = true;
    refresh();
}

bool Field::accept() {
    pending_ = false;
    return onAccept_();
}

void Field::picked(const Value& value) {
    window_.act([&] {
        // Other fields go first; if one is refused, the pick is dropped and the bound value stays.
        // The second call then accepts this field, which enter() has made pending.
        if (!window_.acceptPending()) return;
        enter(value);
        window_.acceptPending();
    });
}

Entry::Entry(Window& window, const QString& name, const QString& prompt, Binding binding)
    : Field(window, name, new QLineEdit, prompt, std::move(binding)) {
    picture(Picture{binding_.picture});
    // textEdited comes only from the user, so the setText() in refresh() does not count as typing.
    QObject::connect(&edit(), &QLineEdit::textEdited, [this] { edited_ = pending_ = touched_ = true; });
}

// Fixes the width anew, so it belongs before spin(), which adds to the width, and wide(), which
// lifts its upper limit.
Entry& Entry::picture(const Picture& picture) {
    binding_.picture = picture;
    edit().setAlignment(picture.kind() == Picture::Kind::Number ? Qt::AlignRight : Qt::AlignLeft);
    edit().setFixedWidth(widthFor(edit(), picture));
    return *this;
}

Entry& Entry::tip(const QString& text) {
    edit().setToolTip(text);
    return *this;
}

Entry& Entry::required(bool required) {
    required_ = required;
    return *this;
}

Entry& Entry::readOnly() {
    edit().setReadOnly(true);
    // Tab passes over it, but a click still lets its text be selected and copied.
    edit().setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit().palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit().setPalette(palette);
    // Reaches just the arrows and the lookup button that exist by now, so spin() and lookup() have
    // to come before readOnly().
    for (QAction* spin : edit().actions()) spin->setEnabled(false);
    if (lookupButton_) lookupButton_->restrict(ControlState::Disabled);
    return *this;
}

Entry& Entry::password() {
    edit().setEchoMode(QLineEdit::Password);
    return *this;
}

Entry& Entry::spin(int amount) {
    for (const auto& [key, sign] : {std::pair{Qt::Key_Up, 1}, {Qt::Key_Down, -1}}) {
        QAction* action = edit().addAction(arrow(sign, edit().palette().color(QPalette::Dark).darker()),
                                           QLineEdit::TrailingPosition);
        action->setShortcut(key);
        // The arrow keys work only in the entry with the focus, so that several such entries do
        // not compete for them.
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered,
                         [this, by = sign * amount] { window_.act([&] { step(by); }); });
    }
    edit().setFixedWidth(edit().width() + 56);
    return *this;
}

Entry& Entry::wide() {
    edit().setMaximumWidth(QWIDGETSIZE_MAX);
    widens_ = true;
    return *this;
}

Entry& Entry::lookup(Lookup lookup) {
    lookup_ = std::move(lookup);
    return *this;
}

Entry& Entry::lookup(const QString& buttonName, Lookup how, const QString& buttonText) {
    // An Item picks up the companion when it is built, so this has to be set before the layout is.
    companion_ = &lookupButton(buttonName, buttonText);
    return lookup(std::move(how));
}

Entry& Entry::beside(const QString& buttonName, const QString& text, std::function<void()> action) {
    companion_ = &lookupButton(buttonName, text);
    return onLookup(std::move(action));
}

Button& Entry::lookupButton(const QString& name, const QString& text) {
    // Immediate, because an ordinary button would first accept the fields, and a half-typed code
    // could then keep its own selector from opening.
    lookupButton_ = &window_
                         .add<Button>(
                             name, text, [this] { openLookup(); }, Button::Kind::Immediate)
                         .compact();
    return *lookupButton_;
}

Entry& Entry::onAccept(Handler handler) {
    onAccept_ = std::move(handler);
    return *this;
}

Entry& Entry::onLookup(Handler handler) {
    onLookup_ = std::move(handler);
    return *this;
}

void Entry::refresh() {
    if (edited_) return;
    // A stored text is shown whole even where fewer characters can be typed.
    const bool isText = binding_.picture.kind() == Picture::Kind::Text;
    const QString text = isText ? clip(value().text()) : binding_.picture.format(value());
    // Setting the length again would drop the selection that Tab put on what a lookup filled in.
    const int length = std::max<int>(binding_.picture.width(), text.size());
    if (isText && binding_.picture.width() && edit().maxLength() != length) edit().setMaxLength(length);
    if (text != edit().text()) edit().setText(text);
}

void Entry::enter(const Value& value) {
    // Has to be first, or refresh() would keep the typed text on screen.
    edited_ = false;
    Field::enter(value);
}

bool Entry::store() {
    if (!edited_) return true;
    const auto typed = binding_.picture.read(edit().text());
    // Stays set when the text cannot be read or the binding refuses it, so that refresh() leaves
    // the text on screen.
    edited_ = !typed || !binding_.set(*typed);
    return !edited_;
}

bool Entry::blank() const {
    return value().as<QString>() ? isBlank(value().text()) : value().number() == 0;
}

bool Entry::refuse(const QString& text) {
    window_.desktop().message(text, "Revise", Icon::Exclamation);
    return false;
}

bool Entry::accept() {
    if (edit().isReadOnly()) return true;
    if (!store()) return refuse(complaint(binding_.picture, edit().text()));
    // A required field may be passed while empty; it is refused only while the window is saving.
    if (required_ && blank() && window_.saving()) return refuse("Este campo es obligatorio.");
    // No longer pending while its selector is open, and pending again when that does not settle it.
    pending_ = false;
    // A blank value needs no lookup. One that find() does not know opens the selector; if nothing
    // is chosen there, the handler is skipped and the field stays pending.
    const bool passed = (!lookup_.find || blank() || lookup_.find() || lookup_.choose()) && onAccept_();
    pending_ = !passed;
    return passed;
}

void Entry::step(int amount) {
    if (!store()) return;
    // Adding a day before the remainder lets a step back wrap past midnight: 0 and -100 give
    // ticksPerDay - 100.
    if (value().as<Time>())
        enter(Time{(value().time().sinceMidnight() + amount + ticksPerDay) % ticksPerDay + 1});
    else
        enter(value().number() + amount);
}

void Entry::openLookup() {
    // What cannot be read gives way to the value in hand; the rest of the window's typing counts.
    if (!store()) edited_ = false;
    window_.storeTyped();
    const bool chosen = lookup_.choose && lookup_.choose();
    if (chosen) {
        pending_ = false;
        touched_ = true;
    }
    // An onLookup handler decides the outcome whether or not something was chosen. Without one, a
    // choice goes through onAccept_, and a cancelled selector counts as passed, leaving pending_
    // as it was.
    const bool passed = onLookup_ ? onLookup_() : !chosen || onAccept_();
    if (!passed) pending_ = true;
    // A handler may have disabled or hidden the field meanwhile.
    if (usable()) edit().setFocus();
}

Choice::Choice(Window& window, const QString& name, const QString& prompt, Binding binding,
               std::vector<Option> options)
    : Field(window, name, new QComboBox, prompt, std::move(binding)), options_(std::move(options)) {
    auto* box = static_cast<QComboBox*>(widget());
    for (const Option& option : options_) box->addItem(option.text);
    // activated comes only from the user, unlike currentIndexChanged, so refresh() does not set
    // off a pick. The indexes match because the items were added in the order of options_.
    QObject::connect(box, &QComboBox::activated, [this](int index) { picked(options_.at(index).value); });
}

Choice& Choice::onAccept(Handler handler) {
    onAccept_ = std::move(handler);
    return *this;
}

Choice& Choice::tip(const QString& text) {
    widget()->setToolTip(text);
    return *this;
}

void Choice::refresh() {
    static_cast<QComboBox*>(widget())->setCurrentIndex(indexOf(options_, value()));
}

Radios::Radios(Window& window, const QString& name, const QString& title, Binding binding,
               std::vector<Option> options)
    : Field(window, name, new QGroupBox{title}, {}, std::move(binding)),
      options_(std::move(options)),
      buttons_(new QButtonGroup{widget()}) {
    widens_ = true;
    auto* box = new QHBoxLayout{widget()};
    // The ids count from 0 in the order of options_, so that a click and refresh() can use them as
    // indexes.
    for (int id = 0; const Option& option : options_) {
        auto* button = new QRadioButton{option.text};
        box->addWidget(button);
        buttons_->addButton(button, id++);
    }
    box->addStretch();
    QObject::connect(buttons_, &QButtonGroup::idClicked, [this](int id) { picked(options_.at(id).value); });
}

Radios& Radios::onAccept(Handler handler) {
    onAccept_ = std::move(handler);
    return *this;
}

Radios& Radios::tip(const QString& text) {
    widget()->setToolTip(text);
    return *this;
}

void Radios::refresh() {
    const int chosen = indexOf(options_, value());
    // An exclusive group does not let its checked button be cleared, which is needed when the
    // value matches no option.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons()) button->setChecked(buttons_->id(button) == chosen);
    buttons_->setExclusive(true);
}

Check::Check(Window& window, const QString& name, const QString& text, Binding binding)
    : Field(window, name, new QCheckBox{text}, {}, std::move(binding)) {
    // clicked, unlike toggled, is not emitted by the setChecked() in refresh().
    QObject::connect(static_cast<QCheckBox*>(widget()), &QCheckBox::clicked,
                     [this](bool checked) { picked(checked ? 1 : 0); });
}

Check& Check::onAccept(Handler handler) {
    onAccept_ = std::move(handler);
    return *this;
}

void Check::refresh() {
    static_cast<QCheckBox*>(widget())->setChecked(value().number() != 0);
}

Display::Display(Window& window, const QString& name, const QString& prompt, std::function<Value()> value,
                 const Picture& picture)
    : Control(window, name, new QLineEdit, prompt), value_(std::move(value)), picture_(picture) {
    // A frameless line, so that a long text scrolls instead of widening the window.
    auto* line = static_cast<QLineEdit*>(widget());
    line->setReadOnly(true);
    line->setFocusPolicy(Qt::NoFocus);
    line->setStyleSheet("border: none; background: transparent; color: #1f4e79");
    // A text of 12 characters keeps a fixed width; one of 13, or without a limit, takes the spare
    // room.
    widens_ = picture.kind() == Picture::Kind::Text && (picture.width() == 0 || picture.width() > 12);
    line->setMinimumWidth(widthFor(*line, picture));
    if (!widens_) line->setMaximumWidth(line->minimumWidth());
    if (picture.kind() == Picture::Kind::Number) line->setAlignment(Qt::AlignRight);
}

Display& Display::whileRunning() {
    live_ = true;
    return *this;
}

void Display::refresh() {
    auto* line = static_cast<QLineEdit*>(widget());
    line->setText(picture_.format(value_()));
    // setText() leaves the cursor at the end, which would show the tail of a long text.
    line->setCursorPosition(0);
}

ProgressBar::ProgressBar(Window& window, const QString& name, const int32_t& percent)
    : Control(window, name, new QProgressBar), percent_(percent) {
    widens_ = true;
}

}  // namespace qarv::ui
