// The classification that a user chose for a report: its filter, its order and its breaks.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// GLO:FILTRADO as a bound condition on a table, whichever table it was chosen for. It is empty when the
// filter names a column that this table lacks. The text is never run as it stands: only comparisons of a
// column with quoted values, joined by AND, are understood, and anything else is refused.
db::Sql classificationFilter(const QString& filtrado, const db::Table& table);

// The columns of GLO:ORDEN that the table has, each as TABLE.COLUMN.
QStringList classificationOrder(const QString& orden, const db::Table& table);

// The values of the structure, each dimension read once.
class Structure {
public:
    explicit Structure(Context& ctx) : ctx_(ctx) {}

    bool defines(const QString& dimension);
    // The row of a value, from the user's company when the dimension is kept by company; or null.
    const Dts* value(const QString& dimension, const QString& code);
    // Makes the heading of the reports that of the company that this value stands for.
    void switchCompany(const QString& dimension, const QString& code);

private:
    const std::optional<CodeMap<Dts>>& values(const QString& dimension);

    Context& ctx_;
    CodeMap<std::optional<CodeMap<Dts>>> byDimension_;
};

struct BreakValue {
    QString camrpmto;
    QString rpmto;
    QString descpmto;
};

// Works out the break of each row of a report from the dimensions in GLO:QCL.
class BreakBuilder {
public:
    explicit BreakBuilder(Context& ctx) : ctx_(ctx), structure_(ctx) {}

    // Also leaves the break in the shared variables, and the row's company when that is one of the breaks.
    template <class Record>
    BreakValue disRmpto(const Record& row) {
        return disRmpto(db::tableOf<Record>(), &row);
    }
    BreakValue disRmpto(const db::Table& table, const void* row);

private:
    const CodeMap<QString>* names(const QString& dimension);

    Context& ctx_;
    Structure structure_;
    CodeMap<CodeMap<QString>> names_;
};

}  // namespace qarv::core
