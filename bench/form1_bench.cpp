// How long the main window's thread is busy, and so the window frozen, when a
// command file of 100,000 commands is read into the list, and when a command
// of such a list is selected.
#include "largefile.h"

#include "model/commanddocument.h"
#include "model/keycodec.h"
#include "settings/options.h"
#include "ui/common/dialogs.h"
#include "ui/main/form1.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int LargeCount = 100000;

void emptyTable(Form1 &form)
{
    form.listBox1->clear();
    form.document->clear();
}

void BM_ReadCommandFile_100000Commands(benchmark::State &state)
{
    LargeFile file(LargeCount);
    Dialogs::ScriptedDialogs dialogs;
    Form1 form;
    Options::commandFile = file.path();
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable(form);
        state.ResumeTiming();
        form.ReadCommandFile();
    }
    if (form.listBox1->count() != LargeCount || !dialogs.calls().isEmpty())
        state.SkipWithError("the file was not read whole");
    emptyTable(form);
}
BENCHMARK(BM_ReadCommandFile_100000Commands)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectCommandIn100000(benchmark::State &state)
{
    LargeFile file(LargeCount);
    Dialogs::ScriptedDialogs dialogs;
    Form1 form;
    Options::commandFile = file.path();
    form.ReadCommandFile();
    int row = 0;
    for (auto _ : state) {
        form.listBox1->setCurrentRow(row);
        row = (row + 9973) % LargeCount;
    }
    emptyTable(form);
}
BENCHMARK(BM_SelectCommandIn100000)->Unit(benchmark::kMicrosecond);

} // namespace
