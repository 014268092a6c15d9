/*
 * Lets a user give each dimension of a report's table a range of codes and a break number, and
 * leaves the result in the shared variables as a filter, an order and a list of dimensions. The
 * dimensions offered are worked out from the table's columns before the window is laid out, and
 * its entries then write straight into that list. Accepting checks every dimension first and
 * publishes afterwards, so a refused or cancelled window leaves the shared variables alone.
 */
#include "suite/qarvr/classification_window.h"

#include "shared/dimensions.h"
#include "suite/selector.h"

namespace qarv::suite {
namespace {

// The clock's table names its columns in its own way.
const db::Column* columnFor(const db::Table& table, const Dimension& dimension) {
    // The dimension's own column wins; F0 and F4 are tried when the table lacks it.
    if (const db::Column* column = table.find(dimension.column)) return column;
    if (sameCode(dimension.name, "Empleado")) return table.find("F0");
    return sameCode(dimension.name, "Sucursal") ? table.find("F4") : nullptr;
}

// Dimensions whose values have a table of their own need no definition.
bool hasOwnTable(const QString& dimension) {
    static const CodeSet names{"Empleado", "Area", "Departamento", "Ccosto", "Oficio"};
    return names.contains(dimension);
}

// A dimension is offered when the table has a column for it and it is defined in Dtr, has a table
// of its own, or was found under another column name. So Sucursal, found as F4, needs no
// definition.
std::vector<Qcl> offeredDimensions(Context& ctx, const db::Table& table) {
    const auto defined = db::Select<Dtr>{ctx.db}.by(&Dtr::indice);
    std::vector<Qcl> offered;
    std::set<const db::Column*> taken;
    for (const Dimension& dimension : dimensions()) {
        const db::Column* column = columnFor(table, dimension);
        const Dtr* dtr = findIn(defined, QString{dimension.name});
        if (!column || !(dtr || hasOwnTable(dimension.name) || column->name != dimension.column)) continue;
        // Two dimensions may lead to one column; the first in the order of dimensions() keeps it.
        // This comes after the test above, so that a dimension not offered does not use up its
        // column.
        if (!taken.insert(column).second) continue;
        offered.push_back({.clasifica = dimension.name,
                           .campo = table.name() + "." + column->name,
                           .ind_cia = dtr ? dtr->ind_cia : uint8_t{},
                           .marca = dtr ? dtr->marca : uint8_t{}});
    }
    return offered;
}

// Owner is apart from Record so that a member of a base can be read, as with Dts::codigo in a Dtx.
// Without a row the code keeps its value and the result is false.
template <class Record, class Code, class Owner>
bool take(const std::optional<Record>& row, Code Owner::*code, Text<20>& into) {
    if (row) into = (*row).*code;
    return row.has_value();
}

// The code is both the place where the selector starts and where the choice is written. The result
// tells whether something was chosen.
bool chooseValue(Context& ctx, const Qcl& dimension, Text<20>& code) {
    constexpr Request request = Request::Select;
    const QString& name = dimension.clasifica;
    // The record type is deduced from the key member, so one lambda serves the three tables below.
    const auto from = [&]<class Record>(const char* title, Text<20> Record::*key) {
        return take(selectCode(ctx, request, title, key, Record{code}), key, code);
    };
    if (name == "Empleado") return take(ctx.dvco2.slcEmp(request, code), &Emp::empleado, code);
    if (name == "Oficio") return take(ctx.dvcomun.brwOfi(request, code), &Ofi::oficio, code);
    if (name == "Area") return from("Áreas", &Are::area);
    if (name == "Departamento") return from("Departamentos", &Dpt::dpto);
    if (name == "Ccosto") return from("Centros de Costo", &Cco::ccosto);
    // Any other dimension takes its values from the structure's library: by the user's company
    // when ind_cia is set, otherwise from the common ones.
    const Dts near{name, code};
    return dimension.ind_cia ? take(ctx.nuka0.brwDtx(request, {near, ctx.glo.ciaUsr}), &Dts::codigo, code)
                             : take(ctx.nuka0.brwDts(request, near), &Dts::codigo, code);
}

// The breaks come first, in their order; then the dimensions that only have a range.
void publish(Glo& glo, std::vector<Qcl> chosen) {
    // A dimension with neither a break number nor a limit has no effect on the report. The list is
    // a copy, so dropping and sorting here do not touch the window's rows.
    std::erase_if(chosen,
                  [](const Qcl& each) { return each.orden <= 0 && isBlank(each.desde + each.hasta); });
    // False sorts before true, so numbers 2, 0, 1 become 1, 2, 0. Equal numbers keep the order in
    // which the dimensions were offered.
    std::ranges::stable_sort(chosen, {}, [](const Qcl& each) {
        return std::pair{each.orden <= 0, each.orden};
    });
    QStringList conditions, order;
    for (const Qcl& each : chosen) {
        // Both limits are inclusive, and a blank one leaves its side open.
        if (!isBlank(each.desde)) conditions += each.campo + " >= " + db::fnSqlFmt(clip(each.desde));
        if (!isBlank(each.hasta)) conditions += each.campo + " <= " + db::fnSqlFmt(clip(each.hasta));
        if (each.orden > 0) order += each.campo;
    }
    // The three are set together and agree: the columns in orden follow the sequence of the breaks
    // at the head of qcl. Without limits the filter is empty.
    glo.filtrado = conditions.join(" AND ");
    glo.orden = order.join(u',');
    glo.qcl = std::move(chosen);
}

class ClassificationWindow : public ui::Window {
public:
    ClassificationWindow(Context& ctx, const db::Table& table)
        : Window(ctx.desktop, "Clasificación"), ctx_(ctx), table_(table) {}

private:
    static constexpr size_t rowsToAPage = 15;

