// dealgen: makes, checks and measures the shipped deal files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Runner.h"
#include "solver/Solver.h"
#include "Verify.h"

namespace {

using namespace dealgen;

constexpr const char* kUsage =
    "usage:\n"
    "  dealgen make --draw 1|3 --count N --seed S --threads T --out FILE [--time-limit SECONDS]"
    " [--state-limit N] [--max-redeals N|unlimited]\n"
    "      [--from-foundation yes|no] [--shorten F] [--second-pass F]\n"
    "  dealgen stats --draw 1|3 --count N --seed S [--threads T] [--time-limit SECONDS] [--state-limit N]"
    " [--max-redeals N|unlimited]\n"
    "      [--from-foundation yes|no] [--shorten F] [--second-pass F]\n"
    "  dealgen verify FILE --draw 1|3\n";

// Option values stay as raw text under their names without the dashes; each command converts the
// ones it needs.
struct Options {
    std::vector<std::string> positional;
    std::map<std::string, std::string> named;
};

// Reading starts at 2 because argv[1] is the command. The known names are shared by all commands,
// so an option that a command does not read is accepted and has no effect there.
std::optional<Options> ParseOptions(int argc, char** argv, const std::vector<std::string>& known) {
    Options o;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) == 0) {
            if (std::find(known.begin(), known.end(), a.substr(2)) == known.end()) {
                std::cerr << "dealgen: unknown option " << a << "\n";
                return std::nullopt;
            }
            if (i + 1 >= argc) {
                std::cerr << "dealgen: " << a << " needs a value\n";
                return std::nullopt;
            }
            // The next argument is taken as the value whatever it looks like, so "--shorten -1"
            // works. A repeated option keeps its last value.
            o.named[a.substr(2)] = argv[++i];
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

// Reads a named number; false (with a message) when it is missing or not a number.
template <class T>
bool Number(const Options& o, const std::string& name, T& out, bool required) {
    auto it = o.named.find(name);
    if (it == o.named.end()) {
        if (required) {
            std::cerr << "dealgen: --" << name << " is required\n";
        }
        // A missing optional number counts as success and leaves out untouched, so the caller's
        // default stands.
        return !required;
    }
    try {
        size_t used = 0;
        if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(std::stod(it->second, &used));
        } else {
            // stoull accepts a minus sign and wraps, and the cast brings the value back: "-1"
            // becomes -1 in an int, which is how a negative --shorten or --second-pass gets
            // through.
            out = static_cast<T>(std::stoull(it->second, &used));
        }
        // The conversion stops at the first character it cannot use, so "12abc" gives 12 with used
        // = 2. The throw sends it to the same message as text with no number at all. By then out
        // has been written, so callers must not use it after a false return.
        if (used != it->second.size()) {
            throw std::invalid_argument(it->second);
        }
    } catch (const std::exception&) {
        std::cerr << "dealgen: --" << name << " wants a number, not \"" << it->second << "\"\n";
        return false;
    }
    return true;
}

bool DrawFlag(const Options& o, bool& drawOne) {
    int draw = 0;
    if (!Number(o, "draw", draw, true)) {
        return false;
    }
    if (draw != 1 && draw != 3) {
        std::cerr << "dealgen: --draw is 1 or 3\n";
        return false;
    }
    drawOne = draw == 1;
    return true;
}

// --max-redeals takes 0 to 100, or -1 / "unlimited" for no cap.
bool MaxRedeals(const Options& o, int& out) {
    auto it = o.named.find("max-redeals");
    if (it == o.named.end()) {
        return true;
    }
    const std::string& v = it->second;
    if (v == "unlimited" || v == "-1") {
        out = SolveLimits::kUnlimitedRedeals;
        return true;
    }
    // The length test keeps stoi from overflowing, and the empty test is needed because all_of is
    // true for an empty string. "100" passes, "101" fails on its value and "1000" on its length.
    if (!v.empty() && v.size() <= 3 &&
        std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }) && std::stoi(v) <= 100) {
        out = std::stoi(v);
        return true;
    }
    std::cerr << "dealgen: --max-redeals wants 0 to 100, or -1 or unlimited, not \"" << v << "\"\n";
    return false;
}

std::string RedealCap(int maxRedeals) {
    return maxRedeals == SolveLimits::kUnlimitedRedeals ? "unlimited" : std::to_string(maxRedeals);
}

// An absent option returns true and leaves the caller's default in out; any spelling other than
// the two lower-case words is refused.
bool YesNo(const Options& o, const std::string& name, bool& out) {
    auto it = o.named.find(name);
    if (it == o.named.end()) {
        return true;
    }
    if (it->second == "yes" || it->second == "no") {
        out = it->second == "yes";
        return true;
    }
    std::cerr << "dealgen: --" << name << " is yes or no, not \"" << it->second << "\"\n";
    return false;
}

