#include "marks/mark_loader.h"

#include <QFileInfo>

#include <algorithm>
#include <deque>

#include "core/pace.h"
#include "marks/fixed_mark_layout.h"
#include "shiftgen/employee_finder.h"
#include "shiftgen/inconsistency_report.h"
#include "shiftgen/line_reader.h"
#include "shiftgen/policy.h"
#include "shiftgen/shared_values.h"

namespace qarv::marks {
namespace {

using shiftgen::Finding;

inline const Setting tpEmpleado{"Qarv:TpEmpleado", "Tipo de empleado en plano"};

struct ReadMark {
    QString identification;
    Instant at;
    QString tipoMov, ccosto, horario;
};

// What a mark of the file keeps until it is written: the rest of its record is the same for every mark of
// the load. Its employee is the finder's, and its codes, which come from a few values, are numbers in the
// load's list of them, so that a file of a million marks takes a few tens of megabytes.
struct HeldMark {
    const Emp* emp;
    Instant fch_prg;
    uint32_t ccosto, tipo_mov, horario;
};

class MarkLoader {
public:
    MarkLoader(Context& ctx, const MarkLoad& load, const shiftgen::Tracer& tracer,
               shiftgen::Inconsistencies& found)
        : ctx_(ctx),
          load_(load),
          tracer_(tracer),
          found_(found),
          // The loader knows no class of employee as an identification.
          employees_(ctx.db, sameCode(load.idField, "CLASE_EMP") ? QString{} : load.idField, tracer),
          key_(periodKey(ctx.glo)),
          usuario_(clip(ctx.glo.usuario)) {}

    void iniciaImportacion() {
        const bool fixed = sameCode(ctx_.dvlq.leerVsv(planoFijo), "S");
        const bool asNumber = clip(ctx_.dvlq.leerVsv(tpEmpleado)) == u"Z";
        shiftgen::LineReader file{clip(ctx_.glo.input)};
        if (!fixed) ctx_.glo.nombrePlano = clip(ctx_.glo.input);
        shiftgen::requireOpen(ctx_, file);
        if (fixed) {
            procesoAsciiFijo(file, asNumber);
        } else {
            const auto fields = shiftgen::cargaPlx(ctx_, load_.policy.politica, {}, tracer_);
            shiftgen::requireFields(fields, load_.policy.politica);
            leePlano(file, fields);
        }
        if (marks_.empty()) {
            if (metAny_ && fixed) shiftgen::tracePossibleCauses(tracer_, load_.range);
            return found_.nothingRead("Del archivo " + clip(ctx_.glo.input) +
                                      " no se cargó ninguna marcación de un empleado conocido; revise el "
                                      "informe de inconsistencias");
        }
        write();
        found_.closeIfClean(file.linesRead(), std::ssize(marks_), fixed ? Date{} : lastDate_);
    }

private:
    void procesoAsciiFijo(shiftgen::LineReader& file, bool asNumber) {
        core::Pace pace{ctx_, file.estimatedLines()};
        while (const auto read = file.next()) {
            pace.step();
            const auto line = readFixedLine(read->text, asNumber);
            if (!line) continue;
            if (!line->readable) {
                found_.notConformed(read->number);
                continue;
            }
            take(read->number, {line->identification, line->at, line->tipoMov, {}, line->turno});
        }
    }

    void leePlano(shiftgen::LineReader& file, const shiftgen::FieldEngine& fields) {
        core::Pace pace{ctx_, file.estimatedLines()};
        while (const auto read = file.next()) {
            pace.step();
            const shiftgen::ConformedLine line = fields.conforma(read->text, read->number);
            lastDate_ = line.fch_prg.date;
            if (!line.readable) {
                found_.notConformed(read->number, line.fch_prg.date);
                continue;
            }
            take(read->number, {clip(line.empleado), line.fch_prg, line.tipoEntradaSalida, line.codes.ccosto,
                                line.codes.horario});
        }
    }

    // A line whose employee is unknown or retired is reported and passed over.
    void take(int number, const ReadMark& read) {
        metAny_ = true;
        const Emp* emp = employees_.buscarEmp(read.identification);
        if (!emp)
            return found_.add(Finding::UnknownIdentification, number, read.identification, read.at.date);
        if (sameCode(emp->estado, "R"))
            return found_.add(Finding::Retired, number, emp->empleado, read.at.date);
        marks_.push_back({.emp = emp,
                          .fch_prg = read.at,
                          .ccosto = codes_.numberOf(Text<20>{read.ccosto}),
                          .tipo_mov = codes_.numberOf(Text<20>{read.tipoMov}),
                          .horario = codes_.numberOf(Text<4>{read.horario})});
        tracer_.debug("---- ADD(QPTUX) PARA EL EMPLEADO ", emp->empleado, " ", read.identification, " ",
                      read.at.date, " ", read.at.time, " ", read.tipoMov);
    }