    // Must come before layout, whose entries refer to the elements of this list; from then on the
    // list must not grow or shrink.
    bool prepare() override {
        dimensions_ = offeredDimensions(ctx_, table_);
        return true;
    }

    Item layout() override {
        std::vector<ui::Tab> pages;
        // With 20 dimensions the first page has 15 rows and the second 5.
        for (size_t first = 0; first < dimensions_.size(); first += rowsToAPage) {
            std::vector<Item> rows;
            for (size_t i = first; i < std::min(first + rowsToAPage, dimensions_.size()); ++i)
                rows.push_back(rowOf(dimensions_[i]));
            pages.push_back({first == 0 ? "&Dimensiones" : "&Más dimensiones", Column{rows}});
        }
        return Column{
            label(
                "Un rango en blanco incluye todo. Numere 1, 2, 3... las dimensiones por las que desea agrupar."),
            tabs("?Sheet", pages),
            Buttons{button("?OK", "&Aceptar", [this] { complete(); }), cancel("?Cancel", "&Cancelar")},
        };
    }

    Item rowOf(Qcl& dimension) {
        const QString& name = dimension.clasifica;
        // The control is named by its end and dimension, as in "?Desde:Oficio". The check builds
        // the same name to put the focus there, so both must change together.
        const auto limit = [&](const QString& end, const QString& prompt, Text<20>& code) -> Item {
            return entry("?" + end + ":" + name, prompt, code)
                .lookup("?Buscar" + end + ":" + name,
                        {.choose = [&, this] { return chooseValue(ctx_, dimension, code); }});
        };
        return Row{limit("Desde", name + " desde:", dimension.desde),
                   limit("Hasta", "hasta:", dimension.hasta),
                   entry("?Orden:" + name, "Orden:", dimension.orden).picture("@n2b")};
    }

    // A refusal is thrown, so the first fault found ends the whole acceptance.
    void check(const Qcl& dimension) {
        const auto refuse = [&](const QString& end, const QString& text) {
            focus("?" + end + ":" + dimension.clasifica);
            throw Refusal{dimension.clasifica + ": " + text, "Revise", Icon::Exclamation};
        };
        // The field is stored as table.column; the part after the last dot finds the column's
        // type.
        const bool numeric = table_.column(dimension.campo.section(u'.', -1)).type != db::Type::Text;
        for (const auto& [end, code] : {std::pair{"Desde", dimension.desde}, {"Hasta", dimension.hasta}}) {
            bool isNumber = false;
            code.toLongLong(&isNumber);
            if (numeric && !isBlank(code) && !isNumber) refuse(end, "el código debe ser un número.");
        }
        if (isBlank(dimension.desde) || isBlank(dimension.hasta)) return;
        // Numeric codes are compared by value, so 9 to 10 is a good range although "9" follows
        // "10" as text. Equal limits pass.
        if (numeric ? toNumber(dimension.desde) > toNumber(dimension.hasta)
                    : compareCodes(dimension.desde, dimension.hasta) > 0)
            refuse("Hasta", "el código final es anterior al inicial.");
    }

    void complete() {
        // All are checked before anything is published, so a throw here leaves the shared
        // variables unchanged and the window open to correction.
        for (const Qcl& dimension : dimensions_) check(dimension);
        publish(ctx_.glo, dimensions_);
        close(Response::Completed);
    }

    Context& ctx_;
    // Held by reference; the table must live as long as the window runs.
    const db::Table& table_;
    std::vector<Qcl> dimensions_;
};

}  // namespace

Response askClassification(Context& ctx, const db::Table& table) {
    return ClassificationWindow{ctx, table}.run();
}

}  // namespace qarv::suite
