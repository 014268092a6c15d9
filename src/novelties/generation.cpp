#include "novelties/generation.h"

#include "core/errors.h"
#include "core/trace.h"
#include "novelties/correction_novelties.h"
#include "novelties/direct_novelties.h"
#include "novelties/policy_library.h"

namespace qarv::novelties {
namespace {

void refuseIfGenerated(Context& ctx) {
    if (hasNovelties(ctx.db, selectedBatch(ctx.glo)))
        throw Refusal{"Envio " + ctx.glo.envio + " ya generado - Revise", {}, Icon::Stop};
}

template <class Record>
Record require(Context& ctx, const QString& key, const QString& what) {
    if (const auto row = db::fetch<Record>(ctx.db, key)) return *row;
    throw Refusal{what + " no definido", "Atencion", Icon::Stop};
}

// The checks of a generation, in the order in which the clerk meets them.
Env checkSelection(Context& ctx, Mode mode, const QString& envio) {
    if (!ctx.glo.period().complete())
        throw Refusal{"Diligencie Campos de la Pantalla", "Revise ", Icon::Stop};
    // Each mode writes its own batch only, so that the same hours cannot be generated into several.
    const Text<2> own = batchOf(ctx, mode);
    if (!sameCode(own, envio))
        throw Refusal{"Envio no corresponde al Modulo " + own + " " + envio, "Revise ", Icon::Stop};
    ctx.glo.envio = envio;
    refuseIfGenerated(ctx);
    require<Tnm>(ctx, ctx.glo.tipo_nom, "Ciclo de Nomina");
    require<Cnm>(ctx, ctx.glo.clase_nom, "Clase de Nomina");
    return require<Env>(ctx, ctx.glo.envio, "Envio");
}

Generator generaModulo(Context& ctx, Mode mode, core::RunTrace& trace) {
    if (mode == Mode::Direct) {
        trace.writeHeader("Para el Proceso Ogen_NvnD - Generacion de Novedades de Tiempos Directas");
        return ogenNvnd(ctx);
    }
    trace.writeHeader(
        "Para el Proceso ogen_PTLQCorrec - Generacion de Novedades de Tiempos para correcciones");
    return ogenPtlqCorrec(ctx);
}

Generator generaPolitica(Context& ctx, const QString& policy, core::RunTrace& trace) {
    const QString path = findPolicy(ctx.glo, policy);
    trace.writeHeader("Para el Proceso " + policy + " - Generacion de Novedades por Politica ");
    ctx.log.add("        Para la Politica " + path);
    trace.endHeader();
    return loadPolicy(ctx, policy, path);
}

// Commits what `write` wrote if the totals say that it wrote anything, and tells the user afterwards.
// Otherwise the totals are left as they were.
Outcome transact(Context& ctx, const Generator& write) {
    Glo& glo = ctx.glo;
    const std::tuple before{glo.numero, glo.horas, glo.valores};
    Notices notices;
    const auto run = [&] {
        db::Transaction tx{ctx.db};
        notices = write(tx);
        if (glo.numero <= std::get<0>(before)) return Outcome::Failed;
        tx.commit();
        return Outcome::Done;
    };
    const Outcome outcome = attempt(ctx.desktop, [&] { return rewordingErrors(run, generationStop); });
    if (outcome != Outcome::Done) std::tie(glo.numero, glo.horas, glo.valores) = before;
    for (const Message& notice : notices) ctx.desktop.show(notice);
    return outcome;
}

Outcome writeBatch(Context& ctx, const Generator& generator) {
    const BatchKey batch = selectedBatch(ctx.glo);
    return transact(ctx, [&](db::Transaction& tx) {
        // Another user may have generated it while this one waited for the turn.
        refuseIfGenerated(ctx);
        const Notices notices = generator(tx);
        const BatchTotals totals{static_cast<double>(ctx.glo.numero), ctx.glo.horas, ctx.glo.valores};
        if (totals.numero > 0) recordBatch(ctx, tx, batch, totals);
        return notices;
    });
}

}  // namespace

Mode configuredMode(Context& ctx) {
    const QString value = ctx.dvlq.leerVsv(
        {"Qarv:BscEntSal", "Maneja codigos de entrada y Salida en la Importacion de Tiempos"});
    return sameCode(value, "D") ? Mode::Direct : Mode::Corrections;
}

Text<2> batchOf(Context& ctx, Mode mode) {
    return ctx.dvlq.leerVsv(
        {mode == Mode::Direct ? "Qarv:EnvioDirecto" : "Qarv:EnvioCorrec", "Envio de correcciones"});
}

Outcome generaNovedades(Context& ctx, Mode mode, const QString& envio) {
    return attempt(ctx.desktop, [&] {
        const Env env = rewordingErrors([&] { return checkSelection(ctx, mode, envio); }, core::errorStop);
        ctx.glo.numero = 0;
        ctx.glo.horas = ctx.glo.valores = 0;

        core::RunTrace trace{ctx};
        const Outcome outcome = attempt(ctx.desktop, [&] {
            return writeBatch(ctx, isBlank(env.politica) ? generaModulo(ctx, mode, trace)
                                                         : generaPolitica(ctx, env.politica, trace));
        });
        trace.muestraTraza(outcome);
        if (outcome != Outcome::Done)
            ctx.desktop.message("Envio " + ctx.glo.envio + " No generado - Revise", "Atencion", Icon::Stop);
        return outcome;
    });
}

Outcome generaNovedades(Context& ctx, Mode mode) {
    const bool given = !isBlank(ctx.glo.envio) || ctx.glo.given.contains("GLO:ENVIO");
    return generaNovedades(ctx, mode, given ? QString{ctx.glo.envio} : QString{batchOf(ctx, mode)});
}

void extraeNovedades(Context& ctx) {
    ctx.glo.treg = 0;
    rewordingErrors(
        [&] {
            db::Transaction tx{ctx.db};
            deleteBatch(tx, selectedBatch(ctx.glo));
            tx.commit();
        },
        core::errorStop);
}

}  // namespace qarv::novelties
