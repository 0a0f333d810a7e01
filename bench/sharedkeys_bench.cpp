// The index from key combination to holders and the shared-keys lists built
// on it, on generated tables of 10,000 and 100,000 commands: the time per
// command should stay the same from one size to the other (linear growth).
// One Key Selector check (the shared lines) is measured on the same tables.

#include "benchtable.h"
#include "model/combinationindex.h"
#include "model/keycodec.h"
#include "model/sharedkeys.h"

#include <QHash>

#include <benchmark/benchmark.h>

namespace {

// As the reader leaves it: one or two key lines per command over a few
// hundred combinations, so that many of them are shared by hundreds of
// commands, contexts that vary (one, two, or a missing line), and every
// fiftieth command with eight key lines. Made once per size.
const CommandTable &generatedTable(int commands)
{
    static QHash<int, CommandTable> made;
    if (const auto found = made.constFind(commands); found != made.cend())
        return *found;
    QStringList lines;
    for (int i = 0; i < commands; ++i) {
        lines << QStringLiteral("[Cmd%1]").arg(i + 1)
              << QStringLiteral("Name=Generated_Command_%1").arg(i + 1);
        switch (i % 4) {
        case 0: lines << QStringLiteral("Ctxt=1"); break;
        case 1: lines << QStringLiteral("Ctxt=2"); break;
        case 2: lines << QStringLiteral("Ctxt=1,3"); break;
        default: break;
        }
        const int keys = i % 50 == 0 ? 8 : 1 + i % 2;
        for (int k = 0; k < keys; ++k) {
            const int n = (i * 7 + k * 13) % 600;
            lines << KeyCodec::build(k, KeyEntry{quint16(0x30 + n % 200), n % 3 == 1, n % 3 == 2},
                                     Nationality::US);
        }
    }
    return *made.insert(commands, tableOf(lines));
}

void BM_BuildCombinationIndex(benchmark::State &state)
{
    const CommandTable &table = generatedTable(int(state.range(0)));
    for (auto _ : state) {
        CombinationIndex index;
        index.build(table);
        benchmark::DoNotOptimize(index.combinations().size());
    }
    state.SetItemsProcessed(state.iterations() * table.count());
}

// Building the index and listing every shared combination with its holders,
// what the overview and tolvane --shared-keys do.
void BM_SharedKeysOverview(benchmark::State &state)
{
    const CommandTable &table = generatedTable(int(state.range(0)));
    const bool sameContext = state.range(1) != 0;
    for (auto _ : state) {
        CombinationIndex index;
        index.build(table);
        benchmark::DoNotOptimize(SharedKeys::overview(table, index, sameContext).size());
    }
    state.SetItemsProcessed(state.iterations() * table.count());
}

// The shared list alone on an index built once.
void BM_CombinationIndexShared(benchmark::State &state)
{
    const CommandTable &table = generatedTable(int(state.range(0)));
    CombinationIndex index;
    index.build(table);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.shared().size());
    state.SetItemsProcessed(state.iterations() * table.count());
}

// The Key Selector's check for a key nobody holds: the whole table is read.
void BM_SharedKeysFind(benchmark::State &state)
{
    const CommandTable &table = generatedTable(int(state.range(0)));
    const bool sameContext = state.range(1) != 0;
    const KeyEntry free{0x07};
    for (auto _ : state)
        benchmark::DoNotOptimize(SharedKeys::find(table, free, 0, 3, sameContext).count);
    state.SetItemsProcessed(state.iterations() * table.count());
}

} // namespace

BENCHMARK(BM_BuildCombinationIndex)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombinationIndexShared)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedKeysOverview)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedKeysFind)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
