// Every window, process and report of the library, reached as a suite reaches it: the windows through
// their C functions in libqarv.so, the processes and reports through the process host, on the sample
// company.
#include <qarv/qarv.h>

#include <QLibrary>

#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

using testing::Gt;

constexpr auto library = QARV_BUILD_DIR "/lib/libqarv.so";

// The sample's day is 20 March 2026: the second fortnight of February waits to be liquidated, the first of
// March to be imported.
const QStringList february{"--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL", "--set", "GLO:ANO=2026",
                           "--set", "GLO:MES=02",      "--set", "GLO:PRD=02"};
const QStringList march{"--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL", "--set", "GLO:ANO=2026",
                        "--set", "GLO:MES=03",      "--set", "GLO:PRD=01"};

class EveryExport : public World {
protected:
    EveryExport() {
        fillSample(30);
        EXPECT_TRUE(qarv.load()) << qarv.errorString().toStdString();
        const auto connect = reinterpret_cast<decltype(&QARV_CONNECT)>(qarv.resolve("QARV_CONNECT"));
        EXPECT_EQ(connect(qUtf8Printable(database.location())), QARV_DONE);
    }

    template <class Function>
    Function* exported(const char* name) {
        auto* function = reinterpret_cast<Function*>(qarv.resolve(name));
        if (!function) ADD_FAILURE() << name << " is not exported";
        return function;
    }
    int32_t status() { return exported<decltype(QARV_STATUS)>("QARV_STATUS")(); }

    QLibrary qarv{library};
};

// A window with no script is a failure of the test, so each of these opens without a message.
struct Opened {
    const char* name;
    // Given only to the windows that take a text.
    const char* text = nullptr;
    int32_t request = 0;
};

const std::vector<Opened> windows{
    {"QARV_WINPTLQ", ""},
    {"QARV_WINLIQPTUD"},
    {"QARV_CIERRETIEMPOS", ""},
    {"QARV_CIERRETIEMPTUD", ""},
    {"QARV_SLCNOM"},
    {"QARV_BRWPHOR_PHCP"},
    {"QARV_FRMPHOR", nullptr, QARV_INSERT},
    {"QARV_FRMPHCP", nullptr, QARV_INSERT},
    {"QARV_BRWPTH"},
    {"QARV_FRMPTH", nullptr, QARV_INSERT},
    {"QARV_BRWPTHF"},
    {"QARV_FRMPTHF", nullptr, QARV_INSERT},
    {"QARV_WINGENPTHF"},
    {"QARV_WINGEN_PTUF", "01PL20260302"},
    {"QARV_WINGENPTUD"},
    {"QARV_SLCPLT", "PTUD"},
    {"QARV_WINGENPTUD_PTUXDIA"},
    {"QARV_WINGENPTUD_PTUX"},
    {"QARV_WINPTUX"},
    {"QARV_BRWPTUX"},
    {"QARV_WINGENPTUX_PLANO"},
    {"QARV_WINNOVEDADES"},
    {"QARV_WINIMPCASINO"},
    {"QARV_WINRPTCASINO"},
    {"QARV_WINAUTORIZANVN"},
    {"QARV_BRWNVNAUTORIZA"},
    {"QARV_FRMNVNAUTORIZA", nullptr, QARV_INSERT},
};

TEST_F(EveryExport, EveryWindowOpensAndCloses) {
    const auto request = exported<decltype(QARV_REQUEST)>("QARV_REQUEST");
    for (const Opened& window : windows) {
        SCOPED_TRACE(window.name);
        const QFunctionPointer function = qarv.resolve(window.name);
        ASSERT_TRUE(function) << "not exported";
        request(window.request);
        drive(
            [&] {
                if (window.text)
                    reinterpret_cast<void (*)(const char*)>(function)(window.text);
                else
                    function();
            },
            pressCancel);
        EXPECT_NE(status(), QARV_FAILED);
    }
}

struct HostRun {
    QStringList arguments;
    // A report leaves its PDF under this name.
    QString pdf = {};
};

TEST_F(EveryExport, EveryProcessAndReportRunsFromTheHost) {
    const QFileInfo sample{database.location()};
    const QString fixed =
        sample.absolutePath() + "/" + sample.completeBaseName() + "-archivos/marcaciones-plano-fijo.txt";
    // Payroll type and class in four places each, year, month, period, and the location in twenty.
    const QString location = QString{"01  PL  20260202"} + QString{"NORTE"}.leftJustified(41);
    configure("Qarv:EnvioDirecto", "TD");
    add(Env{"TD", "Novedades directas"});
    const std::vector<HostRun> runs{
        {QStringList{"SRCIMPPTUD", "2026-03-01", "2026-03-15", "0", "", "0", "--set", "PLT:POLITICA=RELOJ"} +
             march,
         "importacion"},
        {QStringList{"SRCIMPPTUD_PTUX", "2026-03-01", "2026-03-15", "0", "", "Todas"} + march, "capturadas"},
        {QStringList{"SRCIMPPTUX_PLANO", "2026-03-01", "2026-03-15", "0", "CARNET", "--set",
                     "GLO:INPUT=" + fixed} +
             march,
         "plano"},
        {QStringList{"SRCPTLQ", "A", "", "--yes"} + february, "liquidacion"},
        {QStringList{"OGEN_PTLQCORREC", "--set", "GLO:ENVIO=TC"} + march},
        {QStringList{"OGEN_NVND", "--set", "GLO:ENVIO=TD"} + march},
        {QStringList{"RPTMARCACIONDIA", "--set", "GLO:FECHA_M=2026-03-02"} + march, "marcaciones"},
        {QStringList{"RPTPTUXDIA", "--set", "GLO:FECHA_M=2026-03-02"} + march, "marcas"},
        {QStringList{"RPTNVNCASINO", "--set", "GLO:ENVIO=TC", "--set", "GLO:F_I=2026-02-16", "--set",
                     "GLO:F_F=2026-02-28"},
         "casino"},
        {QStringList{"RPTNVNAUTORIZA", "--set", "GLO:F_I=2026-02-16", "--set", "GLO:F_F=2026-02-28"} +
             february,
         "autorizadas"},
        {QStringList{"RPTNVNPORAUTORIZAR", "--set", "GLO:F_I=2026-02-16", "--set", "GLO:F_F=2026-02-28"} +
             february,
         "por-autorizar"},
        {QStringList{"RPTPTLQPORAUTORIZAR", "--set", "GLO:F_I=2026-02-16", "--set", "GLO:F_F=2026-02-28"} +
             february,
         "horas"},
        {QStringList{"CIERRETIEMPOS", location, "--log", path("cierre.txt")}},
    };
    for (const HostRun& run : runs) {
        SCOPED_TRACE(run.arguments.join(' ').toStdString());
        QStringList arguments = run.arguments;
        if (!run.pdf.isEmpty())
            arguments << "--set"
                      << "VRT:TMPFILE=" + path(run.pdf);
        const Finished done = call(arguments);
        EXPECT_EQ(done.status, 0) << done.err.toStdString();
        if (run.pdf.isEmpty()) continue;
        const QString info = runProgram("pdfinfo", {path(run.pdf + ".pdf")}).out;
        EXPECT_THAT(info.section("Pages:", 1).section(u'\n', 0, 0).trimmed().toInt(), Gt(0))
            << info.toStdString();
    }
}

}  // namespace
}  // namespace qarv::test
