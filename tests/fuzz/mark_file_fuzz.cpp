// A file of clock marks, read line by line and cut by the two kinds of policy that the sample company
// has: one mark a line with entry and exit codes, and one whole pair a line with its times as hh:mm.

#include "fuzz_input.h"
#include "shiftgen/field_engine.h"
#include "shiftgen/line_reader.h"

using namespace qarv;
using namespace qarv::shiftgen;

namespace {

Plx field(const char* campo, const char* descripcion, int from, int16_t length, const char* code = "") {
    return {.politica = "FUZZ",
            .descripcion = descripcion,
            .campo_rel = campo,
            .pos_i = from,
            .longitud = length,
            .tipo = "A",
            .val_def = *code ? "S" : "",
            .val_a = code};
}

const Tracer quiet;

const FieldEngine oneMark{
    {field("EMPLEADO", "Carné %T%", 1, 10), field("FCH_PRG_DATE", "AAAAMMDD", 12, 8),
     field("FCH_PRG_TIME", "HHMM", 21, 4), field("ENTRADA", "Código de %Entrada%", 26, 2, "01"),
     field("SALIDA", "Código de %Salida%", 26, 2, "02"), field("CCOSTO", "", 29, 8)},
    {},
    quiet};

const FieldEngine onePair{
    {field("EMPLEADO", "Carné", 1, 10), field("HORA_ENTRADA_DATE", "DDMMAAAA", 12, 8),
     field("HORA_ENTRADA_TIME", "HH:MM", 21, 5), field("HORA_SALIDA_DATE", "MMDDAA_COMA", 27, 8),
     field("HORA_SALIDA_TIME", "HORA_COMA", 36, 5)},
    {.time = TimeRule::EndOfMinute},
    quiet};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LineReader file{fuzz::fileOf(fuzz::bytesOf(data, size))};
    if (!file.isOpen()) abort();
    while (const auto line = file.next())
        for (const FieldEngine* engine : {&oneMark, &onePair})
            if (const ConformedLine read = engine->conforma(line->text, line->number); read.readable)
                // Every instant of these policies has its time, so none that reads may lack it.
                for (const Instant at : {read.fch_prg, read.hora_entrada, read.hora_salida}) {
                    if (at && !at.time) abort();
                    fuzz::expectWithinCalendar(at);
                }
    return 0;
}
