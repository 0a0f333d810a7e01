// The index from key combination to holders and the shared-keys lists built
// on it, on generated tables of 10,000 and 100,000 commands: the time per
// command should stay the same from one size to the other (linear growth).
// One Key Selector check (the shared lines) is measured on the same tables.

#include "app/keystates.h"
#include "app/variables.h"
#include "model/combinationindex.h"
#include "model/keycodec.h"
#include "model/sharedkeys.h"

#include <benchmark/benchmark.h>

namespace {

// Filled straight into the holders as the reader leaves them: one or two key
// lines per command over a few hundred combinations, so that many of them are
// shared by hundreds of commands, contexts that vary (one, two, or a missing
// line), and every fiftieth command with eight key lines.
void generateTable(int commands)
{
    if (KeyStates::IndexCount == commands)
        return;
    Variables::clearTable();
    for (int i = 0; i < commands; ++i) {
        Variables::CmdKey.append(QStringLiteral("[Cmd%1]").arg(i + 1));
        Variables::NameItem.append(QStringLiteral("Name=Generated_Command_%1").arg(i + 1));
        switch (i % 4) {
        case 0: Variables::Ctxt.append(QStringLiteral("Ctxt=1")); break;
        case 1: Variables::Ctxt.append(QStringLiteral("Ctxt=2")); break;
        case 2: Variables::Ctxt.append(QStringLiteral("Ctxt=1,3")); break;
        default: Variables::Ctxt.append(std::nullopt); break;
        }
        Variables::MnID.append(std::nullopt);
        QStringList keys;
        const int lines = i % 50 == 0 ? 8 : 1 + i % 2;
        for (int k = 0; k < lines; ++k) {
            const int n = (i * 7 + k * 13) % 600;
            keys << KeyCodec::build(k, KeyEntry{quint16(0x30 + n % 200), n % 3 == 1, n % 3 == 2},
                                    0);
        }
        for (int slot = 0; slot < 6; ++slot)
            Variables::KeyLine(slot).append(
                slot < keys.size() ? std::optional<QString>(keys.at(slot)) : std::nullopt);
        Variables::ExtraKeys.append(keys.mid(6));
        Variables::PageItem.append(std::nullopt);
        Variables::GoBack.append(std::nullopt);
        KeyStates::strItm.append(std::nullopt);
        KeyStates::LBlist.append(QStringLiteral("Generated Command %1").arg(i + 1));
        KeyStates::KeyCount += static_cast<int>(keys.size());
    }
    KeyStates::IndexCount = commands;
}

void BM_BuildCombinationIndex(benchmark::State &state)
{
    generateTable(int(state.range(0)));
    for (auto _ : state) {
        CombinationIndex index;
        index.build();
        benchmark::DoNotOptimize(index.combinations().size());
    }
    state.SetItemsProcessed(state.iterations() * KeyStates::IndexCount);
}

// Building the index and listing every shared combination with its holders,
// what the overview and tolvane --shared-keys do.
void BM_SharedKeysOverview(benchmark::State &state)
{
    generateTable(int(state.range(0)));
    const bool sameContext = state.range(1) != 0;
    for (auto _ : state) {
        CombinationIndex index;
        index.build();
        benchmark::DoNotOptimize(SharedKeys::overview(index, sameContext).size());
    }
    state.SetItemsProcessed(state.iterations() * KeyStates::IndexCount);
}

// The shared list alone on an index built once.
void BM_CombinationIndexShared(benchmark::State &state)
{
    generateTable(int(state.range(0)));
    CombinationIndex index;
    index.build();
    for (auto _ : state)
        benchmark::DoNotOptimize(index.shared().size());
    state.SetItemsProcessed(state.iterations() * KeyStates::IndexCount);
}

// The Key Selector's check for a key nobody holds: the whole table is read.
void BM_SharedKeysFind(benchmark::State &state)
{
    generateTable(int(state.range(0)));
    const bool sameContext = state.range(1) != 0;
    const KeyEntry free{0x07};
    for (auto _ : state)
        benchmark::DoNotOptimize(SharedKeys::find(free, 0, 3, sameContext).count);
    state.SetItemsProcessed(state.iterations() * KeyStates::IndexCount);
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
