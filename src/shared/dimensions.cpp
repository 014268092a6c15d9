/*
 * Maps the name of a classification dimension to the column that holds it, through one fixed table
 * searched from the top, where the first match wins.
 */
#include "shared/dimensions.h"

#include "platform/values/text.h"

namespace qarv {

std::span<const Dimension> dimensions() {
    // Static, because the returned span only points at the rows. Names may share a column:
    // Departamento and Depto both give DPTO, so a column does not always lead back to one name.
    static constexpr Dimension all[] = {
        {"Empleado", "EMPLEADO"},
        {"Sucursal", "SUC_CIA"},
        {"Division", "DIVISION"},
        {"SubDivision", "SUBDIVISION"},
        {"Area", "AREA"},
        {"Departamento", "DPTO"},
        {"Depto", "DPTO"},
        {"Seccion", "SECCION"},
        {"Ccosto", "CCOSTO"},
        {"Oficio", "OFICIO"},
        {"Ubicacion", "UBICACION"},
        {"Grupo", "GRUPO"},
        {"Subgrupo", "SUBGRUPO"},
        {"Nivel", "NIVEL"},
        {"ClaseEmpleado", "CLASE_EMP"},
        {"Proyecto", "PROYECTO"},
        {"Producto", "PRODUCTO"},
        {"Relacion Laboral", "REL_LABORAL"},
        {"Relacion Sindical", "REL_SINDICAL"},
        {"Caja de Compensacion", "CDG_CCF"},
        {"Tipo Contrato", "TP_CONTR"},
    };
    return all;
}

QString columnOfDimension(const QString& name) {
    for (const Dimension& dimension : dimensions())
        if (sameCode(name, dimension.name)) return dimension.column;
    return {};
}

}  // namespace qarv
