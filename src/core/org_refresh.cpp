#include "core/org_refresh.h"

namespace qarv::core {
namespace {

// What an employee takes from its last row.
struct Taken {
    QString ccosto, turno, horario, ubicacion, labor;
};

// The employees in the order they were first met, each with what its last row gives.
struct LastRows {
    std::vector<QString> order;
    CodeMap<Taken> taken;

    void take(const QString& empleado, Taken values) {
        auto [place, added] = taken.try_emplace(empleado, values);
        if (added)
            order.push_back(empleado);
        else
            place->second = std::move(values);
    }
};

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
            select.only("EMPLEADO, FCH_PRG, UBICACION, CCOSTO, HORARIO, LABOR")
                .where(shiftRecordsIn(source))
                .orderBy(way == RefreshWay::FromShiftRecords ? "PTUD.EMPLEADO, PTUD.FCH_PRG, PTUD.CNSPTUD"
                                                             : "PTUD.FCH_PRG, PTUD.CNSPTUD");
            statement = statementOf(db, select);
            select.each([&](const Ptud& row) {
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
            select.each([&](const Pthf& row) { last.take(row.empleado, {{}, row.horario, row.horario}); });
            break;
        }
    }
    return last;
}

db::Sql updateOf(RefreshWay way, const QString& empleado, const Taken& values) {
    const auto code = [](const QString& value, int width) { return cut(value, width); };
    switch (way) {
        case RefreshWay::FromLiquidation:
            return {"UPDATE EMP SET CCOSTO = ?, HORARIO = ?, TURNO = ? WHERE EMPLEADO = ?",
                    code(values.ccosto, 20), code(values.horario, 4), code(values.turno, 4), empleado};
        case RefreshWay::FromShiftRecords:
            return {"UPDATE EMP SET CCOSTO = ?, HORARIO = ?, TURNO = ?, LABOR = ? WHERE EMPLEADO = ?",
                    code(values.ccosto, 20),
                    code(values.horario, 4),
                    code(values.horario, 4),
                    code(values.labor, 20),
                    empleado};
        case RefreshWay::FromShiftRecordsWithLocation:
            return {"UPDATE EMP SET CCOSTO = ?, UBICACION = ?, TURNO = ?, HORARIO = ? WHERE EMPLEADO = ?",
                    code(values.ccosto, 20),
                    code(values.ubicacion, 20),
                    code(values.horario, 4),
                    code(values.horario, 4),
                    empleado};
        case RefreshWay::FromSchedules:
            return {"UPDATE EMP SET TURNO = ?, HORARIO = ? WHERE EMPLEADO = ?", code(values.horario, 4),
                    code(values.horario, 4), empleado};
    }
    return {};
}

}  // namespace

RefreshResult refreshEmployees(db::Connection& db, RefreshWay way, const RefreshSource& source) {
    RefreshResult result;
    const LastRows last = lastRows(db, way, source, result.statement);
    const bool mustExist =
        way == RefreshWay::FromShiftRecordsWithLocation || way == RefreshWay::FromSchedules;
    for (const QString& empleado : last.order) {
        const Taken& values = last.taken.at(empleado);
        if (db.execute(updateOf(way, empleado, values)) == 0) {
            if (mustExist) result.missing += clip(empleado);
            continue;
        }
        ++result.updated;
        if (way == RefreshWay::FromShiftRecords) result.labours.emplace_back(clip(empleado), values.labor);
    }
    return result;
}

}  // namespace qarv::core
