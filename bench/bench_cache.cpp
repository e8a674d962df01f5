// The cost of checking a cached bundle against its manifest hash when it is first opened in a
// run, against reading the same bytes from the page cache (the floor any check pays) and against
// the later opens in the same run, which only compare the size and the time stamp.
#include "engine/assets/Sha256.h"
#include "engine/assets/VersionedCache.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A cached copy of `size` bytes under a temporary data folder, with its manifest entry.
struct CachedCopy {
    explicit CachedCopy(std::size_t size) {
        char pattern[] = "/tmp/gameclient-bench-cache-XXXXXX";
        folder = ::mkdtemp(pattern);
        std::vector<std::uint8_t> bytes(size);
        std::uint32_t x = 12345;
        for (auto& b : bytes) {
            x = x * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(x >> 24);
        }
        entry = {"ui_main", 1, bytes.size(), engine::Sha256::Hex(bytes)};
        cache = std::make_unique<engine::VersionedCache>(folder);
        (void)cache->Store(entry, bytes);
        file = cache->Root() / "ui_main" / "1.zip";
    }
    ~CachedCopy() { fs::remove_all(folder); }

    fs::path folder;
    fs::path file;
    engine::ManifestEntry entry;
    std::unique_ptr<engine::VersionedCache> cache;
};

void Touch(const fs::path& file) {
    // A new time stamp makes the next check hash the copy again, as a first open in a run does.
    fs::last_write_time(file, fs::file_time_type::clock::now());
}

// Reference: the bytes read from the file in 64 KiB blocks, nothing computed.
void BM_ReadCopy(benchmark::State& state) {
    CachedCopy copy(static_cast<std::size_t>(state.range(0)));
    std::vector<char> block(1 << 16);
    for (auto _ : state) {
        std::ifstream in(copy.file, std::ios::binary);
        std::size_t total = 0;
        while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
            total += static_cast<std::size_t>(in.gcount());
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// The check made the first time a copy is opened in a run: size, then SHA-256 of the file.
void BM_VerifyFirstOpen(benchmark::State& state) {
    CachedCopy copy(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Touch(copy.file);
        state.ResumeTiming();
        if (!copy.cache->Verify(copy.entry)) state.SkipWithError("the copy did not verify");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Every later open in the run: the size and time stamp are unchanged, no hash.
void BM_VerifyAgain(benchmark::State& state) {
    CachedCopy copy(static_cast<std::size_t>(state.range(0)));
    (void)copy.cache->Verify(copy.entry);
    for (auto _ : state) {
        if (!copy.cache->Verify(copy.entry)) state.SkipWithError("the copy did not verify");
    }
}

}  // namespace

BENCHMARK(BM_ReadCopy)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyFirstOpen)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyAgain)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
