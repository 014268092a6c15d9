// What the windows of default schedules and of schedules by date have in common: an employee and a
// schedule, each with its name.
#pragma once

#include "core/ui/form.h"

namespace qarv::schedules {

// The form for a record that has an employee code and a schedule code. A derived form calls
// layoutWith from its layout, passing any further rows. The base class depends on Record, so its
// members are found only through this-> here.
template <class Record>
class ScheduleForm : public core::Form<Record> {
public:
    using core::Form<Record>::Form;

protected:
    // The employee and the schedule, and under them the rows given.
    Item layoutWith(const std::vector<Item>& more = {}) {
        this->keepHistory(Qt::CTRL | Qt::Key_H);
        this->showAction("Adicionando Horario por Empleado", "Cambiando Horario por Empleado");
        // The control names come from the table's name: a table called PTH gives ?PTH:EMPLEADO and
        // ?PTH:HORARIO. They have to agree with the names that the derived form lists in its
        // constructor.
        const QString prefix = "?" + db::tableOf<Record>().name();
        Record& edited = this->row;
        // Both lambdas refer to the form's row itself and not to a copy, so the name shown follows
        // the code as it is edited. The row outlives this method, as the lambdas need.
        const auto name = [&edited, this] { return this->employeeName(edited.empleado); };
        // The template keyword is required because describe is a member template of a dependent
        // base; without it the < would be read as a comparison.
        const auto description = [&edited, this] { return this->template describe<Hor>(edited.horario); };
        std::vector<Item> rows{
            Row{this->entry(prefix + ":EMPLEADO", "Empleado:", edited.empleado)
                    .required()
                    .lookup("?CallLookup", this->employees(edited.empleado)),
                this->display("?GLO:NOMBRE", {}, name, "@s40")},
            Row{this->entry(prefix + ":HORARIO", "Horario:", edited.horario)
                    .width(2)
                    .tip("Horario")
                    .lookup("?CallLookup:2", this->schedules(edited.horario)),
                this->display("?HOR:DESCRIPCION", {}, description, "@s30")},
        };
        rows.insert(rows.end(), more.begin(), more.end());
        return Column{
            this->tabs("?CurrentTab", {{"General", Column{rows}}}),
            Buttons{this->ok("?OK", "&Aceptar").tip("Accept data and close the window"),
                    this->cancel("?Cancel", "&Cancelar").tip("Cancel operation")},
        };
    }
};

// The list for the same kind of record. A derived browse creates the rows, adds the columns in the
// order it wants and ends its layout with layoutWith, which supplies the buttons around them.
template <class Record>
class ScheduleBrowse : public core::Procedure {
public:
    // `ownControls` are the protected controls of what stands above the list.
    ScheduleBrowse(Context& context, const QString& tag, const QStringList& ownControls, Request request,
                   std::optional<Record>& chosen)
        : Procedure(context,
                    {tag, "Horarios para tiempos",
                     QStringList{"?Select:2", "?Insert:4", "?Change:4", "?Delete:4"} + ownControls +
                         QStringList{"?Close"}},
                    request),
          chosen_(chosen) {}

protected:
    // The closing group() without a title ends the Empleado heading, so a column added next, such
    // as the date in the dated list, stands outside it. The name is looked up from the row's code,
    // as it is not a field of the record.
    void addEmployeeColumns(ui::Browse<Record>& rows) {
        const auto name = [this](const Record& row) { return employeeName(row.empleado); };
        rows.group("Empleado").column("Codigo", &Record::empleado).column("Nombre", name, "@s40").group();
    }

    // The Horario heading is left open, so a column added after these would fall under it.
    void addScheduleColumns(ui::Browse<Record>& rows) {
        const auto description = [this](const Record& row) { return describe<Hor>(row.horario); };
        rows.group("Horario")
            .column("Codigo", &Record::horario, "@s2")
            .column("Descripción", description, "@s30");
    }

    Item layoutWith(const Item& above, ui::Browse<Record>& rows,
                    Response (*form)(Context&, Request, Record&)) {
        setStatus("Browsing the PTH file");
        const core::UpdateButtons updates{{"?Insert:4", "Insertando Horario por Empleado"},
                                          {"?Change:4", "Cambiando Horario por Empleado"},
                                          {"?Delete:4", "Borrando Horario por Empleado"}};
        // The form pointer is captured by value because this parameter is gone by the time a
        // button is pressed. The lambda adds the context, which the update buttons do not pass.
        const auto open = [form, this](Request opened, Record& row) { return form(ctx, opened, row); };
        const Column page{
            above,
            rows,
            Row{selectButton(rows, "?Select:2", "&Seleccionar", chosen_).tip("Select the Record"),
                updateButtons(rows, updates, open)},
        };
        return Column{tabs("?CurrentTab", {{"Por Empleado", page}}),
                      Buttons{cancel("?Close", "&Salir").tip("Close Window")}};
    }

private:
    // Refers to the caller's optional, which must therefore outlive the window. It is handed to
    // the select button.
    std::optional<Record>& chosen_;
};

}  // namespace qarv::schedules
