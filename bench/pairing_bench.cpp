#include "model/commandpairing.h"
#include "model/commandset.h"

#include <benchmark/benchmark.h>

namespace {

// n commands, every name twice (so the k-th-with-k-th rule has work), two
// keys each; in the other set every tenth command has other keys and the last
// hundred names are new.
CommandSet generated(int n, bool other)
{
    CommandSet set;
    for (int i = 0; i < n; ++i) {
        const int number = other && i >= n - 100 ? n + i : i / 2;
        set.names.append(QStringLiteral("Name=Command_number_%1").arg(number));
        set.displayNames.append(QStringLiteral("Command number %1").arg(number));
        const QString first = other && i % 10 == 0 ? QStringLiteral("Key0=0x71,c,\"CTRL F2\"")
                                                   : QStringLiteral("Key0=0x70,c,\"CTRL F1\"");
        set.keyLines.append({first, QStringLiteral("Key1=0x41,,\"A\"")});
    }
    return set;
}

// Pairing two files of n commands.
void BM_PairCommandSets(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const CommandSet here = generated(n, false);
    const CommandSet there = generated(n, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(CommandPairing::pair(here, there));
}
BENCHMARK(BM_PairCommandSets)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor to compare with: one pass over the same lists, each command's
// keys compared with the other set's at the same position.
void BM_CompareInPlace(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const CommandSet here = generated(n, false);
    const CommandSet there = generated(n, true);
    for (auto _ : state) {
        int differing = 0;
        for (int i = 0; i < n; ++i)
            differing += here.names.at(i) == there.names.at(i)
                && here.keyLines.at(i) != there.keyLines.at(i);
        benchmark::DoNotOptimize(differing);
    }
}
BENCHMARK(BM_CompareInPlace)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
