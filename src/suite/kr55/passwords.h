// Passwords are kept only as salted, slow hashes. Neither case nor trailing blanks matter in them.
#pragma once

#include <QString>

namespace qarv::suite {

QString hashPassword(const QString& password);
// An empty or damaged hash matches nothing.
bool passwordMatches(const QString& hash, const QString& typed);

}  // namespace qarv::suite
