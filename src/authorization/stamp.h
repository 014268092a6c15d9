// The stamp in REMISION that makes a novelty authorised, and the audited write of a reviewed novelty.
#pragma once

#include "shared/context.h"

namespace qarv::authorization {

// Other programs of the suite leave the text "NULL" where they mean no stamp.
bool isPending(const Nvn& nvn);
// Marked elsewhere in the suite to be kept out of the authorisation and its reports.
bool isWithheld(const Nvn& nvn);

// The corrected novelty, stamped with the batch, period and date that it had before the review.
Nvn authorised(const Nvn& asRead, Nvn corrected);

// Both write the row only if it is still as it was read, with its audit entries when `auditSwitch` is set.
void saveNovelty(Context& ctx, db::Transaction& tx, const QString& auditSwitch, const Nvn& asRead,
                 const Nvn& saved);
void deleteNovelty(Context& ctx, db::Transaction& tx, const QString& auditSwitch, const Nvn& asRead);

}  // namespace qarv::authorization
