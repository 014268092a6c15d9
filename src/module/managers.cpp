/*
 * Passes errors and settings to the host's callbacks, or keeps the settings in an INI file when
 * the host supplied no settings manager. adopt has to come first for the host's managers to take
 * effect; until then error calls do nothing and settings use the file.
 */
#include "module/managers.h"

#include <QSettings>

#include "platform/desktop/files.h"

namespace qarv::module {
namespace {

QSettings ownSettings() {
    return QSettings{userFolder("ajustes") + "/QARV.INI", QSettings::IniFormat};
}

}  // namespace

void Managers::adopt(const qarv_error_manager* errors, const qarv_settings_manager* settings) {
    // The structure is copied, so the host may discard its own, but the functions and the context
    // it points to must stay valid.
    if (errors) errors_ = *errors;
    if (settings) settings_ = *settings;
}

void Managers::setProcedureName(const QString& tag) {
    // The text passed lasts only for the duration of the call; a callback that needs it later must
    // copy it.
    if (errors_.set_procedure_name) errors_.set_procedure_name(errors_.context, qUtf8Printable(tag));
}

void Managers::stopped(const QString& text) const {
    if (errors_.stopped) errors_.stopped(errors_.context, qUtf8Printable(text));
}

void Managers::quit() const {
    if (errors_.quit) errors_.quit(errors_.context);
}

QString Managers::read(const QString& section, const QString& key) const {
    if (!settings_) return ownSettings().value(section + "/" + key).toString();
    // A host manager without a read function gives an empty text; it does not fall back to the INI
    // file.
    return settings_->read ? QString::fromUtf8(settings_->read(settings_->context, qUtf8Printable(section),
                                                               qUtf8Printable(key)))
                           : QString{};
}

void Managers::write(const QString& section, const QString& key, const QString& value) {
    if (!settings_) return ownSettings().setValue(section + "/" + key, value);
    if (settings_->write)
        settings_->write(settings_->context, qUtf8Printable(section), qUtf8Printable(key),
                         qUtf8Printable(value));
}

}  // namespace qarv::module
