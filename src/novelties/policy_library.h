// Generation policies: libraries that write a batch in the place of the module's own generators.
#pragma once

#include "novelties/generator.h"

namespace qarv::novelties {

// The policy's file in GLO:PATHDLL. Throws Refusal unless that folder is set as a full path, the name is a
// plain one and the file exists.
QString findPolicy(const Glo& glo, const QString& policy);

// Throws Refusal when the file cannot be loaded or lacks its entry point.
Generator loadPolicy(Context& ctx, const QString& policy, const QString& path);

// A column of NVN and its value as text.
using PolicyField = std::pair<QString, QString>;

// Adds a novelty for the policy that is running; false when none is. A novelty that is refused also
// answers false, and then the generation fails whatever the library goes on to do.
bool addPolicyNovelty(Context& ctx, const std::vector<PolicyField>& fields);

}  // namespace qarv::novelties
