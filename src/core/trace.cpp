/*
 * Opens files with their associated program, and keeps the log of a run, which is shown only when
 * something was added after its header. A RunTrace empties the log, the header is written and its
 * lines counted, the job adds its own lines, and muestraTraza() compares the counts. The log is
 * the one in the context, so two runs that overlap would share it.
 */
#include "core/trace.h"

#include "platform/values/picture.h"

namespace qarv::core {
namespace {

QString shellFailure(int code) {
    switch (code) {
        case 0: return "Out of memory or file is corrupt when running program";
        case 2: return "File not found";
        case 3: return "Path not found";
        case 5: return "Sharing violation";
        case 6: return "Data segment error";
        case 8: return "Not enough memory to run program";
        case 10: return "Incorrect Windows version";
        case 11: return "Invalid program file.  Non Windows or corrupt .exe file";
        case 12: return "Not a Windows program";
        case 13: return "MS-DOS 4.0 program";
        case 14: return "Unknown program type";
        case 15: return "Can not run a real mode program";
        case 16: return "This program is already running and can only have one instance running";
        case 19: return "This is a compressed program file";
        case 20: return "One or more run time libraries are missing or corrupt";
        case 21: return "This program requires 32bit extension for Windows";
        case 31: return "No program associated with this file";
        default: return {};
    }
}

}  // namespace

void oAbrirArchivo(Desktop& desktop, const QString& path) {
    const QString file = clip(path);
    const int result = desktop.openDocument(file);
    // Codes above 32 mean that the document was opened. A 2 tells "File not found" and then tries
    // the viewer; a 4, which has no text in the table, goes straight to the viewer, and the user
    // gets a message only if that fails too.
    if (result > 32) return;
    const QString failure = shellFailure(result);
    if (!failure.isEmpty()) desktop.message(failure + "\r\n" + file);
    // What the run found is shown all the same, in a viewer of our own; and when that cannot be, the user is
    // at least told where the file is.
    if (!desktop.viewText(file) && failure.isEmpty())
        desktop.message("No se pudo mostrar el archivo\r\n" + file, "Atencion", Icon::Exclamation);
}

void abreTraza(Context& ctx) {
    // Flushed before the path is handed over, because another program reads the file from disk.
    ctx.log.flush();
    if (QFile::exists(ctx.log.path())) oAbrirArchivo(ctx.desktop, ctx.log.path());
}

RunTrace::RunTrace(Context& ctx) : ctx_(ctx) {
    ctx_.log.restart();
}

void RunTrace::writeHeader(const QString& title, std::optional<DateRange> range) {
    writeTitle(title);
    writeUser();
    if (range) writeRange(*range);
    endHeader();
}

void RunTrace::writeTitle(const QString& title) {
    ctx_.log.add(title + dotted(ctx_.clock.today()));
}

void RunTrace::writeUser() {
    ctx_.log.add("        El Usuario " + ctx_.glo.usuario + " De la Empresa " + clip(ctx_.glo.empresa));
}

void RunTrace::writeRange(DateRange range) {
    ctx_.log.add("        Del  " + yyyymmdd(range.from) + " Al " + yyyymmdd(range.to));
}

bool RunTrace::muestraTraza() {
    ctx_.log.tellFailure(ctx_.desktop);
    // With a header of three lines, a fourth one opens the log. When endHeader() was not called
    // the mark is still 0, and a single line is enough.
    if (ctx_.log.lines() != headerLines_) {
        abreTraza(ctx_);
        return true;
    }
    ctx_.log.restart();
    return false;
}

void RunTrace::muestraTraza(Outcome outcome) {
    if (!muestraTraza() && outcome == Outcome::Done)
        ctx_.desktop.message("Proceso terminado", "Revise", Icon::Exclamation);
}

}  // namespace qarv::core
