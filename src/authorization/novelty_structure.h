// The dimensions that apply to a novelty, and which of them depends on which.
#pragma once

#include "shared/variables.h"

namespace qarv::authorization {

class NoveltyStructure {
public:
    struct Dimension {
        QString clasifica;
        // Of NVN.
        QString column;
        bool ind_cia = false;
        // Set when some value of that parent dimension has several values of this one under it.
        QString indicePapa;
    };

    // Takes the marked dimensions, and the pairs whose child is one of them.
    NoveltyStructure(const std::vector<Qcl>& qcl, const std::vector<Dtup>& qdtup);

    // Null for a dimension that does not apply.
    const Dimension* named(const QString& name) const { return findIn(lqcl_, name); }
    // The same by a dimension's column, since the department goes by two names.
    const Dimension* holding(const QString& column) const;

    // Empty when that dimension does not apply.
    QString valueOf(const QString& name, const Nvn& nvn) const;
    // Gives each child dimension its value where the parent's admits just one. Grandchildren are not filled.
    void fillChildren(const QString& parent, const QString& value, Nvn& nvn) const;

private:
    // The values of one dimension under one value of another.
    struct Children {
        QString codigoHijo;
        int nro = 0;
    };

    SortedCodeMap<Dimension> lqcl_;
    // By parent dimension, parent value and child dimension.
    CodeMap<CodeMap<CodeMap<Children>>> lqdtup_;
};

}  // namespace qarv::authorization
