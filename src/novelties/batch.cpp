/*
 * Reads, replaces, extends and deletes the control row of a batch, along with its novelties.
 * Writes run in the caller's transaction and are not committed here, so novelties and totals can
 * be saved together.
 */
#include "novelties/batch.h"

#include "platform/values/decimal.h"

namespace qarv::novelties {

bool hasNovelties(db::Connection& db, const BatchKey& batch) {
    return db::Select<Nvn>{db}.where(batch.condition()).any();
}

std::optional<Tev> fetchBatchRow(db::Connection& db, const BatchKey& batch) {
    return db::Select<Tev>{db}.where(batch.condition()).first();
}

void recordBatch(Context& ctx, db::Transaction& tx, const BatchKey& batch, const BatchTotals& totals) {
    const Instant now = ctx.clock.now();
    Tev tev{batch.period(), batch.envio};
    tev.horas = totals.horas;
    tev.valores = roundTo(totals.valores, 2);
    tev.numero = totals.numero;
    tev.estado = "1";
    tev.usuario = ctx.glo.usuario;
    tev.fecha = now.date;
    tev.hora = now.time;
    // Deleting first leaves one control row for the batch, whether or not it had one.
    tx.db().execute("DELETE FROM TEV WHERE " + batch.condition());
    tx.add(tev);
}

void addToBatch(Context& ctx, db::Transaction& tx, const BatchKey& batch, const BatchTotals& totals) {
    // Must be read before recordBatch deletes the row. A held numero of 10 plus 3 gives 13;
    // without a row the count starts from zero.
    const Tev held = fetchBatchRow(tx.db(), batch).value_or(Tev{});
    recordBatch(ctx, tx, batch,
                {held.numero + totals.numero, held.horas + totals.horas, held.valores + totals.valores});
}

void deleteBatch(db::Transaction& tx, const BatchKey& batch) {
    tx.db().execute("DELETE FROM NVN WHERE " + batch.condition());
    tx.db().execute("DELETE FROM TEV WHERE " + batch.condition());
}

}  // namespace qarv::novelties
