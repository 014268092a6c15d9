#include "core/report_frame.h"

#include "platform/report/metafile.h"
#include "platform/report/painting.h"

namespace qarv::core {
namespace {

report::Typeface usersTypeface(const Vrt& vrt) {
    report::Typeface typeface;
    if (!vrt.slcFont) return typeface;
    constexpr int weightBits = 0xFFF, italicBit = 0x1000;
    if (!isBlank(vrt.typeface)) typeface.family = clip(vrt.typeface);
    if (vrt.fontSize > 0) typeface.points = std::clamp(vrt.fontSize, 4, 24);
    typeface.colour = qRgb(vrt.fontColor & 0xFF, vrt.fontColor >> 8 & 0xFF, vrt.fontColor >> 16 & 0xFF);
    typeface.bold = (vrt.fontStyle & weightBits) >= 600;
    typeface.italic = vrt.fontStyle & italicBit;
    return typeface;
}

}  // namespace

Outcome ReportFrame::open(report::Paper paper, const QStringList& fileHeader) {
    const Instant now = ctx_.clock.now();
    ctx_.vrt.proceso = identity_.tag;
    ctx_.glo.fecha = now.date;
    ctx_.glo.hora = now.time;
    if (!ctx_.vrt55.oGetDev()) return Outcome::Declined;
    if (!rights_.check()) return Outcome::Failed;

    chooseWorkFiles();
    if (goesTo("Archivo")) file_.emplace(stem_ + ".ozt");
    if (file_ && !fileHeader.isEmpty()) writeLine(fileHeader);
    document_.emplace(ctx_.vrt.landscape ? paper.landscape() : paper, usersTypeface(ctx_.vrt));

    ctx_.glo.treg = 0;
    progress_ = ctx_.desktop.openProgress({.title = identity_.progressTitle,
                                           .percent = &ctx_.glo.treg,
                                           .cancel = rights_.stateOf("?Progress:Cancel", Request::None),
                                           .help = [this] { rights_.showHelp(); }});
    return Outcome::Done;
}

// An engine prints after it has committed, so a place that cannot be written is refused before it starts.
void ReportFrame::chooseWorkFiles() {
    stem_ = isBlank(ctx_.vrt.tmpFile) ? userFolder("informes") + "/" + helpId(identity_.tag)
                                      : clip(ctx_.vrt.tmpFile);
    if (makesMetafiles() || !ctx_.desktop.attended())
        OutputFile{stem_ + (makesMetafiles() ? ".woz" : ".pdf")};
}

void ReportFrame::writeLine(const QStringList& fields) {
    file_->write(report::commaSeparatedLine(fields).toUtf8().append('\n'));
}

void ReportFrame::deliver(bool completed) {
    progress_.reset();
    if (file_) file_->commit();
    if (makesMetafiles()) salidaReporte();
    if (!completed || document_->pages() == 0) return;
    if (ctx_.desktop.attended())
        showPreview();
    else if (!file_ && !makesMetafiles())
        report::writePdf(*document_, identity_.title, stem_ + ".pdf");
}

void ReportFrame::salidaReporte() {
    if (document_->pages() == 0) {
        ctx_.desktop.message("El informe no tiene páginas.", "Atencion", Icon::Information);
        return;
    }
    QStringList list{identity_.pageListLine};
    for (int page = 0; page < document_->pages(); ++page) {
        list += stem_ + QString::number(page + 1).rightJustified(3, u'0') + ".wmf";
        writeFile(list.back(), report::metafile(*document_, page));
    }
    writeFile(stem_ + ".woz", list.join(u'\n').toUtf8().append('\n'));
}

void ReportFrame::showPreview() {
    PreviewOptions options{.title = identity_.title,
                           .settings = &ctx_.settings,
                           .printer = ctx_.vrt.genPrint,
                           .copies = std::max(1, ctx_.vrt.nCopias),
                           .pdfFile = stem_ + ".pdf"};
    ctx_.desktop.preview(*document_, options);
}

report::Band pageHeading(const Context& ctx, const report::Paper& paper, const Heading& heading) {
    using report::Align;
    using report::Cell;
    constexpr int side = 2000;
    constexpr int logoHeight = 400;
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
    band.image({0, side - 200, logoHeight, QFile::exists(logo) ? logo : QString{"VARNOK.JPG"}});
    band.line({centre(heading.company.isEmpty() ? ctx.glo.empresa : heading.company, true, 140),
               right(heading.page)});
    band.line({centre(heading.title, true, 130), right("Fecha : " + dotted(ctx.glo.fecha))});
    band.line({left("Sistema - Qorvalix"), centre(heading.subtitles.value(0)),
               right("Hora : " + heading.timePicture.format(ctx.glo.hora))});
    band.line({left(heading.reference), centre(heading.subtitles.value(1)), right(ctx.glo.usuario)});
    for (const QString& subtitle : heading.subtitles.mid(2)) band.line({centre(subtitle)});
    return band.gap(40);
}

}  // namespace qarv::core
