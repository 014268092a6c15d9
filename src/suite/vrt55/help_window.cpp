// The window that shows the help of a procedure.
#include <QTextBrowser>

#include "core/ui/procedure.h"
#include "suite/vrt55/windows.h"

// The texts are the Markdown files of help/, each named for its procedure in lower case.
static void loadHelpTexts() {
    Q_INIT_RESOURCE(help);
}

namespace qarv::suite {
namespace {

class HelpWindow : public ui::Window {
public:
    HelpWindow(Desktop& desktop, const QString& tag, QString text)
        : Window(desktop, "Ayuda - " + tag), text_(std::move(text)) {}

private:
    struct Page : ui::Control {
        Page(Window& window, const QString& text) : Control(window, "?Text", new QTextBrowser) {
            widens_ = grows_ = true;
            static_cast<QTextBrowser*>(widget())->document()->setDocumentMargin(12);
            static_cast<QTextBrowser*>(widget())->setMarkdown(text);
        }
    };

    Item layout() override {
        setSize(640, 460);
        return Column{add<Page>(text_), Buttons{cancel("?Close", "&Cerrar")}};
    }

    QString text_;
};

}  // namespace

void showHelp(Desktop& desktop, const QString& helpId, const QString& tag) {
    loadHelpTexts();
    QFile file{":/help/" + helpId.toLower() + ".md"};
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal{"No hay texto de ayuda para " + tag, "Ayuda", Icon::Information};
    HelpWindow{desktop, tag, QString::fromUtf8(file.readAll())}.run();
}

}  // namespace qarv::suite
