/*
 * Works the list of default schedules and its form by keys and clicks on each database engine, and
 * compares the screen with the stored rows. A script runs while the browse is open, and scripts
 * nested in it handle the forms and selectors that a key or click opens. Each test starts with
 * three employees, two schedules and one assignment, E2 with MA.
 */
#include "schedules/ui/default_schedules.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

constexpr auto list = "?Browse:1";

class DefaultSchedules : public OnEachEngine {
protected:
    DefaultSchedules() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"E1, Peña, Ana", "E2, Díaz, Luis", "E3, Muñoz, Inés"});
        add(Hor{"MA", "Mañana"}, Hor{"NO", "Noche"}, Pth{"E2", "MA"});
    }

    void browse(const Script& script) {
        std::optional<Pth> chosen;
        drive([&] { schedules::brwPth(ctx, Request::None, chosen); }, script);
    }

    Lines stored() { return rows<Pth>("EMPLEADO, HORARIO"); }
};
QARV_ON_EACH_ENGINE(DefaultSchedules);

TEST_P(DefaultSchedules, AreInsertedChangedAndDeletedFromTheKeyboard) {
    browse([&](Screen& browse) {
        browse.press(Qt::Key_Insert, [&](Screen& form) {
            EXPECT_EQ(form.text("?Status:2"), "Adicionando Horario por Empleado");
            // XX is no employee, so a selector opens, and its script takes the row found by "muñ".
            form.type("?PTH:EMPLEADO", "XX", chooseRow("muñ"));
            EXPECT_EQ(form.text("?GLO:NOMBRE"), "Muñoz Inés");
            form.fill("?PTH:HORARIO", "no");
            form.press(Qt::Key_Return);
            form.press(Qt::Key_Return);
        });
        EXPECT_EQ(browse.currentRow(list), "E3 | Muñoz Inés | NO | Noche");

        browse.doubleClickRow(list, 0, [&](Screen& form) {
            form.focus("?PTH:HORARIO");
            // Nothing is typed: Ctrl+H alone turns E2's MA into NO, the code saved just before
            // with E3.
            form.press(Qt::CTRL | Qt::Key_H);
            form.click("?OK");
        });
        EXPECT_EQ(stored(), (Lines{"E2, NO", "E3, NO"}));

        // Each question uses up one answer: the first Delete is declined and both rows stay, the
        // second removes E2.
        desktop.answers = {false, true};
        browse.press(Qt::Key_Delete);
        EXPECT_EQ(stored().size(), 2);
        browse.press(Qt::Key_Delete);
        EXPECT_EQ(browse.rows(list, 1), Lines{"E3"});
    });
    EXPECT_THAT(desktop.messages + desktop.stops, IsEmpty());
}

TEST_P(DefaultSchedules, ARefusedRowLeavesTheFormOpenWithWhatWasTyped) {
    browse([&](Screen& browse) {
        browse.click("?Insert:4", [&](Screen& form) {
            form.click("?OK");
            form.type("?PTH:EMPLEADO", "XX", pressCancel);
            EXPECT_EQ(form.focused(), "?PTH:EMPLEADO");
            // XX is still in the field, so OK opens the selector again, and cancelling it keeps
            // the form open.
            form.click("?OK", pressCancel);
            form.fill("?PTH:EMPLEADO", "e2");
            // E2 already has a row, which brings the "Ya existe" message.
            form.click("?OK");
            // Cancelling accepts nothing, so no selector opens for this code.
            form.fill("?PTH:HORARIO", "ZZ");
            form.click("?Cancel");
        });
        browse.click("?Change:4", [&](Screen& form) {
            // Changes the row after the form has read it, as another user would. Saving is then
            // refused: the typed NO stays in the form and TA in the table.
            sql("UPDATE PTH SET HORARIO = 'TA'");
            form.fill("?PTH:HORARIO", "NO");
            form.click("?OK");
            EXPECT_EQ(form.text("?PTH:HORARIO"), "NO");
        });
    });
    EXPECT_THAT(desktop.messages, ElementsAre(Has("obligatorio"), Has("Ya existe"), Has("Otro usuario")));
    EXPECT_EQ(stored(), Lines{"E2, TA"});
}

TEST_P(DefaultSchedules, ALongListIsReadOnlyAsFarAsItIsShown) {
    db::Transaction tx{ctx.db};
    // Codes run from 10000 to 14999, and E2 sorts after them all.
    for (int i = 0; i < 5000; ++i) tx.add(Pth{QString::number(10000 + i), i == 777 ? "AA" : "MA"});
    tx.commit();
    browse([&](Screen& browse) {
        EXPECT_LT(browse.rows(list, 1).size(), 500);
        browse.type("?PTH:EMPLEADO", "13");
        EXPECT_EQ(browse.currentRow(list, 1), "13000");
        browse.focus(list);
        // Ending exactly at 12750 shows that no row is skipped or repeated on the way.
        for (int i = 0; i < 250; ++i) browse.press(Qt::Key_Up);
        EXPECT_EQ(browse.currentRow(list, 1), "12750");
        browse.press(Qt::Key_End);
        EXPECT_EQ(browse.currentRow(list, 1), "E2");
        browse.clickHeader(list, 2);
        EXPECT_EQ(browse.currentRow(list, 1), "10777");
        // The one AA row comes first in this order and the MA rows follow by employee, so the
        // first step reaches 10000 and the 250th 10249.
        for (int i = 0; i < 250; ++i) browse.press(Qt::Key_Down);
        EXPECT_EQ(browse.currentRow(list, 1), "10249");
    });
}

}  // namespace
}  // namespace qarv::test
