// Hours and money as decimals.
#pragma once

#include <QString>

namespace qarv {

// Rounds as a decimal, halves away from zero: 1.005 to two places is 1.01.
double roundTo(double value, int places);

// A number with the decimals it needs and no exponent: 8, 0.33, -1.5.
QString plain(double value);

}  // namespace qarv
