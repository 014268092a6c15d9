/* Qarv: time and attendance for a payroll suite. This is the whole interface of libqarv.
 *
 * Text is UTF-8. A date is a day number: 0 is none and 1 is 29 December 1800, so 1 January 1970 is
 * QARV_DATE_1970. A time is hundredths of a second after midnight plus one, 0 for none. An argument that
 * may be omitted is a pointer that may be null.
 *
 * Every function runs on its caller's thread, each thread on a connection of its own. Windows and reports
 * belong on the thread that opens the first of them, or on the one that runs the host's QApplication. No
 * function throws or ends the process: a failure is shown to the user (on standard error when there is
 * none) and leaves QARV_STATUS() at QARV_FAILED.
 */
#ifndef QARV_QARV_H
#define QARV_QARV_H

#include <stddef.h>
#include <stdint.h>

#define QARV_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum { QARV_DATE_1970 = 61730 };

/* ---- Life cycle ---------------------------------------------------------------------------------- */

/* Any callback may be null. Both structs are copied; `context` must stay valid until QARV_KILL. */
typedef struct qarv_error_manager {
    void* context;
    /* The tag of the procedure that starts; an empty text when it ends. */
    void (*set_procedure_name)(void* context, const char* tag);
    /* The text of every stop, before it is shown. */
    void (*stopped)(void* context, const char* text);
    /* After a stop, the user chose to leave the program. */
    void (*quit)(void* context);
} qarv_error_manager;

typedef struct qarv_settings_manager {
    void* context;
    /* Null when the key is not there. The text is copied at once. */
    const char* (*read)(void* context, const char* section, const char* key);
    void (*write)(void* context, const char* section, const char* key, const char* value);
} qarv_settings_manager;

/* Each acts once per process. Without a settings manager, settings go to the user's QARV.INI. */
QARV_API void QARV_INIT(const qarv_error_manager* errors, const qarv_settings_manager* settings);
QARV_API void QARV_KILL(void);

/* Names the database (a SQLite file, or "odbc:" and a connection string) and signs the operating-system
 * account in. With null, or when never called, the environment's QARV_DB serves. Call it before any other
 * thread uses the library. Answers QARV_STATUS(). */
QARV_API int32_t QARV_CONNECT(const char* database);

/* Declares this a process host: no window opens, and a question takes its default answer, or yes. */
QARV_API void QARV_UNATTENDED(uint8_t answer_yes);

/* Names the trace log's file. By default each process has one of its own in the user's data folder. */
QARV_API void QARV_USE_LOG(const char* path);

/* ---- State --------------------------------------------------------------------------------------- */

enum { QARV_DONE = 0, QARV_DECLINED = 1, QARV_FAILED = 2 };

/* How this thread's last call ended. */
QARV_API int32_t QARV_STATUS(void);

/* A shared variable ("GLO:ANO", "VRT:DESTINO"), or a field of this thread's record of a table
 * ("PLT:POLITICA"), as text: dates as 2026-03-02, times as 08:30.
 *
 * QARV_SET answers 0 for an unknown name, for a value that is not of the variable's kind, and for the
 * variables that hold the user and the user's rights. QARV_GET answers the length of the value, or -1,
 * and writes as much of it as fits, with a terminator. */
QARV_API uint8_t QARV_SET(const char* name, const char* value);
QARV_API int32_t QARV_GET(const char* name, char* value, size_t size);

enum { QARV_INSERT = 1, QARV_CHANGE = 2, QARV_DELETE = 3, QARV_SELECT = 4, QARV_VIEW = 6 };
enum { QARV_COMPLETED = 1, QARV_CANCELLED = 2 };

/* What this thread's next window is opened for, and how its last one ended. A form works on the row whose
 * key is in the thread's record of its table; forms and selectors leave their row there. */
QARV_API void QARV_REQUEST(int32_t request);
QARV_API int32_t QARV_RESPONSE(void);

/* ---- Services ------------------------------------------------------------------------------------ */

/* Shows the failure of this thread's last statement: in a message box when the argument is given. */
QARV_API void O_VER_ERROR(const uint8_t* as_message);

