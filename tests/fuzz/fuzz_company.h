// The sample company that the targets running whole jobs share: eight employees in a database of its own,
// the first user signed in as the process host, the trace log thrown away and every message swallowed.
#pragma once

#include <QTemporaryDir>

#include "module/session.h"
#include "platform/db/connection.h"
#include "platform/desktop/console_desktop.h"
#include "sample/company.h"
#include "suite/vrt55/users.h"

namespace qarv::fuzz {

class SilentDesktop : public ConsoleDesktop {
public:
    void show(const Message&) override {}
    void stop(const QString&) override {}
    int openDocument(const QString&) override { return opened; }
};

// A job's dates follow from the sample's, which follow from the clock.
template <class SampleClock = Clock>
struct SampleCompany {
    SampleCompany() {
        {
            db::Connection creating{location, db::Access::Create};
            db::Transaction tx{creating};
            createTables(tx);
            suite::registerFirstUser(tx, suite::accountName());
            sample::fill(tx, 8, clock.today());
            tx.commit();
        }
        suite::signIn(ctx, suite::accountName());
        ctx.vrt.proceso_web = processHostName;
        ctx.log.setPath("/dev/null");
    }

    QTemporaryDir folder;
    QString location = folder.filePath("fuzz.sqlite");
    SampleClock clock;
    SilentDesktop desktop;
    module::Process process;
    module::Session session{process, location, desktop, clock};
    Context& ctx = session.context();
};

}  // namespace qarv::fuzz
