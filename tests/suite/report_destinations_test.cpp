// Every way out of a report, read back by programs that are not ours.
#include <QProcess>
#include <QXmlStreamReader>

#include "core/report_frame.h"
#include "marks/daily_marks_report.h"
#include "platform/ui/preview.h"
#include "platform/values/encoding.h"
#include "support/screen.h"
#include "support/world.h"

namespace qarv::test {
namespace {

const QString python = "/usr/bin/python3";

QByteArray bytesOf(const QString& path) {
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// The daily marks report, two pages long.
class Destinations : public World {
protected:
    Destinations() {
        insert<Emp>("EMPLEADO, APELLIDO, NOMBRE", {"E1, Peña Gómez, Iñaki"});
        // Details are 177 high on a page area of 6958, so at most 39 fit (39 x 177 = 6903) and the
        // 50 equal rows need a second page.
        insert<Ptud>("TIPO_NOM, CLASE_NOM, FCH_PRG, EMPLEADO, HORA_ENTRADA_LQ",
                     Lines(50, "01, PL, 2026-03-02, E1, 2026-03-02 08:15"));
        ctx.glo.setPeriod({"01", "PL"});
        ctx.glo.fecha_m = day("2026-03-02");
        ctx.glo.empresa = "Compañía de Prueba";
    }

    // Without a user no dialog asks for the destination, and the messages are cleared so that a
    // test sees those of this run alone.
    Outcome printTo(const char* destination) {
        desktop.hasUser = false;
        desktop.messages.clear();
        ctx.vrt.destino = destination;
        return marks::rptMarcacionDia(ctx);
    }
};

TEST_F(Destinations, ThePdfIsWrittenOnceWithoutADisplayHoweverManyLogosAreConfigured) {
    // The two names differ only in case. Were the report made once for each, 08:15 would appear
    // 100 times in the text instead of 50.
    add(Vsv{.idvariable = "Rpt:Logo"}, Vsv{.idvariable = "RPT:LOGO"});
    const Finished run = call({"RPTMARCACIONDIA", "--set", "GLO:TIPO_NOM=01", "--set", "GLO:CLASE_NOM=PL",
                               "--set", "GLO:FECHA_M=2026-03-02", "--set", "VRT:TMPFILE=" + path("dia")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = runProgram("pdftotext", {"-layout", path("dia.pdf"), "-"}).out;
    EXPECT_THAT(text, testing::AllOf(Has("E1 Peña Gómez Iñaki"), Has("Pagina : 2")));
    EXPECT_EQ(text.count("08:15"), 50);
}

TEST_F(Destinations, APrintedReportKeepsThePrinterInUseAndRecordsTheDatePicture) {
    desktop.printer = "Oficina";
    ctx.vrt.tmpFile = path("dia");
    EXPECT_EQ(printTo("Disco"), Outcome::Done);
    EXPECT_EQ(ctx.vrt.savPrinter, "Oficina");
    EXPECT_THAT(rows<Vsv>("IDVARIABLE, VALOR"), testing::Contains("Sys:FormatFecha, @D12"));

    // Cleared between the runs, so that the check shows whether the text file left the printer
    // alone.
    ctx.vrt.savPrinter.clear();
    EXPECT_EQ(printTo("Archivo"), Outcome::Done);
    EXPECT_EQ(ctx.vrt.savPrinter, "");
}

TEST_F(Destinations, MetafilesAreListedAndKeepTheirAccentsAndTheLogo) {
    QImage logo{31, 10, QImage::Format_RGB32};
    logo.fill(Qt::red);
    logo.save(ctx.vrt.logo = path("logo.png"));
    ASSERT_EQ(printTo("metafile"), Outcome::Done);
    EXPECT_EQ(readLines(path("informe.woz")),
              (Lines{"#REPORT,AT(219,1271,10563,6958),PAPER(PAPER:LETTER)#DETAIL,AT(,,,177)",
                     path("informe001.wmf"), path("informe002.wmf")}));
    const Finished read = runProgram("wmf2svg", {"--inline", "-o", path("page.svg"), path("informe001.wmf")});
    ASSERT_EQ(read.status, 0) << read.err.toStdString();
    const QByteArray svg = bytesOf(path("page.svg"));
    EXPECT_THAT(decodeLine(svg), testing::AllOf(Has("E1 Peña Gómez Iñaki"), Has("<image"), Has("<line")));
}

TEST_F(Destinations, APlaceThatCannotBeWrittenIsReported) {
    ctx.vrt.tmpFile = path("missing/informe");
    for (const char* destination : {"Disco", "Archivo", "MetaFile", "Email"}) {
        EXPECT_EQ(printTo(destination), Outcome::Failed) << destination;
        EXPECT_THAT(desktop.messages, ElementsAre(Has("No se pudo escribir")));
    }
    ctx.vrt.tmpFile = path("informe");
    // A directory takes the second page's name, so page one can be written and page two cannot.
    // The list must then be absent, as it would name a page that does not exist.
    QDir{}.mkdir(path("informe002.wmf"));
    EXPECT_EQ(printTo("MetaFile"), Outcome::Failed);
    EXPECT_FALSE(QFile::exists(path("informe.woz")));
}

TEST_F(Destinations, TheDialogChecksItsChoicesAndThePreviewSaysWhereTheFileWent) {
    // With no name given, the file goes to the user's folder under the report's identity, with the
    // colon of Qarv:rptMarcacionDia turned into an underscore.
    ctx.vrt.tmpFile.clear();
    PreviewOptions shown{};
    desktop.onPreview = [&](const PreviewOptions& options) { shown = options; };
    drive([&] { EXPECT_EQ(marks::rptMarcacionDia(ctx), Outcome::Done); },
          [&](Screen& dialog) {
              EXPECT_FALSE(dialog.enabled("?VRT:DESTINATARIOS"));
              dialog.choose("?VRT:DESTINO", "Correo electrónico");
              dialog.type("?VRT:DESTINATARIOS", "ana@example.com, luis");
              dialog.click("?OK");
              EXPECT_THAT(desktop.messages, ElementsAre("luis no es una dirección de correo."));
              dialog.choose("?VRT:DESTINO", "Archivo plano");
              dialog.type("?VRT:NCOPIAS", "3");
              dialog.click("?VRT:SLCFONT");
              dialog.type("?VRT:FONTSIZE", "12");
              dialog.click("?Cursiva");
              dialog.click("?OK");
          });
    const QString file = userFolder("informes") + "/Qarv_rptMarcacionDia.ozt";
    EXPECT_EQ(shown.notice, "Guardado en " + file);
    EXPECT_EQ(readLines(file).size(), 51);
    EXPECT_EQ(shown.copies, 3);
    EXPECT_EQ(std::pair(ctx.vrt.fontSize, ctx.vrt.fontStyle), std::pair(12, 400 + 4096));
}

TEST_F(Destinations, ACancelledDialogOrAMissingRightWritesNothing) {
    ctx.vrt.destino = "Archivo";
    // Called directly and before printTo, which switches the user off for the rest of the test and
    // would leave no dialog to cancel.
    drive([&] { EXPECT_EQ(marks::rptMarcacionDia(ctx), Outcome::Declined); }, pressCancel);
    deny("Qarv:rptMarcacionDia");
    EXPECT_EQ(printTo("Archivo"), Outcome::Failed);
    EXPECT_FALSE(QFile::exists(path("informe.ozt")));
}

class Mail : public Destinations {
protected:
    // Closing the input gives the server its end of file, and waiting lets it finish before the
    // process object goes. The password is removed from the environment because the tests of one
    // process share it.
    ~Mail() override {
        server.closeWriteChannel();
        server.waitForFinished();
        qunsetenv("QARV_MAIL_PASSWORD");
    }

    void startServer(const QStringList& certificateAndKey = {}) {
        server.start(python, QStringList{QARV_READERS "/mail_server.py", path("")} + certificateAndKey);
        // The server's first line completes the address to connect to, so nothing can be sent
        // until a whole line has arrived. A failed ASSERT leaves only this method; the test itself
        // goes on.
        while (!server.canReadLine())
            ASSERT_TRUE(server.waitForReadyRead()) << server.readAllStandardError().data();
        configure("Mail:Servidor", "127.0.0.1:" + server.readLine().trimmed());
        configure("Mail:Remitente", "qarv@example.com");
        ctx.vrt.destinatarios = "ana@example.com; luis@example.com";
    }

    // Call it only before the first successful sending of a test: mail.txt stays in the folder and
    // would fail the last check.
    void expectNotSent(const QString& reason) {
        EXPECT_EQ(printTo("Email"), Outcome::Failed);
        EXPECT_THAT(desktop.messages, ElementsAre(testing::AllOf(Has("No se envió el correo"), Has(reason))));
        EXPECT_FALSE(QFile::exists(path("mail.txt")));
    }

    QProcess server;
};

TEST_F(Mail, CarriesEveryPageToEveryRecipient) {
    startServer();
    ASSERT_EQ(printTo("Email"), Outcome::Done);
    EXPECT_EQ(readLines(path("mail.txt")),
              (Lines{"qarv@example.com", "ana@example.com luis@example.com",
                     "Informe de Marcacion - Compañía de Prueba", "informe001.wmf", "informe002.wmf"}));
    EXPECT_EQ(bytesOf(path("got-informe002.wmf")), bytesOf(path("informe002.wmf")));
}

TEST_F(Mail, OneThatWasNotSentIsReportedAndAnEmptyReportIsNotSent) {
    ctx.vrt.destinatarios = "ana@example.com";
    expectNotSent("Mail:Servidor");
    startServer();
    // The server refuses one of the two with SMTP reply 550, and then neither recipient gets the
    // mail.
    ctx.vrt.destinatarios = "ana@example.com, nadie@example.com";
    expectNotSent("550");
    // A line break in an address would end the SMTP command and begin another, so the text is
    // refused as no address.
    ctx.vrt.destinatarios = "ana@example.com>\r\nRSET";
    expectNotSent("no es una dirección");
    ctx.vrt.destinatarios = "ana@example.com";
    // A user name asks for a login, and this server was started without a certificate: the mail
    // fails over STARTTLS instead of logging in unencrypted.
    configure("Mail:Usuario", "ana");
    expectNotSent("STARTTLS");

    configure("Mail:Usuario", "");
    // No marks were stored for the 3rd, so the report succeeds with no pages and only a message
    // tells that nothing was sent.
    ctx.glo.fecha_m = day("2026-03-03");
    EXPECT_EQ(printTo("Email"), Outcome::Done);
    EXPECT_THAT(desktop.messages, ElementsAre("El informe no tiene páginas."));
    EXPECT_FALSE(QFile::exists(path("mail.txt")));
}

TEST_F(Mail, NeedsATrustedCertificateAndThePassword) {
    ASSERT_EQ(runProgram("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=correo",
                                     "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", path("key.pem"),
                                     "-out", path("cert.pem")})
                  .status,
              0);
    startServer({path("cert.pem"), path("key.pem")});
    configure("Mail:Usuario", "ana");
    // The wrong password is set from the start, yet the first failure is the certificate's: the
    // login comes only after the connection is verified. Accepting the certificate then brings out
    // the password's own error.
    qputenv("QARV_MAIL_PASSWORD", "otro");
    expectNotSent("certificate");
    configure("Mail:Certificados", path("cert.pem"));
    expectNotSent("Login denied");
    qputenv("QARV_MAIL_PASSWORD", "secreto");
    EXPECT_EQ(printTo("Email"), Outcome::Done);
    EXPECT_TRUE(QFile::exists(path("mail.txt")));
}

// A report of any rows, each on a page of its own.
class Frame : public World {
protected:
    using Values = std::vector<Value>;

    // The first value is the break key and each break ends the page, so consecutive rows need
    // different first values to get a page each. Export takes the row as it is, so exported rows
    // carry four values to match the columns.
    Outcome run(const std::function<Outcome(const core::Print<Values>&)>& job) {
        const core::Report<Values> report{
            .identity = {"Qarv:Prueba", "Prueba", "#REPORT"},
            .design = {.breaks = {{.key = [](const Values& row) { return row[0].text(); }, .endsPage = true}},
                       .detail =
                           [](const Values& row) {
                               return report::Band{}.line({{0, 3000, row[0].text()}});
                           },
                       .summary =
                           [](const report::Totals&) {
                               return report::Band{}.line({{0, 3000, "Total"}});
                           }},
            .exportTitle = "Horas <extra>",
            .exportColumns = {{"Año", "@s4"}, {"Valor", "@n13.2"}, {"Fecha", "@d6."}, {"Hora", "@T4"}},
            .exportRow = std::identity{}};
        return core::runReport(ctx, report, job);
    }

    // Exports three awkward rows from the preview, and answers the file.
    QString exportAs(const QString& format) {
        QString file;
        desktop.onPreview = [&](const PreviewOptions& options) {
            // One window follows from another: pressOk at the end accepts the report's dialog, the
            // preview then calls this handler, and the handler fills in the export window.
            drive([&] { file = options.exportRows(); },
                  [&](Screen& window) {
                      EXPECT_EQ(window.text("?Archivo"), QDir::current().filePath("Qarv_Prueba.xlsx"));
                      window.type("?Archivo", path("filas.xlsx"));
                      window.choose("?Formato", format);
                      window.click("?OK");
                  });
        };
        const auto job = [](const core::Print<Values>& print) {
            print({"=1+1; \"ñ\"", 1234.5, day("2026-03-02"), at("08:30")});
            // Date and time go in as plain numbers here, so that the column's picture has to make
            // them a date and an hour. Midnight must stay apart from the empty Time of the next
            // row.
            print({"007", -2, day("2026-03-03").number(), at("00:00").number()});
            print({"<b>{\\", 0, Date{}, Time{}});
            return Outcome::Done;
        };
        drive([&] { run(job); }, pressOk);
        return file;
    }
};

TEST_F(Frame, TheWorkbookHasTypedCellsAndNoFormula) {
    // The reader prefixes each cell with its type: "=1+1" must be s, a string, and "007" keeps its
    // zeros; an empty date or time shows nothing.
    EXPECT_EQ(runProgram(python, {QARV_READERS "/workbook.py", exportAs("Excel")}).out.split(u'\n'),
              (Lines{"s:Año | s:Valor | s:Fecha | s:Hora",
                     "s:=1+1; \"ñ\" | n:1234.5 | d:2026-03-02 00:00:00 | d:08:30:00",
                     "s:007 | n:-2 | d:2026-03-03 00:00:00 | d:00:00:00", "s:<b>{\\ | n:0 |  | ", ""}));
}

TEST_F(Frame, TheOtherExportsEscapeWhatTheirFormatReserves) {
    // Only the first cell is quoted, with its inner quotes doubled, because it holds both the
    // separator and quotes. The decimal sign is a comma, which the semicolon leaves free.
    EXPECT_EQ(bytesOf(exportAs("Texto")),
              "Año;Valor;Fecha;Hora\r\n\"=1+1; \"\"ñ\"\"\";1234,5;02.03.2026;08:30:00\r\n"
              "007;-2;03.03.2026;00:00:00\r\n<b>{\\;0;;\r\n");
    EXPECT_THAT(bytesOf(exportAs("HTML")),
                testing::AllOf(Has("<td>&lt;b&gt;{\\</td>"), Has("Horas &lt;extra&gt;")));
    const QByteArray rtf = bytesOf(exportAs("Word"));
    EXPECT_THAT(rtf, testing::AllOf(Has("A\\u241?o"), Has("<b>\\u123?\\u92?")));
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));

    QXmlStreamReader xml{bytesOf(exportAs("XML"))};
    Lines fields;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"field")
            fields += xml.readElementText();
    EXPECT_FALSE(xml.hasError());
    // Four fields to a row: index 4 begins the second row and index 8 is the first field of the
    // third.
    EXPECT_EQ(fields.mid(4, 5), (Lines{"007", "-2", "2026-03-03", Value{at("00:00")}.text(), "<b>{\\"}));
}

TEST_F(Frame, ACancelledRunKeepsItsPagesWithoutTotalsAndPage1000TakesFourDigits) {
    desktop.hasUser = false;
    ctx.vrt.destino = "MetaFile";
    const auto job = [](const core::Print<Values>& print) -> Outcome {
        for (int page = 1; page <= 1000; ++page) print({page});
        throw Cancelled{};
    };
    EXPECT_EQ(run(job), Outcome::Declined);
    EXPECT_EQ(readLines(path("informe.woz")).mid(999),
              (Lines{path("informe999.wmf"), path("informe1000.wmf")}));
    EXPECT_THAT(bytesOf(path("informe1000.wmf")).replace('\0', ' '),
                testing::AllOf(Has("1000"), testing::Not(Has("Total"))));
}

// Without a user the pages go to the PDF as they are laid out; the file is replaced only by a complete run.
TEST_F(Frame, WithoutAUserThePdfIsReplacedOnlyWhenTheRunCompletes) {
    desktop.hasUser = false;
    ctx.vrt.destino = "Disco";
    writeFile(path("informe.pdf"), "el anterior");
    const auto pages = [](int count, bool cancelled) {
        return [=](const core::Print<Values>& print) -> Outcome {
            for (int page = 1; page <= count; ++page) print({QString{"Hoja %1"}.arg(page)});
            if (cancelled) throw Cancelled{};
            return Outcome::Done;
        };
    };
    EXPECT_EQ(run(pages(3, true)), Outcome::Declined);
    EXPECT_EQ(bytesOf(path("informe.pdf")), "el anterior");
    // A refusal after the first page is a failure and not a cancellation, but the old file stays
    // in both cases.
    EXPECT_EQ(run([](const core::Print<Values>& print) -> Outcome {
                  print({"Hoja 1"});
                  throw Refusal{"No hay datos"};
              }),
              Outcome::Failed);
    EXPECT_EQ(bytesOf(path("informe.pdf")), "el anterior");

    ASSERT_EQ(run(pages(3, false)), Outcome::Done);
    // pdftotext ends each page with a form feed; the empty piece after the last one is skipped,
    // which leaves three.
    const QStringList pdf =
        runProgram("pdftotext", {"-layout", path("informe.pdf"), "-"}).out.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pdf.size(), 3);
    EXPECT_THAT(pdf[0].simplified(), "Hoja 1");
    EXPECT_THAT(pdf[2].simplified(), "Hoja 3 Total");
}

