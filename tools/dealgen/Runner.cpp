/*
 * Solves a numbered range of shuffled deals on several threads and draws a progress bar on stderr.
 * Each shuffle depends only on the run's seed and the deal's index, so thread count and finishing
 * order do not change which cards are dealt. Workers claim slots from a shared atomic counter and
 * raise two totals under a mutex, while the calling thread waits on those totals, hands them to
 * the callback and joins the workers before returning.
 */
#include "Runner.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace dealgen {

uint64_t DealSeed(uint64_t seed, uint64_t index) {
    uint64_t z = seed * 0x9E3779B97F4A7C15ull + (index + 1) * 0xD1B54A32D192ED03ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<DealOutcome> SolveRange(uint64_t seed, uint64_t first, uint64_t count, bool drawOne,
                                    const SolveLimits& limits, int threads,
                                    const std::function<void(uint64_t, uint64_t)>& progress) {
    std::vector<DealOutcome> outcomes(count);
    std::atomic<uint64_t> next{0};
    uint64_t done = 0, solved = 0;
    std::mutex mutex;
    std::condition_variable changed;

    auto work = [&] {
        // The atomic increment gives each slot to one worker, so writing into outcomes needs no
        // lock.
        for (uint64_t i = next++; i < count; i = next++) {
            DealOutcome& o = outcomes[i];
            o.index = first + i;
            o.deal = ShuffledDeal(DealSeed(seed, o.index));
            o.result = Solve(o.deal, drawOne, limits);
            {
                std::lock_guard lock(mutex);
                ++done;
                solved += o.result.status == SolveStatus::Solved;
            }
            changed.notify_one();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        workers.emplace_back(work);
    }
    {
        std::unique_lock lock(mutex);
        while (done < count) {
            // The timeout refreshes progress during slow deals. The callback runs with the mutex
            // held, so a slow one keeps workers from recording results.
            changed.wait_for(lock, std::chrono::milliseconds(200));
            if (progress) {
                progress(done, solved);
            }
        }
    }
    for (auto& w : workers) {
        w.join();
    }
    return outcomes;
}

ProgressBar::ProgressBar(std::string label, uint64_t total)
    : label_(std::move(label)), total_(total), enabled_(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    Finish();
}

void ProgressBar::Finish() {
    if (enabled_) {
        std::fputc('\n', stderr);
        enabled_ = false;
    }
}

void ProgressBar::Update(uint64_t done) {
    if (!enabled_ || total_ == 0) {
        return;
    }
    constexpr int kWidth = 40;
    // Clamping keeps the count of dots from going negative; 30 of 120 fills 10 of the 40 places.
    uint64_t shown = std::min(done, total_);
    int filled = int(shown * kWidth / total_);
    std::fprintf(stderr, "\r%s [%s%s] %llu/%llu", label_.c_str(), std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), static_cast<unsigned long long>(shown),
                 static_cast<unsigned long long>(total_));
    std::fflush(stderr);
}

}  // namespace dealgen
