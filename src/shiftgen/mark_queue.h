// The marks of one run, grouped by employee, and the pairs that are made of them.
#pragma once

#include <array>

#include "shiftgen/field_engine.h"
#include "shiftgen/shared_values.h"

namespace qarv::shiftgen {

// What a mark carries besides its time. Marks that carry the same share one copy.
struct MarkCodes : LineCodes {
    // 'E' entry, 'S' exit, '0' a direction that is neither; 0 when the source has no codes.
    char kind = 0;
    Text<255> observaciones;
    // Of captured marks.
    Text<20> origen;
    Text<30> usr_mdf, usr_autoriza;
    Text<1> manual;
};

// 32 bytes.
struct Mark {
    Instant at;
    // Of a line that holds a whole pair.
    Instant entrada, salida;
    const MarkCodes* codes = nullptr;

    char kind() const { return codes->kind; }
};

using Marks = std::vector<Mark>;

inline QString kindText(char kind) {
    return kind ? QString{QLatin1Char{kind}} : QString{};
}

class MarkQueue {
public:
    MarkQueue() = default;
    MarkQueue(const MarkQueue&) = delete;

    // Answers whether this is the employee's first mark. The marks of one employee, and the codes of one
    // line, mostly come one after the other.
    bool add(const QString& employee, Mark mark, const MarkCodes& codes);
    void sortByTime();

    bool empty() const { return byEmployee_.empty(); }
    int64_t size() const { return size_; }
    // By the code as it was read, which may be a card's; each employee's in the order they were added.
    const SortedCodeMap<Marks>& byEmployee() const { return byEmployee_; }

private:
    const MarkCodes* shared(const MarkCodes& codes);

    SortedCodeMap<Marks> byEmployee_;
    SharedValues<MarkCodes, QString> shared_;
    QString key_;
    SortedCodeMap<Marks>::iterator last_ = byEmployee_.end();
    // The codes of the last few marks, an entry's and an exit's among them, which the next marks mostly
    // repeat: comparing them costs less than their key.
    std::array<const MarkCodes*, 4> recent_{};
    size_t nextRecent_ = 0;
    int64_t size_ = 0;
};

// The numbers are those that the observations of shift records begin with.
enum class PairError {
    None = 0,
    NoExit = 15,
    Inverted = 16,
    NoEntry = 17,
    Observed = 18,
    SameTime = 19,
    // An exit alone on the first day closes a shift of the period before.
    EarlierShift = 20,
};

struct Pair {
    // Either may be missing, and either may have been assumed.
    Instant entrada, salida;
    // The marks that gave them, where they came from marks.
    const Mark* entry = nullptr;
    const Mark* exit = nullptr;
    // In a slot, the last mark stored; otherwise the mark that the pair was made from, which gives its day.
    const Mark* source = nullptr;
    // In a slot, the observation of a mark without direction; otherwise the pairing's message.
    QString mensaje;
    char tipoEs = 0;
    PairError error = PairError::None;

    bool empty() const { return !entrada && !salida; }
};

// They point into a MarkQueue, which must outlive them.
struct EmployeePairs {
    QString empleado;
    // The mark that stands for an employee whose pairs are slots; null when each pair has its own.
    const Mark* record = nullptr;
    std::vector<Pair> pairs;
};

// The employees whose marks gave pairs, in the order in which they were paired. Each one's pairs are made
// again whenever they are asked for, as the pass that traced them made them, so that a run holds those of
// one employee at a time and not those of the whole file.
struct PairedEmployees {
    std::vector<QString> codes;
    std::function<EmployeePairs(size_t)> pairsOf;

    bool empty() const { return codes.empty(); }
    size_t size() const { return codes.size(); }
};

}  // namespace qarv::shiftgen
