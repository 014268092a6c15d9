/*
 * Prints and exports a payroll report with one line per employee and day, spreading the day's
 * hours over configurable columns. The setting is parsed into columns first, and a run without
 * columns stops there. The employees are then loaded and sorted, and Reading, which takes the
 * column shares once, fetches hours and shifts one block of employees at a time. Each DayLine it
 * builds goes to print, and the design, file line and export row functions lay out that same line
 * in their own ways. The column list must outlive both Reading and the design, which hold
 * references to it.
 */
#include "authorization/columnar_report.h"

#include <array>
#include <span>

#include "core/classification.h"
#include "core/pace.h"
#include "core/report_frame.h"
#include "novelties/authorised_hours.h"

namespace qarv::authorization {
namespace {

using report::Band;
using Slots = std::array<double, hourColumnSlots>;

// Both must stay within hourColumnSlots, because the output loops index hrsCpto with them
// unchecked. Columns past the tenth are left off the page and the file line but still count in
// totalHoras, which adds up all 40 slots.
constexpr int printedSlots = 10, exportedSlots = 20;

const Setting columnasHoras{"Qarv:ColumnasHoras",
                            "Columnas del Informe Columnario de Horas: TITULO=AGRUPACION separados por comas",
                            ""};

// Built once per employee and shared by pointer among that employee's day lines. fecha is the text
// of the report's whole range, not a date belonging to the employee.
struct Employee {
    QString empleado, nombre, tipo, fecha, suc_cia, dessucursal;
};

struct DayLine {
    std::shared_ptr<const Employee> employee;
    Date f_novedad;
    QString dia, pdv;
    Time ingreso, salida;
    Slots hrsCpto{};
    double totalHoras = 0;
    QString observaciones;
};

// The list starts on Sunday, so weekday() has to give 0 for Sunday up to 6 for Saturday. Weekday 0
// on the 7th gives "Dom-7".
QString dayLabel(Date day) {
    static const QStringList prefixes{"Dom-", "Lun-", "Mar-", "Mie-", "jue-", "Vie-", "Sab-"};
    return prefixes[day.weekday()] + QString::number(day.day());
}

QString zeroPadded(double value) {
    return QString::asprintf("%015.2f", value);
}

// How much of a line's hours a column takes: all, or a share, added or taken away.
struct Share {
    double sign = 1, part = 1;
};

// What the run reads: the columns' shares once, and the liquidation and the shift records of the range for
// one block of employees at a time.
class Reading {
public:
    // Keeps references to the context and the columns, so both must outlive the object. The
    // constructor already queries the database and can therefore fail like the later reads.
    Reading(Context& ctx, const std::vector<HourColumn>& columns, DateRange range)
        : ctx_(ctx), columns_(columns), range_(range) {
        readShares();
    }

    // In place of what the block before read.
    void readBlock(std::span<const std::shared_ptr<const Employee>> employees) {
        std::vector<Value> codes;
        codes.reserve(employees.size());
        for (const auto& employee : employees) codes.emplace_back(employee->empleado);
        const db::Sql ofBlock = db::Sql{"EMPLEADO IN "} + db::Sql::list(std::move(codes));
        // Only one block is held at a time, so day() must be asked about a block's employees
        // before the next block is read; afterwards they would look like employees without hours.
        liquidated_.clear();
        shifts_.clear();
        readLiquidation(ofBlock, novelties::AuthorisedHours{ctx_.db, ofBlock});
        readShifts(ofBlock);
    }

    // The day's line, its hours spread over the columns.
    DayLine day(const std::shared_ptr<const Employee>& employee, Date date) const {
        DayLine line{.employee = employee, .f_novedad = date, .dia = dayLabel(date)};
        const auto* hours = find(liquidated_, employee->empleado, date);
        // A day without liquidated hours keeps its label and zeros, and its shift is not looked
        // up, so a shift record alone does not show.
        if (!hours) return line;
        for (const Hours& worked : *hours) spread(worked.horas, worked.concepto, line.hrsCpto);
        for (double value : line.hrsCpto) line.totalHoras += value;
        // Several shifts on one day merge into one line: 08:00 to 12:00 and 14:00 to 18:00 show as
        // 08:00 to 18:00. The place comes from the first record and the remarks from the last.
        // front() and back() are valid because a day's entry is created only together with its
        // first row.
        if (const auto* shifts = find(shifts_, employee->empleado, date)) {
            line.pdv = shifts->front().pdv;
            line.ingreso = shifts->front().ingreso;
            line.salida = shifts->back().salida;
            line.observaciones = shifts->back().observaciones;
        }
        return line;
    }

private:
    // Of a liquidation line, the hours that count.
    struct Hours {
        Text<4> concepto;
        double horas;
    };
    // Of a shift record, what the day's line shows.
    struct Shift {
        QString pdv;
        Time ingreso, salida;
        QString observaciones;
    };

