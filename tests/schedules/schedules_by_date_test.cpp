/*
 * Drives the browse of daily schedules and its form as a user would. The first test narrows the
 * list by employee and by dates, and the second edits one row and adds another on the same date.
 * Both work on the fixture's rows, and the range lives in ctx.glo, so it outlasts the window.
 */
#include "schedules/ui/schedules_by_date.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

constexpr auto list = "?Browse:1";

class SchedulesByDate : public OnEachEngine {
protected:
    SchedulesByDate() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"E1, Peña, Ana", "E2, Díaz, Luis"});
        add(Hor{"MA", "Mañana"}, Hor{"NO", "Noche"});
        // The cases lie in these rows: one with a time of day, one whose schedule XX is not in the
        // table of schedules, one without a date, and one of another employee.
        insert<Pthf>("EMPLEADO, HORARIO, FCH_PRG", {"E1, NO, 2026-03-04 07:00", "E1, MA, 2026-03-02",
                                                    "E1, XX, 2026-03-03", "E1, MA, ", "E2, MA, 2026-03-02"});
    }

    void browse(const Script& script) {
        std::optional<Pthf> chosen;
        drive([&] { schedules::brwPthf(ctx, Request::None, chosen); }, script);
    }
};
QARV_ON_EACH_ENGINE(SchedulesByDate);

TEST_P(SchedulesByDate, AreListedForOneEmployeeWithinTheRange) {
    // A range left from earlier, in which no row falls, must not hide the rows when the browse
    // opens.
    ctx.glo.f_i = ctx.glo.f_f = day("2020-01-01");
    browse([&](Screen& browse) {
        EXPECT_THAT(browse.rows(list), IsEmpty());
        browse.type("?LOC:EMPLEADO", "e1");
        // The row without a date is left out, and XX is listed with an empty description instead
        // of being dropped.
        const Lines all{"E1 | Peña Ana | 02.03.2026 | MA | Mañana", "E1 | Peña Ana | 03.03.2026 | XX | ",
                        "E1 | Peña Ana | 04.03.2026 | NO | Noche"};
        EXPECT_EQ(browse.rows(list), all);

        // A start date alone leaves the list as it was. It narrows once the end date is given too.
        browse.type("?GLO:F_I:2", "030326");
        EXPECT_EQ(browse.rows(list), all);
        browse.fill("?GLO:F_F", "04.03.2026");
        browse.click("?Button7", pressCancel);
        EXPECT_EQ(browse.rows(list), all.mid(1));
        // The calendar opens on the date in the field, so one step left from 4 March chooses 3
        // March.
        browse.click("?Button7", [](Screen& calendar) {
            calendar.press(Qt::Key_Left);
            calendar.press(Qt::Key_Return);
        });
        EXPECT_EQ(browse.rows(list), all.mid(1, 1));

        // An unknown code opens a lookup, and cancelling it keeps the employee and the list as
        // they were.
        browse.type("?LOC:EMPLEADO", "nadie", pressCancel);
        EXPECT_EQ(browse.rows(list), all.mid(1, 1));
    });
    EXPECT_EQ(ctx.glo.f_f, day("2026-03-03"));
}

TEST_P(SchedulesByDate, NeedARealDateAndMayShareIt) {
    browse([&](Screen& browse) {
        browse.type("?LOC:EMPLEADO", "E1");
        // Rows count from 0, so this opens the third, the one of 4 March at 07:00.
        browse.doubleClickRow(list, 2, [&](Screen& form) {
            form.fill("?PTHF:FCH_PRG_DATE", "30.02.2026");
            form.click("?OK");
            EXPECT_EQ(form.text("?PTHF:FCH_PRG_DATE"), "30.02.2026");
            form.fill("?PTHF:FCH_PRG_DATE", "05.03.2026");
            form.click("?OK");
        });
        browse.click("?Insert:4", [&](Screen& form) {
            form.type("?PTHF:EMPLEADO", "E1");
            form.click("?CallLookup:2", chooseRow("mañ"));
            form.click("?OK");
            EXPECT_EQ(form.focused(), "?PTHF:FCH_PRG_DATE");
            // This key fills the empty date with the one last saved, 05.03.2026, so both rows end
            // up on the same day.
            form.press(Qt::CTRL | Qt::Key_H);
            form.click("?OK");
        });
        EXPECT_EQ(browse.rows(list, 4).mid(2),
                  (Lines{"E1 | Peña Ana | 05.03.2026 | MA", "E1 | Peña Ana | 05.03.2026 | NO"}));
    });
    EXPECT_THAT(desktop.messages, ElementsAre(Has("La fecha 30.02.2026 no es válida"), Has("obligatorio")));
    // The form edits only the date, and the row's 07:00 must survive the change of day.
    EXPECT_EQ(db::fetch<Pthf>(ctx.db, 1)->fch_prg, instant("2026-03-05 07:00"));
}

}  // namespace
}  // namespace qarv::test
