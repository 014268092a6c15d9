/* A generation policy that pays a fixed bonus to two employees of the sample company.
 *
 *     cc -shared -fPIC bono.c -lqarv -o bono.so
 *
 * Put the file in the folder that Sys:PathDll names, and write "bono" in the POLITICA of the batch in ENV.
 */
#include <qarv/qarv.h>
#include <stdio.h>

static const struct {
    const char* employee;
    const char* amount;
} bonuses[] = {{"1000001", "50000"}, {"1000002", "72500.50"}};

QARV_API void BONO(void) {
    char year[5], month[3], date[16];
    QARV_GET("GLO:ANO", year, sizeof year);
    QARV_GET("GLO:MES", month, sizeof month);
    snprintf(date, sizeof date, "%s-%s-01", year, month);

    for (size_t i = 0; i < sizeof bonuses / sizeof *bonuses; ++i) {
        const qarv_field fields[] = {{"EMPLEADO", bonuses[i].employee},
                                     {"CONCEPTO", "C001"},
                                     {"VALOR", bonuses[i].amount},
                                     {"F_P_LIQ", date},
                                     {"F_NOVEDAD", date}};
        if (!QARV_ADD_NOVELTY(fields, sizeof fields / sizeof *fields)) return;
    }
}
