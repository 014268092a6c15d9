/*
 * Drives the schedule list and its form through simulated windows under varying rights, and checks
 * which controls show, what opens and what reaches the tables. Each test sets its rights and
 * queues its answers first, then runs a procedure through the fixture with scripts that act on the
 * window. What the user was asked or told gathers in the shared desktop, which is read once the
 * window has closed.
 */
#include "schedules/ui/default_schedules.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

constexpr auto list = "?Browse:1";
// Rights are kept apart by these tags: with the form's denied, the list still opens.
constexpr auto listTag = "Qarv:BrwPTH";
constexpr auto formTag = "Qarv:FrmPTH";

// Visibility is tested first, so a control that is both hidden and disabled counts as "hidden".
QString stateOf(const Screen& window, const QString& control) {
    return !window.visible(control) ? "hidden" : window.enabled(control) ? "usable" : "disabled";
}

// The default schedules stand for every list and form.
class Rights : public World {
protected:
    // Two employees share one schedule, so the list has two rows, E1 before E2, and a wrong
    // deletion shows in the row count.
    Rights() {
        insert<Emp>("EMPLEADO", {"E1", "E2"});
        add(Hor{"MA"}, Pth{"E1", "MA"}, Pth{"E2", "MA"});
    }

    // The procedure runs inside drive, so its answer comes out through a captured variable.
    template <class... Scripts>
    Response browse(Request request, Scripts... scripts) {
        Response response{};
        drive([&] { response = schedules::brwPth(ctx, request, chosen); }, scripts...);
        return response;
    }

    // Starts from a fresh row on each call, for Insert as well, and expects the form to end
    // without completing.
    void form(Request request, const Script& script) {
        Pth row{"E1", "MA"};
        drive([&] { EXPECT_EQ(schedules::frmPth(ctx, request, row), Response::Cancelled); }, script);
    }

    // Takes the row answered to Request::Select. Reading it with value() throws when nothing was
    // picked, so such a test fails.
    std::optional<Pth> chosen;
};

TEST_F(Rights, AProcedureOpensOnlyForWhoeverHasTheRightToIt) {
    deny(formTag);
    // A yes is waiting, so a deletion question, were one asked, would be confirmed and the row
    // count would drop.
    desktop.answers = {true};
    browse(Request::None, [](Screen& window) { window.press(Qt::Key_Delete); });
    EXPECT_EQ(rows<Pth>("EMPLEADO").size(), 2);
    ctx.vrt.usuario = "intruso";
    EXPECT_EQ(browse(Request::None), Response::Cancelled);
    EXPECT_THAT(desktop.messages, ElementsAre(Has(formTag), Has("intruso no tiene derecho")));
}

// The buttons are listed as Insert, Change, Delete. "ID" shows the first and last but hides
// Change, and its popup is empty: only "ICD" fills the menu. Empty flags differ from "V": they
// leave all three buttons usable.
TEST_F(Rights, TheFlagsDecideTheButtonsAndThePopupMenu) {
    const struct {
        const char *flags, *buttons;
        Lines popup;
    } cases[]{
        {"ICD", "usable usable usable", {"Insertar", "Cambiar", "Borrar"}},
        {"ID", "usable hidden usable", {}},
        {"C", "hidden usable hidden", {}},
        {"V", "hidden hidden hidden", {}},
        {"", "usable usable usable", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.flags);
        allow(listTag, each.flags);
        browse(Request::None, [&](Screen& window) {
            EXPECT_EQ(stateOf(window, "?Insert:4") + " " + stateOf(window, "?Change:4") + " " +
                          stateOf(window, "?Delete:4"),
                      each.buttons);
            EXPECT_EQ(window.popupEntries(list), each.popup);
            // No form may open for these keys.
            if (!window.visible("?Insert:4")) window.press(Qt::Key_Insert);
            // Return is the key for changing. It is pressed for "ID" and "V", where that button is
            // hidden.
            if (!window.visible("?Change:4")) window.press(Qt::Key_Return);
        });
    }
}

TEST_F(Rights, ThePopupMenuOpensTheForm) {
    browse(Request::None, [&](Screen& window) {
        window.rightClick(list, Screen::menuEntry("Cambiar"),
                          [](Screen& opened) { EXPECT_EQ(opened.text("?PTH:EMPLEADO"), "E1"); });
    });
}

// With empty flags, Delete still opens the form, but only to view: its fields and lookups are
// disabled and OK closes it with both rows intact.
TEST_F(Rights, WithoutAnyFlagFormsAndSelectorsOnlyShow) {
    allow(listTag, "");
    browse(Request::None, [&](Screen& window) {
        window.press(Qt::Key_Delete, [](Screen& opened) {
            EXPECT_EQ(opened.text("?Status:2"), "View Record");
            for (const char* control : {"?PTH:EMPLEADO", "?PTH:HORARIO", "?CallLookup", "?CallLookup:2"})
                EXPECT_EQ(stateOf(opened, control), "disabled");
            opened.click("?OK");
            EXPECT_FALSE(opened.isOpen());
        });
    });
    EXPECT_EQ(rows<Pth>("EMPLEADO").size(), 2);

    // Now the form is opened directly for a change. Its lookup opens, but Return on E2 must leave
    // the selector open and the field at E1, because the selector answers no row.
    allow(formTag, "");
    form(Request::Change, [](Screen& window) {
        window.click("?CallLookup", [](Screen& selector) {
            selector.fill("?Search", "E2");
            selector.press(Qt::Key_Return);
            EXPECT_TRUE(selector.isOpen());
        });
        EXPECT_EQ(window.text("?PTH:EMPLEADO"), "E1");
    });
}

