// The main window's selection on its tool bar, which every procedure starts from, as a clerk works it through
// the menus: only a window whose fields are that selection may change it.
#include <qarv/qarv.h>

#include "host/main_window.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

class MainWindowSelection : public OnEachEngine {
protected:
    MainWindowSelection() {
        fillSample(20);
        // The main window reaches the module through its C interface, as in the program.
        QARV_INIT(nullptr, nullptr);
        EXPECT_EQ(QARV_CONNECT(qUtf8Printable(database.location())), QARV_DONE);
    }
};
QARV_ON_EACH_ENGINE(MainWindowSelection);

TEST_P(MainWindowSelection, FollowsOnlyAWindowWhoseFieldsAreTheSelection) {
    host::MainWindow main{database.location()};
    main.show();
    Screen bar{&main};
    const QString payroll = bar.text("payroll");
    const QString period = bar.text("period");
    EXPECT_EQ(payroll.left(6), "01 PL ");
    EXPECT_EQ(period.left(10), "2026-02-02");

    // The canteen's import works on periods of its own; left at once, it leaves the bar as it was.
    bar.press(Qt::ALT | Qt::Key_S, [](Screen& menu) {
        menu.press(Qt::Key_C, [](Screen& canteen) {
            EXPECT_EQ(canteen.title(), "Importacion de Novedades de Casino 26/04/2011");
            canteen.press(Qt::Key_Escape);
            EXPECT_FALSE(canteen.isOpen());
        });
    });
    EXPECT_EQ(bar.text("payroll"), payroll);
    EXPECT_EQ(bar.text("period"), period);

    // The liquidation's fields are the selection: the period named there is on the bar when it closes.
    bar.press(Qt::ALT | Qt::Key_L, [](Screen& menu) {
        menu.press(Qt::Key_L, [](Screen& liquidation) {
            liquidation.type("?GLO:TIPO_NOM", "01");
            liquidation.type("?GLO:MES", "03");
            liquidation.type("?GLO:PRD", "01");
            liquidation.type("?GLO:ANO", "2026");
            EXPECT_EQ(liquidation.text("?LOC:CPRDESDE"), "01.03.2026");
            liquidation.press(Qt::Key_Escape);
        });
    });
    EXPECT_EQ(bar.text("payroll"), payroll);
    EXPECT_EQ(bar.text("period").left(10), "2026-03-01");
}

}  // namespace
}  // namespace qarv::test
