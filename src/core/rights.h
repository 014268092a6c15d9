// The rights of one open procedure. Every window and every report is guarded by this.
#pragma once

#include "shared/context.h"

namespace qarv::core {

// The error manager names the procedure for as long as this lives.
class ProcedureRights {
public:
    ProcedureRights(Context& ctx, QString tag);
    ProcedureRights(const ProcedureRights&) = delete;
    ~ProcedureRights();

    const QString& tag() const { return tag_; }

    // Whether the user may open the procedure. The questions below are asked afterwards.
    bool check();

    // With none of the four flags, everything that the procedure opens is opened to view.
    bool anyFlag() const { return insert_ || change_ || delete_ || viewOnly_; }
    bool hasFlag(Request request) const;
    // What the user's group is left of a control, in a procedure opened with `request`.
    ControlState stateOf(const QString& control, Request request);

    void showHelp() const;
    // Asks, and opens the rights editor for a user who has the right to it.
    void editRights(const QStringList& controls) const;

private:
    Context& ctx_;
    QString tag_;
    bool insert_ = false, change_ = false, delete_ = false, viewOnly_ = false;
    std::optional<bool> hasControlRights_;
};

// The tag with underscores for its colons: the id of its help text and the name of its exports.
QString helpId(const QString& tag);

}  // namespace qarv::core
