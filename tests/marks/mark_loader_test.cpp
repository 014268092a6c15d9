#include "marks/mark_loader.h"
#include "marks/ui/mark_load_window.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Contains;

constexpr auto markColumns = "EMPLEADO, FCH_PRG, TIPO_MOV, CCOSTO, HORARIO, USUARIO, TIPO_REG";

// A line of the fixed layout.
QByteArray fixed(const char* date, const char* hhmm, const char* function, const char* identification,
                 const char* turno = "T1") {
    return QString{"XXX%1%2%3%4%5YYYY\r\n"}
        .arg(date, hhmm, function, turno, QString{identification}.leftJustified(10))
        .toUtf8();
}

// The period 01 PL 2026 03 01 is selected. E1 carries the card 777, R1 has retired.
class MarkLoad : public OnEachEngine {
protected:
    MarkLoad() {
        insert<Emp>("EMPLEADO, APELLIDO, CARNET_EMPR, ESTADO",
                    {"E1, Peña, 777, ", "E2, Díaz, , ", "123, Cero, , ", "R1, Ido, , R"});
        ctx.glo.setPeriod({"01", "PL", "2026", "03", "01"});
        desktop.hasUser = false;
        ctx.vrt.destino = "archivo";
    }

    Outcome load(const QByteArray& content, bool replaces = true, const Plt& policy = {}) {
        ctx.glo.input = writeText("marcas.txt", content);
        return marks::srcImpPtuxPlano(
            ctx, {{day("2026-03-01"), day("2026-03-15")}, false, "CARNET", policy, replaces});
    }
    Lines loaded() { return rows<Ptux>(markColumns, "EMPLEADO, FCH_PRG, CNSPTUX"); }
    Lines report() { return readLines(path("informe.ozt")); }
};
QARV_ON_EACH_ENGINE(MarkLoad);

TEST_P(MarkLoad, ReadsTheFixedLayoutAndReportsWhatItCannotTake) {
    const QByteArray file = fixed("20260302", "0800", "01", "E1") + fixed("20260302", "0875", "02", "777") +
                            "\r\n" + fixed("20260302", "2400", "03", "E2") +
                            fixed("20260303", "1200", "05", "E2") + fixed("20260303", "1300", "00", "NADIE") +
                            fixed("20260303", "1300", "01", "NADIE") + fixed("20261303", "1300", "01", "E1") +
                            fixed("20260303", "13h0", "01", "E1") + fixed("20260303", "1400", "01", "R1") +
                            fixed("20260303", "2575", "01", "E1") + fixed("20260303", "9999", "01", "E1") +
                            fixed("99991231", "2400", "01", "E1");
    ctx.glo.nombrePlano = path("otro.txt");
    EXPECT_EQ(load(file), Outcome::Done);
    EXPECT_EQ(loaded(), (Lines{"E1, 2026-03-02 08:00, E, , T1, ana, 01PL20260301",
                               "E1, 2026-03-02 09:15, S, , T1, ana, 01PL20260301",
                               "E2, 2026-03-03, 03, , T1, ana, 01PL20260301",
                               "E2, 2026-03-03 12:00, 05, , T1, ana, 01PL20260301"}));
    const Lines lines = report();
    EXPECT_THAT(lines, Contains(testing::AllOf(Has("NADIE,"), Has("Cedula Inexistente"))));
    EXPECT_THAT(lines, Contains(testing::AllOf(Has("R1,"), Has("Empleado Retirado"))));
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const QString& line) { return line.contains("No Conformado"); }), 5);
    EXPECT_THAT(traceLines(), Contains(Has("XXXX Para el Empleado NADIE")));
    // The closing line names the file read, not the one that an earlier import read through its policy.
    EXPECT_THAT(traceLines(),
                Contains(" Archivo con Inconsistencias " + path("marcas.txt").leftJustified(255) +
                         " Revise Informe # de inconsistencia 7"));

    // With the identification as a number, 000123 is the employee 123; and a clean file says how many it
    // wrote.
    configure("Qarv:TpEmpleado", "Z");
    load(fixed("20260304", "0800", "01", "000123"));
    EXPECT_EQ(loaded(), Lines{"123, 2026-03-04 08:00, E, , T1, ana, 01PL20260301"});
    EXPECT_THAT(report(), Contains(Has(" Nro Grabados,00000001,")));
}