TEST_F(Frame, ThePreviewTurnsPagesExportsAndRemembersItsZoom) {
    report::Document document{report::Paper::letter(), {}};
    for (int page = 0; page < 3; ++page) document.add({});
    int exports = 0;
    const PreviewOptions options{.title = "Prueba", .settings = &ctx.settings, .exportRows = [&] {
                                     ++exports;
                                     return QString{};
                                 }};
    // Run twice on the same settings: the second window can show 150 % only if the first one
    // stored it there.
    const auto show = [&] { ui::showPreview(desktop, document, options); };
    drive(show, [&](Screen& preview) {
        preview.press(Qt::Key_PageDown);
        EXPECT_EQ(preview.text("?PageNumber"), "2");
        preview.type("?PageNumber", "99");
        EXPECT_EQ(preview.text("?PageNumber"), "3");
        preview.click("?First");
        preview.click("?Previous");
        EXPECT_EQ(preview.text("?PageNumber"), "1");
        preview.choose("?Zoom", "150 %");
        preview.click("?Export");
        preview.click("?Close");
    });
    EXPECT_EQ(exports, 1);
    drive(show, [](Screen& preview) { EXPECT_EQ(preview.text("?Zoom"), "150 %"); });
}

}  // namespace
}  // namespace qarv::test
