/*
 * Checks how a period's batch of novelties is generated, either directly from the shift records or
 * as corrections of hours liquidated but not paid, and how it is shown, withdrawn or refused. The
 * fixture lays out closed February periods and an open March one; tests add worked pairs,
 * liquidated rows and paid rows, run the generation, and read back the novelties, the batch row
 * and the trace. The same run is reached by a direct call, the window and the command line, which
 * must agree. A batch that already has novelties is refused, so tests that generate twice withdraw
 * or delete it in between. Later tests load policy libraries and use the sample data.
 */
#include <qarv/qarv.h>

#include <QLibrary>

#include "novelties/generation.h"
#include "novelties/policy_library.h"
#include "novelties/ui/generation_window.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using novelties::Mode;
using testing::Contains;

// The key of a period, with which the inserts of periods, liquidated rows and paid rows all begin.
constexpr auto periodColumns = "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO";

// February is closed and paid; March is selected. An hour of E1 or E2 is worth 2,000.
class Generation : public OnEachEngine {
protected:
    Generation() {
        add(Nom{"01", "PL", "Planta"}, Tnm{"01", "Quincenal", 8, 30}, Cnm{"PL"}, Env{"TC", "Tiempos"});
        // March ends its shifts on the 15th but has F_FIN on the 18th, so a test can tell which of
        // the two dates a novelty took: corrections are expected with the 18th.
        insert<Cpr>(QString{periodColumns} + ", FCH_INI_TUR, FCH_FIN_TUR, F_FIN, MES_CONTABLE, ESTADO",
                    {"01, PL, 2026, 02, 01, 2026-02-01, 2026-02-15, 2026-02-15, 02, 1",
                     "01, PL, 2026, 02, 02, 2026-02-16, 2026-02-28, 2026-02-28, 02, 1",
                     "01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15, 2026-03-18, 03, "});
        // X1 belongs to another payroll, so its records must not reach a batch of 01 PL.
        insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, F_ULT_SALAR",
                    {"E1, Peña, 01, PL, 2026-01-01", "E2, Díaz, 01, PL, 2026-01-01",
                     "S1, Ríos, 01, PL, 2026-02-16", "X1, Otra, 02, AD, 2026-01-01"});
        // An hour of E1 is 480,000 / (8 × 30) = 2,000, and the lower-case n of E2 has to mean the
        // same as N. S1 has a salary of 0 and is valued through the rows that CNSEMPH points to:
        // OLD from 5 February, NEW from the 16th.
        insert<Hsl>("EMPLEADO, F_AUMENTO, SALARIO, TPSALARIO, CNSEMPH",
                    {"E1, 2026-01-01, 480000, N, ", "E2, 2026-01-01, 480000, n, ",
                     "S1, 2026-02-16, 0, M, NEW", "S1, 2026-02-05, 0, N, OLD"});
        insert<Empm>("EMPLEADO, CNSEMPH, CONCEPTO, VALOR, IND_SALARIO",
                     {"S1, NEW, ORD, 100, 1", "S1, NEW, EXT, 10, 0", "S1, OLD, ORD, 50, 1"});
        insert<Cpt>("CONCEPTO, FACTOR", {"ORD, 1", "EXT, 1.25", "CORD, 1", "CEXT, 1"});
        // Hours of ORD are corrected under CORD and hours of EXT under CEXT. Those two have no
        // correction concept of their own.
        add(Cvr{"ORD", "Ptud:CptoCorrec", "CORD"}, Cvr{"EXT", "Ptud:CptoCorrec", "CEXT"});
        for (const char* key : {"Qarv:EnvioCorrec", "Qarv:EnvioDirecto"}) configure(key, "TC");
        configure("Qarv:CptoGenD", "ORD");
        ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
        ctx.glo.envio = "TC";
    }

    // Adds one approved pair with the entry and the length given. The hours may be negative, which
    // puts the exit before the entry. The mark in manual matters to the corrections, while the
    // direct novelties take pairs with or without it.
    void worked(const QString& employee, const QString& entry, double hours, const QString& manual = "3",
                const QString& dpto = {}, const QString& ccosto = {}) {
        Ptud pair;
        pair.empleado = employee;
        pair.hora_entrada = pair.hora_entrada_lq = instant(entry);
        pair.hora_salida_lq = pair.hora_entrada + static_cast<int64_t>(hours * ticksPerHour);
        pair.fch_prg = startOf(pair.hora_entrada.date);
        pair.estado = 1;
        pair.manual = manual;
        pair.dpto = dpto;
        pair.ccosto = ccosto;
        add(pair);
    }

    // Both in February, and each row begins with its period.
    void liquidated(Lines lines) {
        // The lines come by value, so the caller's list is left as it was. A line "02, E1, ..."
        // becomes a row of 01 PL, 2026, month 02, period 02.
        for (QString& line : lines) line.prepend("01, PL, 2026, 02, ");
        insert<Ptlq>(QString{periodColumns} + ", EMPLEADO, F_NOVEDAD, CONCEPTO, HORAS, HORAS_AUT, CCOSTO",
                     lines);
    }
    void paid(Lines lines) {
        // These rows are filed under payroll 02 AD although the hours were liquidated under 01 PL.
        // The corrections still have to subtract them, so paid hours are matched by employee and
        // period and not by payroll.
        for (QString& line : lines) line.prepend("02, AD, 2026, 02, ");
        insert<Mlq>(QString{periodColumns} + ", EMPLEADO, CONCEPTO, HORAS", lines);
    }

    Outcome generate(Mode mode) { return novelties::generaNovedades(ctx, mode); }
    Lines written() { return rows<Nvn>("NUMERO, EMPLEADO, CONCEPTO, HORAS, VALOR, CCOSTO"); }
    Lines batchRows() { return rows<Tev>("MES, ENVIO, NUMERO, HORAS, VALORES, ESTADO, USUARIO, FECHA"); }
    // The first two lines of the trace are its header.
    Lines findings() { return traceLines().mid(2); }
    void window(const Script& script) {
        drive([&] { novelties::winNovedades(ctx, Request::None); }, script);
    }
};
QARV_ON_EACH_ENGINE(Generation);