TEST_P(MarkLoad, AReloadReplacesThePeriodsEarlierLoadOrNothing) {
    insert<Ptux>(markColumns, {"E2, 2026-03-02 07:00, E, , , ana, MARCACION",
                               "E2, 2026-03-02 08:00, E, , , ana, 01PL20260301",
                               "E2, 2026-03-02 09:00, E, , , ana, 01PL20260302"});
    const Lines before = loaded();
    for (const QByteArray& nothing : {QByteArray{}, fixed("20260302", "0800", "01", "NADIE")}) {
        load(nothing);
        EXPECT_EQ(loaded(), before);
    }
    ctx.glo.input = path("no-such-file.txt");
    EXPECT_EQ(marks::srcImpPtuxPlano(ctx, {{}, false, "", {}, true}), Outcome::Failed);
    EXPECT_THAT(desktop.messages, Contains(Has("Archivo no encontrado ")));

    ctx.glo.input = writeText("marcas.txt",
                              fixed("20260305", "0800", "01", "E1") + fixed("20260305", "1700", "02", "E1"));
    expectAllOrNothing([&] { return marks::srcImpPtuxPlano(ctx, {{}, false, "", {}, true}); });
    EXPECT_EQ(loaded(), (Lines{"E1, 2026-03-05 08:00, E, , T1, ana, 01PL20260301",
                               "E1, 2026-03-05 17:00, S, , T1, ana, 01PL20260301",
                               "E2, 2026-03-02 07:00, E, , , ana, MARCACION",
                               "E2, 2026-03-02 09:00, E, , , ana, 01PL20260302"}));

    load(fixed("20260306", "0800", "01", "E1"), false);
    EXPECT_EQ(loaded().size(), 5);
}

TEST_P(MarkLoad, ReadsAFileThroughAPolicy) {
    configure("Qarv:PlanoFijo", "N");
    add(Plt{.politica = "RELOJ", .descripcion = "Reloj"});
    insert<Plx>("POLITICA, CNS, DESCRIPCION, CAMPO_REL, POS_I, LONGITUD, TIPO, VAL_DEF, VAL_A",
                {"RELOJ, 1, , EMPLEADO, 1, 4, A, , ", "RELOJ, 2, , FCH_PRG_DATE, 5, 8, A, , ",
                 "RELOJ, 3, HH:MM, FCH_PRG_TIME, 13, 5, A, , ", "RELOJ, 4, %Entrada%, , 18, 2, A, S, 01",
                 "RELOJ, 5, %Salida%, , 18, 2, A, S, 02", "RELOJ, 6, , CCOSTO, 20, 3, A, , "});
    load("E1  2026030208:3001P01\nE1  2026030217:0002P01\n\nE2  2026030217:0009\nE2  20260230\n", true,
         Plt{.politica = "RELOJ"});
    EXPECT_EQ(loaded(), (Lines{"E1, 2026-03-02 08:30, E, P01, , ana, 01PL20260301",
                               "E1, 2026-03-02 17:00, S, P01, , ana, 01PL20260301",
                               "E2, 2026-03-02 17:00, 0, , , ana, 01PL20260301"}));
    EXPECT_THAT(report(), Contains(Has("No Conformado")));
}

TEST_P(MarkLoad, TheWindowLoadsTheFileOfAPeriod) {
    add(Nom{"01", "PL", "Planta"});
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
    insert<Ptux>(markColumns, {"E2, 2026-03-02 08:00, E, , , ana, 01PL20260301"});
    const QString file = writeText("marcas.txt", fixed("20260302", "0800", "01", "E1"));
    desktop.hasUser = true;
    ctx.vrt.destino.clear();
    drive([&] { marks::winGenPtuxPlano(ctx, Request::None); },
          [&](Screen& window) {
              EXPECT_FALSE(window.visible("?LOC:POLITICA"));
              typePeriod(window, "01", "PL", "2026", "03", "01");
              window.type("?GLO:INPUT", file);
              window.click("?OkButton", pressOk);
          });
    EXPECT_EQ(loaded(), Lines{"E1, 2026-03-02 08:00, E, , T1, ana, 01PL20260301"});
    EXPECT_THAT(desktop.printed, Contains(Has("Nro Grabados")));
}

// The doors of one load: the window of a clerk who keeps the period's earlier load ("No") or has it deleted
// ("Si"), and the process host, which deletes it only under --yes.
enum class Door { Keeping, Replacing, Host, HostYes };

