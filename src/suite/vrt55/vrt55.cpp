// The stand-in of the framework's library: rights, help, audit and the ways out for a report.
#include <QJsonDocument>
#include <QJsonObject>

#include "suite/stand_ins.h"
#include "suite/vrt55/mail.h"
#include "suite/vrt55/users.h"
#include "suite/vrt55/windows.h"

namespace qarv::suite {
namespace {

// A row as a JSON object of the columns that are not empty.
QString imageOf(const db::Table& table, const void* record) {
    QJsonObject image;
    for (const db::Column& column : table.columns()) {
        // A column missing from the image means zero or blank. The record has no type here, so it
        // must be a row of the very table passed with it.
        const Value value = column.get(record);
        if (value.isNumber() ? value.number() != 0 : !isBlank(value.text()))
            image[column.name] = value.isNumber() ? QJsonValue{value.number()} : QJsonValue{value.text()};
    }
    return QString::fromUtf8(QJsonDocument{image}.toJson(QJsonDocument::Compact));
}

// Answers the programs' calls from the database, the shared variables and the windows. It keeps no
// state of its own: what a check finds goes into the VRT variables, where the next steps read it.
class Vrt55StandIn final : public Vrt55 {
public:
    explicit Vrt55StandIn(Context& ctx) : ctx_(ctx) {}

    bool oVerifi(const QString& tag) override {
        const Spr right = rightTo(ctx_.db, ctx_.vrt.usuario, tag);
        // The flags are copied before access is judged, so after a refusal none remain from the
        // procedure checked before.
        ctx_.vrt.a_adi = right.a_adi;
        ctx_.vrt.a_mod = right.a_mod;
        ctx_.vrt.a_bor = right.a_bor;
        ctx_.vrt.a_veronly = right.a_veronly;
        if (!right.acceso)
            ctx_.desktop.message("El usuario " + ctx_.vrt.usuario + " no tiene derecho a " + tag, "Seguridad",
                                 Icon::Stop);
        return right.acceso;
    }

    // The answer comes from Scc, the restrictions on controls: whether there is one for this
    // procedure, whatever the group.
    bool leerSpr(const QString& tag) override { return db::fetch<Scc>(ctx_.db, tag).has_value(); }

    // Looks under the group that signIn left in VRT:GRUPO. An empty verdict means that the control
    // is not restricted.
    QString leerScc(const QString& tag, const QString& control) override {
        return db::fetch<Scc>(ctx_.db, tag, ctx_.vrt.grupo, control).value_or(Scc{}).veredicto;
    }

    void vrt045(const QStringList& controls) override { editRights(ctx_, ctx_.vrt.proceso, controls); }
    void oTraerTf(const QString& helpId, const QString& tag) override { showHelp(ctx_.desktop, helpId, tag); }
    Date oCalendar(Date date) override { return pickDate(ctx_, date); }

    // Empty when the table has no entry in Sfl.
    QString leerSfl(const QString& table) override {
        return db::fetch<Sfl>(ctx_.db, table).value_or(Sfl{}).auditoria;
    }

    void makeLog(db::Transaction& tx, const QString& auditSwitch, const db::Table& table, const void* record,
                 int action) override {
        // Read once, so that the date and the time of an entry belong to the same instant even at
        // midnight.
        const Instant now = ctx_.clock.now();
        // Goes into the caller's transaction, so the entry is kept or lost together with the
        // change it records. The action must fit in eight bits.
        tx.add(Slg{.auditoria = auditSwitch,
                   .tabla = table.name(),
                   .imagen = imageOf(table, record),
                   .accion = static_cast<uint8_t>(action),
                   .usuario = ctx_.vrt.usuario,
                   .fecha = now.date,
                   .hora = now.time});
    }

    // With nobody at the screen the question is skipped and the destination already in the shared
    // variables stands.
    bool oGetDev() override { return !ctx_.desktop.attended() || askDestination(ctx_); }

    void oEnviarMail(const QString& title, const QStringList& pages) override {
        // The name in VRT:COMPANIA goes first; GLO:EMPRESA serves only when that is blank.
        const QString company = clip(isBlank(ctx_.vrt.compania) ? ctx_.glo.empresa : ctx_.vrt.compania);
        // The four texts are put in with one call, so a "%2" inside a title stays as it is. The
        // pages are paths of files, which sendMail reads and attaches.
        sendMail(ctx_, title + " - " + company,
                 QString{"%1 (%2)\r\n%3\r\nPáginas adjuntas: %4\r\n"}.arg(title, ctx_.vrt.proceso, company,
                                                                          QString::number(pages.size())),
                 pages);
    }

    QString winExpExcel(const report::Sheet& sheet, const QStringList& options,
                        const QString& stem) override {
        return exportSheet(ctx_.desktop, sheet, options, stem);
    }

private:
    Context& ctx_;
};

}  // namespace

// The object keeps a reference to the context, which must outlive it.
std::unique_ptr<Vrt55> makeVrt55(Context& ctx) {
    return std::make_unique<Vrt55StandIn>(ctx);
}

}  // namespace qarv::suite
