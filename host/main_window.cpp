/*
 * Builds the desktop's main window and passes a selection of payroll, period and day between its
 * tool bar and the procedures it opens. Menu actions and start page buttons alike end in open(),
 * which writes the selection to the GLO: variables, runs the procedure and then brings the tool
 * bar up to date. payrolls_ and periods_ hold the rows behind the two combo boxes in the same
 * order, so a combo index is also an index into its vector.
 */
#include "main_window.h"

#include <qarv/qarv.h>

#include <QBoxLayout>
#include <QCommandLinkButton>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "platform/desktop/failure.h"
#include "platform/ui/widget_desktop.h"
#include "platform/values/picture.h"

namespace qarv::host {
namespace {

struct Step {
    const char* title;
    const char* description;
};

// A step's number is its position here plus one, and startPage() looks for that number in
// MenuEntry::step: the second, Liquidar, finds the entry with step 2. Inserting a step means
// renumbering those entries.
constexpr std::array<Step, 5> road{{
    {"Importar marcaciones", "Las marcas del reloj se convierten en turnos: una entrada con su salida."},
    {"Liquidar", "Los turnos aprobados se reparten en horas por concepto de pago."},
    {"Generar novedades", "Las horas liquidadas pasan a la nómina como un envío de novedades."},
    {"Autorizar", "Un supervisor revisa, corrige y autoriza cada novedad."},
    {"Cerrar el periodo", "Los tiempos del periodo quedan cerrados."},
}};

// Plain text, because the caption can hold a user name or a path, and a label left to detect the
// format could read angle brackets in it as markup.
QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(8, 0, 4, 0);
    return label;
}

void reportingFailures(const std::function<void()>& action) {
    ui::WidgetDesktop desktop;
    attempt(desktop, action);
}

}  // namespace

MainWindow::MainWindow(const QString& database) : db_(database) {
    setWindowTitle("Qarv - Tiempos y asistencia");
    addMenus();
    addSelection();
    setCentralWidget(startPage());
    statusBar()->addWidget(plainLabel("Usuario: " + variable("GLO:USUARIO")));
    statusBar()->addWidget(plainLabel("Empresa: " + variable("GLO:EMPRESA")));
    QLabel* place = plainLabel("Base de datos: " + variable("GLO:PATH"));
    place->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    place->setToolTip(place->text());
    statusBar()->addWidget(place, 1);
    resize(960, 640);
}

void MainWindow::addMenus() {
    menuBar()->addMenu("&Archivo")->addAction("&Salir", QKeySequence::Quit, this, &QWidget::close);
    // The actions keep references to the entries, which is possible because menus() returns a
    // static list; looping over a local copy would leave them dangling.
    for (const Menu& menu : menus()) {
        if (menu.entries.empty()) continue;
        QMenu* added = menuBar()->addMenu(menu.title);
        for (const MenuEntry& entry : menu.entries)
            added->addAction(entry.text, this, [this, &entry] { open(entry); });
    }
}

void MainWindow::addSelection() {
    QToolBar* bar = addToolBar("Selección");
    bar->setMovable(false);
    bar->toggleViewAction()->setVisible(false);
    payroll_->setObjectName("payroll");
    period_->setObjectName("period");
    day_->setObjectName("day");
    for (const auto& [prompt, field] :
         {std::pair<const char*, QWidget*>{"Nómina:", payroll_}, {"Periodo:", period_}, {"Día:", day_}}) {
        bar->addWidget(plainLabel(prompt));
        bar->addWidget(field);
    }
    period_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    day_->setDisplayFormat("dd.MM.yyyy");
    day_->setCalendarPopup(true);
    day_->setDate(QDate::currentDate());

    reportingFailures([this] { payrolls_ = db::Select<Nom>{db_}.orderBy("TIPO_NOM, CLASE_NOM").all(); });
    for (const Nom& nom : payrolls_)
        payroll_->addItem(nom.tipo_nom + " " + nom.clase_nom + "  " + nom.descripcion);
    // Qt emits activated for a choice by the user, not for setCurrentIndex(), so open() can move
    // the combos without setting off a reload. It is also why the first load below is an explicit
    // call.
    connect(payroll_, &QComboBox::activated, this, [this] { loadPeriods({}); });
    connect(period_, &QComboBox::activated, this, &MainWindow::showFirstDay);
    loadPeriods({});
}