TEST_P(Generation, DirectNoveltiesAreTheValidPairsOfThePeriod) {
    // From 22:00, 8.75 hours end at 06:45 of the next day; the novelty is dated by the entry.
    worked("E2", "2026-03-01 22:00", 8.75, "", "", "C2");
    worked("E1", "2026-03-15 08:00", 4);
    worked("E1", "2026-03-15 14:00", -1);
    // One record lies on the day before the period and one starts at the very midnight after its
    // last day, so both ends of the range are tried from outside.
    for (const char* outside : {"2026-02-28 08:00", "2026-03-16 00:00"}) worked("E1", outside, 8);
    worked("X1", "2026-03-02 08:00", 8);
    for (const char* fault : {"ESTADO = 0", "HORA_ENTRADA = NULL", "HORA_SALIDA_LQ = NULL"}) {
        worked("S1", "2026-03-03 08:00", 8);
        // The pair just added is the one with the highest CNSPTUD, so each fault lands on its own
        // record. None of the three gives a novelty, and together they leave a single finding.
        sql(db::Sql{
            QString{"UPDATE PTUD SET %1 WHERE CNSPTUD = (SELECT MAX(CNSPTUD) FROM PTUD)"}.arg(fault)});
    }
    // A batch row without novelties does not count as a generated batch: the run goes ahead, and
    // its 99 is replaced by 3.
    add(Tev{ctx.glo.period(), "TC", 99});

    expectAllOrNothing([&] { return generate(Mode::Direct); });

    EXPECT_EQ(written(), (Lines{"1, E2, ORD, 8.75, 0, C2", "2, E1, ORD, 4, 0, ", "3, E1, ORD, -1, 0, "}));
    EXPECT_EQ(rows<Nvn>("MES, ENVIO, F_P_LIQ, F_NOVEDAD, MES_CONTABLE").front(),
              "03, TC, 2026-03-01, 2026-03-01, 03");
    // 8.75 + 4 - 1 = 11.75 hours: the negative pair is kept and lowers the total. Direct novelties
    // carry no value.
    EXPECT_EQ(batchRows(), Lines{"03, TC, 3, 11.75, 0, 1, ana, 2026-03-20"});
    EXPECT_EQ(findings(), Lines{"Empleado S1 sin entrada o sin salida de liquidacion el 03.03.2026"});

    // The comma drops what the withdrawal returns and hands back Done, as the helper expects an
    // outcome.
    expectAllOrNothing([&] { return novelties::extraeNovedades(ctx), Outcome::Done; });
    EXPECT_THAT(written() + batchRows(), IsEmpty());

    // With this setting the hours are written as hours and minutes: 8.75 hours are 8 h 45 min,
    // hence 8.45.
    configure("qarv:HorasMinutos", "s");
    configure("Dvgen:OgenNVND", "1");
    generate(Mode::Direct);
    EXPECT_EQ(written().front(), "1, E2, ORD, 8.45, 0, C2");
    EXPECT_THAT(findings(),
                Contains(" generacion Directa Para el 01.03.2026 DEL 22:00 AL 06:45 HORAS DEL DIA 8.45 "
                         "PTUD:MANUAL  LOC:TOTHRSB 0 LOC:TOTHRS 0"));
}

