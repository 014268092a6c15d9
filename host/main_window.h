// The desktop's own window: the menus, the selection that procedures start from, and the road.
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QMainWindow>

#include "menu.h"
#include "shared/records.h"

namespace qarv::host {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const QString& database);

private:
    void addMenus();
    void addSelection();
    QWidget* startPage();
    void open(const MenuEntry& entry);
    void loadPeriods(const PeriodKey& wanted);
    void showFirstDay();

    db::Connection db_;
    std::vector<Nom> payrolls_;
    std::vector<Cpr> periods_;
    QComboBox* payroll_ = new QComboBox;
    QComboBox* period_ = new QComboBox;
    QDateEdit* day_ = new QDateEdit;
};

}  // namespace qarv::host
