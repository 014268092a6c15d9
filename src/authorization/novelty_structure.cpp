/*
 * Indexes the dimensions in use and the parent and child pairs between them, then answers which
 * column holds a dimension and which child values follow from a parent's value. The constructor
 * builds both maps, and the other methods just read them.
 */
#include "authorization/novelty_structure.h"

namespace qarv::authorization {
namespace {

// The others cannot be seen in the form, so nothing changes them behind the user's back.
bool isFilledAsChild(const QString& column) {
    static const CodeSet columns{"UBICACION", "AREA",      "CCOSTO",   "DPTO",        "GRUPO",
                                 "SUBGRUPO",  "PROYECTO",  "SECCION",  "SUC_CIA",     "PRODUCTO",
                                 "NIVEL",     "CLASE_EMP", "DIVISION", "SUBDIVISION", "OFICIO"};
    return columns.contains(column);
}

}  // namespace

NoveltyStructure::NoveltyStructure(const std::vector<Qcl>& qcl, const std::vector<Dtup>& qdtup) {
    // Unmarked entries are dropped here, which is what makes a dimension not apply. The column is
    // what follows the last dot of `campo`: "NVN.CCOSTO" gives "CCOSTO".
    for (const Qcl& entry : qcl)
        if (entry.marca)
            lqcl_[entry.clasifica] = {entry.clasifica, entry.campo.section(u'.', -1), entry.ind_cia != 0};
    for (const Dtup& pair : qdtup) {
        Dimension* child = findIn(lqcl_, pair.indicehijo);
        if (!child) continue;
        Children& children = lqdtup_[pair.indicepapa][pair.codigopapa][pair.indicehijo];
        // If parent value A has child 10, the count is 1 and 10 is kept. A second pair, A with 20,
        // makes it 2: the child now records its parent, and `fillChildren` no longer fills it for
        // A.
        if (++children.nro == 1)
            children.codigoHijo = clip(pair.codigohijo);
        else
            child->indicePapa = pair.indicepapa;
    }
}

const NoveltyStructure::Dimension* NoveltyStructure::holding(const QString& column) const {
    const Dimension* last = nullptr;
    for (const auto& [name, dimension] : lqcl_)
        if (sameCode(dimension.column, column)) last = &dimension;
    // Where several dimensions share the column, the last in map order wins.
    return last;
}

QString NoveltyStructure::valueOf(const QString& name, const Nvn& nvn) const {
    const Dimension* dimension = named(name);
    return dimension ? db::fieldOf(nvn, dimension->column).text() : QString{};
}

void NoveltyStructure::fillChildren(const QString& parent, const QString& value, Nvn& nvn) const {
    const auto* byValue = findIn(lqdtup_, parent);
    const auto* byChild = byValue && !isBlank(value) ? findIn(*byValue, value) : nullptr;
    if (!byChild) return;
    // `named(child)` cannot be null, because the constructor stores pairs just for children found
    // in `lqcl_`.
    for (const auto& [child, children] : *byChild)
        if (const QString& column = named(child)->column; children.nro == 1 && isFilledAsChild(column))
            db::tableOf<Nvn>().column(column).set(&nvn, children.codigoHijo);
}

}  // namespace qarv::authorization
