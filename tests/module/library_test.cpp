#include <QRegularExpression>

#include "support/world.h"

namespace qarv::test {
namespace {

constexpr auto library = QARV_BUILD_DIR "/lib/libqarv.so";

class Library : public OnEachEngine {};
QARV_ON_EACH_ENGINE(Library);

TEST_P(Library, ServesAHostThatKnowsOnlyItsHeader) {
    insert<Dnt>("CLASE, F_NOHABIL, IND_FEST", {"A, 1970-01-01, S", "A, 1970-05-01, S", "A, 1970-05-03, D"});
    const Finished host =
        runProgram("env", {"QARV_DB=" + database.location(), QARV_BUILD_DIR "/bin/foreign_host", library});
    EXPECT_EQ(host.out, "0.33\n3 3\n");
    EXPECT_EQ(host.err, "");
    EXPECT_EQ(host.status, 0);
}

TEST(Exports, AreTheCInterfaceAndNothingElse) {
    const Lines symbols =
        runProgram("nm", {"-D", "--defined-only", "-j", library}).out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_THAT(symbols, testing::Contains("QARV_INIT"));
    EXPECT_EQ(symbols.filter(QRegularExpression{"^(?!QARV_|O_|OGEN_)"}), Lines{});
}

struct RecordingSibling : Sibling {
    RecordingSibling(QString name, Lines& calls) : name(std::move(name)), calls(calls) {}
    void init(const qarv_error_manager* errors, const qarv_settings_manager* settings) override {
        calls += name + " init" + (errors ? " errors" : "") + (settings ? " settings" : "");
    }
    void kill() override { calls += name + " kill"; }

    QString name;
    Lines& calls;
};

using LifeCycle = World;

TEST_F(LifeCycle, InitAndKillActOnceAndInTheSameOrder) {
    Lines calls;
    RecordingSibling first{"first", calls};
    RecordingSibling second{"second", calls};
    const std::array<Sibling*, 2> siblings{&first, &second};
    const qarv_error_manager errors{&calls,
                                    [](void* lines, const char* tag) { *static_cast<Lines*>(lines) += tag; }};
    const qarv_settings_manager settings{
        .read = [](void*, const char*, const char*) { return "from the host"; }};

    process.init(&errors, nullptr, siblings);
    process.init(nullptr, &settings, siblings);
    ctx.errors.setProcedureName("Qarv:Tag");
    process.kill(siblings);
    process.kill(siblings);

    EXPECT_EQ(calls,
              (Lines{"first init errors", "second init errors", "Qarv:Tag", "first kill", "second kill"}));
    ctx.settings.write("Preview", "Probe", "our own");
    EXPECT_EQ(ctx.settings.read("Preview", "Probe"), "our own");
    EXPECT_THAT(session.siblings(),
                ElementsAre(&ctx.vrt55, &ctx.kr55, &ctx.dvlq, &ctx.dvnom, &ctx.qarvr, &ctx.dvco2, &ctx.dvtsi,
                            &ctx.dvcomun, &ctx.nuka0, &ctx.dvc03));
}

}  // namespace
}  // namespace qarv::test
