/*
 * Imports canteen consumptions from a text file as novelties, each with a payment row where its
 * concept calls for one. importaArchivo reads the lines into a queue, Generation checks and
 * completes every row, and graba writes the queue and the batch totals in one transaction, which
 * starts only if no row failed. The periods from cargaPeriodos travel in the import and gather the
 * totals during the check. The payroll and period of the row in hand pass between steps through
 * the shared variables in ctx.glo, so the order of the calls matters.
 */
#include "novelties/canteen_import.h"

#include <algorithm>
#include <numeric>

#include "core/errors.h"
#include "core/pace.h"
#include "core/trace.h"
#include "novelties/canteen_trace.h"
#include "shiftgen/policy.h"

namespace qarv::novelties {
namespace {

using shiftgen::Tracer;

// The per-concept variables of the canteen, of every concept at once.
struct ConceptVariables {
    // Each map goes from a concept to its value of one variable. They are loaded together once, so
    // the check of a row needs no further calls for them.
    CodeMap<QString> costoUnit, npag, cptPago, mnjAsociacion, asociacion, cptAsociacion;

    explicit ConceptVariables(Dvlq& dvlq)
        : costoUnit(dvlq.varCptGen("Ksn:CostoUnit")),
          npag(dvlq.varCptGen("Ksn:Npag")),
          cptPago(dvlq.varCptGen("Ksn:CptPago")),
          mnjAsociacion(dvlq.varCptGen("Ksn:MnjAsociacion")),
          asociacion(dvlq.varCptGen("Ksn:Asociacion")),
          cptAsociacion(dvlq.varCptGen("Ksn:CptAsociacion")) {}

    // A concept without the variable gives an empty text, so callers treat missing and blank
    // alike.
    static QString of(const CodeMap<QString>& variable, const QString& concepto) {
        const QString* value = findIn(variable, concepto);
        return value ? clip(*value) : QString{};
    }
};

QString joined(const QString& a, const QString& b, const QString& c = {}) {
    // The line breaks keep the parts apart: \"1\" with \"23\" and \"12\" with \"3\" would
    // otherwise give the same key.
    return codeKey(a) + '\n' + codeKey(b) + '\n' + codeKey(c);
}

// What the checks read, each table once.
struct Known {
    CodeMap<Emp> employees;
    CodeSet canteenConcepts;
    CodeSet payrolls;
    CodeMap<Tnm> types;
    CodeMap<Hsl> salaries;
    CodeSet memberships;
    std::map<QString, Cpr> periods;

    Known(Context& ctx, const CanteenImport& import)
        : employees(db::Select<Emp>{ctx.db}.by(&Emp::empleado)),
          types(db::Select<Tnm>{ctx.db}.by(&Tnm::tipo_nom)),
          salaries(ctx.dvlq.oCnsHsl()) {
        // Only the concepts of the selected grouping are kept, so a row with a concept of another
        // grouping fails the check.
        db::Select<Cad>{ctx.db}
            .where("AGRUPACION = ?", cut(clip(ctx.glo.agrupacion), 4))
            .each([&](const Cad& cad) { canteenConcepts.insert(cad.concepto); });
        db::Select<Nom>{ctx.db}.each(
            [&](const Nom& nom) { payrolls.insert(joined(nom.tipo_nom, nom.clase_nom)); });
        // The key is employee, association and concept, in the order in which conceptoPago joins
        // them for its lookup.
        db::Select<Ase>{ctx.db}.each(
            [&](const Ase& ase) { memberships.insert(joined(ase.empleado, ase.asociacion, ase.concepto)); });
        // A loaded period whose record is no longer found gets no entry here, and verify then
        // fails the rows that fall into it.
        for (const CanteenPeriod& period : import.periods)
            if (const auto cpr = fetchPeriod(ctx.db, period.key)) periods.emplace(keyOf(period.key), *cpr);
    }

