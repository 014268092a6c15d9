/*
 * Opens the database for one thread and ties it, with the shared state of the process and the
 * thread's desktop, into the Context that the rest of the module works on. Each Session owns its
 * siblings, while Process makes sure that they are initialised and ended once, whichever session
 * is used for it.
 */
#include "module/session.h"

#include "suite/stand_ins.h"

namespace qarv::module {

void Process::init(const qarv_error_manager* errors, const qarv_settings_manager* settings,
                   std::span<Sibling* const> siblings) {
    // The exchange tests and sets in one step, so of several threads only one goes on. Later calls
    // return at once, and the managers they bring are not adopted.
    if (initialised_.exchange(true)) return;
    managers.adopt(errors, settings);
    for (Sibling* sibling : siblings) sibling->init(errors, settings);
}

void Process::kill(std::span<Sibling* const> siblings) {
    if (killed_.exchange(true)) return;
    for (Sibling* sibling : siblings) sibling->kill();
}

// ctx_ holds references to the siblings and so is built after them. The makers receive context()
// before that and may keep the reference, but must not read through it until the constructor ends.
Session::Session(Process& process, const QString& database, Desktop& desktop, const Clock& clock)
    : db_(database),
      vrt55_(suite::makeVrt55(context())),
      kr55_(suite::makeKr55()),
      dvlq_(suite::makeDvlq(context())),
      dvnom_(suite::makeDvnom(context())),
      qarvr_(suite::makeQarvr(context())),
      dvco2_(suite::makeDvco2(context())),
      dvtsi_(suite::makeDvtsi(context())),
      dvcomun_(suite::makeDvcomun(context())),
      nuka0_(suite::makeNuka0(context())),
      dvc03_(suite::makeDvc03(context())),
      ctx_{db_,       process.glo,      process.vrt,      clock,   process.log,
           desktop,   process.managers, process.managers, *vrt55_, *kr55_,
           *dvlq_,    *dvnom_,          *qarvr_,          *dvco2_, *dvtsi_,
           *dvcomun_, *nuka0_,          *dvc03_} {
    // Both handlers refer to the desktop, which must therefore outlive the session. The value
    // returned by waitForTurn is the database's answer on whether to go on waiting.
    db_.onWait = [&desktop](std::chrono::milliseconds waited) { return desktop.waitForTurn(waited); };
    db_.onWaitOver = [&desktop] { desktop.waitIsOver(); };
}

std::array<Sibling*, 10> Session::siblings() const {
    // init and kill go through the siblings in this order. The pointers stay owned by the session
    // and are valid only as long as it is.
    return {vrt55_.get(), kr55_.get(),  dvlq_.get(),    dvnom_.get(), qarvr_.get(),
            dvco2_.get(), dvtsi_.get(), dvcomun_.get(), nuka0_.get(), dvc03_.get()};
}

}  // namespace qarv::module
