/*
 * Shows the employees of one payroll type and class and, for the selected one, the time records of
 * a single date, with the state of the liquidation and the hours worked. prepare() loads what the
 * columns look up: the settings, the dates of the pay period, the schedules and the class of the
 * day. The two lists then query on their own, the lower one from the selection of the upper. The
 * window writes no rows, but it does leave the dispatch code and the calendar of the period in the
 * shared variables.
 */
#include "core/ui/liquidation_browse.h"

#include "core/attendance.h"
#include "core/calendar.h"
#include "core/errors.h"
#include "core/hours.h"
#include "core/liquidation.h"
#include "core/trace.h"
#include "core/ui/procedure.h"

namespace qarv::core {
namespace {

const QColor red{255, 0, 0}, green{0, 128, 0}, orange{255, 128, 64}, yellow{255, 255, 0},
    white{255, 255, 255};

// The selected row keeps the same text colour, on white, so that the meaning of the colour is not
// lost under the selection bar.
ui::Look coloured(const QColor& colour, std::optional<bool> checked = {}) {
    return {.text = colour, .selectedText = colour, .selectedBackground = white, .checked = checked};
}

// The code is the position in the list: 0 gives "No" and 4 gives "Total". From 5 on the text is
// empty, so a new code needs its entry here, in order.
QString compensationText(uint8_t compensado) {
    static const std::array texts{"No", "Compensado", "Sin Compensar", "Compensatorio", "Total"};
    return compensado < texts.size() ? texts.at(compensado) : "";
}

// A date of the pay period, as the day list shows it.
struct PeriodDay {
    QString diaSem;
    bool festivo = false;
};

class LiquidationBrowse : public Procedure {
public:
    LiquidationBrowse(Context& context, Request request)
        : Procedure(context,
                    {"qarv:WinLiqPTUD",
                     "Liquidación Directa de Horas - ",
                     {"?Button14", "?EMP:APELLIDO", "?EMP:EMPLEADO"}},
                    request),
          glo_(context.glo) {}

private:
    // Answers false, after telling the user, when no dispatch code is defined; a missing Vsy row
    // counts as a blank one. The rest can be incomplete and the window still opens.
    bool prepare() override {
        chgName(ctx);
        const Vsy vsy = rewordingErrors([this] { return db::fetch<Vsy>(ctx.db); }, errorStop).value_or(Vsy{});
        if (isBlank(vsy.envio_tiempos)) {
            ctx.desktop.message("Envio de Tiemposs no definido", "Atencion", Icon::Stop);
            return false;
        }
        // Shared, and needed before the employee list is filled, because estadoLiquidacion() looks
        // for the generated rows of this dispatch.
        glo_.envio = vsy.envio_tiempos;
        readSettings();
        visibility_ = ctx.dvlq.oVerSelfsv();
        ctx.log.restart();
        // With an incomplete period the day table stays empty, the hours stay 0 and the shared
        // calendar is left as it was.
        if (glo_.period().complete()) cargaDias();
        // All descriptions are read once, so that the day list needs no query for each row. If a
        // code came twice, the first description would stay.
        for (const Hor& hor : db::Select<Hor>{ctx.db}.all())
            schedules_.try_emplace(hor.horario, hor.descripcion);
        // One class is enough for the whole day list, since that list shows only the records of
        // fecha_m. A date without a row falls back to a default Dnt.
        dayClass_ = clip(db::Select<Dnt>{ctx.db}
                             .where("CLASE = ? AND F_NOHABIL = ?", glo_.clase_nom, glo_.fecha_m)
                             .first()
                             .value_or(Dnt{})
                             .clase_dia);
        return true;
    }

    // Only the answer to qarv:HorasMinutos is kept in the window. The other calls hand their key,
    // description and default to leerVsv() and drop what it answers.
    void readSettings() {
        const auto read = [this](const char* key, const char* description, const char* fallback) {
            return ctx.dvlq.leerVsv({key, description, fallback});
        };
        debugsLiquidation(ctx);
        read("qarv:AjusteHrs", "Ajustar vlr hora dia 31-28", "");
        read("qarv:MnjDia31", "Pagar o No Pagar el dia 31", "N");
        read("qarv:TapaBtLiq", "Tapar Boton de Liquidar Cuando se Generen a Nomina", "S");
        read("qarv:IncDescansos", "Incluir los conceptos de Descanso", "S");
        read("qarv:PoliticaLiq", "Politica de Liquidacion - Entrada - Horarios", "Horarios");
        read("qarv:AgrEspecial", "Agrupacion de Conceptos Especiale dias 24 y 31 Dbre Lumo", "");
        hoursAndMinutes_ =
            sameCode(read("qarv:HorasMinutos", "Mostrar las Horas Totales en horas y Minutos S/N", "N"), "S");
        read("Qarv:GenGlobal", "Generacion Global de Novedades S/N", "S");
    }

