#include "logic/DealLibrary.h"

#include <memory>
#include <random>
#include <stdexcept>

#include "logic/RandomHelper.h"

namespace {

std::string WithoutCarriageReturn(const std::string& piece) {
    if (!piece.empty() && piece.back() == '\r') {
        return piece.substr(0, piece.size() - 1);
    }
    return piece;
}

}  // namespace

DealLibrary::DealLibrary(std::string_view text, bool drawOne, RandomSource random)
    : drawOne(drawOne), random(std::move(random)) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (!this->random) {
        // The logic reads no entropy of its own: the game passes the engine's generator, and without
        // one the sequence is the same on every run.
        auto engine = std::make_shared<std::mt19937>(RandomHelper::DefaultSeed);
        this->random = [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
    }
}

int DealLibrary::Count() const {
    // The piece after the last line feed is a line only when it holds something.
    size_t complete = lines.size();
    if (!lines.empty() && lines.back().empty()) {
        --complete;
    }
    return static_cast<int>(complete / 2);
}

std::array<std::string, 2> DealLibrary::GetDeal(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("deal " + std::to_string(index) + " is not in a file of " +
                                std::to_string(Count()) + " deals");
    }
    return {WithoutCarriageReturn(lines[2 * index]), WithoutCarriageReturn(lines[2 * index + 1])};
}

std::array<std::string, 2> DealLibrary::PickDeal() {
    int count = Count();
    if (count == 0) {
        throw std::runtime_error("the deal file holds no complete deal");
    }
    int k = random(count);
    if (k < 0 || k >= count) {
        throw std::logic_error("random source gave " + std::to_string(k) + " outside [0, " +
                               std::to_string(count) + ")");
    }
    return GetDeal(k);
}
