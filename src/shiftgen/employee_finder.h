// The employees, read once, by whatever the marks call them.
#pragma once

#include <deque>

#include "shared/records.h"
#include "shiftgen/tracer.h"

namespace qarv::shiftgen {

class EmployeeFinder {
public:
    // `idField` names what a mark holds when it is not the employee's code: "CARNET", "SUBGRUPO", "PRODUCTO",
    // "CLASE_EMP", or "CNS" for a number within the code. The tracer must outlive the finder.
    EmployeeFinder(db::Connection& db, const QString& idField, const Tracer& tracer);
    EmployeeFinder(const EmployeeFinder&) = delete;

    // By the code first, and else by the identification field; of several, the lowest code. Null for nobody.
    const Emp* buscarEmp(const QString& identification);
    const Emp* byCode(const QString& code) const;
    // Every employee, in the order of their codes.
    const std::deque<Emp>& all() const { return employees_; }

private:
    const Emp* buscaEmpleadoCodigoId(const QString& identification);
    const Emp* withinCode(const QString& number);

    QString idField_;
    const db::Column* idColumn_;
    const Tracer& tracer_;
    std::deque<Emp> employees_;
    CodeMap<const Emp*> byCode_, byIdField_, resolved_;
    // The lengths of the pieces of the codes that are in byIdField_.
    std::set<qsizetype> pieceLengths_;
};

}  // namespace qarv::shiftgen
