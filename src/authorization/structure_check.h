// Checks the organisational codes of the novelty in a form against the company's structure, offers the
// values that would pass, and keeps the novelty's company in GLO:CIA_TRC.
#pragma once

#include "authorization/novelty_structure.h"
#include "shared/context.h"

namespace qarv::authorization {

// Dimensions are given by the names that the form has for them.
class StructureCheck {
public:
    StructureCheck(Context& ctx, Nvn& nvn);

    bool applies(const QString& name) const { return find(name) != nullptr; }
    // A value that the structure lacks opens its selector; false when the user leaves that without choosing.
    bool validate(const QString& name);
    bool choose(const QString& name);
    // Once a value stands: the company that it names and the children that it settles.
    void followUp(const QString& name);

private:
    using Dimension = NoveltyStructure::Dimension;

    const Dimension* find(const QString& name) const;
    // The pair that the novelty's value must form, when it has a parent that the structure knows.
    std::optional<Dtup> pairOf(const Dimension& dimension) const;
    bool exists(const Dimension& dimension) const;
    std::optional<QString> select(const Dimension& dimension);
    void takeCompany();

    Context& ctx_;
    Nvn& nvn_;
    NoveltyStructure structure_;
};

}  // namespace qarv::authorization