    // Employee code, then date, then that day's rows in the order the query returned them.
    template <class Row>
    using ByDay = CodeMap<std::map<Date, std::vector<Row>>>;

    // Returns null both for an unknown employee and for a date without rows, so callers need a
    // single check.
    template <class Row>
    static const std::vector<Row>* find(const ByDay<Row>& rows, const QString& employee, Date date) {
        const auto* days = findIn(rows, employee);
        if (!days) return nullptr;
        const auto found = days->find(date);
        return found == days->end() ? nullptr : &found->second;
    }

    void readShares() {
        CodeSet groupings;
        for (const HourColumn& column : columns_) groupings.insert(column.agrupacion);
        db::Select<Cad>{ctx_.db}.each([&](const Cad& cad) {
            // The whole table is read, but only the groupings that some column names are kept.
            if (!groupings.contains(cad.agrupacion)) return;
            // A "+" adds and anything else subtracts. The percentage becomes a fraction, and zero
            // or less means the full hours: "+" with 50 gives sign 1 and part 0.5, while "-" with
            // 0 gives sign -1 and part 1.
            const Share share{sameCode(cad.operacion, "+") ? 1.0 : -1.0,
                              cad.porcentaje > 0 ? cad.porcentaje / 100 : 1.0};
            // The line break separates the two codes so that "AB" with "C" and "A" with "BC" stay
            // different keys. spread() must build its key in the same way. If a pair occurs twice,
            // the first row read wins.
            shares_.try_emplace(codeKey(cad.agrupacion) + '\n' + codeKey(cad.concepto), share);
        });
    }

    // The upper bound is the start of the day after the range, so rows stamped with a time during
    // the last day are included. The whole row is also handed to authorised.of, so check what that
    // reads before shortening the column list.
    void readLiquidation(const db::Sql& ofBlock, const novelties::AuthorisedHours& authorised) {
        db::Select<Ptlq>{ctx_.db}
            .only("EMPLEADO, CONCEPTO, F_NOVEDAD, HORAS, HORAS_AUT, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO")
            .where(ofBlock)
            .where("F_NOVEDAD >= ? AND F_NOVEDAD < ?", startOf(range_.from), startOf(range_.to + 1))
            .orderBy("CNSPTLQ")
            .each([&](const Ptlq& ptlq) {
                liquidated_[ptlq.empleado][ptlq.f_novedad.date].push_back(
                    {ptlq.concepto, authorised.of(ptlq)});
            });
    }

    // The order by CNSPTUD matters: day() takes the entry time from the first record and the exit
    // time from the last.
    void readShifts(const db::Sql& ofBlock) {
        db::Select<Ptud>{ctx_.db}
            .only("EMPLEADO, FCH_PRG, SUC_CIA, HORA_ENTRADA, HORA_SALIDA, OBSERVACIONES, CNSPTUD")
            .where(ofBlock)
            .where("TIPO_NOM = ? AND CLASE_NOM = ?", ctx_.glo.tipo_nom, ctx_.glo.clase_nom)
            .where("FCH_PRG >= ? AND FCH_PRG < ?", startOf(range_.from), startOf(range_.to + 1))
            .orderBy("CNSPTUD")
            .each([&](const Ptud& ptud) {
                shifts_[ptud.empleado][ptud.fch_prg.date].push_back(
                    {cut(clip(ptud.suc_cia), 16), ptud.hora_entrada.time, ptud.hora_salida.time,
                     cut(clip(ptud.observaciones), 120)});
            });
    }

