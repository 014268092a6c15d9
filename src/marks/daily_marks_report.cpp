/*
 * Prints, or writes to a file, the shifts programmed for one day in the chosen payroll. Reading
 * goes through the shift table once, drops the rows the user may not see, and stores the rest in a
 * compact form that holds repeated texts once. The stored rows are sorted through a list of
 * indexes and turned back into full lines one at a time as they are iterated. The page design and
 * the file writer both work from those full lines. Sorting must follow the last added row, since
 * it is what makes the rows visible to iteration.
 */
#include "marks/daily_marks_report.h"

#include <deque>
#include <numeric>

#include "core/attendance.h"
#include "core/classification.h"
#include "core/errors.h"
#include "core/pace.h"
#include "core/report_frame.h"
#include "marks/day_report.h"

namespace qarv::marks {
namespace {

using report::Band;

struct Line {
    QString rpmto, descpmto;
    QString empleado;
    // The code, a blank and the name.
    QString nombre;
    // Paper and file show the _lq entry and exit. The plain pair takes part in the order of the
    // rows.
    Instant fch_prg, hora_entrada, hora_salida, hora_entrada_lq, hora_salida_lq;
    QString manual, observaciones;
};

// Where each code stands among the others, those that compare equal sharing a place.
std::vector<uint32_t> placesOf(const std::vector<QString>& codes) {
    // Sorts indexes, then walks them giving a new place whenever the code differs from the one
    // before. For codes B, A, B, with A comparing lower, the order is 1, 0, 2 and the places are
    // 1, 0, 1.
    std::vector<uint32_t> order(codes.size());
    std::iota(order.begin(), order.end(), 0U);
    std::ranges::stable_sort(order,
                             [&](uint32_t a, uint32_t b) { return compareCodes(codes[a], codes[b]) < 0; });
    std::vector<uint32_t> places(codes.size());
    uint32_t place = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compareCodes(codes[order[i - 1]], codes[order[i]]) != 0) ++place;
        places[order[i]] = place;
    }
    return places;
}

