#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solver/Solver.h"

// Asks the solver on a worker thread whether the position on the table can still be won. The main
// thread hands over positions and reads answers; the worker sees nothing but its own copy of a position,
// and a new position cancels the search of the one before.
class WinnableWatch {
public:
    explicit WinnableWatch(solver::PlayLimits limits = {});
    ~WinnableWatch();
    WinnableWatch(const WinnableWatch&) = delete;
    WinnableWatch& operator=(const WinnableWatch&) = delete;

    // Searches this position from now on with these bounds; the answer is Unknown until its search ends.
    void Request(const solver::Position& position, const solver::PlayLimits& limits);
    void Request(const solver::Position& position) { Request(position, limits_); }
    // Stops any search and forgets the position.
    void Clear();
    // Takes an answer already known for this position, with no search.
    void Know(const solver::Position& position, solver::Winnable answer);
    // Takes the answer for the position last requested once its search has ended; true when it came now.
    bool Poll();
    // The answer for the position last requested (Unknown while it is being searched).
    solver::Winnable Answer() const { return answer_; }
    // The winning line, when the answer is Yes.
    const std::vector<solver::Record>& Line() const { return line_; }
    // A search is running or waiting for the worker.
    bool Busy() const { return !answered_; }
    // The position the answer is about.
    const std::optional<solver::Position>& Position() const { return position_; }
    // Waits (at most the time limit and a little more) for the running search to end; for tests and scripts.
    void Wait();

private:
    void Work();

    solver::PlayLimits limits_;
    // Main thread only.
    std::optional<solver::Position> position_;
    solver::Winnable answer_ = solver::Winnable::Unknown;
    std::vector<solver::Record> line_;
    bool answered_ = true;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<solver::Position> job_;
    solver::PlayLimits jobLimits_;
    uint64_t requested_ = 0;
    uint64_t finished_ = 0;
    std::optional<solver::PlayResult> result_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};
