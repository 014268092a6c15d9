// What the module needs of the suite's other libraries. The stand-ins are in suite/.
//
// A selector opens near the row it is given and answers the row chosen. Opened to view, it chooses none.
#pragma once

#include "platform/desktop/failure.h"
#include "platform/desktop/request.h"
#include "platform/report/sheet.h"
#include "shared/variables.h"

struct qarv_error_manager;
struct qarv_settings_manager;

namespace qarv {

class Sibling {
public:
    virtual ~Sibling() = default;

    // Once per process, with the host's managers exactly as it gave them.
    virtual void init(const qarv_error_manager*, const qarv_settings_manager*) {}
    virtual void kill() {}
};

// The framework: rights, help, audit and the ways out for a report.
class Vrt55 : public Sibling {
public:
    // Whether the user may open a procedure. Leaves the four right flags in the shared variables.
    virtual bool oVerifi(const QString& tag) = 0;
    // Whether any control of a procedure has rights of its own.
    virtual bool leerSpr(const QString& tag) = 0;
    // The verdict on a control for the user's group.
    virtual QString leerScc(const QString& tag, const QString& control) = 0;
    // The rights editor, for the procedure named in VRT:PROCESO.
    virtual void vrt045(const QStringList& controls) = 0;
    virtual void oTraerTf(const QString& helpId, const QString& tag) = 0;

    // The date picked, or the one given when the user cancels.
    virtual Date oCalendar(Date date) = 0;

    // A table's audit switch; empty when it is not audited.
    virtual QString leerSfl(const QString& table) = 0;
    virtual void makeLog(db::Transaction& tx, const QString& auditSwitch, const db::Table& table,
                         const void* record, int action) = 0;

    // Asks where a report goes and leaves the choice in the shared variables; false when cancelled.
    virtual bool oGetDev() = 0;
    // Mails the page files of the running report to VRT:DESTINATARIOS. Throws Refusal when it was not sent.
    virtual void oEnviarMail(const QString& title, const QStringList& pages) = 0;
    // The export window, which proposes a file named from `stem`. Answers the file written, if any.
    virtual QString winExpExcel(const report::Sheet& sheet, const QStringList& options,
                                const QString& stem) = 0;
};

// The dictionary.
class Kr55 : public Sibling {
public:
    // Whether a typed password, in any case of letters, is the user's.
    virtual bool oEncripta(const Seg& user, const QString& typed) = 0;
};

// A configuration variable, as the code that reads it declares it.
struct Setting {
    QString key;
    QString description;
    QString fallback;
    QString type = "Alfanumerica";
};

// The employees and concepts that a user may not see.
struct Visibility {
    CodeSet hiddenEmployees;
    CodeSet hiddenConcepts;

    bool shows(const QString& employee, const QString& concepto = {}) const {
        return !hiddenEmployees.contains(employee) && !hiddenConcepts.contains(concepto);
    }
};

// The payroll liquidation: configuration, salaries, visibility and structure.
class Dvlq : public Sibling {
public:
    // A variable that is missing is recorded with its default.
    virtual QString leerVsv(const Setting& setting) = 0;
    // Empty when it is not set.
    virtual QString varCptGen(const QString& concepto, const QString& name) = 0;
    // The same for every concept at once.
    virtual CodeMap<QString> varCptGen(const QString& name) = 0;
    // The work template of a field; empty when it has none.
    virtual QString verTge(const QString& key) = 0;

    virtual Visibility oVerSelfsv() = 0;
    // The current salary of every employee that has one.
    virtual CodeMap<Hsl> oCnsHsl() = 0;
    virtual double oFactor(const QString& factor) = 0;
    virtual QString oDiaSemana(Date date) = 0;
    // Leaves in GLO:QTX the schedules that an expression such as "(DIA+N1-D2)" selects: groups or single
    // schedules, added or taken away. Answers them as one text.
    virtual QString oBuscAgr(const QString& expression) = 0;

    // Leaves in GLO:QCL the defined dimensions that a table has a column for.
    virtual void oCrearQcl(const db::Table& table) = 0;
    virtual std::optional<Dtr> verDtr(const QString& dimension) = 0;
};

// The payroll.
class Dvnom : public Sibling {
public:
    virtual std::optional<Nom> slcNom(Request request, const Nom& near) = 0;
    // These two offer the periods of the payroll that `near` names.
    virtual std::optional<Cpr> slcCpr(Request request, const PeriodKey& near) = 0;
    virtual std::optional<Cprt> slcCprta(Request request, const PeriodKey& near) = 0;
    virtual std::optional<Env> slcEnv(Request request, const QString& near) = 0;
    virtual std::optional<Cld> brwCld(Request request, const QString& near) = 0;

    // List and print the novelties of the selected period and batch.
    virtual void slcNvn() = 0;
    virtual void rptNvn() = 0;
};

// The reports.
class Qarvr : public Sibling {
public:
    // Asks for ranges and breaks over a table's dimensions. When completed, it has left them in GLO:QCL,
    // GLO:FILTRADO and GLO:ORDEN.
    virtual Response winCla(const db::Table& table) = 0;
    // Prints the liquidated hours of the selected period, by employee and concept. fromShiftRecords says
    // whether the run read the shift records, so that only then does it count those it did not take.
    // Failed when the report did not go out, which has then been told.
    virtual Outcome rptPtlq(bool fromShiftRecords) = 0;
};

// Employees and concepts.
class Dvco2 : public Sibling {
public:
    virtual std::optional<Emp> slcEmp(Request request, const QString& near) = 0;
    virtual std::optional<Cpt> slcCpt(Request request, const QString& near) = 0;
    virtual std::optional<Agc> brwAgc(Request request, const QString& near) = 0;
};

// The generation of shifts.
class Dvtsi : public Sibling {
public:
    // Writes the programmed shift records of the period after the one that the parameter names. It takes the
    // payroll type and class in 4 characters each (a period close's parameter of 57) or in 2 (one of 32),
    // then the year, month and period; a parameter that names no payroll stands for the payroll and period in
    // the shared selection. Completed only when it wrote them.
    virtual Response winGenPtudTiempos(const QString& parameter) = 0;
};

// Jobs and work templates.
class Dvcomun : public Sibling {
public:
    virtual std::optional<Ofi> brwOfi(Request request, const QString& near) = 0;
    // Offers the values of the template that `near` names.
    virtual std::optional<Wad> slcWad(Request request, const Wad& near) = 0;
};

// The values of the structure. Each selector offers those of the dimension that `near` names.
class Nuka0 : public Sibling {
public:
    virtual std::optional<Dts> brwDts(Request request, const Dts& near) = 0;
    virtual std::optional<Dtx> brwDtx(Request request, const Dtx& near) = 0;
    virtual std::optional<Dtup> brwDtup(Request request, const Dtup& near) = 0;
};

// Schedules.
class Dvc03 : public Sibling {
public:
    virtual std::optional<Hor> brwHor(Request request, const QString& near) = 0;
};

}  // namespace qarv
