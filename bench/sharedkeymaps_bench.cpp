#include "app/keystates.h"
#include "app/preferences.h"
#include "app/programfolder.h"
#include "app/variables.h"
#include "model/combinationindex.h"
#include "model/sharedkeymaps.h"
#include "ui/keyselector/keyselector.h"
#include "ui/keyselector/keysinuse.h"
#include "ui/main/form1.h"
#include "ui/sharedkeys/sharedkeyswindow.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

// A table like a large mod's: every command holds three keys out of a few
// hundred combinations, so most combinations are shared by many commands,
// and the commands are spread over the game's contexts.
void fillTable(int commands)
{
    KeyStates::reset();
    Variables::reset();
    static const char *const contexts[] = {"Ctxt=1", "Ctxt=1,2", "Ctxt=1,3", "Ctxt=2", "Ctxt=5"};
    for (int i = 0; i < commands; ++i) {
        Variables::CmdKey.append(QStringLiteral("[Cmd%1]").arg(i));
        Variables::NameItem.append(QStringLiteral("Name=Command_%1").arg(i));
        KeyStates::LBlist.append(QStringLiteral("Command %1").arg(i));
        KeyStates::strItm.append(std::nullopt);
        Variables::Ctxt.append(QString::fromLatin1(contexts[i % 5]));
        Variables::MnID.append(std::nullopt);
        const char *flags[] = {"", "c", "s", "cs"};
        Variables::KeyLine0.append(QStringLiteral("Key0=0x%1,%2,\"x\"")
                                       .arg(0x41 + i % 26, 2, 16)
                                       .arg(flags[(i / 26) % 4]));
        Variables::KeyLine1.append(QStringLiteral("Key1=0x%1,%2,\"x\"")
                                       .arg(0x70 + i % 12, 2, 16)
                                       .arg(flags[(i / 12) % 4]));
        // A key nobody else holds, so not every combination is shared.
        Variables::KeyLine2.append(
            QStringLiteral("Key2=0x%1,C,\"x\"").arg(0x100 + i % 60000, 2, 16));
        for (int slot = 3; slot < 6; ++slot)
            Variables::KeyLine(slot).append(std::nullopt);
        Variables::PageItem.append(std::nullopt);
        Variables::GoBack.append(std::nullopt);
        Variables::ExtraKeys.append(QStringList());
    }
    KeyStates::IndexCount = commands;
    KeyStates::KeyCount = 3 * commands;
    KeyStates::Index = 0;
}

// The model's share of opening the overview: the index and the rows with
// their contexts.
void BM_SharedKeyMapRows(benchmark::State &state)
{
    fillTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CombinationIndex index;
        index.build();
        const QList<SharedKeyMaps::Row> rows = SharedKeyMaps::rows(index, false);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetComplexityN(state.range(0));
    Variables::reset();
}
BENCHMARK(BM_SharedKeyMapRows)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Opening the overview window as the user does: index, rows and the tree
// with one line per holder.
void BM_OpenSharedKeysWindow(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    Form1 form;
    fillTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SharedKeysWindow window(&form);
        window.show();
        benchmark::DoNotOptimize(window.rows().size());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    Variables::reset();
    KeyStates::reset();
}
BENCHMARK(BM_OpenSharedKeysWindow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One Ctrl toggle in the Key Selector with a key chosen and the marks on: the
// display, the shared lines (a scan of the table) and the marks of every key.
void BM_KeySelectorCtrlToggle(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    fillTable(static_cast<int>(state.range(0)));
    KeyStates::KeyState = 0x41;
    KeySelector dialog;
    auto *control = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox1"));
    for (auto _ : state)
        control->toggle();
    state.SetComplexityN(state.range(0));
    Variables::reset();
    KeyStates::reset();
}
BENCHMARK(BM_KeySelectorCtrlToggle)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The marks' own share of a toggle: every key looked up in the index.
void BM_KeysInUseRefresh(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    fillTable(static_cast<int>(state.range(0)));
    KeySelector dialog;
    auto *marks = dialog.findChild<KeysInUse *>(QStringLiteral("keysInUse"));
    for (auto _ : state)
        marks->refresh();
    Variables::reset();
    KeyStates::reset();
}
BENCHMARK(BM_KeysInUseRefresh)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Opening the Key Selector with the marks on: the index is built here, once.
void BM_OpenKeySelectorWithMarks(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    fillTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        KeySelector dialog;
        benchmark::DoNotOptimize(&dialog);
    }
    Variables::reset();
    KeyStates::reset();
}
BENCHMARK(BM_OpenKeySelectorWithMarks)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
