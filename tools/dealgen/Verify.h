#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dealgen {

struct VerifyReport {
    bool ok = false;
    std::string error;  // names the first deal that fails, and why
    size_t deals = 0;
    size_t lengthMedian = 0;
    size_t length90 = 0;
    size_t lengthMax = 0;
    size_t redeals[3] = {0, 0, 0};
};

// Plays every deal of a deal file's text from its dealt position through the game's own commands onto a
// GameLogic and a TableMirror, checking each record as it is played and that the table ends won.
VerifyReport VerifyDealText(std::string_view text, bool drawOne);

// Checks one deal; an empty string when it is a legal win, else what is wrong. Sets the redeal count.
std::string VerifyDeal(const std::string& deck, const std::string& solution, bool drawOne, int& redeals);

}  // namespace dealgen
