// "Informe de  Novedades de Casino": the novelties of the canteen batch GLO:ENVIO dated from GLO:F_I to
// GLO:F_F, of the kind GLO:TIPONVN, by the classification that the user chose and by employee.
#pragma once

#include "shared/context.h"

namespace qarv::novelties {

Outcome rptNvnCasino(Context& ctx);

}  // namespace qarv::novelties
