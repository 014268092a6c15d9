// The stand-in of the payroll liquidation's library: configuration, salaries, visibility and structure.
#include <QRegularExpression>

#include "shared/dimensions.h"
#include "suite/stand_ins.h"

namespace qarv::suite {
namespace {

// An empty default is recorded as no value, so that it does not override another reader's default.
// Reading never waits for the turn to write: a busy database gets the row another time.
void record(db::Connection& db, const Setting& setting) {
    try {
        db::Transaction tx{db, db::Transaction::Turn::OnlyIfFree};
        // The row is looked for again inside the transaction, because another connection may have
        // added it since the caller found none.
        if (!db.any({"SELECT 1 FROM VSV WHERE IDVARIABLE = ?", setting.key}))
            db.execute({"INSERT INTO VSV (IDVARIABLE, VALOR, DESCRIPCION, TIPO) VALUES (?, ?, ?, ?)",
                        setting.key, setting.fallback.isEmpty() ? Value{} : Value{setting.fallback},
                        setting.description, setting.type});
        tx.commit();
    } catch (const db::Error& error) {
        // A busy database is the one failure passed over, as the caller already has its default;
        // other errors go on to the caller.
        if (error.kind != db::Error::Kind::Busy) throw;
    }
}

class DvlqStandIn final : public Dvlq {
public:
    explicit DvlqStandIn(Context& ctx) : ctx_(ctx) {}

    QString leerVsv(const Setting& setting) override {
        // If a key has several rows, the one with the lowest CNSVSV decides.
        db::Query stored =
            ctx_.db.query({"SELECT VALOR FROM VSV WHERE IDVARIABLE = ? ORDER BY CNSVSV", setting.key});
        // A row whose value is null still counts as found: the caller's default is returned and
        // nothing is recorded.
        if (stored.next()) return stored.isNull(0) ? setting.fallback : stored.text(0);
        record(ctx_.db, setting);
        return setting.fallback;
    }

    QString varCptGen(const QString& concepto, const QString& name) override {
        return db::fetch<Cvr>(ctx_.db, concepto, name).value_or(Cvr{}).valor;
    }

    // Reads one variable for all concepts in a single query, keyed by concept. A concept without a
    // row has no entry, whereas the overload above answers it with the valor of a blank Cvr.
    CodeMap<QString> varCptGen(const QString& name) override {
        CodeMap<QString> values;
        db::Select<Cvr>{ctx_.db}.where("IDVARIABLE = ?", name).each([&](const Cvr& cvr) {
            values[cvr.concepto] = cvr.valor;
        });
        return values;
    }

    QString verTge(const QString& key) override { return db::fetch<Tge>(ctx_.db, key).value_or(Tge{}).valor; }

    // Rows of type C hide concepts, and rows of any other type hide employees. Rows with an empty
    // code are left out by the query.
    Visibility oVerSelfsv() override {
        Visibility visibility;
        db::Select<Fsv>{ctx_.db}
            .where("USUARIO = ? AND CODIGO <> ''", ctx_.vrt.usuario)
            .each([&](const Fsv& hidden) {
                (sameCode(hidden.tipo, "C") ? visibility.hiddenConcepts : visibility.hiddenEmployees)
                    .insert(hidden.codigo);
            });
        return visibility;
    }

    CodeMap<Hsl> oCnsHsl() override {
        CodeMap<Hsl> current;
        db::Select<Hsl>{ctx_.db}.each([&](const Hsl& hsl) {
            // The first row of an employee is inserted and then compared with itself, which
            // changes nothing. Later rows replace it when their raise date is later or, on the
            // same date, when their cnshsl is higher: of numbers 5 and 9 on one day, 9 stays. The
            // rows may thus come in any order.
            Hsl& latest = current.try_emplace(hsl.empleado, hsl).first->second;
            if (std::tie(hsl.f_aumento, hsl.cnshsl) > std::tie(latest.f_aumento, latest.cnshsl)) latest = hsl;
        });
        return current;
    }

    // Accepts a decimal comma: "1,5" is read as "1.5".
    double oFactor(const QString& factor) override { return toNumber(QString{factor}.replace(u',', u'.')); }

    QString oDiaSemana(Date date) override {
        // The order must match weekday(), with Sunday at 0, so 3 gives Miércoles. An empty date
        // gives an empty text.
        static constexpr std::array names{"Domingo", "Lunes",   "Martes", "Miércoles",
                                          "Jueves",  "Viernes", "Sábado"};
        return date ? names.at(date.weekday()) : "";
    }

    QString oBuscAgr(const QString& expression) override {
        // A term is an optional minus and a run of characters other than spaces, parentheses,
        // commas, plus and minus signs. Parentheses just separate terms and do not group them, and
        // a code holding a hyphen would be split.
        static const QRegularExpression term{R"((-?)\s*([^\s()+,-]+))"};
        const auto members = db::Select<Agh>{ctx_.db}.all();
        const auto known = db::Select<Hor>{ctx_.db}.by(&Hor::horario);
        std::set<QString, CodeLess> chosen;
        // Terms act from left to right, so their order matters. With group A holding 1 and 2, and
        // B holding 2, "A-B" leaves 1, but "-B A" leaves both, since 2 is erased before it is
        // added.
        for (const QRegularExpressionMatch& match : term.globalMatch(expression)) {
            const auto apply = [&](const QString& code) {
                match.capturedLength(1) ? void(chosen.erase(code)) : void(chosen.insert(code));
            };
            // A code may name a schedule and a group at once; both then apply.
            if (const Hor* single = findIn(known, match.captured(2))) apply(single->horario);
            for (const Agh& member : members)
                if (sameCode(member.grupo, match.captured(2))) apply(member.horario);
        }
        // The set gives the codes in order and without duplicates. They also stay in glo.qtx as a
        // list, beside the joined text returned.
        ctx_.glo.qtx = {chosen.begin(), chosen.end()};
        return ctx_.glo.qtx.join(u',');
    }

    void oCrearQcl(const db::Table& table) override {
        const auto defined = db::Select<Dtr>{ctx_.db}.by(&Dtr::indice);
        // Emptied first, so that no entry of an earlier table remains.
        ctx_.glo.qcl.clear();
        // A dimension enters when it is defined in Dtr and the table has its column; the entries
        // keep the order of dimensions().
        for (const Dimension& dimension : dimensions())
            if (const Dtr* dtr = findIn(defined, QString{dimension.name});
                dtr && table.find(dimension.column))
                ctx_.glo.qcl.push_back({.clasifica = dimension.name,
                                        .campo = table.name() + "." + dimension.column,
                                        .ind_cia = dtr->ind_cia,
                                        .marca = dtr->marca});
    }

    std::optional<Dtr> verDtr(const QString& dimension) override {
        return db::fetch<Dtr>(ctx_.db, dimension);
    }

private:
    Context& ctx_;
};

}  // namespace

std::unique_ptr<Dvlq> makeDvlq(Context& ctx) {
    return std::make_unique<DvlqStandIn>(ctx);
}

}  // namespace qarv::suite