// Lands on the period wanted, or else on the first whose time is still open.
void MainWindow::loadPeriods(const PeriodKey& wanted) {
    // Without payrolls currentIndex() is -1, which at() would answer with an exception.
    if (payrolls_.empty()) return;
    const Nom& nom = payrolls_.at(payroll_->currentIndex());
    reportingFailures([&] {
        periods_ = db::Select<Cpr>{db_}
                       .where("TIPO_NOM = ? AND CLASE_NOM = ?", nom.tipo_nom, nom.clase_nom)
                       .orderBy("ANO, MES, PERIODO")
                       .all();
    });
    period_->clear();
    // One arg() call with the five values replaces them in a single pass, so a percent sign and
    // digit in a description stay as they are.
    for (const Cpr& cpr : periods_)
        period_->addItem(QString{"%1-%2-%3  %4%5"}.arg(cpr.ano, cpr.mes, cpr.periodo, cpr.descripcion,
                                                       isBlank(cpr.estado_tur) ? "" : " (cerrado)"));
    auto chosen =
        std::ranges::find_if(periods_, [&](const Cpr& cpr) { return comparePeriods(cpr, wanted) == 0; });
    if (chosen == periods_.end())
        chosen = std::ranges::find_if(periods_, [](const Cpr& cpr) { return isBlank(cpr.estado_tur); });
    // Filling the cleared combo has already selected row 0, so that row stays selected when
    // neither search finds a period.
    if (chosen != periods_.end()) period_->setCurrentIndex(static_cast<int>(chosen - periods_.begin()));
    showFirstDay();
}

void MainWindow::showFirstDay() {
    if (periods_.empty()) return;
    const Cpr& cpr = periods_.at(period_->currentIndex());
    // A day that the period already contains is kept; otherwise it moves to the start. For time
    // that runs from the 1st to the 15th, the 9th stays and the 20th becomes the 1st.
    if (cpr.fch_ini_tur && !cpr.timeDates().contains(Date::of(day_->date())))
        day_->setDate(cpr.fch_ini_tur.toQDate());
}

QWidget* MainWindow::startPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout{page};
    column->setContentsMargins(48, 28, 48, 28);
    column->addWidget(new QLabel{"<h2>De las marcaciones al periodo cerrado</h2>"});
    for (int number = 1; const Step& step : road) {
        for (const Menu& menu : menus())
            for (const MenuEntry& entry : menu.entries) {
                if (entry.step != number) continue;
                auto* button =
                    new QCommandLinkButton{QString{"&%1. %2"}.arg(number).arg(step.title), step.description};
                connect(button, &QCommandLinkButton::clicked, this, [this, &entry] { open(entry); });
                button->setFixedHeight(button->fontMetrics().height() * 4);
                column->addWidget(button);
            }
        ++number;
    }
    column->addStretch(1);
    column->addWidget(
        new QLabel{"Dentro de un procedimiento, Alt+F11 muestra su ayuda y Alt+F12 define su seguridad."});
    return page;
}

// A procedure starts from the selection on the tool bar, and the bar follows what the user chose in it:
// only a window whose fields are that selection can change it.
void MainWindow::open(const MenuEntry& entry) {
    // The order here must match the QStringList and the PeriodKey below, since the values are
    // paired by position.
    static constexpr std::array names{"GLO:TIPO_NOM", "GLO:CLASE_NOM", "GLO:ANO", "GLO:MES", "GLO:PRD"};
    const PeriodKey before = periods_.empty() ? PeriodKey{} : periods_.at(period_->currentIndex()).period();
    for (size_t i = 0; const QString& value :
                       QStringList{before.tipo_nom, before.clase_nom, before.ano, before.mes, before.periodo})
        QARV_SET(names.at(i++), qUtf8Printable(value));
    QARV_SET("GLO:FECHA_M", qUtf8Printable(iso(Date::of(day_->date()))));

    entry.open();

    PeriodKey after{variable(names[0]), variable(names[1]), variable(names[2]), variable(names[3]),
                    variable(names[4])};
    if (!entry.choosesSelection || !after.complete()) after = before;
    for (int i = 0; i < std::ssize(payrolls_); ++i)
        if (sameCode(payrolls_[i].tipo_nom, after.tipo_nom) &&
            sameCode(payrolls_[i].clase_nom, after.clase_nom))
            payroll_->setCurrentIndex(i);
    // The day goes in before loadPeriods(), whose showFirstDay() then keeps it if it lies in the
    // period and replaces it if not.
    if (const auto day = Date::fromIso(variable("GLO:FECHA_M"))) day_->setDate(day->toQDate());
    // Reading the periods again also picks up one that the procedure has closed.
    loadPeriods(after);
}

}  // namespace qarv::host
