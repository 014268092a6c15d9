#include "shiftgen/mark_queue.h"

namespace qarv::shiftgen {

bool MarkQueue::add(const QString& employee, Mark mark, const MarkCodes& codes) {
    const auto append = [this](const auto&... fields) { (key_.append(fields).append(u'\n'), ...); };
    key_.resize(0);
    codes.visitColumns(append);
    append(codes.observaciones, codes.origen, codes.usr_mdf, codes.usr_autoriza, codes.manual);
    mark.codes = &shared_.try_emplace(key_, codes).first->second;

    const auto [place, first] = byEmployee_.try_emplace(clip(employee));
    place->second.push_back(mark);
    ++size_;
    return first;
}

void MarkQueue::sortByTime() {
    for (auto& [employee, marks] : byEmployee_) std::ranges::stable_sort(marks, {}, &Mark::at);
}

}  // namespace qarv::shiftgen
