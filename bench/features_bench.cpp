#include "benchtable.h"
#include "model/commandlist.h"
#include "model/commandsearch.h"

#include <benchmark/benchmark.h>

namespace {

// A command table of n commands, every third with two keymaps.
CommandTable table(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        lines << QStringLiteral("[Cmd%1]").arg(i + 1)
              << QStringLiteral("Name=Command_number_%1").arg(i);
        if (i % 3 == 0) {
            for (int slot = 0; slot < 2; ++slot)
                lines << QStringLiteral("Key%1=0x70,Cc,\"CTRL F1\"").arg(slot);
        }
    }
    return tableOf(lines);
}

// The worst case of one "Next": a text that no name holds, over the whole list.
void BM_FindNextWithoutMatch(benchmark::State &state)
{
    const QStringList names = table(static_cast<int>(state.range(0))).displayNames();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CommandSearch::step(names, int(names.size()), 0, QStringLiteral("periscope")));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindNextWithoutMatch)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ComposeCommandList(benchmark::State &state)
{
    const CommandTable commands = table(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CommandList::compose(commands, QString(), Nationality::US));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComposeCommandList)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
