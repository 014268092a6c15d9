// The generation of novelties, and what a generation-policy library calls back.

#include "module/entry.h"
#include "novelties/generation.h"
#include "novelties/policy_library.h"
#include "novelties/ui/generation_window.h"

using namespace qarv;
using namespace qarv::module;
using namespace qarv::novelties;

void QARV_WINNOVEDADES() {
    runWindow(winNovedades);
}

void OGEN_NVND() {
    // Runs without the generation window but under its tag: a user without rights to it gets
    // Failed and nothing is generated. OGEN_PTLQCORREC differs only in the mode.
    runProcess(generationTag, [](Context& ctx) { return generaNovedades(ctx, Mode::Direct); });
}

void OGEN_PTLQCORREC() {
    runProcess(generationTag, [](Context& ctx) { return generaNovedades(ctx, Mode::Corrections); });
}

uint8_t QARV_ADD_NOVELTY(const qarv_field* fields, size_t count) {
    // The false given here is what the caller gets if the body throws, so 0 may mean either a
    // refusal or a failure; QARV_STATUS tells them apart.
    return runService(false, [&](Context& ctx) {
        std::vector<PolicyField> given;
        // A null array counts as empty whatever count says.
        for (const qarv_field& field : std::span{fields, fields ? count : 0})
            given.emplace_back(text(field.name), text(field.value));
        return addPolicyNovelty(ctx, given);
    });
}
