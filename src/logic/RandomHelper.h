#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// The random source of the move rules and of the automatic hint. The logic reads no clock: a caller that
// wants another sequence on each run passes its seed, else the fixed DefaultSeed gives the same every time.
class RandomHelper {
public:
    static constexpr uint32_t DefaultSeed = std::mt19937::default_seed;

    std::mt19937 random;

    RandomHelper() : random(DefaultSeed) {}
    explicit RandomHelper(uint32_t seed) : random(seed) {}

    // Restarts the sequence; tests and soak runs use it to replay a game.
    void Seed(uint32_t seed) { random.seed(seed); }

    // Uniform in [minValue, maxValue), upper bound excluded; minValue when the range is empty.
    int Next(int minValue, int maxValue);

    // Reorders in place with a coin-flip comparison; at most one draw per comparison, none for 0 or 1
    // element.
    template <typename T>
    std::vector<T>& Shuffle(std::vector<T>& list) {
        const std::size_t count = list.size();
        if (count < 2) {
            return list;
        }
        if (count == 2) {
            CompareSwap(list, 0, 1);
            return list;
        }
        if (count == 3) {
            CompareSwap(list, 0, 1);
            CompareSwap(list, 0, 2);
            CompareSwap(list, 1, 2);
            return list;
        }
        for (std::size_t i = 0; i + 1 < count; ++i) {
            T x = std::move(list[i + 1]);
            std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i);
            while (j >= 0 && Less()) {
                list[j + 1] = std::move(list[j]);
                --j;
            }
            list[j + 1] = std::move(x);
        }
        return list;
    }

    // One element, each with the same chance; the list must not be empty.
    template <typename T>
    const T& PickRandom(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(Next(0, static_cast<int>(list.size())))];
    }

    // Appends every source element, in order, to the target and returns the target.
    template <typename T>
    static std::vector<T>& AppendAll(const std::vector<T>& source, std::vector<T>& target) {
        target.insert(target.end(), source.begin(), source.end());
        return target;
    }

private:
    // The comparison of the shuffle: ignores the elements, "less" on half of the draws.
    bool Less() { return Next(0, 100) < 50; }

    template <typename T>
    void CompareSwap(std::vector<T>& list, std::size_t a, std::size_t b) {
        if (!Less()) {
            std::swap(list[a], list[b]);
        }
    }
};