// Each reader overwrites its field only when the option was given, so defaults must be set in
// limits before the call. The chain stops at the first bad option, which gives one message.
bool Limits(const Options& o, SolveLimits& limits) {
    return Number(o, "time-limit", limits.timeLimit, false) &&
           Number(o, "state-limit", limits.stateLimit, false) && MaxRedeals(o, limits.maxRedeals) &&
           Number(o, "shorten", limits.shorten, false) &&
           Number(o, "second-pass", limits.secondPass, false) &&
           YesNo(o, "from-foundation", limits.fromFoundation);
}

template <class T>
T Percentile(std::vector<T> v, double p) {
    if (v.empty()) {
        return T{};
    }
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

int Stats(const Options& o) {
    bool drawOne = true;
    uint64_t count = 0, seed = 0;
    int threads = 1;
    SolveLimits limits;
    // Replaces the 30-second default of SolveLimits for this command; it is set before Limits
    // runs, so --time-limit still overrides it.
    limits.timeLimit = 2.0;
    if (!DrawFlag(o, drawOne) || !Number(o, "count", count, true) || !Number(o, "seed", seed, true) ||
        !Number(o, "threads", threads, false) || !Limits(o, limits)) {
        std::cerr << kUsage;
        return 2;
    }
    ProgressBar bar("solving", count);
    auto outcomes = SolveRange(seed, 0, count, drawOne, limits, threads,
                               [&](uint64_t done, uint64_t) { bar.Update(done); });
    // SolveRange may finish before its waiting loop makes a single progress call, so the full bar
    // is drawn here.
    bar.Update(count);
    bar.Finish();

    std::vector<double> times, allTimes;
    std::vector<size_t> lengths;
    std::vector<uint32_t> states;
    std::map<int, int> redeals;
    std::map<SolveStatus, int> status;
    for (const auto& out : outcomes) {
        // Indexing the map creates a zero for a status not seen yet, and the summary line below
        // relies on the same behaviour for outcomes that never occurred.
        status[out.result.status]++;
        allTimes.push_back(out.result.seconds);
        if (out.result.status == SolveStatus::Solved) {
            times.push_back(out.result.seconds);
            lengths.push_back(out.result.records.size());
            states.push_back(out.result.states);
            redeals[out.result.redeals]++;
        }
    }
    std::printf(
        "draw %d, %llu deals, seed %llu, state limit %u, time limit %.1f s, redeals at most %s, %d "
        "thread(s)\n",
        drawOne ? 1 : 3, static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed),
        limits.stateLimit, limits.timeLimit, RedealCap(limits.maxRedeals).c_str(), threads);
    std::printf(
        "solved %d (%.1f %%), state limit %d, time limit %d, no solution %d\n", status[SolveStatus::Solved],
        100.0 * status[SolveStatus::Solved] / double(std::max<uint64_t>(count, 1)),
        status[SolveStatus::StateLimit], status[SolveStatus::TimeLimit], status[SolveStatus::Unsolvable]);
    std::printf("solve time of solved deals: median %.1f ms, 90th %.1f ms, max %.1f ms\n",
                1000 * Percentile(times, 0.5), 1000 * Percentile(times, 0.9), 1000 * Percentile(times, 1.0));
    std::printf("solve time of all deals: median %.1f ms, 90th %.1f ms, max %.1f ms\n",
                1000 * Percentile(allTimes, 0.5), 1000 * Percentile(allTimes, 0.9),
                1000 * Percentile(allTimes, 1.0));
    std::printf("solution length (records): median %zu, 90th %zu, max %zu\n", Percentile(lengths, 0.5),
                Percentile(lengths, 0.9), Percentile(lengths, 1.0));
    std::printf("states of solved deals: median %u, 90th %u, max %u\n", Percentile(states, 0.5),
                Percentile(states, 0.9), Percentile(states, 1.0));
    std::printf("redeals:");
    // Counts for 0, 1 and 2 redeals are printed even when zero. The map is ordered, so rbegin()
    // holds the highest count seen: if that is 4, the line runs from 0 to 4 with zeros in the
    // gaps.
    for (int n = 0; n <= std::max(2, redeals.empty() ? 0 : redeals.rbegin()->first); ++n) {
        std::printf("%s %d: %d", n ? "," : "", n, redeals.count(n) ? redeals[n] : 0);
    }
    std::printf("\n");
    return 0;
}

