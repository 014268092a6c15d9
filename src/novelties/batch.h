// A batch (envío) of novelties in one pay period, and the control row TEV that records its totals.
#pragma once

#include "shared/context.h"

namespace qarv::novelties {

struct BatchKey : PeriodKey {
    Text<2> envio;

    // Over the six columns of these names, which NVN and TEV share.
    db::Sql condition() const { return PeriodKey::condition() + db::Sql{" AND ENVIO = ?", envio}; }
};

// The batch that the shared variables name.
inline BatchKey selectedBatch(const Glo& glo) {
    return {glo.period(), glo.envio};
}

struct BatchTotals {
    double numero = 0, horas = 0, valores = 0;
};

bool hasNovelties(db::Connection& db, const BatchKey& batch);
std::optional<Tev> fetchBatchRow(db::Connection& db, const BatchKey& batch);

// Writes the control row, signed by the user now, in the place of any that the batch had.
void recordBatch(Context& ctx, db::Transaction& tx, const BatchKey& batch, const BatchTotals& totals);
// The same for novelties that join those already there: the row keeps its totals and gains these.
void addToBatch(Context& ctx, db::Transaction& tx, const BatchKey& batch, const BatchTotals& totals);

// Deletes the control row and every novelty, the authorised ones too.
void deleteBatch(db::Transaction& tx, const BatchKey& batch);

}  // namespace qarv::novelties
