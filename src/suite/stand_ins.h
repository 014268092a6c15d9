// Small working stand-ins for the suite's other libraries, one folder each. A suite that has the real
// ones replaces these ten functions.
#pragma once

#include "shared/context.h"

namespace qarv::suite {

// Each keeps the context and does not touch it until it is first used.
std::unique_ptr<Vrt55> makeVrt55(Context& ctx);
std::unique_ptr<Kr55> makeKr55();
std::unique_ptr<Dvlq> makeDvlq(Context& ctx);
std::unique_ptr<Dvnom> makeDvnom(Context& ctx);
std::unique_ptr<Qarvr> makeQarvr(Context& ctx);
std::unique_ptr<Dvco2> makeDvco2(Context& ctx);
std::unique_ptr<Dvtsi> makeDvtsi(Context& ctx);
std::unique_ptr<Dvcomun> makeDvcomun(Context& ctx);
std::unique_ptr<Nuka0> makeNuka0(Context& ctx);
std::unique_ptr<Dvc03> makeDvc03(Context& ctx);

}  // namespace qarv::suite
