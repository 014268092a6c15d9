/*
 * Reads a policy's field rows, in CNS order, into a field engine, and stops a run by throwing a
 * Refusal when its file is not open or the policy has no fields.
 */
#include "shiftgen/policy.h"

#include "core/errors.h"

namespace qarv::shiftgen {

FieldEngine cargaPlx(Context& ctx, const QString& politica, FieldOptions options, const Tracer& tracer) {
    // This text is for the trace only; the query below binds the policy code as a parameter.
    tracer.debug(" SELECT * FROM PLX   WHERE POLITICA = ", db::fnSqlFmt(politica), " ORDER BY PLX.CNS");
    const auto read = [&] {
        return db::Select<Plx>{ctx.db}.where("POLITICA = ?", politica).orderBy("CNS").all();
    };
    return {rewordingErrors(read, core::errorStop), options, tracer};
}

void requireOpen(const Context& ctx, const LineReader& file) {
    if (!file.isOpen()) throw Refusal{"Archivo no encontrado " + ctx.glo.input, "Revise", Icon::Question};
}

void requireFields(const FieldEngine& fields, const QString& politica) {
    if (fields.empty())
        throw Refusal{"Politica No tiene Campos para importar " + politica, "Revise su definicion",
                      Icon::Question};
}

}  // namespace qarv::shiftgen
