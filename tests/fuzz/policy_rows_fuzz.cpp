// The field rows of an import policy, as a clerk may fill them in, cutting lines of a flat file.
//
// The input is rows, one a line, up to a line "==", and then the lines of the file. A row is
//     CAMPO_REL|POS_I|LONGITUD|DESCRIPCION|VAL_DEF|VAL_A|TIPO|VAL_N
// and each value goes through its column's width, as it does when the row is read from PLX.

#include "fuzz_input.h"
#include "shiftgen/field_engine.h"

using namespace qarv;
using namespace qarv::shiftgen;

namespace {

Plx rowOf(const QString& line) {
    const QStringList values = line.split(u'|');
    const auto value = [&](qsizetype index) { return index < values.size() ? values[index] : QString{}; };
    Plx row;
    row.politica = "FUZZ";
    row.campo_rel = value(0);
    row.pos_i = value(1).toInt();
    row.longitud = value(2).toShort();
    row.descripcion = value(3);
    row.val_def = value(4);
    row.val_a = value(5);
    row.tipo = value(6);
    row.val_n = value(7).toDouble();
    return row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = fuzz::textOf(data, size).split(u'\n');
    // Without the line "==", all of it is rows.
    const qsizetype end = lines.contains("==") ? lines.indexOf("==") : lines.size();
    if (end > 32) return -1;
    std::vector<Plx> rows;
    for (qsizetype i = 0; i < end; ++i) rows.push_back(rowOf(lines[i]));

    // The trace is on, so that its wording of each value is read too.
    static TraceLog log;
    static const bool traced = (log.setPath("/dev/null"), true);
    const Tracer tracer{log, traced};
    for (const FieldOptions options : {FieldOptions{}, FieldOptions{.time = TimeRule::EndOfMinute},
                                       FieldOptions{.targets = Targets::Novelties}}) {
        const FieldEngine engine{rows, options, tracer};
        for (qsizetype i = end + 1; i < lines.size(); ++i)
            if (const ConformedLine read = engine.conforma(lines[i], static_cast<int>(i)); read.readable)
                for (const Instant at : {read.fch_prg, read.hora_entrada, read.hora_salida})
                    fuzz::expectWithinCalendar(at);
    }
    return 0;
}