    // The dates of the pay period, and the calendar of its class.
    void cargaDias() {
        // A period that is not found becomes a default Cpr, whose dates decide whether the loop
        // runs at all: it stops at once on a blank first date. Both ends are included, so a period
        // from the 1st to the 15th fills fifteen entries.
        const Cpr cpr = fetchPeriod(ctx.db, glo_.period()).value_or(Cpr{});
        const DateRange dates = cpr.timeDates();
        for (Date date = dates.from; date && date <= dates.to; ++date)
            days_[date.number()] = {ctx.dvlq.oDiaSemana(date),
                                    verFestivo(ctx, glo_.clase_nom, date).has_value()};
        // A period that is not there owes no hours.
        hrsPeriodo_ = std::max(0.0, calcHrsCpr(ctx, glo_.period()));
        cargaTabD(dates);
    }

    // The calendar of the period and the day after it, for whatever reads it next. A failed read is shown,
    // and the window opens all the same.
    void cargaTabD(DateRange dates) {
        // For a period from the 1st to the 15th, the calendar is read up to the 16th.
        const DateRange window{dates.from, dates.to + 1};
        // Emptied before the read, so that a failure does not leave the calendar of an earlier
        // period for the next reader.
        glo_.tab_d.clear();
        try {
            glo_.tab_d = calendarDays(ctx, glo_.clase_nom, window);
        } catch (const db::Error& error) {
            // Only an error that carries its statement is shown and survived; one without it goes
            // on to the caller and stops the opening.
            if (error.statement.isEmpty()) throw;
            ctx.desktop.show(tableErrorMessage(error).message);
        }
        // Also reached after a failed read, because the calendar was emptied first; the user then
        // gets this message after the one about the error.
        if (glo_.tab_d.empty())
            ctx.desktop.message("Dias de Turnos No encontrados del " +
                                    dotted(dates.from ? Date::of(dates.from.year(), 1, 1) : Date{}) + " Al " +
                                    dotted(window.to),
                                "Revise", Icon::Stop);
    }

    Item layout() override {
        auto& employees = employeeList();
        auto& days = dayList(employees);
        // The states are forgotten whenever the selection moves, so what was liquidated or
        // generated meanwhile shows up. The day list is reset because its query depends on the
        // selected employee.
        employees.onSelection([this, &days] {
            states_.clear();
            days.reset();
        });
        // Page 0 is "Apellidos" and any other page sorts by code, so the numbers must follow the
        // order of the tabs below. Both tabs search in the same employee list.
        const auto reorder = [&employees](int page) {
            employees.orderBy(page == 0 ? "APELLIDO, EMPLEADO" : "EMPLEADO").reload();
        };
        const Item sheet =
            tabs("?SHEET1",
                 {{"Apellidos", Row{locator("?EMP:APELLIDO", "Apellido :", employees, 25),
                                    display("?GLO:ENVIO", "Envio :", glo_.envio)}},
                  {"Código",
                   locator("?EMP:EMPLEADO", "Empleado :", employees, 20).tip("Código asignado al Empleado")}},
                 reorder);
        // Makes a reader for one field of the selected day, which looks up the row each time it is
        // called. With no row selected it gives the field of a default Ptud.
        const auto current = [&days](auto field) {
            return [&days, field]() -> Value { return days.current().value_or(Ptud{}).*field; };
        };
        return Column{
            Row{display("?GLO:FECHA_M", "Dia :", glo_.fecha_m),
                display(
                    "?LOC:HRSPERIODO", "Hrs Periodo :", [this] { return hrsPeriodo_; }, "@n7.2")},
            sheet,
            Split{Qt::Vertical, employees, days, 45},
            Row{display("?PTUD:OBSERVACIONES", {}, current(&Ptud::observaciones), "@s255"),
                display("?PTUD:MANUAL", "Manual :", current(&Ptud::manual), "@s1")},
            Buttons{cancel("?Button14", "Salir").icon(QStyle::SP_DialogCloseButton)},
        };
    }

    void arrange() override {
        setSecondStatus(glo_.usuario);
        focus("?LIST");
    }

