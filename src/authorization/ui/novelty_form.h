// The form in which a supervisor corrects a novelty and, by saving it, authorises it.
#pragma once

#include "shared/context.h"

namespace qarv::authorization {

// Saving moves the novelty to `periodInHand`, apart from what the user has typed. It never inserts.
Response frmNvnAutoriza(Context& ctx, Request request, Nvn& row, const Cpr& periodInHand);

}  // namespace qarv::authorization
