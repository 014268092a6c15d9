/*
 * Asks the shared access service whether the user may open one procedure, and answers from the
 * result what the user may do in it. check() comes first: it copies the four flags out of the
 * shared variables, so that a later check for another procedure does not change these answers. The
 * rights over single controls are looked up only when stateOf() first needs them.
 */
#include "core/rights.h"

namespace qarv::core {

ProcedureRights::ProcedureRights(Context& ctx, QString tag) : ctx_(ctx), tag_(std::move(tag)) {
    ctx_.errors.setProcedureName(tag_);
}

ProcedureRights::~ProcedureRights() {
    ctx_.errors.setProcedureName({});
}

bool ProcedureRights::check() {
    ctx_.vrt.proceso = tag_;
    if (!ctx_.vrt55.oVerifi(tag_)) return false;
    insert_ = ctx_.vrt.a_adi;
    change_ = ctx_.vrt.a_mod;
    delete_ = ctx_.vrt.a_bor;
    viewOnly_ = ctx_.vrt.a_veronly;
    return true;
}

bool ProcedureRights::hasFlag(Request request) const {
    switch (request) {
        case Request::Insert: return insert_;
        case Request::Change: return change_;
        case Request::Delete: return delete_;
        default: return viewOnly_;
    }
}

ControlState ProcedureRights::stateOf(const QString& control, Request request) {
    if (!hasControlRights_) hasControlRights_ = ctx_.vrt55.leerSpr(tag_);
    if (!*hasControlRights_) return ControlState::Available;

    // Padded to two characters so that both can be read even from an empty verdict. "1D" disables,
    // "1" with anything else hides, and "2X" disables only in a change; the rest leaves the
    // control available.
    const QString verdict = ctx_.vrt55.leerScc(tag_, control).toUpper().leftJustified(2);
    if (verdict[0] == u'1') return verdict[1] == u'D' ? ControlState::Disabled : ControlState::Hidden;
    if (verdict[0] == u'2' && verdict[1] != u' ' && request == Request::Change) return ControlState::Disabled;
    return ControlState::Available;
}

void ProcedureRights::showHelp() const {
    ctx_.vrt55.oTraerTf(helpId(tag_), tag_);
}

void ProcedureRights::editRights(const QStringList& controls) const {
    if (!ctx_.desktop.ask({"Define Seguridad en QARV| para el Procedimiento :| ? " + tag_,
                           "QARV VERSION " + clip(ctx_.vrt.cnfOpcion), Icon::Exclamation}))
        return;
    ctx_.vrt.proceso = tag_;
    if (ctx_.vrt55.oVerifi("VRT045")) ctx_.vrt55.vrt045(controls);
}

QString helpId(const QString& tag) {
    return QString{tag}.replace(u':', u'_');
}

}  // namespace qarv::core
