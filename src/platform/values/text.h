// Texts of a fixed width, and the way codes compare: neither case nor trailing blanks matter.
#pragma once

#include <QString>

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace qarv {

// The first `width` characters of a text.
QString cut(const QString& text, int width);
QStringView cutView(QStringView text, int width);

// A text without its trailing blanks.
QString clip(const QString& text);

bool isBlank(QStringView text);
bool sameCode(const QString& a, const QString& b);
int compareCodes(const QString& a, const QString& b);

// The form in which equal codes are identical: clipped and in capitals.
QString codeKey(const QString& code);

// The number that a text holds, or 0.
double toNumber(const QString& text);

// A text that keeps at most `Width` characters of whatever is assigned to it.
template <int Width>
class Text : public QString {
public:
    static constexpr int width = Width;

    Text() = default;
    Text(const QString& text) : QString(text.size() <= Width ? text : cut(text, Width)) {}
    Text(const char* text) : Text(QString::fromUtf8(text)) {}
};

struct CodeLess {
    bool operator()(const QString& a, const QString& b) const { return compareCodes(a, b) < 0; }
};
struct CodeEqual {
    bool operator()(const QString& a, const QString& b) const { return sameCode(a, b); }
};
struct CodeHash {
    size_t operator()(const QString& code) const;
};

template <class T>
using CodeMap = std::unordered_map<QString, T, CodeHash, CodeEqual>;
template <class T>
using SortedCodeMap = std::map<QString, T, CodeLess>;
using CodeSet = std::unordered_set<QString, CodeHash, CodeEqual>;

// The value kept under a key, or null.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace qarv