    // Both the filling of the map and the lookup in verify build their keys here, so the two
    // cannot drift apart.
    static QString keyOf(const PeriodKey& key) {
        return joined(key.tipo_nom, key.clase_nom) + joined(key.ano, key.mes, key.periodo);
    }
};

void copyCodes(const shiftgen::LineCodes& codes, Nvn& nvn) {
    nvn.org() = codes.org();
    nvn.tipo_nom = codes.tipo_nom;
    nvn.clase_nom = codes.clase_nom;
    nvn.cdg_ccf = codes.cdg_ccf;
    nvn.producto = codes.producto;
    nvn.concepto = codes.concepto;
}

// Each of the employee's codes fills the novelty's field of the same name that the line left empty. The
// shift and the schedule stay as the line gave them.
void completaEstructura(const Emp& emp, Nvn& nvn) {
    static const QStringList names{"CCOSTO",    "DPTO",        "SECCION",      "AREA",       "NIVEL",
                                   "UBICACION", "GRUPO",       "SUBGRUPO",     "PROYECTO",   "DIVISION",
                                   "SUC_CIA",   "REL_LABORAL", "REL_SINDICAL", "TP_CONTR",   "CDG_CCF",
                                   "CLASE_EMP", "PRODUCTO",    "OFICIO",       "SUBDIVISION"};
    const db::Table& nvnTable = db::tableOf<Nvn>();
    const db::Table& empTable = db::tableOf<Emp>();
    for (const QString& name : names) {
        // Each name must be a column of both NVN and EMP, because the result of find() is used
        // directly.
        const db::Column& target = *nvnTable.find(name);
        if (isBlank(target.get(&nvn).text())) target.set(&nvn, clip(empTable.find(name)->get(&emp).text()));
    }
}

// An hourly value from the salary; nothing when the payroll type gives no hours.
double salaryValue(const Hsl& hsl, const Tnm& tnm) {
    // A salary of 2,400,000 with 8 hours a day and 30 days gives 240 hours and 10,000 an hour,
    // which factor_salmes then multiplies. The test for zero avoids the division when either
    // figure is missing.
    const double hours = tnm.hrs_dia * tnm.dias_salario;
    return hours == 0 ? 0 : hsl.salario / hours * tnm.factor_salmes;
}

// The text holds hundredths, so \"250\" gives 2.5. An empty text, one that is not a number, zero
// or a negative amount all give 1.
double unitCost(const QString& text) {
    bool number = false;
    const double cost = text.trimmed().toDouble(&number) / 100;
    return number && cost > 0 ? cost : 1.0;
}

// A payment row repeats its consumption but for the concept and the number, so it is kept as the difference.
struct Payment {
    // An index into Queue::consumptions. Once a payment exists, that vector must not be reordered
    // or lose rows, or the payment would repeat another consumption.
    size_t consumption;
    Text<4> concepto;
    double numero;
};

// The queue of novelties in the order of the file: the consumptions, and after them their payments.
struct Queue {
    std::vector<Nvn> consumptions;
    std::vector<Payment> payments;

    size_t size() const { return consumptions.size() + payments.size(); }
    // The novelty at a place of the queue.
    Nvn at(size_t place) const {
        // With 3 consumptions and 2 payments, places 0 to 2 are the consumptions and places 3 and
        // 4 are the payments 0 and 1.
        if (place < consumptions.size()) return consumptions[place];
        const Payment& payment = payments[place - consumptions.size()];
        Nvn nvn = consumptions[payment.consumption];
        nvn.concepto = payment.concepto;
        nvn.numero = payment.numero;
        return nvn;
    }
    // Gives the row that holds the employee and date of a place, for a payment too, without
    // building a copy as at() does. The sort in graba calls it for every comparison.
    const Nvn& consumptionAt(size_t place) const {
        return consumptions[place < consumptions.size() ? place
                                                        : payments[place - consumptions.size()].consumption];
    }
};

class Generation {
public:
    // known_ and variables_ are filled here, so the tables are read before the first row is
    // checked and do not follow later changes.
    Generation(Context& ctx, CanteenImport& import, const Tracer& tracer)
        : ctx_(ctx), import_(import), trace_{tracer}, known_(ctx, import), variables_(ctx.dvlq) {}

