// The stand-in of the library of employees and concepts: their selectors, and that of concept groupings.
#include "suite/selector.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

class Dvco2StandIn final : public Dvco2 {
public:
    explicit Dvco2StandIn(Context& ctx) : ctx_(ctx) {}

    std::optional<Emp> slcEmp(Request request, const QString& near) override {
        const auto columns = [](ui::ListOf<Emp>& list) {
            list.column("Código", &Emp::empleado)
                .column("Apellidos", &Emp::apellido, "@s30")
                .column("Nombres", &Emp::nombre, "@s25");
            // Payroll type and class share one column, joined by a space, so it is computed
            // instead of bound to a field.
            list.column(
                "Nómina", [](const Emp& emp) { return emp.tipo_nom + " " + emp.clase_nom; }, "@s9");
            // A blank estado reads as Activo and any other content as Retirado.
            list.column(
                "Estado", [](const Emp& emp) { return isBlank(emp.estado) ? "Activo" : "Retirado"; }, "@s8");
        };
        // Leaves out the employees that FSV lists with type E for the current user. The user is
        // bound as a parameter, so its text never becomes part of the SQL.
        const db::Sql visible{"EMPLEADO NOT IN (SELECT CODIGO FROM FSV WHERE USUARIO = ? AND TIPO = 'E')",
                              ctx_.vrt.usuario};
        // The starting code goes into the second field of Emp; the first stays empty.
        return select<Emp>(ctx_, request, {"Empleados", columns, {"EMPLEADO", "APELLIDO", "NOMBRE"}, visible},
                           Emp{{}, near});
    }

    // The pointer to the member tells selectCode which field holds the code, so concepts and
    // groupings need no column list of their own.
    std::optional<Cpt> slcCpt(Request request, const QString& near) override {
        return selectCode(ctx_, request, "Conceptos", &Cpt::concepto, Cpt{near});
    }

    std::optional<Agc> brwAgc(Request request, const QString& near) override {
        return selectCode(ctx_, request, "Agrupaciones de Conceptos", &Agc::agrupacion, Agc{near});
    }

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvco2> makeDvco2(Context& ctx) {
    return std::make_unique<Dvco2StandIn>(ctx);
}

}  // namespace qarv::suite
