/*
 * Opens the real Qt windows of the desktop and checks its messages, questions, progress and
 * waiting. A modal window holds up the call that opens it, so a script goes along with the call
 * and works the window meanwhile. Clicks meant for a run are queued first and taken up when the
 * desktop next handles events.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/widget_desktop.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using namespace std::chrono_literals;

Script pressing(Qt::Key key) {
    return [key](Screen& box) { box.press(key); };
}

QPushButton& buttonOf(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text) return *button;
    throw std::runtime_error{"no button " + text.toStdString()};
}

// Queues a click, as one made while a run is busy.
void clickLater(QPushButton& button) {
    // A zero timer fires when events are next handled, not here. The button is its context, so the
    // timer goes if the button does.
    QTimer::singleShot(0, &button, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
}

class RealDesktop : public testing::Test {
protected:
    ui::WidgetDesktop desktop;
};

TEST_F(RealDesktop, AMessageKeepsItsCaptionAndIconAndBreaksAtTheBar) {
    // The bar becomes a line break and the blank after it stays. The tag must appear as typed,
    // hence the plain format: Qt's automatic one would take it for markup.
    drive([&] { desktop.message("<b>Uno| dos", "Revise", Icon::Exclamation); },
          [](Screen& window) {
              const auto& box = dynamic_cast<QMessageBox&>(window.window());
              EXPECT_EQ(box.text(), "<b>Uno\n dos");
              EXPECT_EQ(box.textFormat(), Qt::PlainText);
              EXPECT_EQ(box.icon(), QMessageBox::Warning);
              EXPECT_EQ(window.title(), "Revise");
          });
}

TEST_F(RealDesktop, EnterTakesAQuestionsDefaultAndEscapeSaysNo) {
    for (const auto& [defaultYes, key, answer] : {std::tuple{false, Qt::Key_Return, false},
                                                  {true, Qt::Key_Return, true},
                                                  {true, Qt::Key_Escape, false}}) {
        // Starts as the opposite of the answer, so a call that sets nothing fails.
        bool given = !answer;
        drive([&, yes = defaultYes] { given = desktop.ask({.text = "¿Seguro?", .defaultYes = yes}); },
              pressing(key));
        EXPECT_EQ(given, answer);
    }
}

TEST_F(RealDesktop, AStopEndsTheProgramOnlyWhenTheUserSaysSo) {
    Lines told;
    desktop.onStop = [&](const QString& text) { told += text; };
    desktop.onQuit = [&] { told += "quit"; };
    // Enter takes the button that carries on, so "uno" is told without a quit; "dos" is told
    // before its quit.
    drive([&] { desktop.stop("uno"); }, pressing(Qt::Key_Return));
    drive([&] { desktop.stop("dos"); },
          [](Screen& box) {
              QTest::mouseClick(&buttonOf(box.window(), "&Salir del programa"), Qt::LeftButton);
          });
    EXPECT_EQ(told, (Lines{"uno", "dos", "quit"}));
}

TEST_F(RealDesktop, DuringARunOnlyItsCancelButtonTakesInput) {
    QPushButton other{"Otro"};
    int clicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++clicks; });
    other.show();
    clickLater(other);
    desktop.pass({});
    EXPECT_EQ(clicks, 0);

    // Handed over by address, so it must outlive the progress window. A new value shows at the
    // next pass.
    int32_t percent = 0;
    const Desktop::Progress progress = desktop.openProgress({"Liquidando", &percent});
    const Screen window{QApplication::activeModalWidget()};
    percent = 40;
    desktop.pass("Empleado 4");
    EXPECT_EQ(window.text("?Progress:UserString") + " " + window.text("?Progress:PctText"), "Empleado 4 40%");
    clickLater(dynamic_cast<QPushButton&>(window.widget("?Progress:Cancel")));
    // The queued click is handled inside pass, which then throws; that is how a cancelled run is
    // left.
    EXPECT_THROW(desktop.pass({}), Cancelled);
}

TEST_F(RealDesktop, ARunWhoseCancelButtonIsDeniedCannotBeClosedEither) {
    const int32_t percent = 0;
    const Desktop::Progress progress = desktop.openProgress({"Informe", &percent, ControlState::Disabled});
    // If closing counted as a cancel, the next pass would throw.
    QApplication::activeModalWidget()->close();
    EXPECT_NO_THROW(desktop.pass({}));
}

// A wait of 100 ms shows no window and one of 2 s does. After the cancel, waitIsOver ends that
// wait, so the next one does not inherit the refusal and returns true.
TEST_F(RealDesktop, ALongWaitForTheTurnIsShownAndCanBeGivenUp) {
    EXPECT_TRUE(desktop.waitForTurn(100ms));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(desktop.waitForTurn(2s));
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    clickLater(buttonOf(*QApplication::activeModalWidget(), "Cancelar"));
    EXPECT_FALSE(desktop.waitForTurn(3s));
    desktop.waitIsOver();

    EXPECT_TRUE(desktop.waitForTurn(2s));
    desktop.waitIsOver();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qarv::test