    // False, with the reasons in the log, when some consumption did not pass.
    bool check(Queue& queue) {
        std::vector<Nvn>& rows = queue.consumptions;
        // The sort comes before any payment is queued, since payments refer to rows by index. It
        // also makes the numbers follow the dates, and rows of the same date keep the order of the
        // file.
        std::ranges::stable_sort(rows, {}, &Nvn::f_novedad);
        for (size_t index = 0; index < rows.size(); ++index) {
            pace_.step();
            Nvn& row = rows[index];
            CanteenPeriod* period = verify(row);
            // After the first failure the remaining rows are still verified, so that the log names
            // all the problems, but they are no longer numbered or totalled, as nothing will be
            // written.
            if (errors_ > 0 || !period) continue;
            complete(row, *period);
            // Has to follow complete(), which sets the period that the payment is added to and
            // gives the consumption its number first.
            if (const auto payment = conceptoPago(row)) agregaPago(queue, index, *payment);
        }
        return errors_ == 0;
    }

private:
    void fail() { ++errors_; }

    // Every check runs, whatever the earlier ones found. Answers the period that the row falls into.
    CanteenPeriod* verify(Nvn& row) {
        Glo& glo = ctx_.glo;
        const QString emp = clip(row.empleado);
        const Emp* found = findIn(known_.employees, row.empleado);
        if (!found) trace_.missingEmployee(emp), fail();
        // An unknown employee is replaced by a blank one with the same code, so the later checks
        // can still run without a null test.
        employee_ = found ? *found : Emp{};
        employee_.empleado = row.empleado;

        if (!known_.canteenConcepts.contains(row.concepto))
            trace_.outsideGrouping(emp, row, clip(glo.agrupacion)), fail();

        // A row without a date of its own takes its payment date. This must precede complete(),
        // which overwrites f_p_liq with the end of the period.
        if (row.f_novedad.number() <= 0) row.f_novedad = row.f_p_liq;
        fecha_ = row.f_novedad;
        if (!import_.range.contains(fecha_)) trace_.outsideRange(emp, fecha_, import_.range, row), fail();

        // The payroll goes into the shared variables because buscaPeriodo and glo.period() read it
        // from there.
        glo.tipo_nom = employee_.tipo_nom;
        glo.clase_nom = employee_.clase_nom;
        if (!known_.payrolls.contains(joined(glo.tipo_nom, glo.clase_nom)))
            trace_.missingPayroll(emp, glo.period()), fail();
        const Tnm* tnm = findIn(known_.types, glo.tipo_nom);
        if (!tnm) trace_.missingType(emp, glo.period()), fail();
        const Hsl* hsl = findIn(known_.salaries, row.empleado);
        if (!hsl) trace_.missingSalary(emp), fail();
        salmes_ = salaryValue(hsl ? *hsl : Hsl{}, tnm ? *tnm : Tnm{});

        // Cleared so that a row for which no period is found does not go on with the period of the
        // row before it.
        glo.ano = glo.mes = glo.prd = {};
        CanteenPeriod* period = buscaPeriodo();
        if (!period) trace_.noPeriodFor(emp, glo.period(), fecha_), fail();
        // The loaded period has only its key, time dates and totals, so the closing date f_fin
        // comes from the full record.
        const auto cpr = known_.periods.find(Known::keyOf(glo.period()));
        if (cpr == known_.periods.end()) trace_.missingPeriod(emp, glo.period()), fail();
        f_fin_ = cpr == known_.periods.end() ? Date{} : cpr->second.f_fin;
        return cpr == known_.periods.end() ? nullptr : period;
    }

    // The first loaded period of the employee's payroll whose time dates hold the date.
    CanteenPeriod* buscaPeriodo() {
        Glo& glo = ctx_.glo;
        for (CanteenPeriod& period : import_.periods) {
            if (!sameCode(period.key.tipo_nom, glo.tipo_nom) ||
                !sameCode(period.key.clase_nom, glo.clase_nom) || !period.timeDates.contains(fecha_))
                continue;
            glo.ano = period.key.ano;
            glo.mes = period.key.mes;
            glo.prd = period.key.periodo;
            trace_.found(period, fecha_);
            return &period;
        }
        return nullptr;
    }

    void complete(Nvn& row, CanteenPeriod& period) {
        const Glo& glo = ctx_.glo;
        // With the sequence at 100, a consumption takes 100, its payment 101 and the next
        // consumption 102.
        row.numero = import_.sequence;
        row.period() = glo.period();
        row.envio = glo.envio;
        // The payment date from the file gives way to the closing date of the period found.
        row.f_p_liq = f_fin_;
        row.f_novedad = fecha_;
        row.salmes = salmes_;
        completaEstructura(employee_, row);
        row.valor = unitCost(ConceptVariables::of(variables_.costoUnit, row.concepto));
        // Must come after the value is set, because the totals add row.valor.
        acumulaPeriodo(period, row);
        import_.sequence += 1;
    }