    void write() {
        db::Transaction tx{ctx_.db};
        if (load_.replacesEarlier)
            ctx_.db.execute({"DELETE FROM PTUX WHERE TIPO_REG = ?", key_});
        else
            refuseIfLoaded();
        core::Pace pace{ctx_, std::ssize(marks_)};
        for (const HeldMark& mark : marks_) {
            pace.step();
            tx.add(Ptux{.empleado = mark.emp->empleado,
                        .fch_prg = mark.fch_prg,
                        .ccosto = codes_[mark.ccosto],
                        .tipo_mov = codes_[mark.tipo_mov],
                        .usuario = usuario_,
                        .tipo_reg = key_,
                        .horario = codes_[mark.horario]});
        }
        tx.commit();
    }

    // When the period's earlier load stays, the same file loaded again, or by two processes
    // at once, would give every mark twice. PTUX keeps no file name: a mark of the file that the period's
    // load already holds, with its employee, instant and kind, tells that the file was loaded, whatever its
    // name. The turn to write makes the second load see the first one's marks.
    void refuseIfLoaded() const {
        CodeMap<std::vector<const HeldMark*>> byEmployee;
        for (const HeldMark& mark : marks_) byEmployee[mark.emp->empleado].push_back(&mark);
        std::optional<Ptux> first;
        db::Select<Ptux>{ctx_.db}
            .only("EMPLEADO, FCH_PRG, TIPO_MOV")
            .where("TIPO_REG = ?", key_)
            .each([&](const Ptux& earlier) {
                const auto* own = findIn(byEmployee, earlier.empleado);
                const bool loaded = own && std::ranges::any_of(*own, [&](const HeldMark* mark) {
                                        return mark->fch_prg == earlier.fch_prg &&
                                               sameCode(codes_[mark->tipo_mov], earlier.tipo_mov);
                                    });
                const auto before = [&] {
                    const int order = compareCodes(earlier.empleado, first->empleado);
                    return order < 0 || (order == 0 && earlier.fch_prg < first->fch_prg);
                };
                if (loaded && (!first || before())) first = earlier;
            });
        if (first)
            throw Refusal{"Las marcaciones del archivo " + clip(ctx_.glo.input) +
                              " ya fueron cargadas en el periodo " + key_ + ": la del " +
                              slashed(first->fch_prg.date) + " del empleado " + clip(first->empleado) +
                              " ya está cargada; para cargarlo de nuevo, borre antes la carga del periodo",
                          "Revise", Icon::Stop};
    }

    Context& ctx_;
    const MarkLoad& load_;
    const shiftgen::Tracer& tracer_;
    shiftgen::Inconsistencies& found_;
    shiftgen::EmployeeFinder employees_;
    const QString key_, usuario_;
    // A deque grows without copying what it holds.
    std::deque<HeldMark> marks_;
    shiftgen::SharedValues<QString> codes_;
    bool metAny_ = false;
    Date lastDate_;
};

}  // namespace

QString periodKey(const Glo& glo) {
    return cut(clip(glo.tipo_nom) + clip(glo.clase_nom) + clip(glo.ano) + clip(glo.mes) + clip(glo.prd), 16);
}

std::optional<Cpr> checkLoad(Context& ctx, bool layoutKnown, const shiftgen::RefuseStart& refuse,
                             std::optional<DateRange> asked) {
    if (isBlank(ctx.glo.input)) {
        refuse("Indique Nombre del archivo a Importar", "Atencion", "?GLO:INPUT");
        return std::nullopt;
    }
    const std::optional<Cpr> cpr = shiftgen::checkPeriod(ctx, refuse);
    const DateRange days = cpr ? cpr->timeDates() : DateRange{};
    if (!shiftgen::checkFields(ctx, days, cpr && layoutKnown, refuse)) return std::nullopt;
    // Days given from outside must lie within the period, whose load is what this one replaces.
    if (const QString why = asked ? unsoundDays(days, *asked, "Las fechas a cargar") : QString{};
        !why.isEmpty()) {
        refuse(why, "Revise", "");
        return std::nullopt;
    }
    return cpr;
}

bool replacesEarlierLoad(Context& ctx) {
    const QString key = periodKey(ctx.glo);
    return db::Select<Ptux>{ctx.db}.where("TIPO_REG = ?", key).any() &&
           ctx.desktop.ask({"El periodo " + key +
                                " ya tiene marcaciones cargadas; ¿las borra y carga el archivo "
                                "en su lugar?",
                            "Confirme", Icon::Question, "&Si", "&No", false});
}

Outcome srcImpPtuxPlano(Context& ctx, const MarkLoad& load) {
    if (const QString file = clip(ctx.glo.input); !QFileInfo::exists(file)) {
        ctx.desktop.message("Archivo no encontrado " + file, "Revise", Icon::Question);
        return Outcome::Failed;
    }
    const shiftgen::EngineReport report{
        .identity = {"Qarv:SrcImpPTUX_PLANO", "Inconsistencias de Importacion",
                     "#REPORT,AT(375,1406,7635,8729),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)"},
        .subtitles = {"Varno - Qorva - Importacion de tiempos"},
        .source = clip(ctx.glo.input),
        .exports = true,
        .alwaysTraced = true,
        .fileRead = clip(ctx.glo.input)};
    shiftgen::Tracer tracer{ctx.log, load.debug};
    return shiftgen::runEngine(ctx, report, tracer, [&](shiftgen::Inconsistencies& found) {
        MarkLoader{ctx, load, tracer, found}.iniciaImportacion();
    });
}

}  // namespace qarv::marks
