/*
 * Exercises time entries and the concepts that hang on them, through a browse with two lists and
 * the forms that each list opens. Concepts refer to their entry by its code, so the tests follow
 * them when that code changes, when the entry is deleted and when concepts are copied from one
 * entry to another. The fixture's three concepts are the common starting point, and each test
 * compares what the table holds at the end.
 */
#include "schedules/time_entries.h"
#include "schedules/ui/time_entry_browse.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

constexpr auto entries = "?Browse:1";
constexpr auto concepts = "?List";

class TimeEntries : public OnEachEngine {
protected:
    TimeEntries() {
        // The code B' contains an apostrophe, so a query that joined it in as plain text would
        // break.
        add(Cld{"O", "Ordinario"}, Cld{"D", "Domingo"}, Cpt{"001", "Horas ordinarias"},
            Cpt{"020", "Dominical"}, Phor{"A", "Mañana"}, Phor{"B'", "Tarde"});
        // The "v" in lower case must still be recognised as Valor.
        insert<Phcp>("ENTRADA, CLASE_DIA, CONCEPTO, HORAS, HOR_VLR, H_INI, POLITICA, PRIORIDAD, GRUPOCPTOS",
                     {"A, O, 001, 8, H, 06:00, P1, 1, Ordinario", "A, D, 020, 0, R, 07:00, P2, 5, Recargo",
                      "B', O, 001, 6, v, 14:00, P3, 2, Extras"});
    }

    void browse(const Script& script) {
        std::optional<Phor> chosen;
        drive([&] { schedules::brwPhorPhcp(ctx, Request::None, chosen); }, script);
    }

    Lines stored() { return rows<Phcp>("ENTRADA, CONCEPTO"); }
};
QARV_ON_EACH_ENGINE(TimeEntries);

TEST_P(TimeEntries, ANewEntryTakesTheConfiguredToleranceAndMirrorsItsTimes) {
    // The fraction is dropped and not rounded: 15.8 is offered as 15.
    configure("qarv:tolerancia", "15.8");
    browse([&](Screen& browse) {
        browse.click("?Insert:3", [&](Screen& form) {
            EXPECT_EQ(form.text("?PHOR:TOLERANCIA"), "15");
            // "a" clashes with the existing A, because codes are compared without regard to case.
            // The bad time is reported first, and the clash only at the next attempt, once the
            // time is valid.
            form.type("?PHOR:ENTRADA", "a");
            form.type("?PHOR:H_INI", "2200");
            form.fill("?PHOR:H_FIN", "25:00");
            form.click("?OK");
            form.fill("?PHOR:H_FIN", "06:00");
            form.click("?OK");
            form.type("?PHOR:ENTRADA", "N");
            form.focus("?PHOR:TOLERANCIA");
            // The arrow adds one to the tolerance, so 16 is saved instead of the 15 that was
            // offered.
            form.press(Qt::Key_Up);
            form.click("?OK");
        });
        EXPECT_EQ(browse.currentRow(entries), "N |  | 22:00 | 06:00");
        browse.click("?Insert:3", [&](Screen& form) {
            form.focus("?PHOR:H_INI");
            // This key repeats the value from the entry saved just before.
            form.press(Qt::CTRL | Qt::Key_Apostrophe);
            EXPECT_EQ(form.text("?PHOR:H_INI"), "22:00");
        });
    });
    EXPECT_THAT(desktop.messages, ElementsAre(Has("La hora 25:00 no es válida"), Has("Ya existe")));
    const Phor saved = db::fetch<Phor>(ctx.db, "N").value();
    // The times are kept a second time as instants on 1900-01-01. The end, 06:00, stays on that
    // same date although it is earlier than the start.
    EXPECT_EQ(saved.h_ini_time, instant("1900-01-01 22:00"));
    EXPECT_EQ(saved.h_fin_time, instant("1900-01-01 06:00"));
    EXPECT_EQ(saved.tolerancia, 16);
}

TEST_P(TimeEntries, ConceptsFollowTheirEntryWhenItIsRecodedOrDeleted) {
    browse([&](Screen& browse) {
        browse.click("?Change:3", [](Screen& form) {
            form.type("?PHOR:ENTRADA", "Z");
            form.click("?OK");
        });
        EXPECT_EQ(stored(), (Lines{"Z, 001", "Z, 020", "B', 001"}));
        // The answer has to be ready before the click, because deleting an entry asks whether its
        // concepts may go as well.
        desktop.answers = {true};
        browse.click("?Delete:3");
        EXPECT_EQ(browse.rows(concepts, 7), Lines{"B' | O | 001 | Horas ordinarias | 6 | v | Valor"});
    });
    EXPECT_THAT(desktop.questions, ElementsAre(Has("sus conceptos")));
    EXPECT_EQ(stored(), Lines{"B', 001"});
}