// The rows of the day, held small until they are sorted: a break value, an employee with its name and a
// manual flag are held once each, and a row keeps their numbers.
class KeptLines {
public:
    // Builds each Line on dereference and returns it by value. It points into the KeptLines, which
    // must outlive it and not be sorted again meanwhile.
    class Iterator {
    public:
        Iterator(const KeptLines& lines, std::vector<uint32_t>::const_iterator at)
            : lines_(&lines), at_(at) {}
        Line operator*() const { return lines_->line(*at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const KeptLines* lines_;
        std::vector<uint32_t>::const_iterator at_;
    };

    void add(const core::BreakValue& value, const QString& nombre, const Ptud& ptud) {
        // The zero character keeps the two texts apart: without it "AB" with "C" and "A" with "BC"
        // would share one number. The callback appends only for a new text, so a number is also
        // the index into the vector beside it.
        const uint32_t breakValue = breaks_.of(value.rpmto + QChar{0} + value.descpmto, [&] {
            breakValues_.push_back({value.rpmto, value.descpmto});
        });
        // The name is stored with the first row of an employee; a name passed with later rows of
        // the same code is ignored.
        const uint32_t employee = employees_.of(ptud.empleado, [&] {
            codes_.push_back(ptud.empleado);
            names_.push_back(nombre);
        });
        const uint32_t manual = manuals_.of(ptud.manual, [&] { manualValues_.push_back(ptud.manual); });
        rows_.push_back({breakValue, employee, manual, ptud.fch_prg, ptud.hora_entrada, ptud.hora_salida,
                         ptud.hora_entrada_lq, ptud.hora_salida_lq, ptud.observaciones});
    }

    // By break value, employee, programmed date, entry and exit; rows that tie keep the order they came in.
    void sort() {
        // Break values are ordered by rpmto alone. Two that differ just in descpmto get the same
        // place, and their rows are then mixed by employee and time.
        std::vector<QString> rpmtos;
        rpmtos.reserve(breakValues_.size());
        for (const auto& [rpmto, descpmto] : breakValues_) rpmtos.push_back(rpmto);
        // Codes are compared once per distinct value here, so that sorting the rows compares plain
        // numbers and instants.
        const std::vector<uint32_t> breakPlaces = placesOf(rpmtos);
        const std::vector<uint32_t> employeePlaces = placesOf(codes_);
        const auto key = [&](uint32_t at) {
            const Row& row = rows_[at];
            // The tuple holds references into the rows and the place vectors, none of which change
            // while the sort runs; only the indexes move.
            return std::tie(breakPlaces[row.breakValue], employeePlaces[row.employee], row.fch_prg,
                            row.hora_entrada, row.hora_salida);
        };
        // Until this fills it, order_ is empty, so size() is 0 and iteration gives nothing. A row
        // added after the sort stays out until the next one.
        order_.resize(rows_.size());
        std::iota(order_.begin(), order_.end(), 0U);
        std::ranges::stable_sort(order_, [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    }

    qsizetype size() const { return std::ssize(order_); }
    Iterator begin() const { return {*this, order_.begin()}; }
    Iterator end() const { return {*this, order_.end()}; }

private:
    struct Row {
        uint32_t breakValue, employee, manual;
        Instant fch_prg, hora_entrada, hora_salida, hora_entrada_lq, hora_salida_lq;
        QString observaciones;
    };

    // Numbers texts in the order they first come.
    class Numbering {
    public:
        uint32_t of(const QString& text, const std::function<void()>& added) {
            // The size is taken before the insertion, so the first text gets 0 and the next new
            // one 1. A known text keeps its number, and the number offered is dropped.
            const auto [at, isNew] = numbers_.try_emplace(text, static_cast<uint32_t>(numbers_.size()));
            if (isNew) added();
            return at->second;
        }

    private:
        std::unordered_map<QString, uint32_t> numbers_;
    };

    // The reverse of add: the three numbers are turned back into the texts they stand for. The
    // index is a position in rows_, not in the sorted order.
    Line line(uint32_t at) const {
        const Row& row = rows_[at];
        const auto& [rpmto, descpmto] = breakValues_[row.breakValue];
        return {rpmto,
                descpmto,
                codes_[row.employee],
                names_[row.employee],
                row.fch_prg,
                row.hora_entrada,
                row.hora_salida,
                row.hora_entrada_lq,
                row.hora_salida_lq,
                manualValues_[row.manual],
                row.observaciones};
    }

    Numbering breaks_, employees_, manuals_;
    std::vector<std::pair<QString, QString>> breakValues_;
    std::vector<QString> codes_, names_, manualValues_;
    // A deque grows in blocks, so adding rows does not copy the earlier ones into a larger array.
    std::deque<Row> rows_;
    std::vector<uint32_t> order_;
};

KeptLines readLines(Context& ctx) {
    // The programmed date must equal the start of the day exactly. The CNSPTUD order matters
    // beyond the reading: the later sort is stable, so it decides between rows that tie.
    const auto shifts =
        db::Select<Ptud>{ctx.db}
            .where("PTUD.TIPO_NOM = ? AND PTUD.CLASE_NOM = ?", ctx.glo.tipo_nom, ctx.glo.clase_nom)
            .where("PTUD.FCH_PRG = ?", startOf(ctx.glo.fecha_m))
            .where(core::classificationFilter(ctx.glo.filtrado, db::tableOf<Ptud>()))
            .orderBy("PTUD.CNSPTUD");
    // All employees are read beforehand, which saves a query for each shift. Names are cut to 40
    // characters.
    CodeMap<QString> names;
    db::Select<Emp>{ctx.db}.only("EMPLEADO, APELLIDO, NOMBRE").each([&](const Emp& emp) {
        names[emp.empleado] = cut(emp.fullName(), 40);
    });
    const Visibility visibility = ctx.dvlq.oVerSelfsv();
    core::BreakBuilder breaks{ctx};
    core::Pace pace{ctx, shifts.count()};

    KeptLines lines;
    shifts.each([&](const Ptud& ptud) {
        // Stepped before the filter, because the total given to the pace counts the skipped shifts
        // too.
        pace.step();
        const QString* name = findIn(names, ptud.empleado);
        // Shifts of origin AJ are left out. An employee without a row in Emp is put to the
        // visibility test as an empty code, not under the code in the shift.
        if (sameCode(ptud.origen, "AJ") || !visibility.shows(name ? clip(ptud.empleado) : QString{})) return;
        const core::BreakValue value = breaks.disRmpto(ptud);
        // Without a name the text is just the code, as clip removes the blank that was joined to
        // it.
        lines.add(value, clip(ptud.empleado + " " + (name ? *name : QString{})), ptud);
    });
    lines.sort();
    return lines;
}

report::Design<Line> design(const Context& ctx) {
    // Static, so the lambdas below use the columns without capturing them and may outlive this
    // call. The context is captured by reference and has to outlive the design.
    static const report::Columns columns{
        {"Empleado", 900},        {"Nombre ", 2000}, {"Programada", 950, "@d6."},
        {"Entrada", 700, "@d6."}, {"", 600, "@t1"},  {"Salida", 700, "@d6."},
        {"", 550, "@t1"},         {"", 250, "@s1"},  {"Observaciones", 3550, "@s255", true},
    };
    const auto paper = report::Paper::letter().landscape();
    const auto pageHeader = [&ctx, paper](const Line&) {
        return core::pageHeading(ctx, paper, dayHeading(ctx, "Ref - Qarv:RptMarcacionDia"))
            .rule()
            .boldLine(columns.headings())
            .rule();
    };
    const auto employeeHeader = [](const Line& line) {
        return Band{}
            .gap(40)
            .boldLine({columns.across(0, 7, line.nombre),
                       columns.across(8, 8, line.empleado, report::Align::Right)})
            .rule();
    };
    const auto detail = [](const Line& line) {
        return Band{}.line(
            columns.cells({line.fch_prg, line.hora_entrada_lq, line.hora_entrada_lq, line.hora_salida_lq,
                           line.hora_salida_lq, line.manual, line.observaciones},
                          2));
    };
    // The key joins break value and employee, so a change in either starts a new header. An
    // employee with shifts under two break values gets one under each. This relies on the rows
    // arriving sorted by both.
    return {.paper = paper,
            .pageHeader = pageHeader,
            .breaks = {{.key = [](const Line& line) -> QString { return line.rpmto + "\n" + line.empleado; },
                        .header = employeeHeader}},
            .detail = detail};
}

// The eleven fields must stay in the order of the fileHeader given in rptMarcacionDia, which is
// matched by position. Break value and employee are repeated on every line, as the file has no
// group headers.
QStringList fileLine(const Line& line) {
    static const Picture time{"@t1."};
    return {line.rpmto,
            line.descpmto,
            line.empleado,
            line.nombre,
            dotted(line.fch_prg.date),
            dotted(line.hora_entrada_lq.date),
            time.format(line.hora_entrada_lq),
            dotted(line.hora_salida_lq.date),
            time.format(line.hora_salida_lq),
            line.manual,
            line.observaciones};
}

}  // namespace

Outcome rptMarcacionDia(Context& ctx) {
    const core::Report<Line> report{
        .identity = {.tag = "Qarv:rptMarcacionDia",
                     .title = dayReportTitle,
                     .pageListLine = "#REPORT,AT(219,1271,10563,6958),PAPER(PAPER:LETTER)#DETAIL,AT(,,,177)",
                     .progressTitle = "Progress..."},
        .design = design(ctx),
        .fileHeader = {"Estructura ", "Descripcion", "Empleado", "Apellidos Nombres", "Fecha ",
                       "Fecha Entrada", "Hora Entrada", "Fecha Salida", "Hora Salida", "Manual",
                       "Observaciones"},
        .fileLine = fileLine,
    };
    return printDay<Line>(ctx, report, [&] {
        // Reading is passed as a function, so it happens when printDay calls it, and an error
        // raised in it goes through statementErrorStop.
        return rewordingErrors([&] { return readLines(ctx); }, core::statementErrorStop);
    });
}

}  // namespace qarv::marks
