#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The deals of one deal file: pairs of lines (deck, solution), each line ended by CR LF.
// The game reads the file (settings fields textAssetOneCard / textAssetThreeCards) and hands its text here.
class DealLibrary {
public:
    // A uniform random int in [0, n) for n > 0.
    using RandomSource = std::function<int(int)>;

    // The file's text split at every line feed, empty pieces kept.
    std::vector<std::string> lines;

    // Without a random source the library uses a std::mt19937 with a fixed seed (RandomHelper::DefaultSeed).
    DealLibrary(std::string_view text, bool drawOne, RandomSource random = {});

    bool IsDrawOne() const { return drawOne; }
    // Complete line pairs; a last line without its line end still counts.
    int Count() const;
    // { deck line, solution line } of one deal chosen at random, each without its carriage return;
    // raises std::runtime_error when the file holds no complete deal.
    std::array<std::string, 2> PickDeal();
    // The deal with that index, 0 .. Count() - 1, as PickDeal returns it.
    std::array<std::string, 2> GetDeal(int index) const;

private:
    bool drawOne;
    RandomSource random;
};
