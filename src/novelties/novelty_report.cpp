#include "novelties/novelty_report.h"

#include "core/attendance.h"
#include "core/errors.h"
#include "core/pace.h"
#include "platform/values/decimal.h"
#include "shared/dimensions.h"

namespace qarv::novelties {
namespace {

using report::Band;

// The heading changes with the company of each novelty; whatever way the report ends, it is the user's
// again afterwards.
class SavedCompany {
public:
    explicit SavedCompany(Context& ctx)
        : ctx_(ctx), empresa_(ctx.glo.empresa), logo_(ctx.vrt.logo), nit_(ctx.glo.nit) {}
    SavedCompany(const SavedCompany&) = delete;
    ~SavedCompany() {
        ctx_.glo.empresa = empresa_;
        ctx_.vrt.logo = logo_;
        ctx_.glo.nit = nit_;
    }

private:
    Context& ctx_;
    decltype(Glo::empresa) empresa_;
    QString logo_;
    decltype(Glo::nit) nit_;
};

QString companyDimension(const Glo& glo) {
    return clip(glo.trcIndiceCia);
}

QString companyColumn(const Glo& glo) {
    return columnOfDimension(companyDimension(glo));
}

// The company becomes the first break, once however often the report runs.
void addCompanyBreak(Glo& glo) {
    const QString dimension = companyDimension(glo);
    if (dimension.isEmpty()) return;
    const auto isCompany = [&](const Qcl& entry) {
        return entry.orden == 1 && sameCode(entry.clasifica, dimension);
    };
    if (std::ranges::any_of(glo.qcl, isCompany)) return;
    Qcl company{.orden = 1, .clasifica = dimension};
    if (const QString column = companyColumn(glo); !column.isEmpty()) company.campo = "NVN." + column;
    const auto place = std::ranges::find_if(glo.qcl, [](const Qcl& entry) { return entry.orden >= 1; });
    glo.qcl.insert(place, company);
}

QStringList orderOf(const Glo& glo, const NoveltyReport& kind) {
    const db::Table& nvn = db::tableOf<Nvn>();
    QStringList order;
    if (const QString column = companyColumn(glo); !column.isEmpty()) order += "NVN." + column;
    if (kind.orderBeforeEmployee) order += core::classificationOrder(glo.orden, nvn);
    order += {"NVN.EMPLEADO", "NVN." + kind.dateColumn};
    if (!kind.orderBeforeEmployee && !isBlank(glo.filtrado))
        order += core::classificationOrder(glo.orden, nvn);
    order.removeDuplicates();
    return order << "NVN.CNSNVN";
}

QString valueOf(const Nvn& nvn, const QString& column) {
    const db::Column* field = db::tableOf<Nvn>().find(column);
    return field ? clip(field->get(&nvn).text()) : QString{};
}

report::Design<NoveltyLine> design(const Context& ctx, const NoveltyReport& kind) {
    const auto paper = report::Paper::user(11000, 11000);
    const report::Columns& columns = kind.columns;
    const auto pageHeader = [&ctx, &kind, &columns, paper](const NoveltyLine& line) {
        const core::Heading heading{
            .title = kind.title,
            .reference = kind.reference,
            .subtitles = {"Nómina : " + clip(ctx.glo.tipo_nom) + " " + clip(ctx.glo.clase_nom),
                          "Desde : " + dotted(ctx.glo.f_i) + "    Hasta : " + dotted(ctx.glo.f_f)},
            .company = line.empresa,
            .logo = line.logo};
        // The employee's code and name head the line of its group; the date's heading takes two lines.
        return core::pageHeading(ctx, paper, heading)
            .rule()
            .boldLine({columns.across(0, 2, "Empleado"), columns.across(3, 5, "Apellidos      Nombre"),
                       columns.across(kind.dateIndex, kind.dateIndex, "Fecha de")})
            .boldLine(columns.headings())
            .rule();
    };
    const auto totals = [&kind, &columns](const QString& label, const report::Totals& sums) {
        return Band{}.boldLine(columns.totals(label, kind.hoursColumn, {sums[0], sums[1]}));
    };

    report::Design<NoveltyLine> design{
        .paper = paper,
        .pageHeader = pageHeader,
        .detail = [&kind, &columns](
                      const NoveltyLine& line) { return Band{}.line(columns.cells(kind.detail(line))); },
        .sums = {[](const NoveltyLine& line) { return line.nvn.horas; },
                 [](const NoveltyLine& line) { return line.nvn.valor; }},
    };
    if (kind.breaksByClassification) {
        design.breaks.push_back(
            {.key = [](const NoveltyLine& line) -> QString { return line.breakValue.rpmto; },
             .header =
                 [&columns](const NoveltyLine& line) {
                     const core::BreakValue& value = line.breakValue;
                     return Band{}.gap(40).boldLine({columns.across(0, 1, value.camrpmto),
                                                     columns.across(2, 3, value.rpmto),
                                                     columns.across(4, 6, value.descpmto)});
                 },
             .footer = [totals](const NoveltyLine&, const report::Totals&,
                                const report::Totals& running) { return totals("Total General", running); }});
    } else {
        design.pageFooter = [totals](const report::Totals& running) {
            return Band{}.rule().add(totals("Total General", running));
        };
    }
    design.breaks.push_back(
        {.key = [](const NoveltyLine& line) -> QString {
             return line.breakValue.rpmto + "\n" + line.nvn.empleado;
         },
         .header =
             [&columns](const NoveltyLine& line) {
                 return Band{}.gap(40).boldLine(
                     {columns.across(0, 2, clip(line.nvn.empleado)), columns.across(3, 6, line.apenmb)});
             },
         .footer = [totals](const NoveltyLine& line, const report::Totals& group,
                            const report::Totals&) { return totals("Total  " + line.apenmb, group); },
         // A page's heading names the company of the rows under it.
         .endsPage = !companyDimension(ctx.glo).isEmpty()});
    return design;
}

class RowLoop {
public:
    RowLoop(Context& ctx, const NoveltyReport& kind)
        : ctx_(ctx), kind_(kind), breaks_(ctx), structure_(ctx) {}