TEST_P(Generation, CorrectionsPayTheLiquidatedHoursThatAreStillUnpaid) {
    worked("E2", "2026-02-10 08:00", 8, "4");
    // Two pairs on one day must not make the liquidated hours of that day count twice.
    worked("E1", "2026-02-20 08:00", 4);
    worked("E1", "2026-02-20 14:00", 4);
    worked("E1", "2026-02-21 08:00", 8, "5");
    // For E1 the EXT rows 1 + 7 + 1 and the CEXT row 1 make 10 hours; the paid 4 and 2 leave 4,
    // worth 4 × 2,000 × 1.25 = 10,000. The cost centre is FIRST, not LATER, which was inserted
    // before it but has a later date. For E2, period 01 counts the 5 authorised hours of ORD and
    // period 02 its plain 3, so 8 hours are worth 16,000. The 0181 row leaves neither a novelty
    // nor a finding.
    liquidated({"02, E1, 2026-02-21, EXT, 1, 0, LATER", "02, E1, 2026-02-20, EXT, 7, 0, FIRST",
                "02, E1, 2026-02-20, EXT, 1, 0, SECOND", "01, E1, 2026-02-03, CEXT, 1, 0, ",
                "02, E1, 2026-02-20, ORD, 0.1, 0, ", "02, E1, 2026-02-20, ORD, 0.2, 0, ",
                "02, E1, 2026-02-20, 0181, 8, 0, ",
                // One authorised line makes HORAS_AUT count for its whole period, and for no other.
                "01, E2, 2026-02-10, ORD, 8, 5, ", "01, E2, 2026-02-10, EXT, 2, 0, ",
                "02, E2, 2026-02-17, ORD, 3, 0, ", "01, E2, 2026-02-10, RARO, 2, 2, "});
    // In floating point 0.1 + 0.2 - 0.3 is not exactly 0, and that remainder must not become a
    // novelty of ORD. The 50 hours paid in period 03 belong to no period being corrected;
    // subtracting them would turn the result negative.
    paid({"02, E1, EXT, 4", "01, E1, CEXT, 2", "02, E1, ORD, 0.3", "03, E1, EXT, 50"});

    expectAllOrNothing([&] { return generate(Mode::Corrections); });

    EXPECT_EQ(written(), (Lines{"1, E1, CEXT, 4, 10000, FIRST", "2, E2, CORD, 8, 16000, "}));
    EXPECT_EQ(rows<Nvn>("F_P_LIQ, F_NOVEDAD, MES_CONTABLE").front(), "2026-03-18, 2026-03-18, 03");
    EXPECT_EQ(batchRows(), Lines{"03, TC, 2, 12, 26000, 1, ana, 2026-03-20"});
    EXPECT_EQ(findings(), (Lines{"  PORPTLQ Empleado E2 Concepto RARO no definido en CONCEPTOS DE NOMINA ",
                                 "  PORPTLQ Empleado E2 Concepto RARO sin factor ",
                                 "  Empleado E2 Concepto de correccion no definido para el concepto RARO"}));
}

