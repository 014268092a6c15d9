#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/ui/widget_desktop.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Nothing of the tests ends up in the user's own folders.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qunsetenv("QARV_DB");
    if (!qEnvironmentVariableIsSet("QARV_TEST_SHOW")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform complains of every window that has a minimum size.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
            if (!text.startsWith("This plugin does not support")) usual(type, where, text);
        });
    qarv::ui::startApplication(true);
    return RUN_ALL_TESTS();
}
