/*
 * Loads the employees once, in the order of their codes, and answers lookups from indexes that
 * point into that list. A lookup tries the code first and then the identification field, and
 * remembers the outcome of the second search, even when it found nobody. For "CNS" there is no
 * column to index, so the index of pieces of codes is filled on demand, one length at a time.
 */
#include "shiftgen/employee_finder.h"

#include <unordered_set>

#include "core/errors.h"
#include "shiftgen/field_engine.h"

namespace qarv::shiftgen {
namespace {

// Null for "CNS" and for a name not listed here; with the latter, employees are found by code
// alone.
const db::Column* columnOf(const QString& idField) {
    static const CodeMap<QString> columns{{"CARNET", "CARNET_EMPR"},
                                          {"SUBGRUPO", "SUBGRUPO"},
                                          {"PRODUCTO", "PRODUCTO"},
                                          {"CLASE_EMP", "CLASE_EMP"}};
    const QString* name = findIn(columns, idField);
    return name ? &db::tableOf<Emp>().column(*name) : nullptr;
}

// Employees share most of their codes, and a text that many of them hold is kept once. Their names, codes
// and cards are their own.
class SharedTexts {
public:
    // QString shares its buffer between copies, so assigning the kept text releases the employee's
    // own duplicate.
    void share(Emp& emp) {
        for (QString* text : std::initializer_list<QString*>{
                 &emp.ccosto,    &emp.turno,       &emp.horario,      &emp.oficio,    &emp.dpto,
                 &emp.area,      &emp.grupo,       &emp.subgrupo,     &emp.ubicacion, &emp.nivel,
                 &emp.seccion,   &emp.suc_cia,     &emp.proyecto,     &emp.division,  &emp.subdivision,
                 &emp.clase_emp, &emp.rel_laboral, &emp.rel_sindical, &emp.tipo_nom,  &emp.clase_nom,
                 &emp.estado,    &emp.cdgcia,      &emp.producto,     &emp.cdg_ccf,   &emp.factor})
            if (!text->isEmpty()) *text = *texts_.insert(*text).first;
    }

private:
    // The set may go once reading ends: each buffer lives as long as some employee refers to it.
    std::unordered_set<QString> texts_;
};

// Only the columns that the callers use; a deque holds them without copying them as it grows.
std::deque<Emp> readEmployees(db::Connection& db) {
    std::deque<Emp> employees;
    SharedTexts texts;
    // A field outside this list is not read, so a new use of one needs its column added. The order
    // matters too: the indexes keep the first employee of a key, which is thereby the lowest code.
    db::Select<Emp>{db}
        .only(
            QString{OrgCodes::columnNames} +
            ", EMPLEADO, APELLIDO, NOMBRE, TIPO_NOM, CLASE_NOM, ESTADO, CDGCIA, PRODUCTO, CARNET_EMPR, CDG_CCF, FACTOR, VAR_TRA_10")
        .orderBy("EMPLEADO")
        .each([&](const Emp& emp) { texts.share(employees.emplace_back(emp)); });
    return employees;
}

const Emp* in(const CodeMap<const Emp*>& index, const QString& key) {
    const auto* found = findIn(index, key);
    return found ? *found : nullptr;
}

}  // namespace

EmployeeFinder::EmployeeFinder(db::Connection& db, const QString& idField, const Tracer& tracer)
    : idField_(codeKey(idField)),
      idColumn_(columnOf(idField)),
      tracer_(tracer),
      employees_(rewordingErrors([&] { return readEmployees(db); }, core::driverMessageStop)) {
    for (const Emp& emp : employees_) {
        // The pointers hold because employees_ does not change after this. A copied finder would
        // point into the list of the original.
        byCode_.try_emplace(emp.empleado, &emp);
        if (idColumn_) byIdField_.try_emplace(idColumn_->get(&emp).text(), &emp);
    }
}

const Emp* EmployeeFinder::byCode(const QString& code) const {
    return in(byCode_, code);
}

const Emp* EmployeeFinder::buscarEmp(const QString& identification) {
    // A blank would match the first employee who has no card.
    if (isBlank(identification)) return nullptr;
    if (const Emp* emp = byCode(identification)) return emp;
    // The search does not touch resolved_, so place stays valid meanwhile. A null result is stored
    // too, and an unknown card is searched and traced once.
    const auto [place, first] = resolved_.try_emplace(identification);
    if (first) place->second = buscaEmpleadoCodigoId(identification);
    return place->second;
}

const Emp* EmployeeFinder::buscaEmpleadoCodigoId(const QString& identification) {
    const bool numbered = idField_ == u"CNS" || idField_ == u"CLASE_EMP";
    // Numbers lose blanks and leading zeros, so " 0042" is sought as "42"; a text that is no
    // number leaves the key empty and finds nobody.
    const QString key = numbered ? wholeNumber(identification).value_or(QString{}) : clip(identification);
    if (key.isEmpty() || (numbered && key.size() > 10)) return nullptr;
    if (idField_ == u"CNS") {
        tracer_.debug("SELECT * FROM EMP  WHERE  EMP.EMPLEADO LIKE '%", key, "%'");
        return withinCode(key);
    }
    if (!idColumn_) return nullptr;
    tracer_.debug("SELECT * FROM EMP  WHERE  EMP.", idColumn_->name, " = ", db::fnSqlFmt(key));
    return in(byIdField_, key);
}

// Indexing every piece of that length once saves a walk over all the employees for each card.
const Emp* EmployeeFinder::withinCode(const QString& number) {
    // For a number of three digits, code "10234" is indexed as "102", "023" and "234". Where codes
    // share a piece, the lowest code keeps it.
    if (pieceLengths_.insert(number.size()).second)
        for (const Emp& emp : employees_)
            for (qsizetype at = 0; at + number.size() <= emp.empleado.size(); ++at)
                byIdField_.try_emplace(emp.empleado.mid(at, number.size()), &emp);
    return in(byIdField_, number);
}

}  // namespace qarv::shiftgen
