/*
 * Brings employees up to date from the last row that names each of them. A query sorted by date
 * and identity feeds the rows to a map where a later row replaces an earlier one. Employees left
 * with equal values are then updated together in blocks, and the result tells which employees took
 * a labour code or do not exist. The way chosen decides the table read, the columns written and
 * whether missing employees are reported.
 */
#include "core/org_refresh.h"

#include <map>

namespace qarv::core {
namespace {

// What an employee takes from its last row.
struct Taken {
    // Filled by position in lastRows, so the order of the fields matters; those that a way leaves
    // out stay empty.
    QString ccosto, turno, horario, ubicacion, labor;
};

// The employees in the order they were first met, each with what its last row gives.
struct LastRows {
    // Each code stands once in `order` and has an entry in `taken`, so the lookups with at() that
    // follow cannot fail.
    std::vector<QString> order;
    CodeMap<Taken> taken;

    void take(const QString& empleado, Taken values) {
        // The values are passed as a copy because they are still needed when the employee is
        // already there. A later row replaces the whole entry, blanks included: rows A=10, B=7,
        // A=20 leave the order A, B with A at 20.
        auto [place, added] = taken.try_emplace(empleado, values);
        if (added)
            order.push_back(empleado);
        else
            place->second = std::move(values);
    }
};

// The end is the start of the day after the range, so the whole last day counts: a range from the
// 1st to the 15th takes rows before the 16th at 00:00.
db::Sql shiftRecordsIn(const RefreshSource& source) {
    return db::Sql{"PTUD.FCH_PRG >= ? AND PTUD.FCH_PRG < ? AND PTUD.UBICACION = ?",
                   startOf(source.range.from), startOf(source.range.to + 1), source.ubicacion};
}

template <class Record>
QString statementOf(db::Connection& db, const db::Select<Record>& select) {
    return select.sql(db.dialect()).toString();
}

LastRows lastRows(db::Connection& db, RefreshWay way, const RefreshSource& source, QString& statement) {
    LastRows last;
    switch (way) {
        case RefreshWay::FromLiquidation: {
            db::Select<Ptlq> select{db};
            // The sort is what makes the last call of take the latest row; without it an older row
            // could win.
            select.only("EMPLEADO, F_NOVEDAD, CCOSTO, TURNO, HORARIO")
                .where(source.period.condition("PTLQ"))
                .orderBy("PTLQ.EMPLEADO, PTLQ.F_NOVEDAD, PTLQ.CNSPTLQ");
            statement = statementOf(db, select);
            select.each([&](const Ptlq& row) {
                last.take(row.empleado, {row.ccosto, row.turno, row.horario});
            });
            break;
        }
        case RefreshWay::FromShiftRecords:
        case RefreshWay::FromShiftRecordsWithLocation: {
            db::Select<Ptud> select{db};
            // Either sort puts an employee's latest row last. They differ in the order in which
            // employees are first met, which is the order of the labour codes and missing
            // employees in the result.
            select.only("EMPLEADO, FCH_PRG, UBICACION, CCOSTO, HORARIO, LABOR")
                .where(shiftRecordsIn(source))
                .orderBy(way == RefreshWay::FromShiftRecords ? "PTUD.EMPLEADO, PTUD.FCH_PRG, PTUD.CNSPTUD"
                                                             : "PTUD.FCH_PRG, PTUD.CNSPTUD");
            statement = statementOf(db, select);
            select.each([&](const Ptud& row) {
                // The schedule goes in twice, as shift and as schedule. The labour code is clipped
                // here, so the result reports it clipped.
                last.take(row.empleado,
                          {row.ccosto, row.horario, row.horario, row.ubicacion, clip(row.labor)});
            });
            break;
        }
        case RefreshWay::FromSchedules: {
            db::Select<Pthf> select{db};
            select.only("EMPLEADO, FCH_PRG, HORARIO")
                .where("PTHF.FCH_PRG >= ? AND PTHF.FCH_PRG < ?", startOf(source.range.from),
                       startOf(source.range.to + 1))
                .orderBy("PTHF.FCH_PRG, PTHF.CNSPTHF");
            statement = statementOf(db, select);
            // The cost centre stays empty, which does no harm because the update for this way does
            // not write that column.
            select.each([&](const Pthf& row) { last.take(row.empleado, {{}, row.horario, row.horario}); });
            break;
        }
    }
    return last;
}

// What the way writes, before the list of employees that take it.
db::Sql assignmentOf(RefreshWay way, const Taken& values) {
    // Codes are cut to the width given for each column, 20 or 4 characters, so a longer one is
    // shortened before it is sent.
    const auto code = [](const QString& value, int width) { return cut(value, width); };
    switch (way) {
        case RefreshWay::FromLiquidation:
            return {"UPDATE EMP SET CCOSTO = ?, HORARIO = ?, TURNO = ? WHERE EMPLEADO IN ",
                    code(values.ccosto, 20), code(values.horario, 4), code(values.turno, 4)};
        case RefreshWay::FromShiftRecords:
            return {"UPDATE EMP SET CCOSTO = ?, HORARIO = ?, TURNO = ?, LABOR = ? WHERE EMPLEADO IN ",
                    code(values.ccosto, 20), code(values.horario, 4), code(values.horario, 4),
                    code(values.labor, 20)};
        case RefreshWay::FromShiftRecordsWithLocation:
            return {"UPDATE EMP SET CCOSTO = ?, UBICACION = ?, TURNO = ?, HORARIO = ? WHERE EMPLEADO IN ",
                    code(values.ccosto, 20), code(values.ubicacion, 20), code(values.horario, 4),
                    code(values.horario, 4)};
        case RefreshWay::FromSchedules:
            return {"UPDATE EMP SET TURNO = ?, HORARIO = ? WHERE EMPLEADO IN ", code(values.horario, 4),
                    code(values.horario, 4)};
    }
    return {};
}

// Employees who take the same values are written together, so that a statement goes for each set of values
// and block of employees, not for each employee.
constexpr size_t employeesAStatement = 500;

// Sends the updates and answers how many employees they found.
int64_t writeTaken(db::Connection& db, RefreshWay way, const LastRows& last) {
    // The key is all five values, so any member of a group can stand for it when the assignment is
    // built.
    std::map<QStringList, std::vector<Value>> groups;
    for (const QString& empleado : last.order) {
        const Taken& values = last.taken.at(empleado);
        groups[{values.ccosto, values.turno, values.horario, values.ubicacion, values.labor}].emplace_back(
            empleado);
    }
    int64_t found = 0;
    for (const auto& [taken, employees] : groups) {
        const db::Sql assignment = assignmentOf(way, last.taken.at(employees.front().text()));
        // With 1200 employees of equal values the blocks are 500, 500 and 200, which makes three
        // statements.
        for (size_t from = 0; from < employees.size(); from += employeesAStatement) {
            const auto block =
                std::span{employees}.subspan(from, std::min(employeesAStatement, employees.size() - from));
            // A code that EMP lacks matches no row: it adds nothing to the count and raises no
            // error.
            found += db.execute(assignment + db::Sql::list({block.begin(), block.end()}));
        }
    }
    return found;
}

}  // namespace

RefreshResult refreshEmployees(db::Connection& db, RefreshWay way, const RefreshSource& source) {
    RefreshResult result;
    const LastRows last = lastRows(db, way, source, result.statement);
    const bool mustExist =
        way == RefreshWay::FromShiftRecordsWithLocation || way == RefreshWay::FromSchedules;
    // The ways that name each employee found, or each one missing, learn first which ones there are.
    CodeSet existing;
    // The liquidation way reports no names, so it is spared the reading of all employees.
    if (mustExist || way == RefreshWay::FromShiftRecords)
        for (const Emp& emp : db::Select<Emp>{db}.only("EMPLEADO").all()) existing.insert(emp.empleado);
    // The updates go out before missing employees are looked for, so a missing one does not hold
    // back the others.
    result.updated = static_cast<int>(writeTaken(db, way, last));
    if (!mustExist && way != RefreshWay::FromShiftRecords) return result;
    for (const QString& empleado : last.order) {
        if (!existing.contains(empleado)) {
            if (mustExist) result.missing += clip(empleado);
        } else if (way == RefreshWay::FromShiftRecords) {
            result.labours.emplace_back(clip(empleado), last.taken.at(empleado).labor);
        }
    }
    return result;
}

}  // namespace qarv::core
