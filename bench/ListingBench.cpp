// Image build and the largest listings on the worst-case file (WORST_CASE_FILE,
// made by make_worst_case.py at build time): the whole window 0x20000..0x7FFFF
// in 16-byte records.
#include "Ausgabe.h"
#include "HexFileData.h"
#include "Memo.h"
#include "MemoryStream.h"
#include "User.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

const TMemoryStream& WorstCase() {
    static const TMemoryStream stream = [] {
        TMemoryStream s;
        if (!s.LoadFromFile(WORST_CASE_FILE))
            throw std::runtime_error("cannot read " WORST_CASE_FILE);
        return s;
    }();
    return stream;
}

// The yardstick: one pass over the file's bytes looking for line feeds.
void BM_CountLineFeeds(benchmark::State& state) {
    const TMemoryStream& stream = WorstCase();
    for (auto _ : state) {
        const char* p = reinterpret_cast<const char*>(stream.Memory());
        const char* const end = p + stream.Size();
        std::size_t lines = 0;
        while (const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
            ++lines;
            p = static_cast<const char*>(lf) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.Size()));
}
BENCHMARK(BM_CountLineFeeds);

// The image with the written bits kept or not, a choice that only this measurement makes.
class TMeasuredImage : public THexFileData {
public:
    explicit TMeasuredImage(bool keepWrittenBits) : THexFileData(0, 0x7FFFF, 0) {
        KeepWrittenBits(keepWrittenBits);
    }
};

void BuildImage(benchmark::State& state, bool keepWrittenBits) {
    TMemoryStream stream = WorstCase();
    TMeasuredImage data(keepWrittenBits);
    for (auto _ : state) {
        if (!data.Read(stream, "UserSoftware"))
            state.SkipWithError("the build failed");
        benchmark::DoNotOptimize(data.GetByte(0x7FFFF));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.Size()));
}

void BM_BuildImage(benchmark::State& state) {
    BuildImage(state, true);
}
BENCHMARK(BM_BuildImage);

// The same build without the written bits: what the bits cost.
void BM_BuildImageWithoutWrittenBits(benchmark::State& state) {
    BuildImage(state, false);
}
BENCHMARK(BM_BuildImageWithoutWrittenBits);

// A listing into a memo in streaming mode whose handler gathers the lines as x19list does.
template <typename TList> void ListInto(benchmark::State& state, TList list) {
    TMemoryStream stream = WorstCase();
    THexFileData data(0, 0x7FFFF, 0);
    data.Read(stream, "UserSoftware");
    std::string out;
    out.reserve(1 << 20);
    std::size_t lines = 0;
    TMemo memo;
    memo.SetLineHandler([&](std::string_view line, const TLineInfo&) {
        ++lines;
        out.append(line);
        out += '\n';
        if (out.size() > (1 << 18))
            out.clear();
    });
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    for (auto _ : state) {
        lines = 0;
        list(user, data);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_UserTexteWithDump(benchmark::State& state) {
    ListInto(state, [](TUser& user, const THexFileData& data) { user.UserTexte(data, true); });
}
BENCHMARK(BM_UserTexteWithDump);

void BM_Bitmaps1(benchmark::State& state) {
    ListInto(state, [](TUser& user, const THexFileData& data) { user.Bitmaps1(data); });
}
BENCHMARK(BM_Bitmaps1);

void BM_VerbindungsTabelleWithDump(benchmark::State& state) {
    ListInto(state, [](TUser& user, const THexFileData& data) { user.VerbindungsTabelle(data, true); });
}
BENCHMARK(BM_VerbindungsTabelleWithDump);

// Kept mode, as the window fills its memo.
void BM_UserTexteWithDumpKept(benchmark::State& state) {
    TMemoryStream stream = WorstCase();
    THexFileData data(0, 0x7FFFF, 0);
    data.Read(stream, "UserSoftware");
    TMemo memo;
    TAusgabe ausgabe(&memo);
    TUser user(&ausgabe);
    for (auto _ : state) {
        memo.Clear();
        user.UserTexte(data, true);
    }
    state.counters["lines"] = static_cast<double>(memo.Count());
}
BENCHMARK(BM_UserTexteWithDumpKept);

} // namespace

BENCHMARK_MAIN();
