// The pictures the main window reads on its way to the screen: the background
// picture beside the program (a 24-bit BMP, read by our own row converter) and
// the small pictures compiled into it.
#include "ui/main/picturefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

double fastest(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

// The shipped background picture, read from a file as at start-up.
void BM_ReadBackgroundPicture(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tolvane.bmp"));
    if (!QFile::copy(QStringLiteral(":/pictures/Tolvane.bmp"), path)) {
        state.SkipWithError("the picture could not be copied");
        return;
    }
    for (auto _ : state) {
        QImage image = PictureFile::read(path);
        if (image.isNull())
            state.SkipWithError("the picture did not read");
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_ReadBackgroundPicture)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);
