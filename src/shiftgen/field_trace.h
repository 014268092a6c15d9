// The wording of the field engine's debug lines.
#pragma once

#include <cmath>

#include "shiftgen/field_engine.h"

namespace qarv::shiftgen {

// Writes debug lines that show how one policy row is applied to the text cut from a line, with the
// wording turning on whether marks or novelties are being filled. The struct holds references to
// the tracer and the row, so both must outlive it, and it changes neither. Apart from loaded() and
// preparation(), the methods that write ask tracer.on() first, which spares the formatting when
// nothing is traced. preparation() leans on time(), its caller, having asked already.
struct FieldTrace {
    static constexpr auto cutLabel = " CLIP(SUB(ARCHI:RECORD,plx:pos_i,plx:LONGITUD)) ";

    const Tracer& tracer;
    Targets targets;
    const Plx& row;

    bool marks() const { return targets == Targets::Marks; }
    QString target() const { return (marks() ? " QPTUD:" : " QNVN:") + codeKey(row.campo_rel); }
    QString place() const {
        return QString{" plx:pos_i %1 plx:LONGITUD %2"}.arg(row.pos_i).arg(row.longitud);
    }

    void loaded() const {
        tracer.debug(" PLX:NOM_CAMPO ", row.nom_campo, " PLX:CAMPO_REL ", codeKey(row.campo_rel),
                     " plx:pos_i ", row.pos_i, " plx:Longitud ", row.longitud,
                     marks() ? " descripcion " + row.descripcion : QString{});
    }

    void begins() const {
        if (!tracer.on()) return;
        tracer.debug(marks() ? " inicia conforma" : "", " plx:Campo_Rel ", codeKey(row.campo_rel),
                     " conformar# 1 plx:pos_i ", row.pos_i, " plx:Longitud ", row.longitud, " plx:Val_Def ",
                     row.val_def, " plx:Tipo ", row.tipo);
    }

    // Two rows get a line of their own here: CCOSTO, and that for marks alone, and CONCEPTO for
    // both targets. A row for any other code passes through without a word.
    void code(const QString& text, const QString& value) const {
        if (!tracer.on()) return;
        if (marks() && sameCode(row.campo_rel, "CCOSTO"))
            tracer.debug(" QPTUD:CCosto ", text.toUpper(), " plx:Val_Def ", row.val_def, " plx:Tipo ",
                         row.tipo, " plx:Val_A ", row.val_a, " plx:Val_N ", row.val_n);
        if (sameCode(row.campo_rel, "CONCEPTO")) tracer.debug(target(), " ", value, cutLabel, text, place());
    }

    void employee(const QString& text, const QString& code) const {
        if (tracer.on())
            tracer.debug(marks() ? " QPTUD:empleado " : " QNVN:empleado ", code, cutLabel, text, place());
    }

    void date(const QString& text, Date date) const {
        if (!tracer.on()) return;
        tracer.debug(" ANTES DE FECHA loc:campo ", text, " plx:descripcion ", row.descripcion, cutLabel, text,
                     marks() ? QString{} : place());
        // The commas are dropped from a copy, since the text as cut is still needed for the last
        // line. With 01,15,24 the copy is 011524, which gives month 1, day 15 and year 2000 + 24 =
        // 2024. The positions hold only for two digits in each part.
        if (const QString rebuilt = QString{text}.remove(u','); sameCode(row.descripcion, "MMDDAA_COMA"))
            tracer.debug(" MMDDAA_COMA  loc:campo ", rebuilt, "  LOC:CAMPOCH ", rebuilt, " MES$ ",
                         toNumber(rebuilt.left(2)), " DIA$ ", toNumber(rebuilt.mid(2, 2)), " ANO$ ",
                         2000 + toNumber(rebuilt.mid(4, 2)));
        tracer.debug(" despues de Fecha", target(), " ", date, " loc:campo ", date.number(),
                     marks() ? " plx:descripcion " + row.descripcion + cutLabel + text : QString{});
    }

