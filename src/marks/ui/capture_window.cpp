#include "marks/ui/capture_window.h"

#include "core/ui/procedure.h"

namespace qarv::marks {
namespace {

constexpr auto employeeField = "?LOC:EMPLEADO";
constexpr auto typeField = "?LOC:TIPO";
constexpr auto projectField = "?LOC:CCOSTO";
constexpr auto userField = "?LOC:USUARIO";
constexpr auto passwordField = "?LOC:PASS";

class CaptureWindow : public core::Procedure {
public:
    CaptureWindow(Context& context, Request request)
        : Procedure(
              context,
              {"Qarv:WinPTUX",
               "Registro de Marcaciones",
               {employeeField, typeField, projectField, userField, passwordField, "?Aceptar", "?Salir"}},
              request) {}

private:
    Item layout() override {
        return Column{
            entry(employeeField, "EMPLEADO :", empleado_).width(20),
            entry(typeField, "E- ENTRADA / S - SALIDA ", tipo_).width(20).onAccept([this] { typeTaken(); }),
            label("A - ALMUERZO / H - EXTRAS:"),
            entry(projectField, "PROYECTO :", ccosto_).width(20).onAccept([this] { projectTaken(); }),
            entry(userField, "USUARIO AUTORIZA :", usuario_).width(20).onAccept([this] { userTaken(); }),
            entry(passwordField, "CLAVE :", pass_).width(20).password().onAccept([this] { passwordTaken(); }),
            Buttons{{button("?Aceptar", "&Aceptar", [this] { aceptar(); }), cancel("?Salir", "&Salir")}},
        };
    }

    void arrange() override { applyVisibility(); }

    QString type() const { return clip(tipo_).toUpper(); }

    void applyVisibility() {
        const QString kind = type();
        control(projectField).setVisible(kind == u"E" || kind == u"H");
        control(userField).setVisible(kind == u"H");
        control(passwordField).setVisible(kind == u"H");
    }

    void typeTaken() {
        applyVisibility();
        const QString kind = type();
        focus(kind == u"E" || kind == u"H" ? projectField : "?Aceptar");
    }

    void projectTaken() { focus(type() == u"H" ? userField : "?Aceptar"); }

    // A failed check has cleared the window, so whatever was under way stops there.
    bool userTaken() {
        if (!userCheck()) return false;
        focus(passwordField);
        return true;
    }

    bool passwordTaken() {
        if (!passwordCheck()) return false;
        focus("?Aceptar");
        return true;
    }

    void clearAll() {
        for (Text<20>* field : {&empleado_, &tipo_, &ccosto_, &usuario_, &pass_}) field->clear();
        authoriser_.reset();
        refresh();
        applyVisibility();
        focus(employeeField);
    }

    bool userCheck() {
        authoriser_ = db::fetch<Seg>(ctx.db, clip(usuario_));
        if (authoriser_) return true;
        // First why the user was refused, then the refusal itself.
        ctx.desktop.stop("error No se encontró el usuario " + clip(usuario_) + " en SEG");
        ctx.desktop.message("USUARIO No autorizado ", clip(ctx.vrt.usuario), Icon::Stop);
        clearAll();
        return false;
    }

    // The password is never read back: the dictionary answers whether the typed one matches.
    bool passwordCheck() {
        QString message;
        if (isBlank(pass_))
            message = "Clave No Indicada";
        else if (!authoriser_ || !ctx.kr55.oEncripta(*authoriser_, clip(pass_)))
            message = "Clave No Valida";
        if (message.isEmpty()) return true;
        ctx.desktop.message(message, "Revise", Icon::Exclamation);
        clearAll();
        return false;
    }

    bool refuse(const QString& text, const QString& caption, const QString& field) {
        ctx.desktop.message(text, caption, Icon::Exclamation);
        focus(field);
        return false;
    }

    bool validate() {
        const QString kind = type();
        if (isBlank(empleado_))
            return refuse("FALTA MARCAR EL CODIGO DEL EMPLEADO", "VERIFIQUE", employeeField);
        if (isBlank(tipo_)) return refuse("FALTA DIGITAR EL TIPO DE MARCACION", "VERIFIQUE", typeField);
        if (kind == u"E" && isBlank(ccosto_))
            return refuse("FALTA MARCAR EL CODIGO DEL CENTRO DE COSTO", "VERIFIQUE", projectField);
        if (kind == u"H" && isBlank(usuario_))
            return refuse("FALTA DIGITAR EL USUARIO PARA AUTORIZA LA HORA EXTRA", "REVISE", userField);
        // Overtime is saved only once its authoriser and password have both passed, here and now.
        if (kind == u"H" && (!userCheck() || !passwordCheck())) return false;
        if (const QString typed = clip(tipo_);
            typed != u"E" && typed != u"S" && typed != u"A" && typed != u"H")
            return refuse("TIPO DE MARCACION INGRESADA INCORRECTA", "VERIFIQUE", typeField);
        return true;
    }

    void aceptar() {
        if (!validate()) return;
        const Instant now = ctx.clock.now();
        const bool overtime = clip(tipo_) == u"H";
        const Ptux mark{.empleado = clip(empleado_),
                        .fch_prg = {now.date, Time::of(now.time.hour(), now.time.minute())},
                        .ccosto = clip(ccosto_),
                        .tipo_mov = clip(tipo_),
                        .usr_autoriza = overtime ? clip(usuario_) : QString{},
                        .usuario = clip(ctx.glo.usuario),
                        .tipo_reg = "MARCACION"};
        // A refused insert keeps what was typed, so that the mark is not lost.
        const auto save = [&] {
            rewordingErrors(
                [&] {
                    db::Transaction tx{ctx.db};
                    tx.add(mark);
                    tx.commit();
                },
                [](const db::Error& error) { return Stop{" ERROR ADICIONANDO PTUX " + error.summary()}; });
        };
        if (attempt(ctx.desktop, save) != Outcome::Done) return;
        clearAll();
    }

    Text<20> empleado_, tipo_, ccosto_, usuario_, pass_;
    std::optional<Seg> authoriser_;
};

}  // namespace

Response winPtux(Context& ctx, Request request) {
    return CaptureWindow{ctx, request}.run();
}

}  // namespace qarv::marks