/* Hours from start to end, to the hundredth, across at most one midnight. Needs no database. */
QARV_API double O_CALC_HORAS(int32_t start_date, int32_t start_time, int32_t end_date, int32_t end_time);

/* The hours that a period owes, and those of its holidays; -1 when there is no such period. */
QARV_API double QARV_CALC_HRS_CPR(const char* type, const char* payroll_class, const char* year,
                                  const char* month, const char* period);
QARV_API double QARV_CALC_HRS_DNH(const char* type, const char* payroll_class, const char* year,
                                  const char* month, const char* period);

/* An employee's programmed hours on a date or in a range. */
QARV_API double QARV_CALC_HRS_PRG(const char* employee, int32_t from, const int32_t* to);

/* 1 for a holiday or another day off, whose row is left in the record of DNT. */
QARV_API uint8_t QARV_VER_FESTIVO(const char* calendar_class, int32_t date);

/* 1 when an instant lies inside a shift record of the employee other than the one given. */
QARV_API uint8_t QARV_CRUCE_PTUD(const char* employee, int32_t date, int32_t time, int32_t shift_record);

/* 1 when the employee is away. The kind is "APE", "INE" or "VAC"; without an end also "INER" or "VACR". */
QARV_API uint8_t QARV_VALIDAR_AUSENCIA(const char* employee, const char* kind, int32_t from,
                                       const char* unused, const int32_t* to);

/* Each text is UTF-8 and ends in a null. The description holds at most 30 bytes, cut between letters:
 * one with accents keeps fewer than 30 of them. */
typedef struct qarv_period {
    char tipo[3], clase[3], ano[5], mes[3], periodo[3], descripcion[31];
    int32_t f_ini, f_fin;
} qarv_period;

/* The closed ordinary period of the selected payroll that precedes a date; all zero when there is none. */
QARV_API void QARV_SRCCPRANTERIOR(int32_t date, qarv_period* previous);

/* Makes this thread read the employees through the view that the configuration names. */
QARV_API void QARV_CHGNAME(void);

/* Leaves in GLO:CAMRPMTO, GLO:RPMTO and GLO:DESCPMTO the break of the thread's record of NVN, or of PTUD
 * for any other origin. */
QARV_API void QARV_DISRMPTO(const char* origin);

/* ---- Liquidation --------------------------------------------------------------------------------- */

/* The window that liquidates a payroll's period; it passes the company on to the engine. */
QARV_API void QARV_WINPTLQ(const char* company);

/* Replaces the liquidation of the selected payroll and period with one of GLO:F_INICIAL to GLO:F_FINAL, after
 * asking, and prints its report. The basis "A" or "T" takes the shift records, any other the real clock
 * marks. When qarv:mnjcia is on, only the employees of `company` are liquidated. A date that is not set is
 * taken from the period. */
QARV_API void QARV_SRCPTLQ(const char* basis, const char* company);

/* The liquidation state of the selected payroll's employees, and their shift records of the day GLO:FECHA_M.
 * It only reads. */
QARV_API void QARV_WINLIQPTUD(void);

/* ---- Period close -------------------------------------------------------------------------------- */

/* Closes the time of a pay period. `parameter` is empty when a user opens the window; a caller names the
 * payroll type (4), class (4), year (4), month (2), period (2) and location (20), and 21 characters more that
 * go on to the rotation unread. Under the process host it runs without a window and writes its findings to
 * the trace log. Completed when the period's time, or the location's time calendar, was closed. */
QARV_API void QARV_CIERRETIEMPOS(const char* parameter);

/* Closes the period first, has the next period generated, and opens it again when that was not done.
 * `parameter` names the payroll type (2), class (2), year (4), month (2), period (2) and location (20). */
QARV_API void QARV_CIERRETIEMPTUD(const char* parameter);

/* ---- Schedules ----------------------------------------------------------------------------------- */

/* The time entries and their concepts. A new concept belongs to the entry named in PHOR:ENTRADA. */
QARV_API void QARV_BRWPHOR_PHCP(void);
QARV_API void QARV_FRMPHOR(void);
QARV_API void QARV_FRMPHCP(void);

