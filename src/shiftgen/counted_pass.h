// A pass over rows that says in the progress window how far it has come.
#pragma once

#include "core/pace.h"

namespace qarv::shiftgen {

class CountedPass {
public:
    // Without a label only the bar moves.
    CountedPass(Context& ctx, QString label, int64_t total)
        : pace_(ctx, total), label_(std::move(label)), total_(total) {}

    void step() {
        ++done_;
        pace_.step([this] {
            if (label_.isEmpty()) return QString{};
            return QString{" %1 SON : %2 VAN : %3 FALTAN %4"}.arg(label_).arg(total_).arg(done_).arg(total_ -
                                                                                                     done_);
        });
    }

private:
    core::Pace pace_;
    QString label_;
    int64_t total_;
    int64_t done_ = 0;
};

}  // namespace qarv::shiftgen
