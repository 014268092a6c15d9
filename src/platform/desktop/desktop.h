// Everything the module asks of the person at the screen, or of the console when there is nobody.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace qarv {

namespace report {
class Document;
}

enum class Icon { None, Stop, Question, Exclamation, Information };

// A bar in the text breaks the line.
struct Message {
    QString text;
    QString caption;
    Icon icon = Icon::None;
};

struct Question {
    QString text;
    QString caption;
    Icon icon = Icon::Question;
    QString yes = "&Sí";
    QString no = "Cancelar";
    bool defaultYes = false;
};

// What a user's rights leave of a control.
enum class ControlState { Available, Disabled, Hidden };

struct ProgressOptions {
    QString title;
    // Read again at every pass.
    const int32_t* percent;
    ControlState cancel = ControlState::Available;
    std::function<void()> help;
};

// Where the previews keep their settings.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString read(const QString& section, const QString& key) const = 0;
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
};

struct PreviewOptions {
    QString title;
    Settings* settings;
    // Empty is the default printer.
    QString printer;
    int copies = 1;
    // Offered when the user saves the pages.
    QString pdfFile;
    // Where the report has already gone, for the status bar.
    QString notice;
    // The "Exportacion" button is there only when this is given. It answers the file written, if any.
    std::function<QString()> exportRows;
};

class Desktop {
public:
    // A progress window stays open as long as this lives.
    using Progress = std::shared_ptr<void>;

    virtual ~Desktop() = default;

    // Whether someone is there to use a window.
    virtual bool attended() const = 0;

    virtual void show(const Message& message) = 0;
    void message(const QString& text, const QString& caption = {}, Icon icon = Icon::None) {
        show({text, caption, icon});
    }
    virtual bool ask(const Question& question) = 0;
    // Shows why a run ended, and offers to go on or to leave the program.
    virtual void stop(const QString& text) = 0;

    virtual void setClipboard(const QString& text) = 0;
    // Opens a file with its associated program. Above 32 is success; anything else is the shell's code.
    virtual int openDocument(const QString& path) = 0;
    // Shows a text file in a window of our own, for when no program would open it; false when it cannot.
    virtual bool viewText(const QString& /*path*/) { return false; }

    virtual Progress openProgress(const ProgressOptions& options) = 0;
    // Lets the windows repaint in the middle of a run, showing `text` in the progress window if there is
    // one. Throws Cancelled when its button was pressed.
    virtual void pass(const QString& text = {}) = 0;

    // Tells the user that another one is writing; false gives up waiting.
    virtual bool waitForTurn(std::chrono::milliseconds waited) = 0;
    virtual void waitIsOver() = 0;

    virtual void preview(const report::Document& document, const PreviewOptions& options) = 0;
    // The printer that a report would go to now; empty when there is none.
    virtual QString printerInUse() const { return {}; }
};

}  // namespace qarv