TEST_P(Generation, SubjectsAreValuedByTheSalaryInForceAndNeverCorrected) {
    worked("S1", "2026-02-02 08:00", 1, "4", "A", "BC");  // Before every salary: the current subjects.
    worked("S1", "2026-02-10 08:00", 2, "3", "A", "BC");
    // A with BC and AB with C both join to ABC, so hours grouped by the joined text alone would be
    // merged. They have to stay two novelties, one for BC and one for C.
    worked("S1", "2026-02-16 08:00", 4, "3", "AB", "C");
    // These 100 paid hours would wipe out all of S1's hours if subjects were corrected like
    // liquidated concepts.
    paid({"02, S1, ORD, 100"});
    configure("Dvgen:OgenPLTQDebug", "1");

    EXPECT_EQ(generate(Mode::Corrections), Outcome::Done);

    // CORD for BC is 1 hour at 100 under NEW plus 2 hours at 50 under OLD, so 200. For C, 4 hours
    // give 40 under CEXT and 400 under CORD. The pair marked 4 gives no CEXT, while in the next
    // test the same day marked 3 does.
    EXPECT_EQ(written(),
              (Lines{"1, S1, CEXT, 4, 40, C", "2, S1, CORD, 3, 200, BC", "3, S1, CORD, 4, 400, C"}));
    EXPECT_THAT(findings(),
                Contains(" PUT QNVN QNVN:EMPLEADO S1 QNVN:CONCEPTO ORD QNVN:OPERACION   QNVN:horas 3 "
                         "QNVN:Valor 200 HORASNVN$ 2 w_Valor 100 QNVN:ESTRUCTURA ABC"));
    EXPECT_THAT(findings(), Contains(" Despues de BUSCARCPR FchIniMes$ 02.02.2026 FchFinMes$ 16.02.2026 "
                                     "LOC:PRDINI 20260201 LOC:PRDFIN 20260202"));
}

// More employees than the run values at a time, with A1 and E1 among the first and S1 and Z1 among the
// last: the trace keeps the order of the dates, the periods reach from the earliest record valued of any
// employee to the latest, and the novelties are numbered as one list. The second time, Z1's first record
// comes before every period, but it is not valued and so changes nothing of that reach.
TEST_P(Generation, ALargePayrollIsCorrectedAsASmallOne) {
    Lines employees{"A1, Ávila, 01, PL, 2026-01-01", "Z1, Zea, 01, PL, 2026-01-01"}, salaries, lines;
    Lines expected{"1, E1, CORD, 10, 20000, C2"};
    for (int i = 1; i <= 600; ++i) {
        // The padding makes text order and number order the same, so F0001 is novelty 2 and F0600
        // is 601, right after E1. An hour of theirs is 240,000 / 240 = 1,000.
        const QString code = QString{"F%1"}.arg(i, 4, 10, QChar{'0'});
        employees += code + ", Relleno, 01, PL, 2026-01-01";
        salaries += code + ", 2026-01-01, 240000, N, ";
        lines += "02, " + code + ", 2026-02-20, ORD, 1, 0, ";
        worked(code, "2026-02-20 08:00", 1);
        expected += QString{"%1, %2, CORD, 1, 1000, "}.arg(i + 1).arg(code);
    }
    insert<Emp>("EMPLEADO, APELLIDO, TIPO_NOM, CLASE_NOM, F_ULT_SALAR", employees);
    insert<Hsl>("EMPLEADO, F_AUMENTO, SALARIO, TPSALARIO, CNSEMPH", salaries);
    // E1's earlier period counts because S1 worked in it.
    liquidated(lines + Lines{"02, E1, 2026-02-20, ORD, 8, 0, C2", "01, E1, 2026-02-03, ORD, 2, 0, OLD"});
    // E1 gets 8 + 2 = 10 hours over both periods, worth 20,000. The cost centre expected is C2,
    // from the later period, and not OLD.
    worked("E1", "2026-02-20 08:00", 8);
    worked("S1", "2026-02-02 08:00", 1, "3", "A", "BC");
    // Without a salary, each of their records says so.
    worked("Z1", "2026-02-20 08:00", 8);
    worked("A1", "2026-02-15 08:00", 8);
    worked("Z1", "2026-02-10 08:00", 8);
    expected += {"602, S1, CEXT, 1, 10, BC", "603, S1, CORD, 1, 100, BC"};
    Lines findings{"Empleado Z1 sin salario definido", "Empleado A1 sin salario definido",
                   "Empleado Z1 sin salario definido"};

    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "early" : "");
        if (early) {
            // A batch with novelties is refused, so the first one has to go before the second run.
            sql("DELETE FROM NVN");
            sql("DELETE FROM TEV");
            worked("Z1", "2026-01-20 08:00", 8);
            // The trace follows the dates, so the finding for 20 January comes before the others.
            findings.prepend("Empleado Z1 sin salario definido");
        }
        EXPECT_EQ(generate(Mode::Corrections), Outcome::Done);
        EXPECT_EQ(written(), expected);
        // The local list hides the member of the same name, hence this->.
        EXPECT_EQ(this->findings(), findings);
    }
}

