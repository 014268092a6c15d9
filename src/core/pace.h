// Keeps the windows alive during a long loop.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// Counts rows into GLO:TREG and lets the windows repaint a few times a second. A step throws Cancelled
// when the user has pressed a progress window's button.
class Pace {
public:
    // Without a total the percentage stays as it is.
    explicit Pace(Context& ctx, int64_t total = 0) : ctx_(ctx), total_(total) {}

    void step() {
        if (due()) ctx_.desktop.pass();
    }

    // `text` gives the progress window's line, and is called only when that is about to be shown.
    template <class TextOf>
    void step(TextOf text) {
        if (due()) ctx_.desktop.pass(text());
    }

private:
    bool due() {
        ++done_;
        if (total_ > 0) ctx_.glo.treg = static_cast<int32_t>(std::min<int64_t>(100, done_ * 100 / total_));
        // Steps come by the hundred thousand; the clock is asked on the first and then on every 32nd.
        constexpr int64_t askEvery = 32;
        if (done_ % askEvery != 1) return false;
        const auto now = std::chrono::steady_clock::now();
        if (now < nextPass_) return false;
        nextPass_ = now + std::chrono::milliseconds{200};
        return true;
    }

    Context& ctx_;
    int64_t total_;
    int64_t done_ = 0;
    std::chrono::steady_clock::time_point nextPass_;
};

}  // namespace qarv::core
