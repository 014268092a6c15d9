// A report's rows as a spreadsheet workbook.
#include <xlsxwriter.h>

#include <QScopeGuard>
#include <QTemporaryFile>

#include <clocale>

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "suite/vrt55/export_formats.h"

namespace qarv::suite {
namespace {

// A spreadsheet counts days from here.
const Date dayZero = Date::of(1899, 12, 30);

// The 1.0 makes the division a fractional one, so noon gives 0.5.
double dayFraction(Time time) {
    return 1.0 * time.sinceMidnight() / ticksPerDay;
}

// Lays the rows out on one sheet of a workbook that writeTo opens and closes. The sheet and its
// formats belong to the workbook, so nothing is freed here.
class Worksheet {
public:
    Worksheet(lxw_workbook* book, const Export& rows)
        : book_(book), sheet_(workbook_add_worksheet(book, qUtf8Printable(rows.name))), rows_(rows) {}

    lxw_error fill() {
        // The library gives no sheet for a name it does not accept, such as one of more than 31
        // characters.
        if (!sheet_) return LXW_ERROR_CREATING_TMPFILE;
        writeTitles();
        for (lxw_row_t line = 1; const auto& row : rows_.sheet.rows) {
            // place counts the cells written and column those of the sheet: columns 2 and 0 go to
            // places 0 and 1.
            for (lxw_col_t place = 0; const size_t column : rows_.columns)
                if (const lxw_error error =
                        write(line, place++, rows_.cell(row, column), rows_.sheet.columns[column].picture))
                    return error;
            ++line;
        }
        return LXW_NO_ERROR;
    }

private:
    void writeTitles() {
        lxw_format* bold = workbook_add_format(book_);
        format_set_bold(bold);
        for (lxw_col_t place = 0; const size_t column : rows_.columns) {
            const auto& [title, picture] = rows_.sheet.columns[column];
            // The longer of picture and title decides, between 8 and 40 characters, with 3 to
            // spare: a picture of 10 under a title of 5 gives 13.
            const int width = std::clamp<int>(std::max<qsizetype>(picture.width(), title.size()), 8, 40);
            worksheet_set_column(sheet_, place, place, width + 3, nullptr);
            worksheet_write_string(sheet_, 0, place++, qUtf8Printable(title), bold);
        }
        worksheet_freeze_panes(sheet_, 1, 0);
    }

    // A text is always written as a string, so none is ever taken for a formula.
    lxw_error write(lxw_row_t line, lxw_col_t place, const Value& value, const Picture& picture) {
        const auto number = [&](double amount, const QString& pattern) {
            return worksheet_write_number(sheet_, line, place, amount, format(pattern));
        };
        // Dates and times are stored as day numbers, and only the pattern makes them look like
        // dates. Counted from dayZero, 1 January 1900 is 2, and noon on that day is 2.5.
        if (value.as<Date>()) return number(value.date() - dayZero, "dd/mm/yyyy");
        if (value.as<Time>())
            return number(dayFraction(value.time()), picture.width() > 5 ? "hh:mm:ss" : "hh:mm");
        if (value.as<Instant>())
            return number(value.date() - dayZero + dayFraction(value.time()), "dd/mm/yyyy hh:mm");
        if (value.isNumber())
            return number(value.number(), picture.decimals() ? "#,##0." + QString(picture.decimals(), u'0')
                                                             : QString{"General"});
        return worksheet_write_string(sheet_, line, place, qUtf8Printable(value.text()), nullptr);
    }

    lxw_format* format(const QString& pattern) {
        // A reference into the map, null the first time a pattern is asked for. Assigning through
        // it stores the new format, so cells with the same pattern share one instead of adding a
        // format each.
        lxw_format*& known = formats_[pattern];
        if (!known) format_set_num_format(known = workbook_add_format(book_), qUtf8Printable(pattern));
        return known;
    }

    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    const Export& rows_;
    std::map<QString, lxw_format*> formats_;
};

lxw_error writeTo(const QString& path, const Export& rows) {
    // The library prints numbers through the C locale, and a decimal comma would ruin the file.
    const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    // uselocale changes this thread only and returns the locale it had. The guard puts that one
    // back before freeing the neutral one, which must not be in use by then. It runs on every
    // return, after workbook_close has written its part.
    const auto restore = qScopeGuard([neutral, usual = uselocale(neutral)] {
        uselocale(usual);
        freelocale(neutral);
    });
    // In this mode the library keeps only the current row in memory, so cells must be written row
    // by row from the top, as fill does.
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book) return LXW_ERROR_MEMORY_MALLOC_FAILED;
    const lxw_error filled = Worksheet{book, rows}.fill();
    // Runs even when filling failed, because closing is also what frees the workbook. The first
    // error is the one reported.
    const lxw_error closed = workbook_close(book);
    return filled ? filled : closed;
}

}  // namespace

// The library writes only to a name, so it gets a draft that is then copied.
void writeWorkbook(const Export& rows, const QString& path) {
    QTemporaryFile draft;
    if (const lxw_error error = draft.open() ? writeTo(draft.fileName(), rows) : LXW_ERROR_CREATING_TMPFILE)
        throw Refusal{"No se pudo escribir el archivo " + path + "|" + lxw_strerror(error), "Error",
                      Icon::Stop};
    // Reached only when the draft is complete, so a failure in the library leaves a file already
    // at path untouched.
    writeFile(path, draft.readAll());
}

}  // namespace qarv::suite
