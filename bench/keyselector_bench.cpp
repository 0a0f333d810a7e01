#include "app/keystates.h"
#include "app/variables.h"
#include "model/sharedkeys.h"
#include "ui/keyselector/keyselector.h"

#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

// A command table of the given size: every command holds three key entries;
// the combination Control+F1 sits in slot 1 of every hundredth command, except
// when rare is set, where only the last two commands hold it, so the check
// has to visit the whole table.
void fillTable(int commands, bool rare)
{
    KeyStates::reset();
    Variables::reset();
    for (int i = 0; i < commands; ++i) {
        Variables::CmdKey.append(QStringLiteral("[Cmd%1]").arg(i));
        Variables::NameItem.append(QStringLiteral("Name=Command_%1").arg(i));
        KeyStates::LBlist.append(QStringLiteral("Command %1").arg(i));
        const bool holds = rare ? i >= commands - 2 : i % 100 == 50;
        Variables::KeyLine0.append(QStringLiteral("Key0=0x%1,c,\"x\"").arg(0x41 + i % 26, 2, 16));
        Variables::KeyLine1.append(holds ? QStringLiteral("Key1=0x70,Cc,\"CTRL F1\"")
                                         : QStringLiteral("Key1=0x71,s,\"SHIFT F2\""));
        Variables::KeyLine2.append(QStringLiteral("Key2=0x70,,\"F1\""));
        for (int slot = 3; slot < 6; ++slot)
            Variables::KeyLine(slot).append(std::nullopt);
    }
    KeyStates::IndexCount = commands;
    KeyStates::KeyCount = 3 * commands;
    KeyStates::Index = 0;
}

KeyEntry ctrlF1()
{
    KeyEntry entry;
    entry.code = 0x70;
    entry.ctrl = true;
    return entry;
}

void BM_SharedCheck_WholeTable(benchmark::State &state)
{
    fillTable(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        const SharedKeys::Hits hits = SharedKeys::find(ctrlF1(), 0);
        benchmark::DoNotOptimize(hits.count);
    }
    state.SetComplexityN(state.range(0));
    Variables::reset();
}
BENCHMARK(BM_SharedCheck_WholeTable)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ClearRedundant(benchmark::State &state)
{
    const int commands = static_cast<int>(state.range(0));
    fillTable(commands, false);
    const LineList saved[] = {Variables::KeyLine0, Variables::KeyLine1, Variables::KeyLine2};
    for (auto _ : state) {
        state.PauseTiming();
        Variables::KeyLine0 = saved[0];
        Variables::KeyLine1 = saved[1];
        Variables::KeyLine2 = saved[2];
        // Unshare the lists here so the copy is not timed as part of the clearing.
        for (int slot = 0; slot < 3; ++slot)
            Variables::KeyLine(slot).detach();
        state.ResumeTiming();
        const int removed = SharedKeys::clear(ctrlF1(), 0).removed;
        benchmark::DoNotOptimize(removed);
    }
    state.SetComplexityN(state.range(0));
    Variables::reset();
}
BENCHMARK(BM_ClearRedundant)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One click on a key as the user sees it: composing the display and the check.
void BM_DialogSelectKey(benchmark::State &state)
{
    fillTable(static_cast<int>(state.range(0)), true);
    KeySelector dialog;
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox1"))->setChecked(true);
    for (auto _ : state)
        dialog.SelectKeyCode(0x70);
    state.SetComplexityN(state.range(0));
    Variables::reset();
    KeyStates::reset();
}
BENCHMARK(BM_DialogSelectKey)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
