/*
 * Ties one novelty being edited to the company's structure. A form name is turned into a column
 * and then into a dimension, whose value is looked up in one of three places: per company, as a
 * pair with its parent, or alone. `validate` falls back on `choose`, and `followUp` is called once
 * the value stands. The object writes into the caller's novelty and into `ctx.glo`, so both must
 * outlive it.
 */
#include "authorization/structure_check.h"

#include <QScopeGuard>

#include "shared/dimensions.h"

namespace qarv::authorization {
namespace {

NoveltyStructure readStructure(Context& ctx) {
    ctx.dvlq.oCrearQcl(db::tableOf<Nvn>());
    // The dimension list is moved out, leaving `glo.qcl` empty, while `glo.qdtup` stays in place.
    return {std::exchange(ctx.glo.qcl, {}), ctx.glo.qdtup};
}

template <class Record, class Code>
std::optional<QString> codeOf(const std::optional<Record>& chosen, Code code) {
    return chosen ? std::optional<QString>{*chosen.*code} : std::nullopt;
}

}  // namespace

StructureCheck::StructureCheck(Context& ctx, Nvn& nvn)
    : ctx_(ctx), nvn_(nvn), structure_(readStructure(ctx)) {
    // When a company dimension is configured but does not apply to novelties, `cia_trc` stays
    // empty.
    ctx.glo.cia_trc = isBlank(ctx.glo.trcIndiceCia) ? ctx.glo.ciaUsr : QString{};
    if (structure_.named(ctx.glo.trcIndiceCia)) takeCompany();
}

const StructureCheck::Dimension* StructureCheck::find(const QString& name) const {
    return structure_.holding(columnOfDimension(name));
}

void StructureCheck::takeCompany() {
    const QString company = structure_.valueOf(ctx_.glo.trcIndiceCia, nvn_);
    ctx_.glo.cia_trc = isBlank(company) ? ctx_.glo.ciaUsr : company;
}

// No pair is demanded when no parent value has several children, or when the novelty's parent
// value is itself unknown.
std::optional<Dtup> StructureCheck::pairOf(const Dimension& dimension) const {
    if (dimension.indicePapa.isEmpty()) return std::nullopt;
    const QString parent = structure_.valueOf(dimension.indicePapa, nvn_);
    if (!db::fetch<Dts>(ctx_.db, dimension.indicePapa, parent)) return std::nullopt;
    return Dtup{ctx_.glo.ciaUsr, dimension.indicePapa, dimension.clasifica, parent,
                structure_.valueOf(dimension.clasifica, nvn_)};
}

bool StructureCheck::exists(const Dimension& dimension) const {
    const QString value = structure_.valueOf(dimension.clasifica, nvn_);
    if (dimension.ind_cia)
        return db::fetch<Dtx>(ctx_.db, ctx_.glo.cia_trc, dimension.clasifica, value).has_value();
    // If parent value A admits 10 and 20, a 30 fails here even though it exists as a code by
    // itself.
    if (const auto pair = pairOf(dimension)) return db::reread(ctx_.db, *pair).has_value();
    return db::fetch<Dts>(ctx_.db, dimension.clasifica, value).has_value();
}

// Follows the same three cases in the same order as `exists`, so the user picks from the source
// that the check reads.
std::optional<QString> StructureCheck::select(const Dimension& dimension) {
    const Dts near{dimension.clasifica, structure_.valueOf(dimension.clasifica, nvn_)};
    if (dimension.ind_cia)
        return codeOf(ctx_.nuka0.brwDtx(Request::Select, {near, ctx_.glo.cia_trc}), &Dts::codigo);
    if (const auto pair = pairOf(dimension)) {
        // The guard clears the shared filter on each way out, a cancelled selection or an
        // exception included, so it cannot narrow a later browse.
        const QScopeGuard unfilter{[this] { ctx_.glo.filtro_otro.clear(); }};
        ctx_.glo.filtro_otro = "INDICEHIJO = " + db::fnSqlFmt(dimension.clasifica);
        return codeOf(ctx_.nuka0.brwDtup(Request::Select, *pair), &Dtup::codigohijo);
    }
    return codeOf(ctx_.nuka0.brwDts(Request::Select, near), &Dts::codigo);
}

bool StructureCheck::validate(const QString& name) {
    const Dimension* dimension = find(name);
    // A dimension that does not apply passes here but makes `choose` return false, as there is
    // nothing to pick from.
    if (!dimension) return true;
    ctx_.glo.indice = dimension->clasifica;
    return exists(*dimension) || choose(name);
}

bool StructureCheck::choose(const QString& name) {
    const Dimension* dimension = find(name);
    if (!dimension) return false;
    ctx_.glo.indice = dimension->clasifica;
    const auto chosen = select(*dimension);
    // Leaving the selector without a choice keeps the novelty's old value.
    if (chosen) db::tableOf<Nvn>().column(dimension->column).set(&nvn_, *chosen);
    return chosen.has_value();
}

void StructureCheck::followUp(const QString& name) {
    const Dimension* dimension = find(name);
    ctx_.glo.indice = dimension ? dimension->clasifica : name;
    if (dimension && sameCode(dimension->clasifica, ctx_.glo.trcIndiceCia)) takeCompany();
    // The value is read by column, not through the structure, because a parent that does not apply
    // itself can still have children that do.
    structure_.fillChildren(ctx_.glo.indice, db::fieldOf(nvn_, columnOfDimension(name)).text(), nvn_);
}

}  // namespace qarv::authorization
