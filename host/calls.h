// What `qarv call` can run, and how the words of the command line become an export's arguments.
#pragma once

#include <QStringList>

#include <functional>

#include "platform/values/value.h"

namespace qarv::host {

class Arguments {
public:
    // Throws UsageError unless the words fit the parameters.
    Arguments(const QString& parameters, const QStringList& words);

    // Null for one that was left out.
    const char* text(size_t place) const {
        return place < texts_.size() ? texts_[place].constData() : nullptr;
    }
    const int32_t* optionalNumber(size_t place) const {
        return place < numbers_.size() ? &numbers_[place] : nullptr;
    }
    // A number, a date or a time.
    int32_t number(size_t place) const { return numbers_.at(place); }

private:
    std::vector<QByteArray> texts_;
    std::vector<int32_t> numbers_;
};

struct Call {
    QString name;
    // Their names, with ":fecha", ":hora", ":número" or ":byte" unless they are text; in brackets when
    // optional.
    QString parameters;
    // Answers the result of a service, and no value for a process.
    std::function<Value(const Arguments&)> run;
};

const std::vector<Call>& calls();

}  // namespace qarv::host
