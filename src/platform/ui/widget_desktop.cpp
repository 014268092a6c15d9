/*
 * Talks to the user through Qt dialogs, and falls back to the console's behaviour or does nothing
 * where attended() finds no user, screen or suitable thread. A long run holds the window from
 * openProgress() and calls pass() repeatedly, which repaints, handles events and throws Cancelled
 * once the user has cancelled. Waiting for a turn works in a similar way, with waitForTurn()
 * called until it answers false and waitIsOver() clearing up. startApplication() has to come first
 * unless the host already has a Qt application, and displayAvailable() helps to choose its
 * argument.
 */
#include "platform/ui/widget_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <QVBoxLayout>

#include "platform/ui/preview.h"
#include "platform/ui/window.h"

namespace qarv::ui {

class ProgressWindow : public Window {
public:
    ProgressWindow(Desktop& desktop, const ProgressOptions& options)
        : Window(desktop, options.title), options_(options) {
        // Shows the window without waiting for it, since the work goes on in the caller. options_
        // must be set by now, because open() calls layout(), which reads it.
        open();
    }

    QString text;
    bool cancelled = false;

private:
    Item layout() override {
        cancel("?Progress:Cancel", "Cancel").restrict(options_.cancel);
        if (options_.help) onKey(Qt::ALT | Qt::Key_F11, options_.help);
        // The number is read through the caller's pointer at each refresh, so the run only updates
        // its own variable, which must outlive the window.
        const auto percentText = [this] { return QString::number(*options_.percent) + "%"; };
        auto& thermometer = progress("?Progress:Thermometer", *options_.percent);
        static_cast<QProgressBar*>(thermometer.widget())->setTextVisible(false);
        return Column{
            display(
                "?Progress:UserString", {}, [this] { return text; }, "@s80")
                .whileRunning(),
            Row{thermometer, display("?Progress:PctText", {}, percentText, "@s4").whileRunning()},
            Buttons{control("?Progress:Cancel")},
        };
    }

    // The run ends at its next pass, and closes the window itself.
    void close(Response) override { cancelled = cancelled || options_.cancel == ControlState::Available; }

    ProgressOptions options_;
};

namespace {

// During a run the windows repaint, but only the one that can cancel it takes input.
class InputBlock : public QObject {
public:
    explicit InputBlock(const QWidget* open) : open_(open) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        const bool input =
            event->isInputEvent() || event->type() == QEvent::Close || event->type() == QEvent::Shortcut;
        // Native windows are let through: Qt delivers input to them first and then passes it on to
        // the widget, where this filter decides.
        if (!input || target->isWindowType()) return false;
        // Input for the open window or anything inside it passes. With a null open_ nothing
        // matches, so input to every widget is held back.
        for (const QObject* owner = target; owner; owner = owner->parent())
            if (owner == open_) return false;
        // A close event counts as accepted by default, so swallowing it without this would still
        // let the window close.
        event->ignore();
        return true;
    }

    const QWidget* open_;
};

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Stop: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Answers whether the first of the buttons was pressed; Escape presses `escape`.
bool messageBox(const QString& text, const QString& caption, Icon icon, const QStringList& buttons,
                int standard, int escape) {
    QMessageBox box{iconOf(icon), caption.isEmpty() ? "Qarv" : caption, text, QMessageBox::NoButton,
                    frontWindow()};
    // Otherwise Qt guesses the format and renders text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> added;
    for (const QString& button : buttons) added += box.addButton(button, QMessageBox::ActionRole);
    box.setDefaultButton(added[standard]);
    box.setEscapeButton(added[escape]);
    box.exec();
    return box.clickedButton() == added.front();
}

// A bar in the text stands for a line break, so "Uno|Dos" shows as two lines. Removing the
// carriage returns leaves a Windows line end as a single break.
QString withLineBreaks(QString text) {
    return text.remove(u'\r').replace(u'|', u'\n');
}

}  // namespace

// Widgets may be used only in the thread of a QApplication, so another thread or a bare
// QCoreApplication counts as unattended. An application without the noDisplay property reads as
// false there, and so as having a display.
bool WidgetDesktop::attended() const {
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    return !unattended_ && application && application->thread() == QThread::currentThread() &&
           !application->property("noDisplay").toBool();
}

void WidgetDesktop::show(const Message& message) {
    if (!attended()) return ConsoleDesktop::show(message);
    messageBox(withLineBreaks(message.text), message.caption, message.icon, {"Aceptar"}, 0, 0);
}

bool WidgetDesktop::ask(const Question& question) {
    if (!attended()) return ConsoleDesktop::ask(question);
    // Escape presses the second button, so dismissing the question counts as a no.
    return messageBox(withLineBreaks(question.text), question.caption, question.icon,
                      {question.yes, question.no}, question.defaultYes ? 0 : 1, 1);
}

void WidgetDesktop::stop(const QString& text) {
    // This comes before the test, so onStop gets the full text even with no user. Only the box is
    // cut: 1500 characters show as the first 1200 and an ellipsis.
    if (onStop) onStop(text);
    if (!attended()) return ConsoleDesktop::stop(text);
    constexpr int longest = 1200;
    const QString shown = text.size() > longest ? text.left(longest) + "…" : text;
    if (!messageBox(shown, "Proceso detenido", Icon::Stop, {"&Continuar", "&Salir del programa"}, 0, 0) &&
        onQuit)
        onQuit();
}

void WidgetDesktop::setClipboard(const QString& text) {
    if (attended()) QApplication::clipboard()->setText(text);
}

