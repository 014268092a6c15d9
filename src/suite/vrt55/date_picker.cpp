// The calendar from which a user picks a date.
#include <QCalendarWidget>

#include "core/ui/procedure.h"
#include "suite/vrt55/windows.h"

namespace qarv::suite {
namespace {

class DatePicker : public ui::Window {
public:
    DatePicker(Desktop& desktop, Date start) : Window(desktop, "Calendario"), picked(start) {}

    // Holds the starting date until take replaces it, and pickDate reads it only after Completed.
    Date picked;

private:
    Item layout() override {
        auto* calendar = new QCalendarWidget;
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setSelectedDate(picked.toQDate());
        // Activating a day and pressing the button share this step, so both accept the date. It is
        // read before the window closes.
        const auto take = [this, calendar] {
            picked = Date::of(calendar->selectedDate());
            close(Response::Completed);
        };
        QObject::connect(calendar, &QCalendarWidget::activated, take);
        return Column{add<ui::Control>("?Calendar", calendar),
                      Buttons{button("?OK", "&Aceptar", take), cancel("?Cancel", "&Cancelar")}};
    }

    void arrange() override { focus("?Calendar"); }
};

}  // namespace

Date pickDate(Context& ctx, Date date) {
    // An empty date opens the calendar on today, yet a cancel gives the caller back the empty date
    // and not today's.
    DatePicker picker{ctx.desktop, date ? date : ctx.clock.today()};
    return picker.run() == Response::Completed ? picker.picked : date;
}

}  // namespace qarv::suite
