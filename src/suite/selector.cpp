/*
 * Turns the words typed in a search entry into an SQL condition and ties that entry to the list it
 * narrows. Each edit goes to the caller's callback, which can ask for the condition again with the
 * new words. The keys that move through the list or pick from it go past the entry to the list, so
 * the focus can stay where the user types.
 */
#include "suite/selector.h"

#include <QApplication>
#include <QKeyEvent>

namespace qarv::suite {
namespace {

class KeyForwarder : public QObject {
public:
    // The entry is the parent, so Qt deletes this object with it.
    KeyForwarder(QWidget* from, QWidget* to) : QObject(from), to_(to) { from->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        static constexpr std::array keys{Qt::Key_Up,       Qt::Key_Down,   Qt::Key_PageUp,
                                         Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Enter};
        if (event->type() != QEvent::KeyPress ||
            !std::ranges::count(keys, static_cast<QKeyEvent*>(event)->key()))
            return false;
        QApplication::sendEvent(to_, event);
        return true;
    }

    QWidget* to_;
};

}  // namespace

db::Sql searchCondition(const db::Dialect& dialect, const QStringList& columns, const QString& words) {
    // Two words over two columns give "(a OR b) AND (c OR d)". Blank input gives an empty
    // condition, which callers must join without an AND.
    db::Sql all;
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
        db::Sql anywhere;
        for (const QString& column : columns)
            anywhere += db::Sql{anywhere.empty() ? "" : " OR "} + dialect.contains(column, word);
        all += db::Sql{all.empty() ? "(" : " AND ("} + anywhere + ")";
    }
    return all;
}

void connectSearch(ui::Entry& search, ui::List& rows, std::function<void(const QString&)> narrow) {
    auto* edit = static_cast<QLineEdit*>(search.widget());
    edit->setPlaceholderText("Parte del código o del nombre");
    QObject::connect(edit, &QLineEdit::textEdited, std::move(narrow));
    new KeyForwarder{edit, rows.widget()};
}

}  // namespace qarv::suite
