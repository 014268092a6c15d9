// The checks that a run on a period's marks makes before it asks anything or deletes, shared by its window
// and by the process host: each says what is wrong in the window's words, and the door decides how to show
// it.
#pragma once

#include "shared/context.h"

namespace qarv::shiftgen {

// Tells the user why a run cannot start, and names the field to go back to.
using RefuseStart = std::function<void(const QString& text, const QString& caption, const QString& field)>;

// Without a window there is no field to go back to: the message alone, with the icon that the window shows.
RefuseStart refuseOnDesktop(Desktop& desktop);

// The payroll and the period that the selection names. A selection that names none is emptied, so that
// nothing is done for a period that is not there.
std::optional<Cpr> checkPeriod(Context& ctx, const RefuseStart& refuse);

// The selection and the days must be filled in, and whatever `others` stands for; otherwise the user is told
// to fill in the fields.
bool checkFields(const Context& ctx, DateRange days, bool others, const RefuseStart& refuse);

}  // namespace qarv::shiftgen