    // Two filters apply: the query takes the payroll type and class, and keep() then drops, row by
    // row, the employees with a nonblank estado and those whom visibility_ hides.
    ui::Browse<Emp>& employeeList() {
        auto& rows = browse<Emp>("?LIST", ctx.db);
        rows.where([this] {
                return db::Sql{"TIPO_NOM = ? AND CLASE_NOM = ?", glo_.tipo_nom, glo_.clase_nom};
            })
            .keep([this](const Emp& emp) { return isBlank(emp.estado) && visibility_.shows(emp.empleado); })
            .orderBy("APELLIDO, EMPLEADO")
            .column(
                "Estado Liq", [this](const Emp& emp) { return estadoLiquidacion(emp.empleado); }, "@s20")
            .column("Empleado", &Emp::empleado, "@s20")
            .column("Apellido", &Emp::apellido, "@s25")
            .column("Nombre", &Emp::nombre, "@s25")
            .column("Estado", &Emp::estado)
            .column("Horario", &Emp::horario, "@s2")
            .column("Teléfono", &Emp::telefono, "@s12")
            .column("Tel Oficina", &Emp::tel_oficina, "@s12")
            .column("Ext", &Emp::extension)
            .column("Dirección", &Emp::direccion, "@s30")
            .column("Sección", &Emp::seccion, "@s16")
            .column("Compañía", &Emp::cdgcia, "@s2")
            .column("Centro de Costo", &Emp::ccosto, "@s20")
            .column("Ubicacion Geografica", &Emp::ubicacion, "@s16")
            .column("Grupo", &Emp::grupo, "@s16");
        return rows;
    }

    // Worked out only for the rows on screen, once until the selection moves.
    QString estadoLiquidacion(const QString& employee) {
        if (const QString* known = findIn(states_, employee)) return *known;
        QString state = "Sin Movimiento";
        // The range is half open: an entry at 23:59 on fecha_m counts, and one at 00:00 of the
        // next day does not. Without an entry on that date the state stays "Sin Movimiento",
        // whatever the period holds.
        const bool moved = db::Select<Ptud>{ctx.db}
                               .where("EMPLEADO = ? AND HORA_ENTRADA >= ? AND HORA_ENTRADA < ?", employee,
                                      startOf(glo_.fecha_m), startOf(glo_.fecha_m + 1))
                               .any();
        if (moved) {
            // From here on the whole period is searched, not only the date.
            const db::Sql ofPeriod{"EMPLEADO = ? AND ANO = ? AND MES = ? AND PERIODO = ?", employee, glo_.ano,
                                   glo_.mes, glo_.prd};
            // Each test that succeeds replaces the state before it, so the order matters: an
            // employee with rows in both Ptlq and Nvn ends as "Generado".
            state = "Sin Liquidar";
            if (db::Select<Ptlq>{ctx.db}.where(ofPeriod).any()) state = "Liquidado";
            if (db::Select<Nvn>{ctx.db}.where(ofPeriod).where("ENVIO = ?", glo_.envio).any())
                state = "Generado";
        }
        return states_[employee] = state;
    }

    // A date outside the loaded period gets a shared empty entry, with no day name and no holiday
    // mark. It is static because a reference is returned.
    const PeriodDay& periodDay(const Ptud& ptud) const {
        static const PeriodDay none;
        const PeriodDay* found = findIn(days_, ptud.fch_prg.date.number());
        return found ? *found : none;
    }

    double totalHoras(const Ptud& ptud) const {
        // A record without both ends of its liquidated time counts as 0 rather than as a huge
        // difference.
        if (!ptud.hora_entrada_lq.time || !ptud.hora_salida_lq) return 0;
        // Converted before the division, to keep the fraction: from 8:00 to 16:30 gives 8.5.
        const double hours = static_cast<double>(ptud.hora_salida_lq - ptud.hora_entrada_lq) / ticksPerHour;
        return hoursAndMinutes_ ? hoursAndMinutes(hours) : hours;
    }