TEST_F(Rights, AListOpenedToViewOpensNoFormAndOneOpenedToSelectAnswersItsRow) {
    browse(Request::View, [&](Screen& window) {
        for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Return, Qt::Key_Delete}) window.press(key);
        EXPECT_FALSE(window.visible("?Select:2"));
    });
    // No question means that Delete did not even get as far as asking for confirmation.
    EXPECT_THAT(desktop.questions, IsEmpty());
    // Rows count from zero, so row 1 is the second one, E2.
    EXPECT_EQ(browse(Request::Select, [](Screen& window) { window.doubleClickRow(list, 1); }),
              Response::Completed);
    EXPECT_EQ(chosen.value().empleado, "E2");
}

// The digit says when a verdict applies and the letter what it does, in either case. "1" covers
// inserting and changing, and hides unless a D asks for disabling. "2D" disables only while
// changing, so inserting stays usable. "2" alone and "3D" alter nothing here.
TEST_F(Rights, EachVerdictOnAControlIsObeyed) {
    const struct {
        const char *verdict, *inserting, *changing;
    } cases[]{
        {"1", "hidden", "hidden"},      {"1X", "hidden", "hidden"},   {"1D", "disabled", "disabled"},
        {"1d", "disabled", "disabled"}, {"2D", "usable", "disabled"}, {"2", "usable", "usable"},
        {"3D", "usable", "usable"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.verdict);
        // Clears the previous round's verdicts, so that each case is judged alone.
        sql("DELETE FROM SCC");
        // The second verdict would hide OK, but it belongs to another group, so OK has to stay
        // usable below.
        add(Scc{formTag, ctx.vrt.grupo, "?PTH:HORARIO", each.verdict}, Scc{formTag, "OTRO", "?OK", "1"});
        form(Request::Insert,
             [&](Screen& window) { EXPECT_EQ(stateOf(window, "?PTH:HORARIO"), each.inserting); });
        form(Request::Change, [&](Screen& window) {
            EXPECT_EQ(stateOf(window, "?PTH:HORARIO"), each.changing);
            EXPECT_EQ(stateOf(window, "?OK"), "usable");
        });
    }
}

TEST_F(Rights, TheEditorOnAltF12ChangesWhatTheUserMayDo) {
    // Gives the user ana inserting and changing but not deleting, then adds a rule for the whole
    // group on the Change button.
    const auto editor = [&](Screen& window) {
        window.click("?Insert", [](Screen& rule) {
            rule.choose("?Tipo", "Un usuario");
            rule.type("?Sujeto", "ana");
            rule.click("?Adi");
            rule.click("?Mod");
            rule.click("?OK");
        });
        window.choose("?Sheet", "Controles");
        window.click("?Insert:2", [&](Screen& rule) {
            rule.type("?Grupo", ctx.vrt.grupo);
            rule.choose("?Control", "?Change:4");
            rule.click("?OK");
        });
    };
    // The first Alt+F12 takes the no and opens nothing. The second takes the yes and gets the
    // editor script.
    desktop.answers = {false, true};
    browse(Request::None, [&](Screen& window) {
        window.press(Qt::ALT | Qt::Key_F12);
        window.press(Qt::ALT | Qt::Key_F12, editor);
    });
    EXPECT_THAT(desktop.questions.value(0),
                Has("Define Seguridad en QARV| para el Procedimiento :| ? Qarv:BrwPTH"));

    // Denies the editor itself. The list must still show the new rules: Insert usable, Change
    // allowed to the user but disabled by the group's control rule, Delete hidden. Alt+F12 now
    // ends in a message.
    deny("VRT045");
    desktop.answers = {true};
    browse(Request::None, [&](Screen& window) {
        EXPECT_EQ(stateOf(window, "?Insert:4"), "usable");
        EXPECT_EQ(stateOf(window, "?Change:4"), "disabled");
        EXPECT_EQ(stateOf(window, "?Delete:4"), "hidden");
        window.press(Qt::ALT | Qt::Key_F12);
    });
    EXPECT_THAT(desktop.messages, ElementsAre(Has("VRT045")));
}

TEST_F(Rights, NobodyCanDeleteTheirOwnWayIntoTheEditor) {
    const Lines before = rows<Spr>("SUJETO, PROCEDIMIENTO");
    // One yes opens the editor and the other is there for the deletion, which must be refused all
    // the same.
    desktop.answers = {true, true};
    browse(Request::None, [&](Screen& window) {
        window.press(Qt::ALT | Qt::Key_F12, [](Screen& editor) { editor.click("?Delete"); });
    });
    EXPECT_THAT(desktop.messages, ElementsAre(Has("otro administrador")));
    EXPECT_EQ(rows<Spr>("SUJETO, PROCEDIMIENTO"), before);
}

TEST_F(Rights, AltF11ShowsTheHelpOfTheWindowInFront) {
    // The returned script runs after helpOn has ended, so it holds the heading by value; a
    // reference would dangle.
    const auto helpOn = [](const char* heading) {
        return [heading](Screen& help) {
            EXPECT_THAT(help.widget("?Text").property("plainText").toString(), Has(heading));
        };
    };
    // The same key is pressed with the list in front and then with the form over it, and each has
    // to bring its own heading.
    browse(Request::None, [&](Screen& window) {
        window.press(Qt::ALT | Qt::Key_F11, helpOn("Horarios por empleado"));
        window.click("?Insert:4", [&](Screen& opened) {
            opened.press(Qt::ALT | Qt::Key_F11, helpOn("Registro de horarios"));
        });
    });
}

}  // namespace
}  // namespace qarv::test
