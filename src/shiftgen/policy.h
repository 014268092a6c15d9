// Loads an import policy, and opens the file that it is to read.
#pragma once

#include "shared/context.h"
#include "shiftgen/field_engine.h"
#include "shiftgen/line_reader.h"

namespace qarv::shiftgen {

// The engine is empty when the policy has no field rows.
FieldEngine cargaPlx(Context& ctx, const QString& politica, FieldOptions options, const Tracer& tracer);

// The refusals that the engines which read marks from GLO:INPUT share.
void requireOpen(const Context& ctx, const LineReader& file);
void requireFields(const FieldEngine& fields, const QString& politica);

}  // namespace qarv::shiftgen
