// The stand-in of the dictionary's library: it checks a typed password against the stored hash.
#include "suite/kr55/passwords.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class Kr55StandIn final : public Kr55 {
public:
    bool oEncripta(const Seg& user, const QString& typed) override {
        return passwordMatches(user.clave, typed);
    }
};

}  // namespace

std::unique_ptr<Kr55> makeKr55() {
    return std::make_unique<Kr55StandIn>();
}

}  // namespace qarv::suite
