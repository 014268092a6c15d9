/*
 * Fills a database with the sample company by running the add functions in turn over one shared
 * Company. The steps write through its transaction and leave lists in it that later steps read.
 * Lookups, configuration rows and a repeatable number source serve them.
 */
#include "sample/company.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "platform/desktop/files.h"

namespace qarv::sample {
namespace {

// For a database file /data/planta.db this is /data/planta-archivos; one reached through odbc: has
// no file to sit beside, so a user folder serves.
QString folderFor(const QString& database) {
    if (database.startsWith("odbc:")) return userFolder("ejemplo");
    const QFileInfo file{database};
    const QString folder = file.absolutePath() + "/" + file.completeBaseName() + "-archivos";
    QDir{}.mkpath(folder);
    return folder;
}

QString writeLogo(const QString& folder) {
    QImage logo{240, 120, QImage::Format_RGB32};
    logo.fill(Qt::white);
    QPainter painter{&logo};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{0xE8A33D});
    painter.drawEllipse(QPoint{170, 40}, 30, 30);
    painter.setBrush(QColor{0x1F4E79});
    painter.drawPolygon(QPolygon{{{0, 115}, {70, 15}, {120, 80}, {150, 50}, {230, 115}}});
    painter.end();
    OutputFile file{folder + "/logo.png"};
    logo.save(&file.device(), "PNG");
    file.commit();
    return folder + "/logo.png";
}

}  // namespace

// The order matters: addEmployees() reads payrolls, schedules and periods and fills the rows that
// resize() has made, while addCanteen() needs the shift dates and the employees.
void fill(db::Transaction& tx, int employees, Date today) {
    Company company{tx, today, folderFor(tx.db().location())};
    company.employees.resize(employees);
    tx.add(Cia{"01", "Alimentos del Altiplano S.A.S.", "900.123.456-7", writeLogo(company.folder)});
    addPayrolls(company);
    addSchedules(company);
    addTimeEntries(company);
    addEmployees(company);
    addSchedulesByDate(company);
    addCapturedMarks(company);
    addShiftRecords(company);
    addRotations(company);
    addNovelties(company);
    addAuthorization(company);
    addImportPolicies(company);
    addCanteen(company);
}

const Cpr& Company::periodOf(const Emp& emp, Date date) const {
    for (const Cpr& cpr : periods)
        if (cpr.tipo_nom == emp.tipo_nom && cpr.timeDates().contains(date)) return cpr;
    throw std::logic_error{"the sample has no period for that date"};
}

// The employee's schedule code must be in schedules, since the result is dereferenced as found;
// employeeRow() takes the code from that list.
const Hor& Company::scheduleOf(const Emp& emp) const {
    return *std::ranges::find_if(schedules, [&](const Hor& hor) { return hor.horario == emp.horario; });
}

void Company::configure(const QString& key, const QString& value, const QString& description) const {
    tx.add(Vsv{.idvariable = key, .valor = value, .descripcion = description, .tipo = "Alfanumerica"});
}

// Unsigned arithmetic wraps around by definition, so overflow is harmless here. The added 1 keeps
// the arguments 0 and 0 from mixing to plain 0. limit must be above 0.
int scatter(int64_t a, int64_t b, int limit) {
    uint64_t mixed = static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ULL +
                     static_cast<uint64_t>(b) * 0xC2B2AE3D27D4EB4FULL + 1;
    mixed = (mixed ^ mixed >> 31) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<int>((mixed ^ mixed >> 29) % static_cast<uint64_t>(limit));
}

}  // namespace qarv::sample
