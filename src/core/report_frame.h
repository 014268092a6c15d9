// The frame of every report and of every engine that prints: it asks for the destination, checks the
// user's right, shows the progress, runs the job once, and delivers what the job printed.
#pragma once

#include "core/rights.h"
#include "platform/desktop/files.h"
#include "platform/report/layout.h"
#include "platform/report/painting.h"
#include "platform/report/sheet.h"

namespace qarv::core {

// Where the work files of a report go when VRT:TMPFILE is blank.
QString defaultStem(const QString& tag);

// Every report records the date picture of the suite's statements, though its own dates are bound.
inline const Setting formatFecha{"Sys:FormatFecha", "Formato Fecha Mssql=@D12 Oracle=@D10", "@D12"};

// The limits of VRT:FONTSIZE, and the form of VRT:FONTSTYLE.
inline constexpr int smallestType = 4, largestType = 24;
int32_t fontStyle(bool bold, bool italic);
bool isBold(int32_t style);
bool isItalic(int32_t style);

struct ReportIdentity {
    QString tag;
    // The title of the preview and of the PDF.
    QString title;
    // The first line of the list of metafiles.
    QString pageListLine;
    QString progressTitle = "Generando Reportes...";
};

template <class Row>
struct Report {
    ReportIdentity identity;
    report::Design<Row> design;

    // The comma-separated file: its first line, if it has one, and the line of each row.
    QStringList fileHeader;
    std::function<QStringList(const Row&)> fileLine;

    // The preview offers "Exportacion" when there are columns.
    QString exportTitle;
    std::vector<report::Sheet::Column> exportColumns;
    std::function<std::vector<Value>(const Row&)> exportRow;
};

// What runReport() does apart from the rows.
class ReportFrame {
public:
    ReportFrame(Context& ctx, const ReportIdentity& identity)
        : ctx_(ctx), identity_(identity), rights_(ctx, identity.tag) {}

    // Done when the report may run.
    Outcome open(report::Paper paper, const QStringList& fileHeader);

    report::Document& document() { return *document_; }
    report::Sheet& sheet() { return sheet_; }
    bool writesFile() const { return file_.has_value(); }
    // Whether a report without rows shows its heading, rather than having no page.
    bool showsEmptyPage() const { return !makesMetafiles(); }
    // Whether anyone could press "Exportacion".
    bool exports() const { return ctx_.desktop.attended() && !sheet_.columns.empty(); }

    void writeLine(const QStringList& fields);
    // Failed when a file or the mail did not go out. `saved` says that rows of the run were committed,
    // which a failed delivery does not undo, so the user is told that they stay.
    Outcome deliver(bool completed, bool saved);
    // For a report that ended, after the rows of its run were saved, without saying why itself.
    void tellSaved();

private:
    bool goesTo(const char* destination) const { return sameCode(ctx_.vrt.destino, destination); }
    bool makesMetafiles() const { return goesTo("MetaFile") || goesTo("Email"); }
    void chooseWorkFiles();
    void streamPages();
    QString writeOutput(bool completed);
    QString salidaReporte();
    void showPreview(const QString& notice);

    Context& ctx_;
    const ReportIdentity& identity_;
    ProcedureRights rights_;
    QString stem_;
    Desktop::Progress progress_;
    std::optional<report::Document> document_;
    // Where the pages go as they are laid out, when nobody is to see them afterwards.
    std::optional<report::PdfFile> pdf_;
    std::unique_ptr<report::PageStream> unseen_;
    std::optional<OutputFile> file_;
    report::Sheet sheet_;
};

template <class Row>
using Print = std::function<void(const Row&)>;

// Held by a run that commits and then has another procedure print its report: when that report fails,
// it says that the rows of the run were saved, as a report whose own job committed does.
class PrintsAfterSaving {
public:
    explicit PrintsAfterSaving(Context& ctx) : ctx_(ctx), outer_(ctx.runCommits) {
        if (!outer_) ctx.runCommits = ctx.db.commits();
    }
    PrintsAfterSaving(const PrintsAfterSaving&) = delete;
    PrintsAfterSaving& operator=(const PrintsAfterSaving&) = delete;
    ~PrintsAfterSaving() { ctx_.runCommits = outer_; }

private:
    Context& ctx_;
    std::optional<int64_t> outer_;
};

// Runs a step of a report. When it fails after rows of the run were saved, whatever it throws says first
// that they stay and the report does not, so that nobody runs the job again to get its report.
Outcome sayingSaved(const std::function<bool()>& saved, const std::function<Outcome()>& step);

// The job prints its rows and answers Done, or answers anything else to end without output. It may open
// and commit a transaction of its own: every question precedes it, and every preview follows it. Whatever
// it throws has been reported when this returns.
template <class Row>
Outcome runReport(Context& ctx, const Report<Row>& report,
                  const std::type_identity_t<std::function<Outcome(const Print<Row>&)>>& job) {
    // Counted from the run that prints after it committed, if there is one, and otherwise from the job.
    std::optional<int64_t> commits = ctx.runCommits;
    const auto saved = [&] { return commits && ctx.db.commits() != *commits; };
    return attempt(ctx.desktop, [&] {
        return sayingSaved(saved, [&] {
            ReportFrame frame{ctx, report.identity};
            if (const Outcome opened = frame.open(report.design.paper, report.fileHeader);
                opened != Outcome::Done) {
                if (opened == Outcome::Failed && saved()) frame.tellSaved();
                return opened;
            }
            if (!commits) commits = ctx.db.commits();
            frame.sheet() = {report.exportTitle, report.exportColumns};

            report::Layout<Row> layout{frame.document(), report.design};
            const bool exports = frame.exports();
            const Print<Row> print = [&](const Row& row) {
                layout.print(row);
                if (frame.writesFile()) frame.writeLine(report.fileLine(row));
                if (exports) frame.sheet().rows.push_back(report.exportRow(row));
            };
            try {
                if (const Outcome outcome = job(print); outcome != Outcome::Done) return outcome;
            } catch (const Cancelled&) {
                layout.abandon();
                frame.deliver(false, saved());
                return Outcome::Declined;
            }
            layout.finish(frame.showsEmptyPage());
            return frame.deliver(true, saved());
        });
    });
}

// What the top of a report's page says besides the company, the logo, the user and the date.
struct Heading {
    QString title;
    // As in "Ref - Qarv:RptMarcacionDia".
    QString reference;
    QString page = QString{"Pagina "} + report::pageNumber + " de " + report::pageCount;
    // Under the title, centred.
    QStringList subtitles;
    Picture timePicture = "@t4.";
    // When empty, those of the shared variables.
    QString company, logo;
};

report::Band pageHeading(const Context& ctx, const report::Paper& paper, const Heading& heading);

}  // namespace qarv::core