int Make(const Options& o) {
    bool drawOne = true;
    uint64_t count = 0, seed = 0;
    int threads = 1;
    SolveLimits limits;
    auto out = o.named.find("out");
    if (!DrawFlag(o, drawOne) || !Number(o, "count", count, true) || !Number(o, "seed", seed, true) ||
        !Number(o, "threads", threads, true) || !Limits(o, limits) || out == o.named.end()) {
        // Tested again on its own because an earlier option may have ended the chain; a missing
        // --out is then reported along with that other error.
        if (out == o.named.end()) {
            std::cerr << "dealgen: --out is required\n";
        }
        std::cerr << kUsage;
        return 2;
    }

    // Only a warning, and the run goes on. Unlimited is stored as INT_MAX, so it lands here too.
    if (limits.maxRedeals > 2) {
        std::cerr << "dealgen: with more than two redeals a solution may not be a Vegas win; dealgen verify "
                     "rejects such files\n";
    }
    std::string text;
    uint64_t kept = 0, tried = 0;
    ProgressBar bar("solving", count);
    // Deals are tried in index order in batches; the kept ones are the first `count` solved.
    while (kept < count) {
        // Asks for a quarter more deals than are still missing, to allow for unsolved ones, but
        // for at least eight per thread. With 4 threads, 100 missing gives max(32, 125) = 125, and
        // 10 missing gives max(32, 12) = 32.
        uint64_t batch = std::max<uint64_t>(uint64_t(threads) * 8, (count - kept) * 5 / 4);
        // The callback's solved count covers this batch alone, so kept is added. The sum may pass
        // count, which Update clamps.
        auto outcomes = SolveRange(seed, tried, batch, drawOne, limits, threads,
                                   [&](uint64_t, uint64_t solved) { bar.Update(kept + solved); });
        tried += batch;
        for (const auto& outcome : outcomes) {
            // Outcomes arrive in index order, so taking the first solved ones makes the choice
            // independent of batch size and threads. Solved deals beyond count are dropped.
            if (kept < count && outcome.result.status == SolveStatus::Solved) {
                text += DeckLine(outcome.deal) + "\r\n" + SolutionLine(outcome.result.records) + "\r\n";
                ++kept;
            }
            // A solved deal is reported too when its search was cut by time, since a faster
            // machine might have found another solution.
            if (outcome.result.status == SolveStatus::TimeLimit || outcome.result.timeCut) {
                std::cerr << "\ndealgen: deal " << outcome.index
                          << " hit the time limit before the state limit; the file then depends on "
                             "the machine's speed. Raise --time-limit.\n";
            }
        }
        bar.Update(kept);
    }
    bar.Finish();
    // Binary mode writes the "\r\n" line ends exactly as built. The file is opened only after all
    // deals are solved, so an existing one stays intact until then.
    std::ofstream file(out->second, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the test
    // that follows.
    file.close();
    if (!file) {
        std::cerr << "dealgen: cannot write " << out->second << "\n";
        return 1;
    }
    std::printf("%llu deals written to %s (%llu tried)\n", static_cast<unsigned long long>(kept),
                out->second.c_str(), static_cast<unsigned long long>(tried));
    return 0;
}

// Returns 2 for wrong usage and 1 when the file cannot be read or a deal fails, so scripts can
// tell the cases apart.
int VerifyCommand(const Options& o) {
    bool drawOne = true;
    if (o.positional.size() != 1 || !DrawFlag(o, drawOne)) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream file(o.positional[0], std::ios::binary);
    if (!file) {
        std::cerr << "dealgen: cannot read " << o.positional[0] << "\n";
        return 1;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    VerifyReport report = VerifyDealText(text, drawOne);
    if (!report.ok) {
        std::cerr << "dealgen: " << report.error << "\n";
        return 1;
    }
    std::printf("%zu deals verified (draw %d)\n", report.deals, drawOne ? 1 : 3);
    std::printf("solution length (records): median %zu, 90th %zu, max %zu\n", report.lengthMedian,
                report.length90, report.lengthMax);
    std::printf("redeals: 0: %zu, 1: %zu, 2: %zu\n", report.redeals[0], report.redeals[1], report.redeals[2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    std::string command = argv[1];
    // Options are parsed before the command name is looked at, so a bad option is reported even
    // when the command is unknown as well.
    auto options = ParseOptions(argc, argv,
                                {"draw", "count", "seed", "threads", "out", "time-limit", "state-limit",
                                 "max-redeals", "shorten", "second-pass", "from-foundation"});
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    if (command == "make") {
        return Make(*options);
    }
    if (command == "stats") {
        return Stats(*options);
    }
    if (command == "verify") {
        return VerifyCommand(*options);
    }
    std::cerr << kUsage;
    return 2;
}
