// Values that many records of a run repeat, each kept once and known by its number.
#pragma once

#include <deque>
#include <unordered_map>

namespace qarv::shiftgen {

// A record holds the number of its value, or its address, which stays put as more values come: a file of a
// million marks then takes a few tens of megabytes.
template <class Value, class Key = Value>
class SharedValues {
public:
    // The number of the value that `key` stands for; `make` gives it the first time.
    template <class Make>
    uint32_t numberOf(const Key& key, const Make& make) {
        const auto [place, added] = numbers_.try_emplace(key, static_cast<uint32_t>(values_.size()));
        if (added) values_.push_back(make());
        return place->second;
    }

    uint32_t numberOf(const Value& value) {
        return numberOf(value, [&] { return value; });
    }

    const Value& operator[](uint32_t number) const { return values_[number]; }

private:
    std::deque<Value> values_;
    std::unordered_map<Key, uint32_t> numbers_;
};

}  // namespace qarv::shiftgen