TEST_P(MarkLoad, BothDoorsRefuseAFileThatThePeriodHoldsAndSayWhenTheyLoadedNothing) {
    add(Nom{"01", "PL", "Planta"});
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
    const auto loadThrough = [&](Door door, const QString& file) -> std::pair<bool, QString> {
        QFile::remove(path("host.ozt"));
        desktop.printed.clear();
        if (door == Door::Host || door == Door::HostYes) {
            QStringList arguments{"SRCIMPPTUX_PLANO", "2026-03-01", "2026-03-15",       "0",
                                  "CARNET",           "--set",      "GLO:INPUT=" + file};
            if (door == Door::HostYes) arguments += "--yes";
            for (const char* setting : {"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03",
                                        "GLO:PRD=01", "VRT:DESTINO=Archivo"})
                arguments += {"--set", setting};
            const Finished run = call(arguments + QStringList{"--set", "VRT:TMPFILE=" + path("host")});
            return {run.status == 0, run.err};
        }
        desktop.hasUser = true;
        desktop.messages.clear();
        ctx.vrt.tmpFile = path("host");
        drive([&] { marks::winGenPtuxPlano(ctx, Request::None); },
              [&](Screen& window) {
                  typePeriod(window, "01", "PL", "2026", "03", "01");
                  window.type("?GLO:INPUT", file);
                  window.choose("?GLO:BORRA", door == Door::Replacing ? "Si" : "No");
                  window.click("?OkButton", pressOk);
              });
        desktop.hasUser = false;
        return {desktop.messages.isEmpty(), desktop.messages.join(u'\n')};
    };
    const QString file = writeText(
        "marcas.txt", fixed("20260302", "0800", "01", "E1") + fixed("20260302", "1700", "02", "E1"));
    const QString copy = writeText("copia.txt", fixed("20260302", "1700", "02", "E1"));
    const QString strangers = writeText(
        "nadie.txt", fixed("20260302", "0800", "01", "NADIE") + fixed("20260302", "0800", "01", "OTRO"));
    for (const Door door : {Door::Keeping, Door::Replacing, Door::Host, Door::HostYes}) {
        SCOPED_TRACE(static_cast<int>(door));
        sql("DELETE FROM PTUX");
        EXPECT_TRUE(loadThrough(door, file).first);
        ASSERT_EQ(loaded().size(), 2);

        const bool replacing = door == Door::Replacing || door == Door::HostYes;
        const auto [again, said] = loadThrough(door, copy);
        if (replacing) {
            EXPECT_TRUE(again) << said.toStdString();
        } else {
            EXPECT_FALSE(again);
            EXPECT_THAT(said, Has("Las marcaciones del archivo " + copy +
                                  " ya fueron cargadas en el periodo "
                                  "01PL20260301: la del 02/03/2026 del empleado E1 ya está cargada"));
        }
        const Lines once = loaded();
        EXPECT_EQ(once.size(), replacing ? 1 : 2);

        const auto [loadedAny, told] = loadThrough(door, strangers);
        EXPECT_FALSE(loadedAny);
        EXPECT_THAT(told, Has("Del archivo " + strangers + " no se cargó ninguna marcación"));
        EXPECT_THAT(desktop.printed + readLines(path("host.ozt")), Contains(Has("Cedula Inexistente")));
        EXPECT_EQ(loaded(), once);
    }
}

