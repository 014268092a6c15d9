/*
 * Carries a classification chosen by the user over to whichever table a report reads. The filter
 * and the order are matched to that table by bare column name, while BreakBuilder walks GLO:QCL
 * for each row and joins codes and descriptions into one break. Names and structure values are
 * cached for the life of the builder, and the result also goes into the shared variables.
 */
#include "core/classification.h"

#include <QRegularExpression>

#include "shared/dimensions.h"

namespace qarv::core {
namespace {

QString withoutTable(const QString& reference) {
    return reference.trimmed().section(u'.', -1);
}

// Every value is quoted, also that of a column of numbers.
Value valueOf(const QString& literal, const db::Column& column) {
    // The outer quotes go and doubled ones become single. '007' stays text for a text column but
    // binds as 7 for a numeric one; '1.5' is not a whole number and binds as text either way.
    const QString text = literal.mid(1, literal.size() - 2).replace("''", "'");
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    const bool holdsNumbers = column.type == db::Type::Long || column.type == db::Type::Real;
    return isNumber && holdsNumbers ? Value{number} : Value{text};
}

template <class Record>
CodeMap<QString> readNames(db::Connection& db, Text<20> Record::*code) {
    CodeMap<QString> names;
    db::Select<Record>{db}.each([&](const Record& row) { names[row.*code] = row.descripcion; });
    return names;
}

bool isStructureDimension(const QString& name) {
    static const CodeSet known{"Ubicacion", "Grupo",       "Subgrupo", "Nivel",   "ClaseEmpleado",
                               "Division",  "SubDivision", "Proyecto", "Seccion", "Sucursal"};
    return known.contains(name);
}

// The row is untyped, so it must be a record of the very table passed with it. A column that the
// table lacks gives an empty code.
QString codeIn(const db::Table& table, const void* row, const QString& columnName) {
    const db::Column* column = table.find(columnName);
    return column ? column->get(row).text() : QString{};
}

}  // namespace

db::Sql classificationFilter(const QString& filtrado, const db::Table& table) {
    // \G ties each term to the end of the one before, so nothing between terms can be skipped
    // unnoticed, and an AND with nothing after it does not match. Parentheses are dropped, which
    // changes nothing when AND is the only connective.
    static const QRegularExpression term{
        R"(\G[\s(]*([\w.]+)\s*(?:(<>|>=|<=|=|<|>)\s*('(?:[^']|'')*+')|BETWEEN\s*((?3))\s*AND\s*((?3)))[\s)]*(?:AND\b(?!\s*\z)|\z))",
        QRegularExpression::CaseInsensitiveOption};
    db::Sql condition;
    bool fits = true;
    for (qsizetype at = 0; !filtrado.mid(at).trimmed().isEmpty();) {
        const auto match = term.match(filtrado, at);
        if (!match.hasMatch())
            throw Refusal{"El filtro de clasificación no es válido: " + filtrado, "Revise", Icon::Stop};
        at = match.capturedEnd();

        const db::Column* column = table.find(withoutTable(match.captured(1)));
        // After a missing column the remaining terms are still parsed, so a malformed filter is
        // refused for any table, but no condition is built. The filter applies whole or not at
        // all.
        fits = fits && column;
        if (!fits) continue;
        const QString name = (condition.empty() ? "" : " AND ") + table.name() + "." + column->name;
        const auto value = [&](int group) { return valueOf(match.captured(group), *column); };
        // An empty group 2 means the BETWEEN form matched. EMP.AREA = '01' becomes the table's own
        // AREA = ? with 01 bound.
        condition += match.capturedLength(2) ? db::Sql{name + " " + match.captured(2) + " ?", value(3)}
                                             : db::Sql{name + " BETWEEN ? AND ?", value(4), value(5)};
    }
    return fits ? condition : db::Sql{};
}

QStringList classificationOrder(const QString& orden, const db::Table& table) {
    QStringList columns;
    for (const QString& reference : orden.split(u','))
        if (const db::Column* column = table.find(withoutTable(reference)))
            columns += table.name() + "." + column->name;
    // Two references can end in the same column once their tables are dropped; the first keeps its
    // place.
    columns.removeDuplicates();
    return columns;
}

// An empty optional is cached too, so an undefined dimension is looked up once and stays distinct
// from a defined one without rows. A later change of GLO:ciaUsr does not refresh what was read.
const std::optional<CodeMap<Dts>>& Structure::values(const QString& dimension) {
    if (const auto* known = findIn(byDimension_, dimension)) return *known;
    std::optional<CodeMap<Dts>> rows;
    if (const auto definition = ctx_.dvlq.verDtr(dimension)) {
        rows.emplace();
        const auto keep = [&](const Dts& row) { (*rows)[row.codigo] = row; };
        if (definition->ind_cia)
            db::Select<Dtx>{ctx_.db}
                .where("CDGCIA = ? AND INDICE = ?", ctx_.glo.ciaUsr, dimension)
                .each(keep);
        else
            db::Select<Dts>{ctx_.db}.where("INDICE = ?", dimension).each(keep);
    }
    return byDimension_[dimension] = std::move(rows);
}

bool Structure::defines(const QString& dimension) {
    return values(dimension).has_value();
}

const Dts* Structure::value(const QString& dimension, const QString& code) {
    const auto& rows = values(dimension);
    return rows ? findIn(*rows, code) : nullptr;
}

// Blank fields, like an unknown code, leave the heading as it was.
void Structure::switchCompany(const QString& dimension, const QString& code) {
    const Dts* company = value(dimension, code);
    if (!company) return;
    if (!isBlank(company->empresa)) ctx_.glo.empresa = company->empresa;
    if (!isBlank(company->logo)) ctx_.vrt.logo = company->logo;
    if (!isBlank(company->nit)) ctx_.glo.nit = company->nit;
}

// Four dimensions have a table of their own; null for any other.
const CodeMap<QString>* BreakBuilder::names(const QString& dimension) {
    if (const auto* known = findIn(names_, dimension)) return known;
    if (sameCode(dimension, "Area")) return &(names_[dimension] = readNames(ctx_.db, &Are::area));
    if (sameCode(dimension, "Departamento")) return &(names_[dimension] = readNames(ctx_.db, &Dpt::dpto));
    if (sameCode(dimension, "Ccosto")) return &(names_[dimension] = readNames(ctx_.db, &Cco::ccosto));
    if (sameCode(dimension, "Oficio")) return &(names_[dimension] = readNames(ctx_.db, &Ofi::oficio));
    return nullptr;
}

BreakValue BreakBuilder::disRmpto(const db::Table& table, const void* row) {
    QStringList fields;
    QString value;
    QString description;
    for (const Qcl& entry : ctx_.glo.qcl) {
        const QString& dimension = entry.clasifica;
        if (entry.orden <= 0 || sameCode(dimension, "Empleado")) continue;
        const QString code = codeIn(table, row, columnOfDimension(dimension));
        // A campo replaces the code in the break value only; the description is still looked up by
        // code. Values are joined without a separator: 01 and 003 give 01003.
        value += isBlank(entry.campo) ? code : codeIn(table, row, withoutTable(entry.campo));
        fields += clip(entry.campo).replace(u'.', u':');

        if (const auto* known = names(dimension)) {
            const QString* name = findIn(*known, code);
            // A code without a name still takes its place here, between commas.
            description += (fields.size() > 1 ? "," : "") + (name ? *name : QString{});
        } else if (isStructureDimension(dimension) && structure_.defines(dimension)) {
            const Dts* found = structure_.value(dimension, code);
            description +=
                (description.isEmpty() ? "" : ",") + (found ? clip(found->descripcion) : QString{});
        }
        if (sameCode(dimension, ctx_.glo.trcIndiceCia)) structure_.switchCompany(dimension, code);
    }
    ctx_.glo.camrpmto = fields.join(u',');
    ctx_.glo.rpmto = value;
    ctx_.glo.descpmto = description;
    ctx_.glo.string99 = ctx_.glo.camrpmto;
    // These variables are overwritten on every call, so they hold the break of the last row
    // processed.
    return {ctx_.glo.camrpmto, ctx_.glo.rpmto, ctx_.glo.descpmto};
}

}  // namespace qarv::core