TEST_P(Generation, WhatKeepsABatchFromBeingWrittenIsSaid) {
    worked("E1", "2026-02-20 08:00", 8);
    liquidated({"02, E1, 2026-02-20, ORD, 8, 0, "});
    const QString nothing = "No existe Novedades de Tiempos para generar";
    const QString none = "Novedades de Tiempos no generadas";
    const QString notGenerated = "Envio TC No generado - Revise";
    // A case without a finding leaves the pointer null, and then only the messages are compared.
    const struct {
        const char* change;
        Lines messages;
        const char* finding;
    } cases[]{
        // Each change stays, and is met before those above it.
        {"DELETE FROM CPT WHERE CONCEPTO = 'CORD'", {none, notGenerated}, "Concepto No encontrado  CORD"},
        {"UPDATE CPR SET ESTADO = ''", {none, notGenerated}, "DEBE DE REVISAR EL CPR"},
        {"UPDATE TNM SET HRS_DIA = 0", {nothing, none, notGenerated}, "sin horas por dia"},
        {"DELETE FROM HSL", {nothing, none, notGenerated}, "Empleado E1 sin salario definido"},
        {"DELETE FROM CPR", {"Periodo 2026 03 01 no definido para la Nomina 01 PL", none, notGenerated}},
        {"DELETE FROM PTUD", {"NO HAY LIQUIDACION DE TIEMPOS DISPONIBLES", notGenerated}},
        {"DELETE FROM ENV", {"Envio no definido"}},
        {"DELETE FROM CNM", {"Clase de Nomina no definido"}},
        {"DELETE FROM TNM", {"Ciclo de Nomina no definido"}},
    };
    for (const auto& [change, messages, finding] : cases) {
        SCOPED_TRACE(change);
        // The checks run in the opposite order to this table: the missing correction concept is
        // found only when everything else is in place, and the missing TNM row stops the run
        // first. A new case therefore belongs where its check falls in that order, or an earlier
        // check will answer for it.
        sql(change);
        desktop.messages.clear();
        EXPECT_EQ(generate(Mode::Corrections), Outcome::Failed);
        EXPECT_EQ(desktop.messages, messages);
        if (finding) {
            EXPECT_THAT(findings(), Contains(Has(finding)));
        }
    }
    EXPECT_THAT(written() + batchRows(), IsEmpty());
}

