/*
 * Carries a report from the choice of its output to its delivery. A run calls open first, which
 * stamps the shared date and hour, picks the work files and creates the document; the caller then
 * fills pages and rows, and deliver writes the output and shows the pages. The fields file_, pdf_
 * and unseen_ record which output was chosen, and later steps branch on them instead of asking
 * again. sayingSaved words failures that come after the data was committed, and pageHeading builds
 * the band at the top of a page.
 */
#include "core/report_frame.h"

#include <QDir>

#include "platform/report/metafile.h"
#include "platform/report/painting.h"

namespace qarv::core {
namespace {

// A style holds the weight in its low twelve bits and italic in the bit above, so bold italic is
// 700 | 0x1000 = 4796.
constexpr int weightBits = 0xFFF, italicBit = 0x1000;

// Without slcFont the default typeface stands whole. The colour keeps red in its lowest byte, so
// 0x0000FF is red and 0xFF0000 is blue, the reverse of what qRgb builds.
report::Typeface usersTypeface(const Vrt& vrt) {
    report::Typeface typeface;
    if (!vrt.slcFont) return typeface;
    if (!isBlank(vrt.typeface)) typeface.family = clip(vrt.typeface);
    if (vrt.fontSize > 0) typeface.points = std::clamp(vrt.fontSize, smallestType, largestType);
    typeface.colour = qRgb(vrt.fontColor & 0xFF, vrt.fontColor >> 8 & 0xFF, vrt.fontColor >> 16 & 0xFF);
    typeface.bold = isBold(vrt.fontStyle);
    typeface.italic = isItalic(vrt.fontStyle);
    return typeface;
}

// The first entry lists the column numbers, each followed by a comma, the last one too: three
// columns give "1,2,3,".
QStringList exportOptions(size_t columns) {
    QString numbers;
    for (size_t column = 1; column <= columns; ++column) numbers += QString::number(column) + ",";
    return {numbers, ";", "Spanish", "", "1", "", QString::number(columns), "HTML|EXCEL|WORD|ASCII|XML|",
            "REPORT"};
}

constexpr auto savedButNot = "Las filas del proceso quedaron grabadas, pero su informe no";

}  // namespace

// Asks saved only once the step has thrown, so the answer may depend on what the step did before
// failing. When nothing was saved the error goes on unchanged; otherwise it keeps its kind and
// gains the prefix, except that a db::Error becomes a Refusal when it has no statement and a Stop
// carrying the statement when it has one.
Outcome sayingSaved(const std::function<bool()>& saved, const std::function<Outcome()>& step) {
    const QString told = QString{savedButNot} + ": ";
    try {
        return step();
    } catch (const Refusal& refusal) {
        if (!saved()) throw;
        Refusal said = refusal;
        said.message.text = told + said.message.text;
        throw said;
    } catch (const Stop& stop) {
        if (!saved()) throw;
        throw Stop{told + stop.text, stop.clipboard};
    } catch (const db::Error& error) {
        if (!saved()) throw;
        if (error.statement.isEmpty()) throw Refusal{told + error.summary().trimmed(), "Error", Icon::Stop};
        throw Stop{told + error.summary() + " " + error.statement, error.statement};
    }
}

QString defaultStem(const QString& tag) {
    return userFolder("informes") + "/" + helpId(tag);
}

int32_t fontStyle(bool bold, bool italic) {
    return (bold ? 700 : 400) | (italic ? italicBit : 0);
}

bool isBold(int32_t style) {
    // The mask matters: italic at normal weight is 400 | 0x1000 = 4496, which would pass for bold
    // if compared whole.
    return (style & weightBits) >= 600;
}

bool isItalic(int32_t style) {
    return style & italicBit;
}

Outcome ReportFrame::open(report::Paper paper, const QStringList& fileHeader) {
    const Instant now = ctx_.clock.now();
    ctx_.vrt.proceso = identity_.tag;
    ctx_.glo.fecha = now.date;
    ctx_.glo.hora = now.time;
    // A declined device clears proceso again, so the shared state does not go on naming a report
    // that never started.
    if (!ctx_.vrt55.oGetDev()) {
        ctx_.vrt.proceso.clear();
        return Outcome::Declined;
    }
    if (goesTo("Disco")) ctx_.vrt.savPrinter = ctx_.desktop.printerInUse();
    if (!rights_.check()) return Outcome::Failed;

    ctx_.dvlq.leerVsv(formatFecha);
    chooseWorkFiles();
    if (file_ && !fileHeader.isEmpty()) writeLine(fileHeader);
    document_.emplace(ctx_.vrt.landscape ? paper.landscape() : paper, usersTypeface(ctx_.vrt));
    streamPages();

    // Zeroed before the progress window opens, because that window is given a pointer to this
    // counter.
    ctx_.glo.treg = 0;
    progress_ = ctx_.desktop.openProgress({.title = identity_.progressTitle,
                                           .percent = &ctx_.glo.treg,
                                           .cancel = rights_.stateOf("?Progress:Cancel", Request::None),
                                           .help = [this] { rights_.showHelp(); }});
    return Outcome::Done;
}

// An engine prints after it has committed, so a place that cannot be written is refused before it starts.
void ReportFrame::chooseWorkFiles() {
    stem_ = isBlank(ctx_.vrt.tmpFile) ? defaultStem(identity_.tag) : clip(ctx_.vrt.tmpFile);
    if (goesTo("Archivo")) {
        // Emptied now, so that an earlier file cannot pass for that of a run that fails.
        writeFile(stem_ + ".ozt", {});
        file_.emplace(stem_ + ".ozt");
    } else if (makesMetafiles()) {
        // Built and dropped at once, uncommitted, just to try the path; salidaReporte writes the
        // list itself.
        OutputFile{stem_ + ".woz"};
    }
}

// Without a user, nothing looks at the pages once they are printed, so they go out as they are laid out: to
// the PDF, or nowhere when the report's output is its comma-separated file. The metafiles are written, and
// numbered, only once the report is complete.
void ReportFrame::streamPages() {
    if (ctx_.desktop.attended() || makesMetafiles()) return;
    if (file_) {
        struct Unseen final : report::PageStream {
            report::Device* beginPage() override { return nullptr; }
        };
        // Held in a member, since the document goes on streaming to it after this function has
        // returned.
        unseen_ = std::make_unique<Unseen>();
        document_->streamTo(*unseen_);
    } else {
        pdf_.emplace(*document_, identity_.title, stem_ + ".pdf");
        document_->streamTo(*pdf_);
    }
}

// Needs file_, which exists only when the output is "Archivo"; callers must check before calling.
void ReportFrame::writeLine(const QStringList& fields) {
    file_->write(report::commaSeparatedLine(fields).toUtf8().append('\n'));
}

// The pages are shown even when their delivery failed: an engine's findings cannot be printed again.
Outcome ReportFrame::deliver(bool completed, bool saved) {
    progress_.reset();
    QString notice;
    const Outcome outcome = attempt(ctx_.desktop, [&] {
        return sayingSaved([saved] { return saved; },
                           [&] {
                               // If writing throws, notice stays empty, and the preview below
                               // opens without claiming that anything was stored.
                               notice = writeOutput(completed);
                               return Outcome::Done;
                           });
    });
    if (!completed) return outcome;
    if (document_->pages() == 0)
        ctx_.desktop.message("El informe no tiene páginas.", "Atencion", Icon::Information);
    else if (ctx_.desktop.attended())
        showPreview(notice);
    else if (isBlank(ctx_.vrt.tmpFile) && !notice.isEmpty())
        ctx_.desktop.message(notice);
    return outcome;
}

void ReportFrame::tellSaved() {
    ctx_.desktop.message(QString{savedButNot} + ".", "Atencion", Icon::Exclamation);
}

// Answers what the user should know of where it went.
QString ReportFrame::writeOutput(bool completed) {
    // The rows written so far are committed even when the run was not completed, whereas the PDF
    // further down requires a completed one.
    if (file_) {
        file_->commit();
        return "Guardado en " + stem_ + ".ozt";
    }
    if (makesMetafiles()) return salidaReporte();
    if (!completed || !pdf_) return {};
    document_->finish();
    pdf_->commit();
    return "Guardado en " + stem_ + ".pdf";
}

QString ReportFrame::salidaReporte() {
    if (document_->pages() == 0) return {};
    QStringList pages;
    for (int page = 0; page < document_->pages(); ++page) {
        // Pages count from 1 and are padded to three digits: stem "x" gives x001.wmf, and page
        // 1000 simply takes four.
        pages += stem_ + QString::number(page + 1).rightJustified(3, u'0') + ".wmf";
        writeFile(pages.back(), report::metafile(*document_, page));
    }
    // Written after the page files, so a failure on one of them leaves no new list naming pages
    // that do not exist.
    writeFile(stem_ + ".woz", (identity_.pageListLine + "\n" + pages.join(u'\n') + "\n").toUtf8());
    if (!goesTo("Email")) return "Páginas guardadas junto a su lista, " + stem_ + ".woz";
    ctx_.vrt.proceso = identity_.tag;
    ctx_.vrt55.oEnviarMail(identity_.title, pages);
    return "Enviado a " + ctx_.vrt.destinatarios;
}

void ReportFrame::showPreview(const QString& notice) {
    PreviewOptions options{.title = identity_.title,
                           .settings = &ctx_.settings,
                           .printer = ctx_.vrt.genPrint,
                           .copies = std::max(1, ctx_.vrt.nCopias),
                           .pdfFile = stem_ + ".pdf",
                           .notice = notice};
    if (exports())
        options.exportRows = [this] {
            // Runs when the preview asks for it, so this frame and sheet_ must outlive the
            // preview.
            return ctx_.vrt55.winExpExcel(sheet_, exportOptions(sheet_.columns.size()),
                                          QDir::current().filePath(helpId(identity_.tag)));
        };
    ctx_.desktop.preview(*document_, options);
}

report::Band pageHeading(const Context& ctx, const report::Paper& paper, const Heading& heading) {
    using report::Align;
    using report::Cell;
    constexpr int side = 2000;
    // Just under the height of the first two lines, whose left side it takes.
    const int logoHeight = usersTypeface(ctx.vrt).size(360);
    // The centre takes what two sides of 2000 leave: a body 10000 wide gives it 6000, and the
    // right column starts at 8000.
    const int middle = paper.bodyWidth() - 2 * side;
    const auto left = [&](const QString& text) {
        return Cell{0, side, text, Align::Left, report::Overflow::Shrink};
    };
    const auto right = [&](const QString& text) {
        return Cell{side + middle, side, text, Align::Right, report::Overflow::Shrink};
    };
    const auto centre = [&](const QString& text, bool bold = false, int scale = 100) {
        return Cell{side, middle, text, Align::Centre, report::Overflow::Shrink, bold, scale};
    };

    report::Band band;
    const QString logo = clip(heading.logo.isEmpty() ? ctx.vrt.logo : heading.logo);
    // A logo named by the heading but absent from disk falls to this fixed name, not to the one in
    // ctx.vrt.
    band.image({0, side - 200, logoHeight, QFile::exists(logo) ? logo : QString{"VARNOK.JPG"}});
    band.line({centre(heading.company.isEmpty() ? ctx.glo.empresa : heading.company, true, 140),
               right(heading.page)});
    band.line({centre(heading.title, true, 130), right("Fecha : " + dotted(ctx.glo.fecha))});
    // QStringList::value gives an empty text past the end, so a heading with fewer than two
    // subtitles still prints these lines; only the third and later ones add lines of their own.
    band.line({left("Sistema - Qorvalix"), centre(heading.subtitles.value(0)),
               right("Hora : " + heading.timePicture.format(ctx.glo.hora))});
    band.line({left(heading.reference), centre(heading.subtitles.value(1)), right(ctx.glo.usuario)});
    for (const QString& subtitle : heading.subtitles.mid(2)) band.line({centre(subtitle)});
    return band.gap(40);
}

}  // namespace qarv::core
