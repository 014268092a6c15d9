// The procedures that the desktop opens.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace qarv::host {

struct MenuEntry {
    QString text;
    std::function<void()> open;
    // Its place on the start page's road, from 1; 0 when it is not one of the steps.
    int step = 0;
    // Whether the window's payroll and period fields are the shared selection itself, which then holds what
    // the user chose there when it closes. Other windows may use the selection for their own work, so the
    // tool bar does not follow what they leave in it.
    bool choosesSelection = false;
};

struct Menu {
    QString title;
    std::vector<MenuEntry> entries;
};

const std::vector<Menu>& menus();

// A shared variable of the module.
QString variable(const char* name);

}  // namespace qarv::host
