// The keyboard map of the sample file as File, Export Keyboard Map... writes
// it: the table read into holdings, four pages drawn and the file written.

#include "model/commandfile.h"
#include "ui/keyboardmap/keyboardmap.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void exportSample(benchmark::State &state,
                  FileResult (*write)(const KeyboardMap::Sheet &, const QString &),
                  const char *name)
{
    const QString sample = QStringLiteral(TOLVANE_EXAMPLES "/commands_en.cfg");
    CommandTable table;
    if (!CommandFile::read(sample, table)) {
        state.SkipWithError("the sample file can't be read");
        return;
    }
    QTemporaryDir folder;
    const QString target = folder.filePath(QLatin1String(name));
    for (auto _ : state) {
        const KeyboardMap::Sheet sheet{Nationality::US, sample, QDate(2026, 1, 1),
                                       KeyboardMap::holdingsOf(table)};
        if (!write(sheet, target)) {
            state.SkipWithError("the map can't be written");
            return;
        }
    }
}

void BM_ExportKeyboardMapPdf(benchmark::State &state)
{
    exportSample(state, &KeyboardMap::writePdf, "map.pdf");
}
BENCHMARK(BM_ExportKeyboardMapPdf)->Unit(benchmark::kMillisecond);

void BM_ExportKeyboardMapPngs(benchmark::State &state)
{
    exportSample(state, &KeyboardMap::writePngs, "map.png");
}
BENCHMARK(BM_ExportKeyboardMapPngs)->Unit(benchmark::kMillisecond);

} // namespace