    void run(const core::Print<NoveltyLine>& print) {
        const auto select = db::Select<Nvn>{ctx_.db}
                                .where(kind_.selection)
                                .where(core::classificationFilter(ctx_.glo.filtrado, db::tableOf<Nvn>()))
                                .orderBy(orderOf(ctx_.glo, kind_).join(", "));
        const auto reword = core::namedStop(" ");
        rewordingErrors([&] { readNames(); }, reword);
        core::Pace pace{ctx_, rewordingErrors([&] { return select.count(); }, reword)};
        rewordingErrors([&] { select.each([&](const Nvn& nvn) { take(nvn, pace, print); }); }, reword);
    }

private:
    void readNames() {
        db::Select<Emp>{ctx_.db}.only("EMPLEADO, APELLIDO, NOMBRE").each([&](const Emp& emp) {
            names_[emp.empleado] = cut(emp.fullName(), 60);
        });
        db::Select<Cpt>{ctx_.db}.only("CONCEPTO, DESCRIPCION").each([&](const Cpt& cpt) {
            concepts_[cpt.concepto] = cpt.descripcion;
        });
        visibility_ = ctx_.dvlq.oVerSelfsv();
    }

    void take(const Nvn& nvn, core::Pace& pace, const core::Print<NoveltyLine>& print) {
        // A row that the report itself leaves out keeps the windows alive, but its name is never shown.
        if (kind_.keeps && !kind_.keeps(nvn)) {
            pace.step();
            return;
        }
        NoveltyLine line{.nvn = nvn};
        const QString* name = findIn(names_, nvn.empleado);
        line.apenmb = name ? *name : QString{" No ubicado"};
        const QString* description = findIn(concepts_, nvn.concepto);
        line.descripcion = description ? *description : QString{" No ubicado"};
        pace.step([&] { return line.apenmb; });

        if (kind_.hidesSystemStamp && sameCode(nvn.remision, "XUR_BENTOL")) return;
        if (!visibility_.shows(clip(nvn.empleado), clip(nvn.concepto))) return;

        if (kind_.breaksByClassification)
            line.breakValue = breaks_.disRmpto(nvn);
        else
            companyStep(nvn);
        line.empresa = ctx_.glo.empresa;
        line.logo = ctx_.vrt.logo;
        print(line);
    }

    // Only the company matters to a report that does not break by the classification.
    void companyStep(const Nvn& nvn) {
        const QString dimension = companyDimension(ctx_.glo);
        if (dimension.isEmpty()) return;
        if (const QString column = companyColumn(ctx_.glo); !column.isEmpty())
            companyValue_ = cut(valueOf(nvn, column), 16);
        structure_.switchCompany(dimension, companyValue_);
    }

    Context& ctx_;
    const NoveltyReport& kind_;
    core::BreakBuilder breaks_;
    core::Structure structure_;
    CodeMap<QString> names_, concepts_;
    Visibility visibility_;
    QString companyValue_;
};

}  // namespace

QStringList noveltyFileLine(const NoveltyLine& line, Date Nvn::*date) {
    const Nvn& nvn = line.nvn;
    return {clip(nvn.envio),        clip(nvn.ano),      clip(nvn.mes),     clip(nvn.periodo),
            clip(nvn.remision),     clip(nvn.empleado), clip(line.apenmb), clip(nvn.concepto),
            clip(line.descripcion), plain(nvn.numero),  plain(nvn.horas),  plain(nvn.valor),
            dotted(nvn.*date),      clip(nvn.ccosto),   clip(nvn.oficio)};
}

Outcome runNoveltyReport(Context& ctx, const NoveltyReport& kind) {
    core::chgName(ctx);
    const core::Report<NoveltyLine> report{
        .identity = kind.identity,
        .design = design(ctx, kind),
        .fileLine = [&kind](const NoveltyLine& line) { return noveltyFileLine(line, kind.date); },
        .exportTitle = "Report the NVN",
        .exportColumns = kind.exportColumns,
        .exportRow = kind.exportRow,
    };
    return core::runReport(ctx, report, [&](const core::Print<NoveltyLine>& print) {
        if (!kind.breaksByClassification) ctx.glo.qcl.clear();
        addCompanyBreak(ctx.glo);
        const SavedCompany saved{ctx};
        RowLoop{ctx, kind}.run(print);
        return Outcome::Done;
    });
}

}  // namespace qarv::novelties
