/*
 * Writes messages and questions, with the answers taken, to standard error and never waits for
 * input. waiting_ lasts between calls of waitForTurn, so a wait is announced once until waitIsOver
 * clears it.
 */
#include "platform/desktop/console_desktop.h"

#include <cstdio>

namespace qarv {
namespace {

void print(QString line) {
    // The pair goes first, or its "\r" would stay in the line.
    line.replace("\r\n", " ").replace(u'\n', u' ');
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

QString captioned(const QString& caption, QString text) {
    text.replace(u'|', u' ');
    return caption.trimmed().isEmpty() ? text : caption.trimmed() + ": " + text;
}

}  // namespace

void ConsoleDesktop::show(const Message& message) {
    print(captioned(message.caption, message.text));
}

bool ConsoleDesktop::ask(const Question& question) {
    const bool yes = yesToAll_ || question.defaultYes;
    print(captioned(question.caption, question.text) + " -> " +
          QString{yes ? question.yes : question.no}.remove(u'&'));
    return yes;
}

void ConsoleDesktop::stop(const QString& text) {
    print(text);
}

int ConsoleDesktop::openDocument(const QString& path) {
    print("Vea " + path);
    return opened;
}

bool ConsoleDesktop::waitForTurn(std::chrono::milliseconds waited) {
    // A wait of 700 ms or less leaves waiting_ unset, so a later call can still print.
    if (waited > noticeableWait && !std::exchange(waiting_, true)) print(waitingText);
    return waited < std::chrono::seconds{60};
}

}  // namespace qarv