// The window and the process host make the same checks in the same order, with the same words, and both
// record the batch they wrote.
TEST_P(Generation, BothDoorsCheckAlikeAndRecordTheBatch) {
    // This setting makes the window generate direct novelties, the same work that OGEN_NVND does
    // as a process.
    configure("Qarv:BscEntSal", "D");
    worked("E1", "2026-03-02 08:00", 8);
    const auto throughWindow = [&](const QString& envio) {
        desktop.messages.clear();
        window([&](Screen& screen) {
            if (!envio.isEmpty()) screen.type("?loc:envio", envio);
            screen.click("?Button3");
        });
        return desktop.messages.join(u'\n');
    };
    const auto throughCall = [&](const QString& envio) {
        QStringList arguments{"OGEN_NVND"};
        for (const char* setting : {"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03"})
            arguments += {"--set", setting};
        // The process does not see the test's globals. Once a case has cleared the period, it is
        // left out of the arguments too, so both doors lack the same field.
        if (ctx.glo.prd == u"01") arguments += {"--set", "GLO:PRD=01"};
        if (!envio.isEmpty()) arguments += {"--set", "GLO:ENVIO=" + envio};
        const Finished finished = call(arguments);
        // This helper is for refusals only; the successful run below calls the process itself.
        EXPECT_EQ(finished.status, 1);
        return finished.err;
    };
    const struct {
        std::function<void()> change;
        const char* envio;
        const char* message;
    } cases[]{
        // Each change stays, and is met before those above it.
        {[&] { configure("Qarv:EnvioDirecto", ""); }, "", "Envio no definido"},
        {[&] { configure("Qarv:EnvioDirecto", "ZZ"); }, "", "Envio no definido"},
        {[&] { sql("DELETE FROM CNM"); }, "", "Clase de Nomina no definido"},
        {[&] { sql("DELETE FROM TNM"); }, "", "Ciclo de Nomina no definido"},
        {[&] {
             // ZZ is still no defined batch, yet the answer is that it was already generated, so
             // existing novelties are looked for before the definition.
             Nvn earlier{ctx.glo.period()};
             earlier.envio = "ZZ";
             add(earlier);
         },
         "", "Envio ZZ ya generado - Revise"},
        {[&] {
             add(Env{"KS", "Casino"});
         },
         "KS", "Envio no corresponde al Modulo ZZ KS"},
        {[&] { ctx.glo.prd.clear(); }, "", "Diligencie Campos de la Pantalla"},
    };
    for (const auto& [change, envio, message] : cases) {
        SCOPED_TRACE(message);
        change();
        EXPECT_THAT(throughWindow(envio), Has(message));
        EXPECT_THAT(throughCall(envio), Has(message));
        // The novelty ZZ put in by a case is the only one allowed; before that case the list is
        // empty, which also passes.
        EXPECT_THAT(rows<Nvn>("ENVIO"), testing::Each(QString{"ZZ"}));
        EXPECT_THAT(batchRows(), IsEmpty());
    }

    sql("DELETE FROM NVN");
    // Puts back what the cases took away: the cycle and class rows, the batch setting and the
    // period. Without any one of them the run would be refused again.
    add(Tnm{"01", "Quincenal", 8, 30}, Cnm{"PL"});
    configure("Qarv:EnvioDirecto", "TC");
    ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
    // The user and the date are left out, so that only what the two doors must share is compared.
    const auto batch = [&] { return written() + rows<Tev>("MES, ENVIO, NUMERO, HORAS, VALORES, ESTADO"); };
    throughWindow({});
    const Lines byWindow = batch();
    EXPECT_EQ(byWindow, (Lines{"1, E1, ORD, 8, 0, ", "03, TC, 1, 8, 0, 1"}));
    // Without this withdrawal the process would find the window's batch and refuse.
    novelties::extraeNovedades(ctx);
    EXPECT_EQ(call({"OGEN_NVND", "--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL", "--set",
                    "GLO:ANO=2026", "--set", "GLO:MES=03", "--set", "GLO:PRD=01"})
                  .status,
              0);
    EXPECT_EQ(batch(), byWindow);
}

TEST_P(Generation, OfTwoUsersAtOnceOnlyOneWritesTheBatch) {
    worked("E1", "2026-03-02 08:00", 8);
    db::Connection other{database.location()};
    db::Transaction first{other};
    Nvn theirs{ctx.glo.period()};
    theirs.envio = "TC";
    first.add(theirs);
    // The other user's novelty is still uncommitted when the generation starts, and is committed
    // while it waits. The refusal below therefore rests on a check that sees rows committed during
    // the wait; one made only before it would let both batches in.
    desktop.onWait = [&] { first.commit(); };

    EXPECT_EQ(generate(Mode::Direct), Outcome::Failed);
    EXPECT_THAT(desktop.messages, Contains("Envio TC ya generado - Revise"));
    // The one row left is the other user's.
    EXPECT_EQ(written().size(), 1);
}