/* The employees' default schedules. */
QARV_API void QARV_BRWPTH(void);
QARV_API void QARV_FRMPTH(void);

/* An employee's schedules by date. The list clears GLO:F_I and GLO:F_F and leaves its range in them. */
QARV_API void QARV_BRWPTHF(void);
QARV_API void QARV_FRMPTHF(void);

/* Asks for one pay period and queues it for the generation of schedules; completed when it did. */
QARV_API void QARV_SLCNOM(void);

/* ---- Generation of schedules --------------------------------------------------------------------- */

/* Gives the employees of a payroll their default schedule on every day of a range, in place of their
 * schedules by date there. The window stays open after each run. */
QARV_API void QARV_WINGENPTHF(void);

/* Expands the shift programmes of a payroll into schedules by date over the time range of a queued period.
 * `period` names a payroll and a period (type 2, class 2, year 4, month 2, period 2); the window then queues
 * the earliest open period after it. Completed when the user pressed "Generar" and the run succeeded. */
QARV_API void QARV_WINGEN_PTUF(const char* period);

/* ---- Import of clock marks ----------------------------------------------------------------------- */

/* The window that imports a period's marks, replacing the period's earlier shift records if asked. */
QARV_API void QARV_WINGENPTUD(void);

/* Offers the import policies that fill a table ("PTUD", "NVN"); the one chosen is left in the record of PLT.
 */
QARV_API void QARV_SLCPLT(const char* kind);

/* Turns marks into shift records and prints the inconsistencies. The marks are those of the file GLO:INPUT
 * under the policy PLT:POLITICA or, when GLO:ImpNativa is 1, those of the clock's table, of which
 * `clock_rows` are expected (0: as many as it counts). `id_field` names what the marks hold in the place of
 * the employee's code. Before anything is asked, the file or the table, the payroll and period of the
 * selection GLO:TIPO_NOM to GLO:PRD and the policy are checked as the window checks them. The range's
 * earlier shift records, manual ones aside, are replaced only when the question whether to delete them is
 * answered yes; otherwise marks that they already hold refuse the whole run. */
QARV_API void QARV_SRCIMPPTUD(int32_t from, int32_t to, uint8_t debug, const char* id_field,
                              int32_t clock_rows);

/* The windows that generate shift records from captured marks: of one day GLO:FECHA_M and a kind of mark,
 * with its report of the day; and of a whole period. */
QARV_API void QARV_WINGENPTUD_PTUXDIA(void);
QARV_API void QARV_WINGENPTUD_PTUX(void);

/* Turns the marks captured in PTUX into shift records and prints the inconsistencies. `type` is "Manual" (the
 * user's own manual marks), "Marcaciones" (the clock's) or, like a null, "Todas". Before anything is asked,
 * the payroll and period of the selection and the range's marks are checked as the windows check them. What
 * its windows replace,
 * the day's with a type and the period's without, goes only when the question whether to delete it is
 * answered yes; otherwise a range that it has already generated is refused. */
QARV_API void QARV_SRCIMPPTUD_PTUX(int32_t from, int32_t to, uint8_t debug, const char* id_field,
                                   const char* type);

/* ---- Captured marks ------------------------------------------------------------------------------ */

/* Prints the shift records of the day GLO:FECHA_M for the selected payroll. */
QARV_API void QARV_RPTMARCACIONDIA(void);

/* Prints the marks of the day GLO:FECHA_M and the next, of the kind GLO:TIPO_GEN, under each employee. */
QARV_API void QARV_RPTPTUXDIA(void);

/* "Registro de Marcaciones": marks typed by hand, overtime with the user who authorises it. */
QARV_API void QARV_WINPTUX(void);

/* The list of clock marks; the mark selected is left in the record of PTUX. Its buttons keep the schedule by
 * date of the highlighted mark's employee and day. */
QARV_API void QARV_BRWPTUX(void);

/* The window that loads a file of marks into PTUX for a pay period, replacing the period's earlier load. */
QARV_API void QARV_WINGENPTUX_PLANO(void);

