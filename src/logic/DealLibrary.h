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
    // { deck line, solution line } of one playable deal chosen at random, each without its carriage return.
    // A deal the game could not deal or play (see DealProblem) is skipped and another drawn; raises
    // std::runtime_error when the file holds none. Only the drawn deals are checked, so a pick stays quick.
    std::array<std::string, 2> PickDeal();
    // The deals PickDeal skipped so far, as "line N: why".
    const std::vector<std::string>& Problems() const { return problems; }
    // Every deal checked, and a deck line left without its solution line: "line N: why" for each.
    std::vector<std::string> CheckAll() const;
    // Why the game could not deal that deck and play that solution; empty for a playable deal: every card id
    // 1..52 once, each id suit × 13 + rank, only the seven column tops face up, a solution line that parses.
    static std::string DealProblem(std::string_view deck, std::string_view solution);
    // The deal with that index, 0 .. Count() - 1, as PickDeal returns it.
    std::array<std::string, 2> GetDeal(int index) const;
    // The index of the deal whose deck line is that deck, or -1 when the file holds no such deal.
    int FindDeck(std::string_view deck) const;

private:
    bool drawOne;
    RandomSource random;
    std::vector<std::string> problems;
};
