// The payrolls with their periods, calendars and concepts, and the schedules that pay those concepts.

#include "sample/company.h"

namespace qarv::sample {
namespace {

// Half months are numbered on from the first of year 0.
int halfOf(Date date) {
    // Two numbers a month, the even one for days 1 to 15: 20 March 2026 gives (2026 * 12 + 2) * 2
    // + 1 = 48629.
    return (date.year() * 12 + date.month() - 1) * 2 + (date.day() > 15);
}

// The inverse of halfOf: 48629 / 24 is year 2026, 48629 / 2 % 12 + 1 is month 3, and an odd number
// starts on the 16th. The end is the day before the next half begins, which takes care of month
// lengths and of the turn of the year.
DateRange datesOf(int half) {
    const auto first = [](int number) {
        return Date::of(number / 24, number / 2 % 12 + 1, number % 2 ? 16 : 1);
    };
    return {first(half), first(half + 1) - 1};
}

Cpr periodRow(const Nom& nom, int half, bool closed) {
    const auto [from, to] = datesOf(half);
    const QString month = QString::number(from.month()).rightJustified(2, u'0');
    Cpr cpr{{nom.tipo_nom, nom.clase_nom, QString::number(from.year()), month, half % 2 ? "02" : "01"}};
    cpr.descripcion =
        (half % 2 ? "2a quincena " : "1a quincena ") + QLocale{QLocale::Spanish}.monthName(from.month());
    cpr.f_ini = cpr.fch_ini_tur = from;
    cpr.f_fin = cpr.fch_fin_tur = to;
    cpr.estado = cpr.estado_tur = closed ? "1" : "";
    cpr.mes_contable = month;
    return cpr;
}

void addCalendar(Company& company, const QString& calendarClass) {
    const int year = company.today.year();
    // Three whole years, so that the periods of addPayrolls, from three months back to two months
    // ahead, lie inside whatever the month of today.
    for (Date date = Date::of(year - 1, 1, 1); date <= Date::of(year + 1, 12, 31); ++date) {
        const bool sunday = date.weekday() == 0;
        // The holiday is tested before the Sunday, so a holiday that falls on a Sunday is stored
        // as F and S, not as D.
        company.tx.add(Dnt{.clase = calendarClass,
                           .f_nohabil = date,
                           .clase_dia = company.isHoliday(date) ? "F"
                                        : sunday                ? "D"
                                                                : "O",
                           .ind_fest = company.isHoliday(date) ? "S"
                                       : sunday                ? "D"
                                                               : "N"});
    }
}

void addConcepts(db::Transaction& tx) {
    tx.add(Vsy{.cpto_bas = "001", .envio_tiempos = "TC"});
    for (const Cld& dayClass : {Cld{"O", "Día ordinario"}, {"D", "Domingo"}, {"F", "Festivo"}})
        tx.add(dayClass);
    // addWildcardConcepts makes corrections only for codes up to 031, and groupOf reads the prefix
    // 03 as overtime; a new code has to fit both.
    for (const Cpt& cpt : {Cpt{"001", "Horas ordinarias", "D", 1, 1},
                           {"002", "Descanso remunerado", "D", 2, 1},
                           {"003", "Pendientes por compensar", "D", 3, 1},
                           {"010", "Recargo nocturno", "D", 10, 0.35},
                           {"020", "Dominical o festivo diurno", "D", 20, 1.75},
                           {"021", "Dominical o festivo nocturno", "D", 21, 2.1},
                           {"030", "Hora extra diurna", "D", 30, 1.25},
                           {"031", "Hora extra nocturna", "D", 31, 1.75}})
        tx.add(cpt);
}

// Both instants carry the same base date, so the end of NO, 06:00, comes before its start, 22:00.
// The functions that build shifts add hours to the start instead.
Hor scheduleRow(const char* code, const char* description, int from, int to) {
    const Date base = Date::of(1900, 1, 1);
    return {code,
            description,
            Time::of(from, 0),
            Time::of(to, 0),
            {base, Time::of(from, 0)},
            {base, Time::of(to, 0)}};
}

// On a working day the shift's own hours are ordinary and the four after it overtime; a day off is paid
// by day and by night.
void addScheduleConcepts(db::Transaction& tx, const Hor& hor) {
    const Time morning = Time::of(6, 0);
    const Time night = Time::of(22, 0);
    const auto pay = [&](const char* dayClass, const char* concepto, Time from, Time to, double cap = 0) {
        tx.add(Hcp{.horario = hor.horario,
                   .clase_dia = dayClass,
                   .concepto = concepto,
                   .horas = cap,
                   .hor_vlr = "H",
                   .h_ini = from,
                   .h_fin = to});
    };
    pay("O", "001", hor.h_ini, hor.h_fin, 8);
    // The modulo carries the four hours past midnight: TA gets 22:00 to 02:00 as 031, while NO
    // gets 06:00 to 10:00 as 030.
    pay("O", hor.h_fin == night ? "031" : "030", hor.h_fin, Time::of((hor.h_fin.hour() + 4) % 24, 0));
    // Covers the same hours as 001, so the night shift has the factor 0.35 on top of the ordinary
    // 1.
    if (hor.h_ini == night) pay("O", "010", night, morning);
    for (const char* dayOff : {"D", "F"}) {
        pay(dayOff, "020", morning, night);
        pay(dayOff, "021", night, morning);
    }
}

}  // namespace

bool Company::isHoliday(Date date) const {
    // Month times 100 plus day, the same in every year: 720 is 20 July.
    static constexpr std::array days{101, 106, 319, 501, 629, 720, 807, 815, 1012, 1101, 1111, 1208, 1225};
    return date == localHoliday || std::ranges::count(days, date.month() * 100 + date.day()) > 0;
}

void addPayrolls(Company& company) {
    const int current = halfOf(company.today);
    // With today on 20 March 2026, shifts fall on 16 to 28 February and marks on 1 to 15 March.
    company.shiftDates = datesOf(current - 2);
    company.markDates = datesOf(current - 1);
    // A weekday in the first week of the period.
    Date holiday = company.shiftDates.from + 2;
    while (holiday.weekday() == 0 || holiday.weekday() == 6 || company.isHoliday(holiday)) ++holiday;
    // Set only after the search, and before addCalendar, which asks isHoliday for the class of
    // each day.
    company.localHoliday = holiday;
    company.payrolls = {{"01", "PL", "Quincenal de planta"}, {"02", "AD", "Quincenal administrativa"}};
    for (const Nom& nom : company.payrolls) {
        company.tx.add(nom);
        company.tx.add(Tnm{nom.tipo_nom, nom.descripcion, 8, 30, 1});
        company.tx.add(Cnm{nom.clase_nom, nom.descripcion});
        addCalendar(company, nom.clase_nom);
        // Eleven periods a payroll: the four before shiftDates are closed, the others open. The
        // oldest goes in first, and addRotations counts its rotations from periods.front().
        for (int half = current - 6; half <= current + 4; ++half)
            company.tx.add(company.periods.emplace_back(periodRow(nom, half, half < current - 2)));
    }
    addConcepts(company.tx);
}

// addTimeEntries copies the schedules and the Hcp rows stored here, so it has to come after.
void addSchedules(Company& company) {
    company.schedules = {
        scheduleRow("MA", "Mañana 06:00 a 14:00", 6, 14), scheduleRow("TA", "Tarde 14:00 a 22:00", 14, 22),
        scheduleRow("NO", "Noche 22:00 a 06:00", 22, 6), scheduleRow("OF", "Oficina 08:00 a 16:00", 8, 16)};
    for (const Hor& hor : company.schedules) {
        company.tx.add(hor);
        company.tx.add(Tur{hor.horario, hor.descripcion});
        company.tx.add(Agh{hor.horario == u"OF" ? "OFICINA" : "PLANTA", hor.horario});
        addScheduleConcepts(company.tx, hor);
    }
}

}  // namespace qarv::sample