    ui::Browse<Ptud>& dayList(const ui::Browse<Emp>& employees) {
        // Reads the selection each time the list is queried. With no employee selected, a control
        // character takes the place of the code, so the query still runs and is meant to match
        // nobody.
        const auto ofEmployee = [this, &employees] {
            const auto emp = employees.current();
            return db::Sql{"EMPLEADO = ? AND HORA_ENTRADA IS NOT NULL AND FCH_PRG = ?",
                           emp ? clip(emp->empleado) : QString{"\x1f"}, startOf(glo_.fecha_m)};
        };
        const auto holidayLook = [this](const Ptud& ptud) {
            return periodDay(ptud).festivo ? coloured(red, true) : coloured(green, false);
        };
        const auto scheduleLook = [](const Ptud& ptud) {
            return isBlank(ptud.horario) ? ui::Look{.background = yellow, .selectedBackground = yellow}
                                         : ui::Look{};
        };
        // The day name comes first and the whole is cut to 7 characters: "Lunes" with class "F"
        // gives "Lunes F", while a name of seven letters leaves no room for the class.
        const auto dscDia = [this](const Ptud& ptud) {
            return cut(clip(periodDay(ptud).diaSem) + " " + dayClass_, 7);
        };
        // Shows one instant as two columns, the date under the header and the time under a blank
        // one. The look is set before the time column is added, so it colours only the date.
        const auto instantColumns = [](ui::Browse<Ptud>& rows, const QString& header, Instant Ptud::*field,
                                       const std::function<ui::Look(const Ptud&)>& look = {}) {
            rows.column(
                header, [field](const Ptud& ptud) { return Value{(ptud.*field).date}; }, "@d6.b");
            if (look) rows.look(look);
            rows.column(
                "", [field](const Ptud& ptud) { return Value{(ptud.*field).time}; }, "@t1b");
        };
        auto& rows = browse<Ptud>("?LIST:2", ctx.db);
        // CNSPTUD decides the order of records that have the same entry time.
        rows.where(ofEmployee).orderBy("EMPLEADO, FCH_PRG, HORA_ENTRADA, CNSPTUD");
        // Each look() belongs to the column added just before it, and each group() takes in the
        // columns that follow until the next one, so columns cannot be moved without their
        // neighbours.
        rows.column(
                "Festivo   Fecha", [](const Ptud& ptud) { return Value{ptud.fch_prg.date}; }, "@d6.")
            .look(holidayLook)
            .column("Día", dscDia, "@s7")
            .look([this](const Ptud& ptud) { return periodDay(ptud).festivo ? coloured(red) : ui::Look{}; })
            .group("Entrada / Salida Liquidación");
        // An orange entry date tells that the record has observations, whose text is far to the
        // right and also below the list.
        instantColumns(rows, "Entrada", &Ptud::hora_entrada_lq, [](const Ptud& ptud) {
            return isBlank(ptud.observaciones) ? ui::Look{} : coloured(orange);
        });
        instantColumns(rows, "Salida", &Ptud::hora_salida_lq);
        rows.group()
            .column(
                "Total Hrs", [this](const Ptud& ptud) { return totalHoras(ptud); }, "@n-8.2")
            .group("Horario")
            .column("Horario", &Ptud::horario, "@s2")
            .look(scheduleLook)
            .column(
                "Descripción", [this](const Ptud& ptud) { return schedule(ptud.horario); }, "@s30")
            .look(scheduleLook)
            .group()
            .column("Autoriza", &Ptud::estado)
            .look([](const Ptud& ptud) { return ui::Look{.checked = ptud.estado == 1}; })
            .column("PROYECTO", &Ptud::proyecto, "@s20")
            .column("Centro Costo", &Ptud::ccosto, "@s20")
            .group("Del compensado")
            .column("Compensado", &Ptud::compensado, "@n1")
            .column(
                "Descripción", [](const Ptud& ptud) { return compensationText(ptud.compensado); }, "@s20")
            .column("Clase de Día a Compensar", &Ptud::clase_diacomp, "@s1")
            .group()
            .column("Sucursal", &Ptud::suc_cia, "@s16")
            .column("Origen", &Ptud::origen, "@s3")
            .column("Manuales", &Ptud::manual, "@s1")
            .column("Observaciones", &Ptud::observaciones, "@s255")
            .column("Actividad", &Ptud::tipo_pgr, "@n2")
            .look([](const Ptud& ptud) { return ptud.tipo_pgr == 2 ? coloured(red) : ui::Look{}; })
            .group("Entrada / Salida Real");
        instantColumns(rows, "E", &Ptud::hora_entrada);
        instantColumns(rows, "S", &Ptud::hora_salida);
        rows.group("Entrada / Salida Ajustada");
        instantColumns(rows, "Entrada", &Ptud::hora_entrada_aj);
        instantColumns(rows, "Salida", &Ptud::hora_salida_aj);
        return rows;
    }

    // A code without a schedule gives an empty description, and does not stop the list.
    QString schedule(const QString& horario) const {
        const QString* description = findIn(schedules_, horario);
        return description ? *description : QString{};
    }

    Glo& glo_;
    Visibility visibility_;
    bool hoursAndMinutes_ = false;
    double hrsPeriodo_ = 0;
    // By the day number of the date, for the dates of the pay period only.
    std::unordered_map<int32_t, PeriodDay> days_;
    CodeMap<QString> schedules_;
    QString dayClass_;
    // By employee code; filled as the rows are drawn and emptied when the selection moves.
    CodeMap<QString> states_;
};

}  // namespace

Response winLiqPtud(Context& ctx, Request request) {
    return LiquidationBrowse{ctx, request}.run();
}

}  // namespace qarv::core
