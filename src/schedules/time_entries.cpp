/*
 * Keeps the PHCP concept rows in step with the PHOR entry named in their ENTRADA column. The paste
 * opens and commits a transaction of its own, while the delete, the recode and the check for an
 * entry run in the caller's and leave the commit to it.
 */
#include "schedules/time_entries.h"

namespace qarv::schedules {

void pegaConceptos(Context& ctx, const QString& source, const QString& target) {
    db::Transaction tx{ctx.db};
    requireEntry(tx, target);
    // The other columns play no part in the match: a target row with different hours for the same
    // day class and concept stays as it is.
    auto missing = db::Select<Phcp>{ctx.db}
                       .where("ENTRADA = ?", source)
                       .where(
                           "NOT EXISTS (SELECT 1 FROM PHCP H2 WHERE H2.ENTRADA = ? "
                           "AND H2.CLASE_DIA = PHCP.CLASE_DIA AND H2.CONCEPTO = PHCP.CONCEPTO)",
                           target)
                       .orderBy("CNS")
                       .all();
    for (Phcp& phcp : missing) {
        phcp.entrada = target;
        tx.add(phcp);
    }
    tx.commit();
}

void deleteConcepts(db::Transaction& tx, const QString& entry) {
    tx.db().execute({"DELETE FROM PHCP WHERE ENTRADA = ?", entry});
}

void moveConcepts(db::Transaction& tx, const QString& from, const QString& to) {
    tx.db().execute({"UPDATE PHCP SET ENTRADA = ? WHERE ENTRADA = ?", clip(to), from});
}

void requireEntry(db::Transaction& tx, const QString& entry) {
    if (!db::fetch<Phor>(tx.db(), entry))
        throw Refusal{"La entrada \"" + entry + "\" no existe.|Marque una entrada antes de darle conceptos.",
                      "Revise", Icon::Exclamation};
}

}  // namespace qarv::schedules
