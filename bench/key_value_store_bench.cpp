// The key-value store's costs: a read, a write of the value already stored (a component that
// writes its key every frame), and a write that changes the value (an fsync of the WAL).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/key_value_store.h"

namespace {
namespace fs = std::filesystem;

// A store on a file in a fresh temporary directory, removed afterwards.
struct FileStore {
    fs::path dir;
    std::unique_ptr<engine::KeyValueStore> store;

    FileStore() {
        std::string pattern = (fs::temp_directory_path() / "brimmora-kvs-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        dir = pattern;
        store = engine::KeyValueStore::open(dir / "store.sqlite");
        store->setString("Scores", "150");
    }
    ~FileStore() {
        store.reset();
        fs::remove_all(dir);
    }
};

void BM_KeyValueStoreRead(benchmark::State& state) {
    FileStore f;
    for (auto _ : state) benchmark::DoNotOptimize(f.store->getString("Scores"));
}
BENCHMARK(BM_KeyValueStoreRead);

void BM_KeyValueStoreUnchangedWrite(benchmark::State& state) {
    FileStore f;
    const std::string value = "150";
    auto before = f.store->diskWrites();
    for (auto _ : state) f.store->setString("Scores", value);
    state.counters["diskWrites"] = static_cast<double>(f.store->diskWrites() - before);
}
BENCHMARK(BM_KeyValueStoreUnchangedWrite);

void BM_KeyValueStoreChangedWrite(benchmark::State& state) {
    FileStore f;
    const std::string values[2] = {"151", "150"};
    int i = 0;
    auto before = f.store->diskWrites();
    for (auto _ : state) f.store->setString("Scores", values[i ^= 1]);
    state.counters["diskWrites"] = static_cast<double>(f.store->diskWrites() - before);
}
BENCHMARK(BM_KeyValueStoreChangedWrite);

void BM_KeyValueStoreChangedWriteInMemory(benchmark::State& state) {
    auto store = engine::KeyValueStore::inMemory();
    const std::string values[2] = {"151", "150"};
    int i = 0;
    for (auto _ : state) store->setString("Scores", values[i ^= 1]);
}
BENCHMARK(BM_KeyValueStoreChangedWriteInMemory);

}  // namespace
