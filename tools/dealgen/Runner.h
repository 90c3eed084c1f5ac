#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/Solver.h"

namespace dealgen {

using namespace ::solver;

// The seed of deal number `index` of a run started with `seed`; independent of threads and timing.
uint64_t DealSeed(uint64_t seed, uint64_t index);

struct DealOutcome {
    uint64_t index = 0;
    Deal deal;
    SolveResult result;
};

// Solves deals first .. first + count - 1 of the seed on `threads` workers; the result is in index order.
// `progress` is called from the calling thread with the number of deals done and solved so far.
std::vector<DealOutcome> SolveRange(uint64_t seed, uint64_t first, uint64_t count, bool drawOne,
                                    const SolveLimits& limits, int threads,
                                    const std::function<void(uint64_t, uint64_t)>& progress);

// A one-line progress bar redrawn on stderr, only when stderr is a terminal.
class ProgressBar {
public:
    ProgressBar(std::string label, uint64_t total);
    ~ProgressBar();
    void Update(uint64_t done);
    // Ends the bar's line; later updates are ignored.
    void Finish();

private:
    std::string label_;
    uint64_t total_;
    bool enabled_;
};

}  // namespace dealgen
