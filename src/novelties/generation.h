// The generation of a batch: its checks, its one transaction, its control row, and its withdrawal.
#pragma once

#include "novelties/generator.h"

namespace qarv::novelties {

inline constexpr auto generationTag = "Qarv:WinNovedades";

enum class Mode { Corrections, Direct };

Mode configuredMode(Context& ctx);
// The only batch that a mode may write.
Text<2> batchOf(Context& ctx, Mode mode);

// Generates the selected batch, by its policy when it names one, and records it. Whatever went wrong has
// been reported when this returns.
Outcome generaNovedades(Context& ctx, Mode mode);

// Runs a mode's generator alone. It neither looks for an earlier batch nor records this one.
Outcome runGenerator(Context& ctx, Mode mode);

// Deletes the selected batch.
void extraeNovedades(Context& ctx);

}  // namespace qarv::novelties