    // A concept may feed several columns, each with its own sign and share.
    void spread(double hours, const QString& concepto, Slots& slots) const {
        // With 8 hours, a column adding 100 percent gains 8 and one subtracting 25 percent gets
        // -2, so the day's total from them is 6. A concept without a share in any column counts
        // nowhere, not even in the total. The index stays inside slots because hourColumns stops
        // at hourColumnSlots.
        for (size_t slot = 0; slot < columns_.size(); ++slot) {
            const Share* share =
                findIn(shares_, codeKey(columns_[slot].agrupacion) + '\n' + codeKey(concepto));
            if (share) slots[slot] += hours * share->sign * share->part;
        }
    }

    Context& ctx_;
    const std::vector<HourColumn>& columns_;
    DateRange range_;
    std::unordered_map<QString, Share> shares_;
    ByDay<Hours> liquidated_;
    ByDay<Shift> shifts_;
};

// The employees of the payroll who are not retired, pass the filter and may be seen, by name and code.
// `statement` is left holding the statement that was sent, for the message of an empty run.
std::vector<std::shared_ptr<const Employee>> cargaEmpleados(Context& ctx, core::Pace& pace,
                                                            QString& statement) {
    const Glo& glo = ctx.glo;
    CodeMap<QString> types;
    db::Select<Tnm>{ctx.db}.each([&](const Tnm& tnm) { types[tnm.tipo_nom] = clip(tnm.descripcion); });
    core::Structure structure{ctx};
    const Visibility visibility = ctx.dvlq.oVerSelfsv();

    // COALESCE keeps employees whose ESTADO is null; comparing null with 'R' directly would drop
    // them.
    const auto select =
        db::Select<Emp>{ctx.db}
            .where("EMP.TIPO_NOM = ? AND EMP.CLASE_NOM = ? AND COALESCE(EMP.ESTADO, '') <> 'R'", glo.tipo_nom,
                   glo.clase_nom)
            .where(core::classificationFilter(glo.filtrado, db::tableOf<Emp>()))
            .orderBy("EMP.APELLIDO, EMP.EMPLEADO");
    // Taken before the query runs, so the caller has the text even when no employee comes back.
    statement = select.sql(ctx.db.dialect()).toString();
    std::vector<std::shared_ptr<const Employee>> employees;
    select.each([&](const Emp& emp) {
        // Steps before the visibility check, so hidden employees count towards progress too.
        pace.step();
        if (!visibility.shows(clip(emp.empleado))) return;
        const QString* tipo = findIn(types, emp.tipo_nom);
        const Dts* branch = structure.value("Sucursal", emp.suc_cia);
        employees.push_back(std::make_shared<const Employee>(
            Employee{clip(emp.empleado), cut(emp.fullName(), 80), tipo ? *tipo : QString{},
                     dotted(glo.f_i) + " a " + dotted(glo.f_f), clip(emp.suc_cia),
                     branch ? clip(branch->descripcion) : QString{}}));
    });
    // The query orders by surname, but the lines show the full name, so the final order is made on
    // that name, with the employee code settling ties.
    std::ranges::stable_sort(employees, [](const auto& a, const auto& b) {
        if (const int order = compareCodes(a->nombre, b->nombre)) return order < 0;
        return compareCodes(a->empleado, b->empleado) < 0;
    });
    return employees;
}

// Always yields 16 columns: four fixed, ten for hours, the total and the remarks. The header and
// detail bands address them by position, 0 to 15. The widths add up to 7700, so widening one
// column means narrowing another.
report::Columns columnsOf(const std::vector<HourColumn>& slots) {
    // They fill the body of a letter page upright; on a landscape page they are stretched.
    std::vector<report::Columns::Column> columns{
        {"Día", 450, "@s6"}, {"Pdv", 450, "@s6"}, {"Ingreso", 450, "@t1"}, {"Salida", 450, "@t1"}};
    for (int slot = 0; slot < printedSlots; ++slot) {
        // An undefined column keeps its place with a blank heading, so the total and remarks do
        // not shift.
        const QString code = slot < std::ssize(slots) ? cut(slots[slot].agrupacion, 4) : QString{};
        columns.push_back({code, 420, "@n-6.2b"});
    }
    columns.push_back({"Total", 450, "@n-6.2b"});
    columns.push_back({"Observaciones", 1250, "@s120", true});
    return columns;
}

// The three bands share the columns through a shared pointer because they are used after this
// function returns. The page header holds ctx and slots by reference, so the caller must keep both
// alive until the report has finished.
report::Design<DayLine> design(const Context& ctx, const std::vector<HourColumn>& slots) {
    const auto paper = report::Paper::letter();
    auto columns = std::make_shared<report::Columns>(columnsOf(slots));
    const auto pageHeader = [&ctx, &slots, columns, paper](const DayLine&) {
        const core::Heading heading{
            .title = "Reporte de Autorizacion de Horas Columnario",
            .reference = "Ref -Qarv:RptPTLQporautorizar",
            .page = QString{"Pagina : "} + report::pageNumber,
            .subtitles = {"Fechas : " + dotted(ctx.glo.f_i) + " al " + dotted(ctx.glo.f_f),
                          "NIT : " + clip(ctx.glo.nit)}};
        std::vector<report::Cell> titles;
        // Hour columns start at position 4, after day, place, entry and exit. This line carries
        // the configured headings, and the grouping codes appear beneath them.
        for (size_t slot = 0; slot < printedSlots && slot < slots.size(); ++slot)
            titles.push_back(columns->across(4 + slot, 4 + slot, slots[slot].heading, report::Align::Right));
        return core::pageHeading(ctx, paper, heading)
            .rule()
            .boldLine(titles)
            .boldLine(columns->headings())
            .rule();
    };
    // Pages do not break by employee, so each employee carries its own branch line.
    const auto employeeHeader = [columns](const DayLine& line) {
        const Employee& e = *line.employee;
        const QString branch = "Sucursal : " + e.suc_cia + "  " + e.dessucursal;
        // On an upright page a long name or the dates would not fit in their type.
        const auto whole = [&](size_t first, size_t last, const QString& text) {
            report::Cell cell = columns->across(first, last, text);
            cell.overflow = report::Overflow::Shrink;
            return cell;
        };
        return Band{}
            .gap(40)
            .line({columns->across(0, 15, branch)})
            .boldLine({whole(0, 1, "C.C: " + e.empleado), whole(2, 9, "Nombre: " + cut(e.nombre, 60)),
                       whole(10, 13, "Tipo: " + cut(e.tipo, 25)), whole(14, 15, "Fecha: " + e.fecha)});
    };
    const auto detail = [columns](const DayLine& line) {
        // The values must follow the order of columnsOf: four fixed, ten hours, total, remarks.
        std::vector<Value> values{line.dia, line.pdv, line.ingreso, line.salida};
        for (int slot = 0; slot < printedSlots; ++slot) values.emplace_back(line.hrsCpto[slot]);
        values.emplace_back(line.totalHoras);
        values.emplace_back(line.observaciones);
        return Band{}.line(columns->cells(values));
    };
    // The break fires when the employee code changes, which relies on all of an employee's days
    // arriving one after another.
    return {.paper = paper,
            .pageHeader = pageHeader,
            .breaks = {{.key = [](const DayLine& line) -> QString { return line.employee->empleado; },
                        .header = employeeHeader}},
            .detail = detail};
}

QStringList fileLine(const DayLine& line) {
    QStringList fields{line.dia, line.pdv, QString::number(line.ingreso.number()),
                       QString::number(line.salida.number())};
    for (int slot = 0; slot < printedSlots; ++slot) fields += zeroPadded(line.hrsCpto[slot]);
    return fields << zeroPadded(line.totalHoras) << line.observaciones;
}

// Must match exportRow in order and number: eight fixed columns, twenty for hours and the remarks,
// 29 in all. The total is not exported.
std::vector<report::Sheet::Column> exportColumns() {
    std::vector<report::Sheet::Column> columns{{"EMPLEADO", "@S20"}, {"NOMBRE", "@S80"}, {"TIPO", "@S80"},
                                               {"FECHA", "@S80"},    {"DIA", "@S20"},    {"PDV", "@S20"},
                                               {"INGRESO", "@T4"},   {"SALIDA", "@T4"}};
    // The labels count from 1 while the array counts from 0, so HRSCPTO[1] holds hrsCpto[0].
    for (int slot = 1; slot <= exportedSlots; ++slot)
        columns.push_back({"HRSCPTO[" + QString::number(slot) + "]", "@S20"});
    columns.push_back({"OBSERVACIONES", "@S20"});
    return columns;
}

std::vector<Value> exportRow(const DayLine& line) {
    const Employee& e = *line.employee;
    std::vector<Value> row{
        e.empleado,          e.nombre, e.tipo, e.fecha, line.dia, line.pdv, line.ingreso.number(),
        line.salida.number()};
    for (int slot = 0; slot < exportedSlots; ++slot) row.emplace_back(line.hrsCpto[slot]);
    row.emplace_back(line.observaciones);
    return row;
}

// Puts the failed statement in front of the driver's message, so the user sees what was being run.
Stop statementStop(const db::Error& error) {
    return Stop{error.statement + " " + error.driverMessage, error.statement};
}

}  // namespace

std::vector<HourColumn> hourColumns(const QString& setting) {
    std::vector<HourColumn> columns;
    for (const QString& entry : setting.split(u',', Qt::SkipEmptyParts)) {
        // This limit keeps every column index inside the fixed Slots array; further entries are
        // ignored.
        if (std::ssize(columns) == hourColumnSlots) break;
        const QString heading = entry.section(u'=', 0, 0).trimmed();
        // Everything after the first "=" is the grouping, so "A=B=C" groups by "B=C". For "EXTRA"
        // alone, the heading is cut to "EXTR" while the grouping stays "EXTRA". An entry such as
        // "X=" has no grouping and is dropped, and the next one takes its position.
        const QString agrupacion = entry.contains(u'=') ? entry.section(u'=', 1).trimmed() : heading;
        if (!agrupacion.isEmpty()) columns.push_back({cut(heading, 4), cut(agrupacion, 20)});
    }
    return columns;
}

Outcome rptPtlqPorAutorizar(Context& ctx) {
    const std::vector<HourColumn> slots = hourColumns(ctx.dvlq.leerVsv(columnasHoras));
    if (slots.empty()) {
        ctx.desktop.message("No hay columnas definidas en Qarv:ColumnasHoras", "Atencion", Icon::Stop);
        return Outcome::Failed;
    }
    const core::Report<DayLine> report{
        .identity = {.tag = "Qarv:RptPTLQporautorizar",
                     .title = "Reporte de Autorizacion de Horas Columnario",
                     .pageListLine =
                         "#REPORT,AT(83,1958,8375,8448),PAPER(PAPER:LETTER)#DETAIL,AT(,,8406,198)",
                     .progressTitle = "Progress..."},
        .design = design(ctx, slots),
        .fileLine = fileLine,
        .exportTitle = "Report the VSV",
        .exportColumns = exportColumns(),
        .exportRow = exportRow,
    };
    return core::runReport(ctx, report, [&](const core::Print<DayLine>& print) {
        const DateRange range{ctx.glo.f_i, ctx.glo.f_f};
        core::Pace pace{ctx};
        QString statement;
        const auto employees =
            rewordingErrors([&] { return cargaEmpleados(ctx, pace, statement); }, statementStop);
        if (employees.empty()) {
            ctx.desktop.setClipboard(statement);
            ctx.desktop.message("No hay registro para procesa " + statement, "Atencion", Icon::Stop);
            return Outcome::Failed;
        }
        // Built inside rewordingErrors because the constructor reads the shares from the database.
        Reading reading = rewordingErrors([&] { return Reading{ctx, slots, range}; }, statementStop);
        // The last block may be shorter: blocks of 100 would split 250 employees into 100, 100 and
        // 50.
        for (size_t first = 0; first < employees.size(); first += employeesPerBlock) {
            const auto block =
                std::span{employees}.subspan(first, std::min(employeesPerBlock, employees.size() - first));
            rewordingErrors([&] { reading.readBlock(block); }, statementStop);
            for (const auto& employee : block) {
                // Set before the employee's lines are printed, so that code reading the shared
                // context meanwhile finds this employee's branch.
                ctx.glo.rpmto = employee->suc_cia;
                ctx.glo.descpmto = employee->dessucursal;
                // Both ends are included, so a range from the 1st to the 3rd prints three lines
                // per employee, with or without hours. A start after the end prints none.
                for (Date day = range.from; day <= range.to; day = day + 1) {
                    pace.step([&] { return employee->nombre; });
                    print(reading.day(employee, day));
                }
            }
        }
        return Outcome::Done;
    });
}

}  // namespace qarv::authorization