TEST_P(Generation, TheWindowGeneratesShowsAndWithdrawsOnlyTheBatchItChecked) {
    configure("Qarv:BscEntSal", "d");
    add(Env{"KS", "Casino"});
    worked("E1", "2026-03-02 08:00", 7.5);
    window([&](Screen& screen) {
        EXPECT_EQ(screen.title(), "Generacion de Novedades Directas");
        EXPECT_FALSE(screen.visible("?Button8"));
        screen.type("?loc:envio", "KS");
        // The batch is accepted in lower case and stored as typed, which is why the rows and
        // messages below say tc.
        screen.type("?loc:envio", "tc");
        screen.click("?Button3");
        // The second click must be refused and leave the batch as it is.
        screen.click("?Button3");
        screen.click("?Button4", [&](Screen& list) {
            EXPECT_THAT(list.rows("?List"), ElementsAre(Has("1 | E1 | Peña")));
        });
        screen.click("?Button5", pressOk);
        EXPECT_THAT(desktop.printed, Contains(Has("Total envío | 7.50")));

        // The month now names a period other than the one generated. The withdrawal must take
        // nothing, keep the window open and hide its button.
        screen.fill("?GLO:MES", "02");
        screen.click("?Button8");
        EXPECT_TRUE(screen.isOpen());
        EXPECT_FALSE(screen.visible("?Button8"));
        screen.type("?GLO:MES", "");
        screen.click("?Button3");
        // Back on the generated period, the batch is still whole and can be withdrawn, which also
        // closes the window.
        screen.type("?GLO:MES", "03");
        EXPECT_THAT(batchRows(), ElementsAre(Has("03, tc, 1, 7.5")));
        screen.click("?Button8");
        EXPECT_FALSE(screen.isOpen());
    });
    // A generation without findings ends with words, as it shows no trace, and so does the withdrawal that
    // closes the window; the one that found no batch row to offer did nothing and says nothing.
    EXPECT_EQ(desktop.messages, (Lines{"Envio no corresponde al Modulo TC KS", "Proceso terminado",
                                       "Envio tc ya generado - Revise", "Diligencie Campos de la Pantalla",
                                       "Proceso terminado"}));
    EXPECT_THAT(written() + batchRows(), IsEmpty());
}

TEST_P(Generation, APolicyThatCannotRunIsReported) {
    writeText("rota.so", "not a library");
    // The copy loads, but its entry point is still that of bono. The entry point is looked up by
    // the policy's name, so OTRA is not found.
    QFile::copy(QARV_BUILD_DIR "/examples/bono.so", path("otra.so"));
    // A library in the working folder is never loaded.
    QFile::copy(QARV_BUILD_DIR "/examples/bono.so", "otra.so");
    const auto removeCopy = qScopeGuard([] { QFile::remove("otra.so"); });
    const struct {
        QString folder;
        const char* policy;
        const char* message;
    } cases[]{
        {path(""), "../bono", "con nombre no valido ../bono"},
        {path(""), "falta", "Politica de Generacion no encontrada /"},
        {path(""), "rota", "no se pudo cargar"},
        {path(""), "otra", "sin el punto de entrada OTRA"},
        {"", "otra", "sin carpeta: Sys:PathDll no esta configurado"},
        {".", "otra", "sin carpeta: Sys:PathDll no es una ruta completa ."},
    };
    for (const auto& [folder, policy, message] : cases) {
        // Unlike the tables above, each case here sets both the folder and the policy anew, so
        // their order does not matter.
        ctx.glo.pathDll = folder;
        sql({"UPDATE ENV SET POLITICA = ?", policy});
        desktop.messages.clear();
        generate(Mode::Direct);
        EXPECT_THAT(desktop.messages, ElementsAre(Has(message), "Envio TC No generado - Revise"));
    }
    EXPECT_THAT(desktop.documents, IsEmpty());
}

TEST_P(Generation, APolicyAddsNoveltiesOnlyInARunAndARefusedOneUndoesIt) {
    // No transaction is open here, so the novelty is refused: a policy can add rows only within a
    // run.
    EXPECT_FALSE(novelties::addPolicyNovelty(ctx, {{"EMPLEADO", "E1"}}));
    {
        db::Transaction tx{ctx.db};
        EXPECT_TRUE(novelties::addPolicyNovelty(ctx, {{"EMPLEADO", "E1"}}));
        // The false result is not the end of it: the refusal is remembered, and the commit below
        // throws even if the caller ignores what was returned.
        EXPECT_FALSE(novelties::addPolicyNovelty(ctx, {{"HORAS", "ocho"}}));
        // What undoes the run names the field and the value, in the words of the trace.
        const QString refusal = "Novedad de la politica rechazada: NVN:HORAS no admite el valor ocho";
        EXPECT_THAT(traceLines(), Contains(refusal));
        try {
            tx.commit();
            ADD_FAILURE() << "committed";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.driverMessage, refusal);
            // The statement is empty because no SQL failed; the refusal itself stopped the commit.
            EXPECT_EQ(error.statement, "");
        }
    }
    // The novelty of E1 had been accepted, and it is undone with the rest.
    EXPECT_THAT(written(), IsEmpty());
}

class SampleGeneration : public World {
protected:
    SampleGeneration() {
        fillSample(30);
        // The sample may already hold batches, and a period with novelties would be refused.
        sql("DELETE FROM NVN");
        sql("DELETE FROM TEV");
    }
};

