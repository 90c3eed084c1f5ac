/*
 * Runs winnability searches on one worker thread, started by the first Request. The main thread
 * posts a job under mutex_ and raises requested_; Work searches without the lock and publishes its
 * result if that number is still current. Poll then moves the result into the fields that belong
 * to the main thread.
 */
#include "control/WinnableWatch.h"

#include <chrono>

WinnableWatch::WinnableWatch(solver::PlayLimits limits) : limits_(limits) {
    limits_.cancel = &cancel_;
}

WinnableWatch::~WinnableWatch() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
        cancel_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void WinnableWatch::Request(const solver::Position& position, const solver::PlayLimits& limits) {
    position_ = position;
    answer_ = solver::Winnable::Unknown;
    line_.clear();
    answered_ = false;
    {
        std::lock_guard lock(mutex_);
        job_ = position;
        jobLimits_ = limits;
        jobLimits_.cancel = &cancel_;
        limits_.timeLimit = limits.timeLimit;
        ++requested_;
        result_.reset();
        // Stops the search under way; Work lowers the flag under this same lock when it takes the
        // new job.
        cancel_ = true;
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
    }
    wake_.notify_all();
}

void WinnableWatch::Clear() {
    position_.reset();
    answer_ = solver::Winnable::Unknown;
    line_.clear();
    answered_ = true;
    std::lock_guard lock(mutex_);
    job_.reset();
    // With search 4 running, this makes the number 5, so the late result of 4 is dropped.
    ++requested_;
    finished_ = requested_;
    result_.reset();
    cancel_ = true;
}

void WinnableWatch::Know(const solver::Position& position, solver::Winnable answer) {
    Clear();
    position_ = position;
    answer_ = answer;
}

bool WinnableWatch::Poll() {
    if (answered_) {
        return false;
    }
    std::optional<solver::PlayResult> result;
    {
        std::lock_guard lock(mutex_);
        if (finished_ != requested_ || !result_) {
            return false;
        }
        result = std::move(result_);
        result_.reset();
    }
    answered_ = true;
    answer_ = result->answer;
    line_ = std::move(result->records);
    return true;
}

void WinnableWatch::Wait() {
    std::unique_lock lock(mutex_);
    // A limit of 3 s waits 5 s at most.
    auto most = std::chrono::duration<double>(limits_.timeLimit + 2.0);
    done_.wait_for(lock, most, [this] { return finished_ == requested_; });
}

void WinnableWatch::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || job_.has_value(); });
        if (stopping_) {
            return;
        }
        solver::Position position = std::move(*job_);
        job_.reset();
        uint64_t number = requested_;
        const solver::PlayLimits limits = jobLimits_;
        cancel_ = false;
        lock.unlock();
        solver::PlayResult result = solver::SearchWinnable(position, limits);
        lock.lock();
        // A search overtaken by a newer position is dropped unseen.
        if (number == requested_) {
            finished_ = number;
            result_ = std::move(result);
            done_.notify_all();
        }
    }
}
