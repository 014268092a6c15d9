// The desktop of a user at a screen. On a thread without windows it behaves as the console does.
#pragma once

#include <QPointer>
#include <QProgressDialog>

#include "platform/desktop/console_desktop.h"

namespace qarv::ui {

class ProgressWindow;

class WidgetDesktop : public ConsoleDesktop {
public:
    // Called with the text of every stop, and when the user chooses to leave the program after one.
    std::function<void(const QString&)> onStop;
    std::function<void()> onQuit;

    void setUnattended(bool unattended) { unattended_ = unattended; }

    bool attended() const override;
    void show(const Message& message) override;
    bool ask(const Question& question) override;
    void stop(const QString& text) override;
    void setClipboard(const QString& text) override;
    int openDocument(const QString& path) override;
    bool viewText(const QString& path) override;
    Progress openProgress(const ProgressOptions& options) override;
    void pass(const QString& text) override;
    bool waitForTurn(std::chrono::milliseconds waited) override;
    void waitIsOver() override;
    void preview(const report::Document& document, const PreviewOptions& options) override;
    QString printerInUse() const override;

private:
    bool unattended_ = false;
    std::weak_ptr<ProgressWindow> progress_;
    QPointer<QProgressDialog> waiting_;
};

// Whether this process could open a window, without trying: Qt ends a process that tries in vain.
bool displayAvailable();

// Starts Qt's application unless the host has one. Without a display it can still lay out pages.
void startApplication(bool withDisplay);

}  // namespace qarv::ui