    void time(const QString& text, const QString& prepared, Time time) const {
        if (!tracer.on()) return;
        tracer.debug(" ANTES DE hora", sameCode(row.campo_rel, "HORA_SALIDA_TIME") ? "HORA_SALIDA_TIME" : "",
                     " loc:campo ", text, " plx:descripcion ", row.descripcion, cutLabel, text);
        // The two layouts differ in the character they drop, a colon or a comma. Under any other
        // description no character loop is traced, and the prepared text shows up only through the
        // figures worked out below.
        if (sameCode(row.descripcion, "HH:MM")) preparation("HH:MM", u':', text, prepared);
        if (sameCode(row.descripcion, "HORA_COMA")) {
            preparation("hora_coma", u',', text, prepared);
            tracer.debug(" HORA__COMA  loc:campo ", prepared, "  LOC:CAMPOCH ", prepared);
        }
        // The hundreds of hhmm are the hour, so 0830 gives 8 as HoraEntera$. What follows counts
        // minutes in hundredths and is not a fraction of an hour.
        const double hora = toNumber(prepared) / 100;
        tracer.debug(target(), " ", time, " ", time.number(), cutLabel, text, " Time# ", time.number(), " ",
                     time, " Hora$ ", hora, " HoraEntera$ ", std::trunc(hora), " HoraDecima$ ",
                     hora - std::trunc(hora));
    }

    void preparation(const char* name, QChar dropped, const QString& text, const QString& prepared) const {
        tracer.debug(" inicia ", name, " CONTAR# 0 lencpamp# ", text.size(), " loc:campo ", text,
                     "  LOC:CAMPOCH ");
        // Two counters run side by side: place walks the text as cut, kept walks the prepared text
        // and stands still on a dropped character. With 08:30 and 0830, the 3 is CAMPO# 4 but
        // CONTAR# 3. Should the prepared text be the shorter one, mid() past its end gives an
        // empty string, so the loop needs no bound of its own for it.
        for (int place = 0, kept = 0; place < text.size(); ++place) {
            if (text[place] == dropped) continue;
            tracer.debug(" CAMPO# ", place + 1, " LOC:CAMPO[CAMPO#] ", text.mid(place, 1),
                         "  LOC:CAMPOCH[CONTAR#] ", prepared.mid(kept, 1), " CONTAR# ", kept + 1);
            ++kept;
        }
        tracer.debug(" fin ", name, "  loc:campo ", text, "  LOC:CAMPOCH ", prepared);
    }

    void entryOrExit(const QString& text, int lineNumber) const {
        if (!tracer.on()) return;
        tracer.debug(" verificaES plx:descripcion ", row.descripcion.toUpper(), " LOC:CAMPO ", text,
                     " plx:Val_A ", row.val_a, " NOREGIMP# ", lineNumber);
    }
};

// Here conformar# is the line's own readable flag, unlike the fixed 1 that begins() writes before
// a row is tried. LOC:MNJentrada is 1 when the policy has entry or exit code rows, which tells an
// empty entry type from one that no row matched.
inline void traceConformed(const Tracer& tracer, const ConformedLine& line, bool hasCodeRows) {
    tracer.debug(" conformar# ", line.readable, " QPTUD:FCH_PRG_DATE ", line.fch_prg.date,
                 " QPTUD:FCH_PRG_TIME ", line.fch_prg.time, " LOC:MNJentrada ", hasCodeRows ? "1" : " ",
                 " QPTUD:TIPOENTRADASALIDA ", line.tipoEntradaSalida, " QPTUD:CCOSTO ", line.codes.ccosto);
    tracer.debug(" QPTUD:FCH_PRG_DATE ", line.fch_prg.date, " QPTUD:FCH_PRG_TIME ", line.fch_prg.time,
                 " QPTUD:HORA_ENTRADA_DATE ", line.hora_entrada.date, " QPTUD:HORA_ENTRADA_TIME ",
                 line.hora_entrada.time, " QPTUD:HORA_SALIDA_DATE ", line.hora_salida.date,
                 " QPTUD:HORA_SALIDA_TIME ", line.hora_salida.time, " QPTUD:CCOSTO ", line.codes.ccosto);
}

}  // namespace qarv::shiftgen
