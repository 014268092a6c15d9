// The classification dimensions, and the column that holds each in the tables that have it.
#pragma once

#include <QString>

#include <span>

namespace qarv {

struct Dimension {
    const char* name;
    const char* column;
};

std::span<const Dimension> dimensions();

// "Departamento", in any case, is DPTO. Empty for a dimension that has no column.
QString columnOfDimension(const QString& name);

}  // namespace qarv
