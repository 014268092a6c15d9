/*
 * Groups a run's marks by employee and points marks with equal codes to one stored copy. Sorting
 * comes after the last add and before any pairing, because pairs keep the addresses of marks, and
 * both calls can move them.
 */
#include "shiftgen/mark_queue.h"

namespace qarv::shiftgen {

namespace {

bool sameCodes(const MarkCodes& a, const MarkCodes& b) {
    if (a.kind != b.kind) return false;
    bool same = true;
    a.visitColumns([&](const auto&... left) {
        b.visitColumns([&](const auto&... right) { same = ((left == right) && ...); });
    });
    return same && a.observaciones == b.observaciones && a.origen == b.origen && a.usr_mdf == b.usr_mdf &&
           a.usr_autoriza == b.usr_autoriza && a.manual == b.manual;
}

}  // namespace

const MarkCodes* MarkQueue::shared(const MarkCodes& codes) {
    for (const MarkCodes* recent : recent_)
        if (recent && sameCodes(*recent, codes)) return recent;
    // The line break keeps neighbouring fields apart: without it, "1" and "23" would give the same
    // key as "12" and "3".
    const auto append = [this](const auto&... fields) { (key_.append(fields).append(u'\n'), ...); };
    key_.resize(0);
    codes.visitColumns(append);
    append(QString{QLatin1Char{codes.kind}}, codes.observaciones, codes.origen, codes.usr_mdf,
           codes.usr_autoriza, codes.manual);
    const MarkCodes* found = &shared_[shared_.numberOf(key_, [&] { return codes; })];
    recent_[nextRecent_++ % recent_.size()] = found;
    return found;
}

bool MarkQueue::add(const QString& employee, Mark mark, const MarkCodes& codes) {
    mark.codes = shared(codes);
    bool first = false;
    // try_emplace also finds an employee met earlier: the codes A, A, B, A answer true, false,
    // true, false.
    if (last_ == byEmployee_.end() || !sameCode(last_->first, employee))
        std::tie(last_, first) = byEmployee_.try_emplace(clip(employee));
    last_->second.push_back(mark);
    ++size_;
    return first;
}

void MarkQueue::sortByTime() {
    for (auto& [employee, marks] : byEmployee_) std::ranges::stable_sort(marks, {}, &Mark::at);
}

}  // namespace qarv::shiftgen