// The marks are tagged with the period, so a load that names none, or one that does not exist, would leave
// marks that no later load of a period replaces or recognises.
TEST_P(MarkLoad, BothDoorsRefuseALoadWithoutItsFilePayrollPeriodOrLayout) {
    add(Nom{"01", "PL", "Planta"});
    insert<Cpr>("TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
                {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15"});
    const QString file = writeText("marcas.txt", fixed("20260302", "0800", "01", "E1"));
    struct Case {
        const char* what;
        QStringList settings;
        Lines said;
        const char* fixedLayout = "S";
    };
    const QStringList period{"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03",
                             "GLO:PRD=01"};
    const QString missingPeriod = "Atencion: periodo No encontrado";
    const QString fields = "Atencion: Indique Campos de la Ventana";
    const std::vector<Case> cases{
        {"no file", period + QStringList{"GLO:INPUT="}, {"Atencion: Indique Nombre del archivo a Importar"}},
        {"no selection", {"GLO:INPUT=" + file}, {"Atencion: NOMINA No encontrada", missingPeriod, fields}},
        {"no such period",
         {"GLO:INPUT=" + file, "GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03",
          "GLO:PRD=09"},
         {missingPeriod, fields}},
        {"no policy", period + QStringList{"GLO:INPUT=" + file}, {fields}, "N"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        configure("Qarv:PlanoFijo", test.fixedLayout);
        QStringList arguments{"SRCIMPPTUX_PLANO", "2026-03-01", "2026-03-15", "0", "CARNET"};
        for (const QString& setting : test.settings) arguments += {"--set", setting};
        const Finished run = call(arguments + QStringList{"--set", "VRT:TMPFILE=" + path("host")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.trimmed().split(u'\n'), test.said) << run.err.toStdString();
        EXPECT_EQ(loaded(), Lines{});
    }

    // The clerk who leaves the period out is told the same, and nothing is loaded.
    configure("Qarv:PlanoFijo", "S");
    ctx.glo.setPeriod({});
    desktop.hasUser = true;
    desktop.captioned.clear();
    drive([&] { marks::winGenPtuxPlano(ctx, Request::None); },
          [&](Screen& window) {
              window.type("?GLO:INPUT", file);
              window.click("?OkButton");
              window.click("?Close");
          });
    EXPECT_EQ(desktop.captioned, (Lines{"Atencion: NOMINA No encontrada", missingPeriod, fields}));
    EXPECT_EQ(loaded(), Lines{});
}

TEST_P(MarkLoad, TheHostLoadsAFileAndRefusesToLoadItAgain) {
    add(Nom{"01", "PL", "Planta"});
    insert<Cpr>(
        "TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, FCH_INI_TUR, FCH_FIN_TUR",
        {"01, PL, 2026, 03, 01, 2026-03-01, 2026-03-15", "01, PL, 2026, 03, 02, 2026-03-16, 2026-03-31"});
    // A mark captured by hand is no load, whatever it holds.
    insert<Ptux>(markColumns, {"E1, 2026-03-02 08:00, E, , T1, ana, MARCACION"});
    const QString file = writeText("marcas.txt", fixed("20260302", "0800", "01", "E1"));
    QStringList arguments{"SRCIMPPTUX_PLANO", "2026-03-01", "2026-03-15",       "0",
                          "CARNET",           "--set",      "GLO:INPUT=" + file};
    for (const char* setting : {"GLO:TIPO_NOM=01", "GLO:CLASE_NOM=PL", "GLO:ANO=2026", "GLO:MES=03",
                                "GLO:PRD=01", "VRT:DESTINO=Archivo"})
        arguments += {"--set", setting};
    arguments += {"--set", "VRT:TMPFILE=" + path("host")};
    const Finished done = call(arguments);
    EXPECT_EQ(done.status, 0) << done.err.toStdString();
    const Lines once = rows<Ptux>("EMPLEADO, FCH_PRG, TIPO_REG", "CNSPTUX");
    EXPECT_EQ(once, (Lines{"E1, 2026-03-02 08:00, MARCACION", "E1, 2026-03-02 08:00, 01PL20260301"}));

    const Finished again = call(arguments);
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.err, Has("ya fueron cargadas en el periodo 01PL20260301"));
    EXPECT_EQ(rows<Ptux>("EMPLEADO, FCH_PRG, TIPO_REG", "CNSPTUX"), once);

    // Other marks of the period load beside them.
    writeText("marcas.txt", fixed("20260303", "0800", "01", "E1"));
    EXPECT_EQ(call(arguments).status, 0);
    const Lines twice{"E1, 2026-03-02 08:00, MARCACION", "E1, 2026-03-02 08:00, 01PL20260301",
                      "E1, 2026-03-03 08:00, 01PL20260301"};
    EXPECT_EQ(rows<Ptux>("EMPLEADO, FCH_PRG, TIPO_REG", "CNSPTUX"), twice);

    // Days beyond the period, or reversed, would tag marks with a period they do not belong to.
    arguments[arguments.indexOf("GLO:PRD=01")] = "GLO:PRD=02";
    const Finished outside = call(arguments);
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.err.trimmed(),
              "Revise: Las fechas a cargar, del 01.03.2026 al 15.03.2026, no están dentro de las fechas de "
              "tiempos del periodo, del 16.03.2026 al 31.03.2026.");
    arguments[1] = "2026-03-31";
    arguments[2] = "2026-03-16";
    EXPECT_THAT(call(arguments).err,
                Has("Las fechas a cargar están invertidas: del 31.03.2026 al 16.03.2026."));
    EXPECT_EQ(rows<Ptux>("EMPLEADO, FCH_PRG, TIPO_REG", "CNSPTUX"), twice);
}

}  // namespace
}  // namespace qarv::test
