/*
 * Types clock marks into the capture window as a user would, then compares the rows saved in PTUX
 * and the messages and stops shown on the desktop. The fixture supplies one authoriser and a fixed
 * time, capture() opens the window and plays a script in it, and saved() reads the result back as
 * text. Messages and stops pile up on the desktop across windows, so a test that opens several has
 * to clear what it does not want to count.
 */
#include "marks/ui/capture_window.h"
#include "suite/kr55/passwords.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;

constexpr auto markColumns = "EMPLEADO, FCH_PRG, TIPO_MOV, CCOSTO, USR_AUTORIZA, USUARIO, TIPO_REG";

// The supervisor "jefe" authorises overtime with the password "Secreta".
class MarkCapture : public OnEachEngine {
protected:
    MarkCapture() {
        add(Seg{.usuario = "jefe", .grupo = "OPER", .clave = suite::hashPassword("Secreta")});
        // The 45 seconds are there to be dropped: the saved marks read 08:30.
        clock.value = instant("2026-03-02 08:30:45");
    }

    void capture(const Script& script) {
        drive([&] { marks::winPtux(ctx, Request::None); }, script);
    }
    Lines saved() { return rows<Ptux>(markColumns); }
};
QARV_ON_EACH_ENGINE(MarkCapture);

TEST_P(MarkCapture, SavesEachMarkAtTheMinuteAndClearsForTheNext) {
    capture([&](Screen& window) {
        EXPECT_FALSE(window.visible("?LOC:CCOSTO"));
        window.type("?LOC:EMPLEADO", "E1");
        window.type("?LOC:TIPO", "E");
        EXPECT_TRUE(window.visible("?LOC:CCOSTO"));
        EXPECT_FALSE(window.visible("?LOC:USUARIO"));
        window.type("?LOC:CCOSTO", "P1");
        window.click("?Aceptar");
        EXPECT_EQ(window.text("?LOC:EMPLEADO"), "");
        EXPECT_EQ(window.focused(), "?LOC:EMPLEADO");

        // A project typed before the type changed goes with the exit.
        window.type("?LOC:EMPLEADO", "E1");
        window.type("?LOC:TIPO", "E");
        window.type("?LOC:CCOSTO", "P2");
        // Changing E to S hides the project field but does not empty it, so the exit is saved with
        // P2.
        window.type("?LOC:TIPO", "S");
        EXPECT_FALSE(window.visible("?LOC:CCOSTO"));
        window.click("?Aceptar");

        window.type("?LOC:EMPLEADO", "E1");
        window.type("?LOC:TIPO", "H");
        window.type("?LOC:CCOSTO", "P3");
        // The stored user is "jefe" and the password "Secreta", so both match whatever their case.
        // The row keeps the user as typed here, JEFE.
        window.type("?LOC:USUARIO", "JEFE");
        window.type("?LOC:PASS", "secreta");
        window.click("?Aceptar");
    });
    EXPECT_EQ(saved(), (Lines{"E1, 2026-03-02 08:30, E, P1, , ana, MARCACION",
                              "E1, 2026-03-02 08:30, S, P2, , ana, MARCACION",
                              "E1, 2026-03-02 08:30, H, P3, JEFE, ana, MARCACION"}));
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_P(MarkCapture, RefusesWhatIsMissingOrWrongAndKeepsOvertimeUnsavedUntilAuthorised) {
    // The order of the checks shows in the rows. A lower-case "e" without a project is refused for
    // the missing project, and with P1 for the type itself, while "X" without a project is refused
    // for its type at once. "H" needs no project, so the first thing it lacks is the authoriser.
    const struct {
        const char *employee, *type, *project, *user, *password, *message;
    } cases[] = {
        {"", "E", "P1", "", "", "FALTA MARCAR EL CODIGO DEL EMPLEADO"},
        {"E1", "", "", "", "", "FALTA DIGITAR EL TIPO DE MARCACION"},
        {"E1", "e", "", "", "", "FALTA MARCAR EL CODIGO DEL CENTRO DE COSTO"},
        {"E1", "e", "P1", "", "", "TIPO DE MARCACION INGRESADA INCORRECTA"},
        {"E1", "X", "", "", "", "TIPO DE MARCACION INGRESADA INCORRECTA"},
        {"E1", "H", "", "", "", "FALTA DIGITAR EL USUARIO PARA AUTORIZA LA HORA EXTRA"},
        {"E1", "H", "", "nadie", "", "USUARIO No autorizado "},
        {"E1", "H", "", "jefe", "", "Clave No Indicada"},
        {"E1", "H", "", "jefe", "otra", "Clave No Valida"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        // Only the messages start afresh for each row; the stops add up, which lets the check
        // after the loop prove that the nine rows raised just one.
        desktop.messages.clear();
        capture([&](Screen& window) {
            window.fill("?LOC:EMPLEADO", each.employee);
            window.type("?LOC:TIPO", each.type);
            if (window.visible("?LOC:CCOSTO")) window.fill("?LOC:CCOSTO", each.project);
            if (window.visible("?LOC:USUARIO")) {
                window.fill("?LOC:USUARIO", each.user);
                window.fill("?LOC:PASS", each.password);
            }
            // After a failed authoriser this click meets a cleared window and may add a message of
            // its own, so the first message is the one compared. value(0) gives an empty string if
            // there was none, which fails the comparison instead of reading past the end.
            window.click("?Aceptar");
        });
        // A failed check of the authoriser clears the window as soon as the field is left.
        EXPECT_EQ(desktop.messages.value(0), each.message);
    }
    // The authoriser who is not there is named in a stop before the refusal.
    EXPECT_EQ(desktop.stops, Lines{"error No se encontró el usuario nadie en SEG"});
    EXPECT_THAT(saved(), IsEmpty());
}

TEST_P(MarkCapture, ARefusedMarkKeepsWhatWasTyped) {
    // With the table gone, the mark passes the window's checks and fails only when it is written.
    // Type S needs neither project nor authoriser, so nothing else can refuse it.
    sql("DROP TABLE PTUX");
    capture([&](Screen& window) {
        window.type("?LOC:EMPLEADO", "E1");
        window.type("?LOC:TIPO", "S");
        window.click("?Aceptar");
        EXPECT_EQ(window.text("?LOC:EMPLEADO"), "E1");
    });
    ASSERT_EQ(desktop.stops.size(), 1);
    EXPECT_THAT(desktop.stops[0], Has(" ERROR ADICIONANDO PTUX "));
}

}  // namespace
}  // namespace qarv::test
