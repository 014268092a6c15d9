// The module put together: what exists once per process, and what each thread has.
#pragma once

#include <atomic>

#include "module/managers.h"

namespace qarv::module {

class Process {
public:
    // Each acts once, and tells the siblings in the same order.
    void init(const qarv_error_manager* errors, const qarv_settings_manager* settings,
              std::span<Sibling* const> siblings);
    void kill(std::span<Sibling* const> siblings);

    Glo glo;
    Vrt vrt;
    TraceLog log;
    Managers managers;

private:
    std::atomic<bool> initialised_ = false;
    std::atomic<bool> killed_ = false;
};

// One thread's connection and sibling libraries, tied into a Context.
class Session {
public:
    Session(Process& process, const QString& database, Desktop& desktop, const Clock& clock);
    Session(const Session&) = delete;

    Context& context() { return ctx_; }
    // In the order in which they are initialised and released.
    std::array<Sibling*, 10> siblings() const;

private:
    db::Connection db_;
    std::unique_ptr<Vrt55> vrt55_;
    std::unique_ptr<Kr55> kr55_;
    std::unique_ptr<Dvlq> dvlq_;
    std::unique_ptr<Dvnom> dvnom_;
    std::unique_ptr<Qarvr> qarvr_;
    std::unique_ptr<Dvco2> dvco2_;
    std::unique_ptr<Dvtsi> dvtsi_;
    std::unique_ptr<Dvcomun> dvcomun_;
    std::unique_ptr<Nuka0> nuka0_;
    std::unique_ptr<Dvc03> dvc03_;
    Context ctx_;
};

}  // namespace qarv::module