    void acumulaPeriodo(CanteenPeriod& period, const Nvn& row) {
        BatchTotals& totals = period.totals;
        totals.horas += row.horas;
        totals.valores += row.valor;
        totals.numero += 1;
        // Kept for agregaPago, whose payment belongs to the same period as the consumption just
        // completed.
        current_ = &period;
    }

    // The concept of the payment row, when the consumption has one.
    std::optional<QString> conceptoPago(const Nvn& row) {
        const QString concepto = clip(row.concepto), emp = clip(row.empleado);
        const auto variable = [&](const CodeMap<QString>& values) {
            return ConceptVariables::of(values, concepto);
        };
        if (const QString npag = variable(variables_.npag); sameCode(npag, "S")) {
            trace_.notPaid(concepto, npag);
            return std::nullopt;
        }
        const QString pago = variable(variables_.cptPago);
        if (!sameCode(variable(variables_.mnjAsociacion), "S")) return isBlank(pago) ? concepto : pago;

        const QString asociacion = variable(variables_.asociacion);
        const QString cptAsociacion = variable(variables_.cptAsociacion);
        // Without both the association and its concept, membership cannot be looked up. The row
        // gets no payment, but this is not an error and the consumption itself stays.
        if (isBlank(asociacion)) {
            trace_.notPaidFor(emp, concepto, "Ksn:Asociacion", asociacion);
            return std::nullopt;
        }
        if (isBlank(cptAsociacion)) {
            trace_.notPaidFor(emp, concepto, "Ksn:CptAsociacion", cptAsociacion);
            return std::nullopt;
        }
        if (known_.memberships.contains(joined(row.empleado, asociacion, cptAsociacion))) {
            trace_.member(emp, concepto, asociacion, cptAsociacion);
            return std::nullopt;
        }
        return isBlank(pago) ? cptAsociacion : pago;
    }

    // It carries every other field of the consumption, the value included.
    void agregaPago(Queue& queue, size_t consumption, const QString& concepto) {
        queue.payments.push_back({consumption, concepto, import_.sequence});
        import_.sequence += 1;
        // The payment counts in full beside its consumption: one consumption with a value of 2.5
        // and a payment adds 2 to numero and 5 to valores.
        acumulaPeriodo(*current_, queue.consumptions[consumption]);
    }

    Context& ctx_;
    // The check changes the import itself, its sequence and the totals of its periods, even when
    // it ends in a refusal.
    CanteenImport& import_;
    CanteenTrace trace_;
    Known known_;
    ConceptVariables variables_;
    core::Pace pace_{ctx_};
    // Counts failed checks and not rows, so one row can add several. It is never reset, so a
    // Generation serves for one check.
    int errors_ = 0;

