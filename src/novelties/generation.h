// The generation of a batch: its checks, its one transaction, its control row, and its withdrawal.
#pragma once

#include "novelties/generator.h"

namespace qarv::novelties {

inline constexpr auto generationTag = "Qarv:WinNovedades";

enum class Mode { Corrections, Direct };

Mode configuredMode(Context& ctx);
// The only batch that a mode may write.
Text<2> batchOf(Context& ctx, Mode mode);

// Generates the batch `envio` of the selected period, by its policy when it names one, and records it in
// TEV. The window and the process host both come here, so the checks, their order and their messages are
// the same on either way in. Whatever went wrong has been reported when this returns.
Outcome generaNovedades(Context& ctx, Mode mode, const QString& envio);

// The same for the batch in GLO:ENVIO, or the mode's own when none was given.
Outcome generaNovedades(Context& ctx, Mode mode);

// Deletes the selected batch.
void extraeNovedades(Context& ctx);

}  // namespace qarv::novelties
