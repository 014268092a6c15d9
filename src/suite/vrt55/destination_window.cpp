#include "core/ui/procedure.h"
#include "suite/vrt55/windows.h"

namespace qarv::suite {
namespace {

class DestinationWindow : public ui::Window {
public:
    explicit DestinationWindow(Context& ctx) : Window(ctx.desktop, "Destino del Informe"), chosen(ctx.vrt) {
        if (isBlank(chosen.destino)) chosen.destino = "Disco";
    }

    Vrt chosen;

private:
    Item layout() override {
        return Column{
            radios("?VRT:DESTINO", "Destino", chosen.destino,
                   {{"&Pantalla o impresora", "Disco"},
                    {"Archivo &plano", "Archivo"},
                    {"&Metarchivos", "MetaFile"},
                    {"Correo &electrónico", "Email"}}),
            entry("?VRT:TMPFILE", "Archivo:", chosen.tmpFile).wide(),
            Buttons{button("?OK", "&Aceptar", [this] { close(Response::Completed); }),
                    cancel("?Cancel", "&Cancelar")},
        };
    }

    void arrange() override { focus("?OK"); }
};

}  // namespace

bool askDestination(Context& ctx) {
    DestinationWindow window{ctx};
    if (window.run() != Response::Completed) return false;
    ctx.vrt = window.chosen;
    return true;
}

}  // namespace qarv::suite