/* Loads the file GLO:INPUT into PTUX, tagged with the selected pay period, which must exist, and prints the
 * lines it could not take. The period's earlier load goes only when the question whether to delete it is
 * answered yes; otherwise a file whose marks that load holds is refused. The layout is the fixed one unless
 * Qarv:PlanoFijo says otherwise; then the file is read under the policy PLT:POLITICA. The dates only appear
 * in the trace log. */
QARV_API void QARV_SRCIMPPTUX_PLANO(int32_t from, int32_t to, uint8_t debug, const char* id_field);

/* ---- Generation of novelties --------------------------------------------------------------------- */

/* The window that generates, lists, prints and withdraws a batch. */
QARV_API void QARV_WINNOVEDADES(void);

/* Write the direct novelties, or the corrections, of the selected payroll and period into the batch
 * GLO:ENVIO (when not set, the one that Qarv:EnvioDirecto or Qarv:EnvioCorrec names), count them in
 * GLO:NUMERO, GLO:HORAS and GLO:VALORES, and record the batch in TEV, as the window does. A batch that is not
 * the generator's own, that ENV does not define or that already has novelties is refused. */
QARV_API void OGEN_NVND(void);
QARV_API void OGEN_PTLQCORREC(void);

/* A generation policy is a library NAME.so in the folder GLO:PATHDLL that exports `void NAME(void)`, in
 * capitals. The window calls it, in the place of the two above, for a batch whose ENV row names it. It reads
 * the selection with QARV_GET and writes with QARV_ADD_NOVELTY; examples/bono.c is a whole one. */
typedef struct qarv_field {
    /* A column of NVN, and its value in the form that QARV_SET takes. */
    const char* name;
    const char* value;
} qarv_field;

/* Adds a novelty inside the generation's transaction. It gives the novelty its payroll, period, batch and
 * number, and counts it into the three totals. Answers 0 when no policy is running on this thread, and for
 * a novelty that is refused; after that the generation fails and nothing of it is kept. */
QARV_API uint8_t QARV_ADD_NOVELTY(const qarv_field* fields, size_t count);

/* ---- Authorisation of novelties ------------------------------------------------------------------ */

/* The supervisor's window, which opens the browse and the reports. */
QARV_API void QARV_WINAUTORIZANVN(void);

/* The novelties of the selected payroll, by employee; the pending ones from GLO:F_I to GLO:F_F. */
QARV_API void QARV_BRWNVNAUTORIZA(void);

/* Changes, which authorises, deletes or shows the novelty NVN:CNSNVN. Here and in the browse an authorised
 * novelty moves to the period in the thread's record of CPR, or else to the selected payroll's last open one.
 */
QARV_API void QARV_FRMNVNAUTORIZA(void);

/* ---- Canteen, and the reports of novelties and hours --------------------------------------------- */

/* The window that imports a file of canteen consumptions as novelties of the canteen batch. */
QARV_API void QARV_WINIMPCASINO(void);

/* The window that asks for the canteen report, and the report: the novelties of the batch GLO:ENVIO dated
 * from GLO:F_I to GLO:F_F, of the kind GLO:TIPONVN ("1" outside the grouping GLO:AGRUPACION, "2" in it, "3"
 * both). */
QARV_API void QARV_WINRPTCASINO(void);
QARV_API void QARV_RPTNVNCASINO(void);

/* The novelties authorised, and the pending ones of a wildcard concept (GLO:AGRCOMODINES), of the selected
 * payroll whose liquidation date lies from GLO:F_I to GLO:F_F. */
QARV_API void QARV_RPTNVNAUTORIZA(void);
QARV_API void QARV_RPTNVNPORAUTORIZAR(void);

/* One line per employee of the selected payroll and day from GLO:F_I to GLO:F_F, with the day's liquidated
 * hours in the columns that the configuration variable Qarv:ColumnasHoras names as HEADING=GROUPING,... */
QARV_API void QARV_RPTPTLQPORAUTORIZAR(void);

#ifdef __cplusplus
}
#endif

#endif
