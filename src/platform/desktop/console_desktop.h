// The desktop of a process that nobody watches: messages go to standard error, and a question takes
// its default answer.
#pragma once

#include "platform/desktop/desktop.h"

namespace qarv {

class ConsoleDesktop : public Desktop {
public:
    void answerYesToAll(bool yes) { yesToAll_ = yes; }

    bool attended() const override { return false; }
    void show(const Message& message) override;
    bool ask(const Question& question) override;
    void stop(const QString& text) override;
    void setClipboard(const QString&) override {}
    int openDocument(const QString& path) override;
    Progress openProgress(const ProgressOptions&) override { return {}; }
    void pass(const QString&) override {}
    bool waitForTurn(std::chrono::milliseconds waited) override;
    void waitIsOver() override { waiting_ = false; }
    void preview(const report::Document&, const PreviewOptions&) override {}

protected:
    static constexpr int opened = 33;
    // A shorter wait is not worth a word.
    static constexpr std::chrono::milliseconds noticeableWait{700};
    static constexpr const char* waitingText =
        "Otro usuario está escribiendo en la base de datos. Esperando el turno...";

private:
    bool yesToAll_ = false;
    bool waiting_ = false;
};

}  // namespace qarv
