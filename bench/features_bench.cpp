#include "app/keystates.h"
#include "app/variables.h"
#include "model/commandlist.h"
#include "model/commandsearch.h"

#include <benchmark/benchmark.h>

namespace {

// A command table of n commands, every third with two keymaps.
void fillTable(int n)
{
    Variables::reset();
    KeyStates::reset();
    for (int i = 0; i < n; ++i) {
        KeyStates::LBlist.append(QStringLiteral("Command number %1").arg(i));
        for (int slot = 0; slot < 6; ++slot) {
            const bool filled = i % 3 == 0 && slot < 2;
            Variables::KeyLine(slot).append(
                filled
                    ? std::optional<QString>(QStringLiteral("Key%1=0x70,Cc,\"CTRL F1\"").arg(slot))
                    : std::nullopt);
        }
    }
    KeyStates::IndexCount = n;
}

// The worst case of one "Next": a text that no name holds, over the whole list.
void BM_FindNextWithoutMatch(benchmark::State &state)
{
    fillTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CommandSearch::step(KeyStates::LBlist, KeyStates::IndexCount, 0,
                                                     QStringLiteral("periscope")));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindNextWithoutMatch)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ComposeCommandList(benchmark::State &state)
{
    fillTable(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CommandList::compose(CommandList::currentTable(), 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComposeCommandList)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