namespace {

constexpr int fileNotFound = 2, pathNotFound = 3, accessDenied = 5, noAssociation = 31;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Qt starts the desktop's opener and counts that as done, though the opener may find no program for the
// file a moment later. So it is run here and given a little while to fail; one that is still running has
// found its program, and is left to it. The result is the shell's code of the failure, none when it opened.
std::optional<int> openWithOpener(const QString& file) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return noAssociation;
    // The opener may outlive this call, so the process belongs to qApp and deletes itself when
    // finished. deleteLater() only queues the deletion, which leaves the exit code readable below.
    auto* process = new QProcess{qApp};
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {file});
    // A process that never started emits no finished(), so it has to be deleted here.
    if (!process->waitForStarted()) {
        process->deleteLater();
        return noAssociation;
    }
    constexpr int patience = 2500;
    if (!process->waitForFinished(patience)) return std::nullopt;
    // The opener's own codes: 2 the file is not there, 3 and 4 nothing could open it.
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : 4;
    if (code == 0) return std::nullopt;
    return code == 2 ? fileNotFound : noAssociation;
}
#else
// The shell's code of the failure, none when it opened.
std::optional<int> openWithOpener(const QString& file) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return std::nullopt;
    return noAssociation;
}
#endif

}  // namespace

int WidgetDesktop::openDocument(const QString& path) {
    const QFileInfo file{path};
    // These checks come before attended(), so a missing file, a missing folder and an unreadable
    // file give their own codes without a user too.
    if (!file.exists()) return file.dir().exists() ? fileNotFound : pathNotFound;
    if (!file.isReadable()) return accessDenied;
    if (!attended()) return ConsoleDesktop::openDocument(path);
    return openWithOpener(file.absoluteFilePath()).value_or(opened);
}

bool WidgetDesktop::viewText(const QString& path) {
    if (!attended()) return false;
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly)) return false;
    QDialog viewer{frontWindow()};
    viewer.setWindowTitle(QFileInfo{path}.fileName() + " - Qarv");
    auto* text = new QPlainTextEdit{QString::fromUtf8(file.readAll())};
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox;
    QObject::connect(buttons->addButton("&Cerrar", QDialogButtonBox::RejectRole), &QPushButton::clicked,
                     &viewer, &QDialog::reject);
    auto* column = new QVBoxLayout{&viewer};
    column->addWidget(new QLabel{QDir::toNativeSeparators(path)});
    column->addWidget(text);
    column->addWidget(buttons);
    viewer.resize(900, 560);
    viewer.exec();
    return true;
}

Desktop::Progress WidgetDesktop::openProgress(const ProgressOptions& options) {
    if (!attended()) return {};
    // The caller owns the window and the desktop keeps only a weak reference, so dropping the last
    // returned pointer removes the window, and pass() then goes on without it.
    auto window = std::make_shared<ProgressWindow>(*this, options);
    progress_ = window;
    return window;
}

void WidgetDesktop::pass(const QString& text) {
    if (!attended()) return;
    const auto progress = progress_.lock();
    if (progress && !text.isEmpty()) progress->text = text;
    Window::refreshWhileRunning();
    // Lives until the end of this call, so input is held back only while the run handles events.
    // Without a progress window no widget gets any.
    const InputBlock block{progress ? progress->widget() : nullptr};
    QApplication::processEvents();
    if (progress && progress->cancelled) throw Cancelled{};
}

bool WidgetDesktop::waitForTurn(std::chrono::milliseconds waited) {
    if (!attended()) return ConsoleDesktop::waitForTurn(waited);
    if (waited < noticeableWait) return true;
    if (!waiting_) {
        waiting_ = new QProgressDialog{waitingText, "Cancelar", 0, 0, frontWindow()};
        waiting_->setWindowTitle("Qarv");
        waiting_->setModal(true);
        waiting_->show();
    }
    QApplication::processEvents();
    // The dialog can be destroyed with its parent while events are handled; the QPointer is then
    // null, which ends the wait as a cancel does.
    return waiting_ && !waiting_->wasCanceled();
}

void WidgetDesktop::waitIsOver() {
    ConsoleDesktop::waitIsOver();
    // Deleting null does nothing, and the QPointer clears itself, so the next wait makes a new
    // dialog.
    delete waiting_;
}

QString WidgetDesktop::printerInUse() const {
    return QPrinterInfo::defaultPrinterName();
}

void WidgetDesktop::preview(const report::Document& document, const PreviewOptions& options) {
    showPreview(*this, document, options);
}

bool displayAvailable() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    // A local X display is tried, since the variable often outlives its server.
    static const QRegularExpression local{R"(^:(\d+))"};
    // A value of ":0.0" yields 0 and needs the socket X0 to exist; "host:10.0" does not match and
    // counts as available untested; an empty value means no display.
    const QString display = qEnvironmentVariable("DISPLAY");
    const auto match = local.match(display);
    return match.hasMatch() ? QFile::exists("/tmp/.X11-unix/X" + match.captured(1)) : !display.isEmpty();
}

void startApplication(bool withDisplay) {
    if (QCoreApplication::instance()) return;
    // QApplication refers to the count and the arguments for as long as it lives, hence static. A
    // count of 1 passes only the name, and 3 adds "-platform offscreen".
    static std::array arguments{const_cast<char*>("qarv"), const_cast<char*>("-platform"),
                                const_cast<char*>("offscreen"), static_cast<char*>(nullptr)};
    static int count = withDisplay ? 1 : 3;
    // It lives as long as the process: a host may open a window at any time.
    auto* application = new QApplication{count, arguments.data()};
    application->setProperty("noDisplay", !withDisplay);
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale{QLocale::Spanish, QLocale::Colombia});
    auto* spanish = new QTranslator{application};
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
}

}  // namespace qarv::ui
