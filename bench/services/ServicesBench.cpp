/*
 * Times the preference store and the JSON conversion with Google Benchmark. The store benchmarks
 * each build a StoreFixture first, which opens an empty store in a temporary folder and removes it
 * afterwards, so none of them sees keys left by another. The JSON benchmark works in memory and
 * needs no store.
 */
#include "platform/JsonUtility.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using platform::PlayerPrefs;

namespace {

// The process id in the folder name keeps two runs at the same time from emptying each other's
// store.
std::filesystem::path StoreFile() {
    return std::filesystem::temp_directory_path() /
           ("solitaire-services-bench-" + std::to_string(::getpid())) / "prefs.sqlite";
}

// PlayerPrefs is reached through static calls, so two fixtures must not be alive at once. The
// folder is emptied before Open, in case an earlier process with the same id left one, and Close
// comes before the removal so that the file is no longer in use.
struct StoreFixture {
    StoreFixture() {
        platform::Log::SetQuiet(true);
        std::filesystem::remove_all(StoreFile().parent_path());
        PlayerPrefs::Open(StoreFile());
    }
    ~StoreFixture() {
        PlayerPrefs::Close();
        std::filesystem::remove_all(StoreFile().parent_path());
    }
};

// A frame that saves the game in progress: a few keys, one of them a few kilobytes of JSON.
void BM_FrameWithWritesCommitted(benchmark::State& state) {
    StoreFixture store;
    const std::string snapshot(static_cast<size_t>(state.range(0)), 'x');
    int n = 0;
    for (auto _ : state) {
        PlayerPrefs::SetString("DataInMatch", snapshot);
        // substr stops at the end of the string: 200 characters for the arguments 4000 and 40000,
        // but 100 for the argument 100.
        PlayerPrefs::SetString("ClickCard", snapshot.substr(0, 200));
        // Counts up so that this value differs in every frame, while the two strings stay the
        // same.
        PlayerPrefs::SetInt("counter", ++n);
        PlayerPrefs::CommitFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithWritesCommitted)->Arg(100)->Arg(4000)->Arg(40000);

// A frame that writes nothing: what every frame of the main loop pays.
void BM_IdleCommitFrame(benchmark::State& state) {
    StoreFixture store;
    for (auto _ : state) {
        PlayerPrefs::CommitFrame();
    }
}
BENCHMARK(BM_IdleCommitFrame);

void BM_GetStringOfStoredKey(benchmark::State& state) {
    StoreFixture store;
    for (int i = 0; i < 500; ++i) {
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    // Filling and saving stay outside the timed loop.
    PlayerPrefs::Save();
    int i = 0;
    for (auto _ : state) {
        // The index wraps from 499 to 0, so every read finds its key. Building the key string is
        // part of the time measured.
        benchmark::DoNotOptimize(PlayerPrefs::GetString("key" + std::to_string(i++ % 500)));
    }
}
BENCHMARK(BM_GetStringOfStoredKey);

struct Entry {
    int playADCount = 0;
    int needADCount = 3;
    int spId = 0;
};
SOLITAIRE_JSON_RECORD(Entry, playADCount, needADCount, spId)
struct Record {
    bool isSoundSet = true;
    int visualCardFacesSet = 1;
    std::string data1 = std::string(160, 'd');
    std::string data2 = std::string(400, 's');
    std::vector<Entry> entries = std::vector<Entry>(12);
};
SOLITAIRE_JSON_RECORD(Record, isSoundSet, visualCardFacesSet, data1, data2, entries)

void BM_JsonRecordRoundTrip(benchmark::State& state) {
    Record record;
    for (auto _ : state) {
        std::string text = platform::ToJson(record);
        benchmark::DoNotOptimize(platform::FromJson<Record>(text));
    }
}
BENCHMARK(BM_JsonRecordRoundTrip);

}  // namespace

BENCHMARK_MAIN();