// The example calls back into libqarv.so, so this test works through that library, as a host does.
TEST_F(SampleGeneration, TheExamplePolicyWritesItsBatch) {
    sql("UPDATE ENV SET POLITICA = 'bono'");
    QLibrary library{QARV_BUILD_DIR "/lib/libqarv.so"};
    ASSERT_TRUE(library.load());
    // The header gives only the type; the function itself is found in the loaded library.
    // Connection and globals are therefore set through these calls and not through the test's own
    // ctx.
    const auto connect = reinterpret_cast<decltype(&QARV_CONNECT)>(library.resolve("QARV_CONNECT"));
    const auto set = reinterpret_cast<decltype(&QARV_SET)>(library.resolve("QARV_SET"));
    // The next calls need this connection, so a failure ends the test here.
    ASSERT_EQ(connect(qUtf8Printable(database.location())), QARV_DONE);
    set("GLO:PATHDLL", QARV_BUILD_DIR "/examples");

    drive(library.resolve("QARV_WINNOVEDADES"), [](Screen& screen) {
        screen.type("?GLO:TIPO_NOM", "01");
        screen.click("?CallLookup", chooseRow("marzo"));
        screen.click("?Button3", [](Screen& done) {
            EXPECT_EQ(done.title(), "Revise");
            done.press(Qt::Key_Return);
        });
    });

    // The rows are read through the test's own connection, so the library must have committed
    // them. The batch row adds up to 50,000 + 72,500.5 = 122,500.5.
    EXPECT_EQ(rows<Nvn>("NUMERO, MES, ENVIO, EMPLEADO, VALOR, F_P_LIQ"),
              (Lines{"1, 03, TC, 1000001, 50000, 2026-03-01", "2, 03, TC, 1000002, 72500.5, 2026-03-01"}));
    EXPECT_EQ(rows<Tev>("NUMERO, VALORES"), Lines{"2, 122500.5"});
}

// The sample may mark shift records "3" or "4" only in closed periods: one in an open period stops the
// corrections.
TEST_F(SampleGeneration, BothGeneratorsRunFromTheCommandLine) {
    // With a batch of its own, the direct generator can run for the same period as the
    // corrections; sharing TC, the second run would be refused.
    configure("Qarv:EnvioDirecto", "TD");
    add(Env{"TD", "Novedades directas"});
    const auto generate = [&](const QString& name, const QString& month, const QString& period) {
        const QString batch = name == QString{"OGEN_NVND"} ? "TD" : "TC";
        return call({name, "--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL", "--set", "GLO:ANO=2026",
                     "--set", "GLO:MES=" + month, "--set", "GLO:PRD=" + period, "--set",
                     "GLO:ENVIO=" + batch});
    };
    for (const char* name : {"OGEN_PTLQCORREC", "OGEN_NVND"}) {
        const Finished finished = generate(name, "02", "01");
        EXPECT_EQ(finished.status, 0);
        // With no trace to open, the run still says how it ended.
        EXPECT_EQ(finished.err, "Revise: Proceso terminado\n");
    }
    EXPECT_THAT(
        rows<Nvn>("EMPLEADO, CONCEPTO, HORAS"),
        testing::IsSupersetOf({Has("1000001, C030, 2"), Has("1000021, C001, 10"), Has("1000001, T001")}));
    EXPECT_EQ(rows<Tev>("ENVIO"), (Lines{"TC", "TD"}));
    // Month 13 has no period, and the process has to say so with its status.
    EXPECT_EQ(generate("OGEN_NVND", "13", "01").status, 1);

    // A batch that has novelties is not written again, so its hours are never paid twice.
    const Lines generated = rows<Nvn>("ENVIO, EMPLEADO, CONCEPTO, HORAS");
    for (const char* name : {"OGEN_PTLQCORREC", "OGEN_NVND"}) {
        const Finished again = generate(name, "02", "01");
        EXPECT_EQ(again.status, 1);
        EXPECT_THAT(again.err, Has("ya generado"));
    }
    // The rows are compared whole, so a refused run that had changed hours without adding rows
    // would show too.
    EXPECT_EQ(rows<Nvn>("ENVIO, EMPLEADO, CONCEPTO, HORAS"), generated);
}

}  // namespace
}  // namespace qarv::test
