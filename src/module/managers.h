// The error and settings managers in force: the host's where it gave them, the module's own otherwise.
#pragma once

#include <qarv/qarv.h>

#include "shared/context.h"

namespace qarv::module {

class Managers final : public ErrorManager, public Settings {
public:
    void adopt(const qarv_error_manager* errors, const qarv_settings_manager* settings);

    void setProcedureName(const QString& tag) override;
    void stopped(const QString& text) const;
    void quit() const;

    QString read(const QString& section, const QString& key) const override;
    void write(const QString& section, const QString& key, const QString& value) override;

private:
    qarv_error_manager errors_{};
    std::optional<qarv_settings_manager> settings_;
};

}  // namespace qarv::module
