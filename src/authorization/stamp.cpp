/*
 * Reads and builds the REMISION stamp that tells pending, withheld and authorised novelties apart,
 * and writes changed or deleted rows. Row and audit entries go through the same transaction.
 */
#include "authorization/stamp.h"

#include "platform/values/picture.h"

namespace qarv::authorization {
namespace {

// Two entries are logged per operation, the row before and then the row after, the second marked
// with the action.
void audit(Context& ctx, db::Transaction& tx, const QString& auditSwitch, const Nvn& before, const Nvn& after,
           Request action) {
    constexpr int beforeImage = 9;
    if (isBlank(auditSwitch)) return;
    ctx.vrt55.makeLog(tx, auditSwitch, db::tableOf<Nvn>(), &before, beforeImage);
    ctx.vrt55.makeLog(tx, auditSwitch, db::tableOf<Nvn>(), &after, static_cast<int>(action));
}

}  // namespace

bool isPending(const Nvn& nvn) {
    return isBlank(nvn.remision) || sameCode(nvn.remision, "NULL");
}

bool isWithheld(const Nvn& nvn) {
    return sameCode(nvn.remision, "XUR_BENTOL");
}

// The stamp comes from `asRead`, not from the corrections: envio T1, ano 2024, mes 03 and periodo
// 01 give "T1-20240301-" and then the old liquidation date.
Nvn authorised(const Nvn& asRead, Nvn corrected) {
    corrected.remision =
        clip(asRead.envio) + "-" + asRead.ano + asRead.mes + asRead.periodo + "-" + dotted(asRead.f_p_liq);
    if (!corrected.f_novedad) corrected.f_novedad = corrected.f_p_liq;
    corrected.cpto_asoc = {};
    corrected.operacion = {};
    return corrected;
}

void saveNovelty(Context& ctx, db::Transaction& tx, const QString& auditSwitch, const Nvn& asRead,
                 const Nvn& saved) {
    tx.update(asRead, saved);
    // A NULL or a blank reads as empty, so the update above saw nothing to change in these two.
    tx.db().execute({"UPDATE NVN SET OPERACION = ?, CPTO_ASOC = ? WHERE CNSNVN = ?", saved.operacion,
                     saved.cpto_asoc, saved.cnsnvn});
    // Saving a record equal to the one read leaves no audit entry.
    if (!db::equalRecords(asRead, saved)) audit(ctx, tx, auditSwitch, asRead, saved, Request::Change);
}

void deleteNovelty(Context& ctx, db::Transaction& tx, const QString& auditSwitch, const Nvn& asRead) {
    tx.remove(asRead);
    // A deletion has no later state, so the row as read serves for both entries.
    audit(ctx, tx, auditSwitch, asRead, asRead, Request::Delete);
}

}  // namespace qarv::authorization