    // Of the row under check.
    Emp employee_;
    Date fecha_, f_fin_;
    double salmes_ = 0;
    // Points into import_.periods, which must therefore keep its size while the check runs.
    CanteenPeriod* current_ = nullptr;
};

std::vector<Nvn> leePlano(Context& ctx, const CanteenImport& import, const shiftgen::FieldEngine& fields,
                          const CanteenTrace& trace) {
    shiftgen::LineReader file{import.path};
    core::Pace pace{ctx, file.estimatedLines()};
    std::vector<Nvn> rows;
    while (const auto line = file.next()) {
        pace.step();
        // Without field definitions no line can be read. Each one is traced and skipped, and the
        // empty result makes the import fail.
        if (fields.empty()) {
            trace.noFields(import.policy);
            continue;
        }
        const shiftgen::ConformedLine conformed = fields.conforma(line->text, line->number);
        Nvn row;
        // Only what the file supplies is set here. The number, period, salary value and unit cost
        // wait until complete() knows the employee and the period.
        copyCodes(conformed.codes, row);
        row.empleado = conformed.empleado;
        row.f_p_liq = conformed.f_p_liq;
        row.f_novedad = conformed.f_novedad;
        trace.conformed(true, row);
        trace.queued(row);
        rows.push_back(std::move(row));
    }
    ctx.glo.treg = 0;
    return rows;
}

// One transaction: the earlier batch goes, when it is to be replaced, and the new novelties and the control
// rows of every loaded period are written.
void graba(Context& ctx, CanteenImport& import, const Queue& queue) {
    // Places are sorted instead of novelties, so the queue stays as it is and each payment is
    // built only when it is written.
    std::vector<size_t> order(queue.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A payment compares equal to its consumption, and the stable sort then keeps the lower place
    // first. Two consumptions of one employee and day at places 0 and 1, with payments at 2 and 3,
    // are written as 0, 1, 2, 3.
    std::ranges::stable_sort(order, [&queue](size_t a, size_t b) {
        const Nvn& first = queue.consumptionAt(a);
        const Nvn& second = queue.consumptionAt(b);
        if (const int byCode = compareCodes(first.empleado, second.empleado)) return byCode < 0;
        return first.f_novedad < second.f_novedad;
    });
    core::Pace pace{ctx, std::ssize(order)};
    db::Transaction tx{ctx.db};
    // All the old batches go before the first insert, or the deletion would take the new rows too.
    // A loaded period into which no row falls loses its batch as well.
    for (const CanteenPeriod& period : import.periods)
        if (import.borra) deleteBatch(tx, {period.key, ctx.glo.envio});
    for (const size_t place : order) {
        pace.step();
        tx.add(queue.at(place));
    }
    for (const CanteenPeriod& period : import.periods) {
        ctx.glo.setPeriod(period.key);
        const BatchKey batch{period.key, ctx.glo.envio};
        // After a deletion the new totals stand alone. Otherwise the novelties join those already
        // there, and their totals are added to the row held. A period without new rows still gets
        // its control row.
        if (import.borra)
            recordBatch(ctx, tx, batch, period.totals);
        else
            addToBatch(ctx, tx, batch, period.totals);
    }
    // An exception at any earlier step leaves the function before this commit.
    tx.commit();
}

Outcome generaNovedades(Context& ctx, CanteenImport& import, Queue& queue, const Tracer& tracer) {
    const CanteenTrace trace{tracer};
    Generation generation{ctx, import, tracer};
    // One failed row refuses the whole file, before the database has been changed.
    if (!generation.check(queue)) {
        trace.refused(import.path);
        ctx.desktop.message(" Archivo de Importacion glo:arhimp " + clip(import.path) +
                                " Con errores Importacion No realizada",
                            "ATENCION", Icon::Stop);
        return Outcome::Failed;
    }
    try {
        // Only database errors are handled here; any other exception passes on to the caller.
        graba(ctx, import, queue);
    } catch (const db::Error& error) {
        trace.writeFailed(error);
        ctx.desktop.message("Importacion No realizada " + clip(import.path), " Revise RRU",
                            Icon::Exclamation);
        return Outcome::Failed;
    }
    ctx.desktop.message("Importacion realizada SATISFACTORIAMENTE" + clip(import.path), " Verifique",
                        Icon::Exclamation);
    return Outcome::Done;
}

void writeHeader(Context& ctx, const CanteenImport& import, core::RunTrace& trace) {
    trace.writeTitle("Importacion de Novedades de Casino Qarv:WinImpCasino  ");
    trace.writeUser();
    ctx.log.add("        Politica " + clip(import.policy.politica) + " " + import.policy.descripcion);
    ctx.log.add("        Del  " + yyyymmdd(import.range.from) + " Al " + yyyymmdd(import.range.to) +
                " LOC:DEBUG " + QString::number(import.debug));
    trace.endHeader();
}

}  // namespace

std::vector<CanteenPeriod> cargaPeriodos(Context& ctx, DateRange range, bool debug) {
    const Tracer tracer{ctx.log, debug};
    tracer.debug(" FILTRADO CPR ", "Select * from NOM  ORDER BY NOM.TIPO_NOM,NOM.CLASE_NOM");
    std::vector<CanteenPeriod> periods;
    const auto read = [&] {
        for (const Nom& nom : db::Select<Nom>{ctx.db}.orderBy("TIPO_NOM, CLASE_NOM").all()) {
            ctx.glo.tipo_nom = nom.tipo_nom;
            ctx.glo.clase_nom = nom.clase_nom;
            tracer.debug(
                " FILTRADO CPR ", "Select * from CPR  WHERE CPR.TIPO_NOM  = ", db::fnSqlFmt(nom.tipo_nom),
                " AND CPR.CLASE_NOM = ", db::fnSqlFmt(nom.clase_nom),
                " AND CPR.ESTADO      = ", db::fnSqlFmt(" "), " AND CPR.TIPOPERIODO = ", db::fnSqlFmt(" "),
                " AND CPR.ESTADO_TUR  = ", db::fnSqlFmt(" "), " ORDER BY CPR.ANO,CPR.MES,CPR.PERIODO");
            // COALESCE makes a null count as blank, so a period is kept whether its three state
            // columns are null or empty.
            db::Select<Cpr>{ctx.db}
                .where("TIPO_NOM = ? AND CLASE_NOM = ?", nom.tipo_nom, nom.clase_nom)
                .where("COALESCE(ESTADO, '') = '' AND COALESCE(TIPOPERIODO, '') = ''")
                .where("COALESCE(ESTADO_TUR, '') = ''")
                .orderBy("ANO, MES, PERIODO")
                .each([&](const Cpr& cpr) {
                    // One shared day is enough: for a range from the 10th to the 20th, time dates
                    // from the 16th to the 30th are kept, and those from the 21st are dropped.
                    if (cpr.fch_ini_tur > range.to || cpr.fch_fin_tur < range.from) return;
                    tracer.debug(" LOC:CPRDESDE ", dotted(range.from), " LOC:CPRHASTA ", dotted(range.to),
                                 " CPR:FCH_INI_TUR ", dotted(cpr.fch_ini_tur), " CPR:FCH_FIN_TUR ",
                                 dotted(cpr.fch_fin_tur), " Periodo ", cpr.ano, cpr.mes, cpr.periodo);
                    periods.push_back({cpr.period(), cpr.timeDates(), {}});
                });
        }
    };
    rewordingErrors(read, core::errorStop);
    // Equal keys have to be adjacent for std::unique to remove them. The resulting order is also
    // the one in which buscaPeriodo tries the periods.
    std::ranges::stable_sort(periods, [](const CanteenPeriod& a, const CanteenPeriod& b) {
        return comparePeriods(a.key, b.key) < 0;
    });
    const auto same = [](const CanteenPeriod& a, const CanteenPeriod& b) {
        return comparePeriods(a.key, b.key) == 0;
    };
    periods.erase(std::unique(periods.begin(), periods.end(), same), periods.end());
    return periods;
}

Outcome importaArchivo(Context& ctx, CanteenImport& import) {
    return attempt(ctx.desktop, [&] {
        const QString path = clip(import.path);
        // This reader only tests that the file opens and has a line; leePlano opens its own and so
        // starts again from the first line.
        shiftgen::LineReader counted{path};
        if (!counted.isOpen()) throw Refusal{"Archivo no encontrado " + path, "Revise", Icon::Stop};
        // An empty file is declined before the run trace begins and before any total is touched.
        if (!counted.next()) {
            ctx.desktop.message("Archivo " + path + " No tiene Registros ", "Revise", Icon::Stop);
            return Outcome::Declined;
        }

        core::RunTrace trace{ctx};
        writeHeader(ctx, import, trace);
        ctx.glo.treg = 0;
        const Tracer tracer{ctx.log, import.debug != 0};
        const shiftgen::FieldEngine fields = shiftgen::cargaPlx(
            ctx, import.policy.politica, {.targets = shiftgen::Targets::Novelties}, tracer);
        const CanteenTrace canteenTrace{tracer};
        for (CanteenPeriod& period : import.periods) {
            // The totals of an earlier run with the same import would otherwise be added to those
            // of this one.
            period.totals = {};
            canteenTrace.loaded(period);
        }

        // Numbers are only used up by novelties that were written.
        const double sequence = import.sequence;
        Outcome outcome = Outcome::Failed;
        // A file that yields no consumptions skips the generation and leaves the outcome at
        // Failed.
        if (Queue queue{leePlano(ctx, import, fields, canteenTrace)}; !queue.consumptions.empty())
            outcome = attempt(ctx.desktop, [&] { return generaNovedades(ctx, import, queue, tracer); });
        // If the sequence was 500 and the check used three numbers before a refusal, it goes back
        // from 503 to 500.
        if (outcome != Outcome::Done) import.sequence = sequence;
        ctx.glo.treg = 0;
        trace.muestraTraza(outcome);
        return outcome;
    });
}

}  // namespace qarv::novelties
