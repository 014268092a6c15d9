// The trace log gathers its lines and writes them in large pieces.
#include "support/world.h"

namespace qarv::test {
namespace {

// Lines that cross many pieces, texts of more than one byte a character, and lines past the width, whose
// characters outside the basic plane take two units each and are never split.
TEST(TraceLog, WritesEveryLineWholeInUtf8AndCutsLongOnesAtTheWidth) {
    QTemporaryDir folder;
    const QString path = folder.filePath("traza.txt");
    const QString wide = QString::fromUtf8("ñ").repeated(TraceLog::lineWidth + 20);
    const QString astral = QString::fromUtf8("\xF0\x9D\x84\x9E").repeated(TraceLog::lineWidth + 3);
    QStringList lines;
    for (int i = 0; i < 40000; ++i) lines += QString{"Línea %1 de la traza, Señal Añadida"}.arg(i);
    lines += wide;
    lines += astral;
    lines += "";
    lines += "fin";
    {
        TraceLog log;
        log.setPath(path);
        log.restart();
        for (const QString& line : lines) log.add(line);
        EXPECT_EQ(log.lines(), lines.size());
    }
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList written = QString::fromUtf8(file.readAll()).split(u'\n');
    ASSERT_EQ(written.takeLast(), "");
    lines[lines.size() - 4] = wide.left(TraceLog::lineWidth);
    lines[lines.size() - 3] = astral.left(2 * TraceLog::lineWidth);
    EXPECT_EQ(written, lines);
}

}  // namespace
}  // namespace qarv::test