TEST_P(TimeEntries, AConceptIsAddedToTheHighlightedEntry) {
    browse([&](Screen& browse) {
        // Typing the first letter is enough to move the highlight to B', the entry that the new
        // concept must then belong to.
        browse.type("?PHOR:ENTRADA", "B");
        browse.click("?Insert", [&](Screen& form) {
            form.type("?PHCP:CLASE_DIA", "X", chooseRow("domingo"));
            form.type("?PHCP:CONCEPTO", "020");
            EXPECT_EQ(form.text("?CPT:DESCRIPCION"), "Dominical");
            form.type("?PHCP:H_INI", "2359");
            form.focus("?PHCP:H_INI");
            // One minute past 23:59 wraps round to 00:00.
            form.press(Qt::Key_Up);
            form.focus("?PHCP:HOR_VLR");
            // The kind decides both the prompt and whether a start time may be given. Rango shares
            // its prompt with Factor but keeps the time enabled. The list ends on Valor, so that
            // is the kind saved.
            for (const auto& [identifier, prompt, range] : {std::tuple{"Horas", "Horas : ", true},
                                                            {"Valor", "Valor : ", false},
                                                            {"Factor", "Factor : ", false},
                                                            {"Rango", "Factor : ", true},
                                                            {"Valor", "Valor : ", false}}) {
                form.choose("?PHCP:HOR_VLR", identifier);
                EXPECT_EQ(form.text("?PHCP:HORAS:PROMPT"), prompt);
                EXPECT_EQ(form.enabled("?PHCP:H_INI"), range) << identifier;
            }
            form.type("?PHCP:HORAS", "1500.5");
            form.click("?PHCP:RESPETAHFIN");
            form.click("?OK");
        });
        EXPECT_EQ(browse.currentRow(concepts).section(" | ", 0, 0), "B'");
        // The 00:00 set earlier is kept although Valor disables its field, and the group shows
        // Ordinario without having been typed.
        EXPECT_EQ(browse.currentRow(concepts).section(" | ", 5),
                  "V | Valor | 00:00 |  | 0.00 | 0 | Ordinario | 0 |  | 1 | 4");

        // The entry disappears while the browse still shows it. The form must then refuse the
        // concept, so the table ends with four rows and not five.
        sql("DELETE FROM PHOR");
        browse.click("?Insert", [](Screen& form) {
            form.type("?PHCP:CLASE_DIA", "O");
            form.type("?PHCP:CONCEPTO", "001");
            form.click("?OK");
        });
    });
    EXPECT_THAT(desktop.messages, ElementsAre(Has("no existe")));
    EXPECT_EQ(rows<Phcp>("HORAS"), (Lines{"8", "0", "6", "1500.5"}));
}

TEST_P(TimeEntries, APasteCopiesWholeRowsThatTheTargetLacks) {
    browse([&](Screen& browse) {
        EXPECT_EQ(browse.currentRow(concepts, 7), "A | D | 020 | Dominical | 0 | R | Rango");
        // Paste stays disabled until something has been copied, and a paste uses the copy up, so
        // it has to be made again before the second target.
        EXPECT_FALSE(browse.enabled("?Pegar"));
        browse.click("?Copiar");
        // Pasting an entry's concepts onto itself adds nothing, since it has them all.
        browse.click("?Pegar");
        EXPECT_FALSE(browse.enabled("?Pegar"));
        browse.click("?Copiar");
        browse.clickRow(entries, 1);
        browse.click("?Pegar");
        EXPECT_EQ(browse.rows(concepts).size(), 4);
    });
    EXPECT_EQ(desktop.captioned, Lines{"Pegar: Copia Terminada"});
    // B' already has O 001 and keeps its own 6 hours instead of A's 8. Only D 020 is added, with
    // its policy, priority and group.
    EXPECT_EQ(rows<Phcp>("CNS, ENTRADA, CONCEPTO, HORAS, POLITICA, PRIORIDAD, GRUPOCPTOS").mid(2),
              (Lines{"3, B', 001, 6, P3, 2, Extras", "4, B', 020, 0, P2, 5, Recargo"}));
}

TEST_P(TimeEntries, APasteIsAllOrNothing) {
    // C starts without concepts, so both of A's are copied.
    add(Phor{"C"});
    expectAllOrNothing([&] { return attempt(desktop, [&] { schedules::pegaConceptos(ctx, "A", "C"); }); });
    EXPECT_EQ(stored().mid(3), (Lines{"C, 001", "C, 020"}));
}

TEST_P(TimeEntries, RightsReachBothListsAndThePaste) {
    allow("Qarv:BrwPHOR_PHCP", "CD");
    add(Scc{"Qarv:BrwPHOR_PHCP", ctx.vrt.grupo, "?Delete", "1"});
    // A yes is prepared, so a deletion that got as far as its question would go through. The three
    // remaining rows show that it did not.
    desktop.answers = {true};
    browse([&](Screen& browse) {
        browse.click("?Copiar");
        EXPECT_FALSE(browse.enabled("?Pegar"));
        browse.focus(entries);
        browse.press(Qt::Key_Delete);
        browse.press(Qt::Key_Return, pressCancel);
    });
    EXPECT_EQ(stored().size(), 3);
}

}  // namespace
}  // namespace qarv::test
