/*
 * Checks the random helper's picking, shuffling, ranged draws and list appending, then two easing
 * curves and a swap. Each random test builds its own helper from a fixed seed, so a failure
 * repeats on the next run and does not depend on the order of the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "logic/RandomHelper.h"
#include "logic/Utils.h"

namespace {

TEST(RandomHelper, PickRandomOfOneElementIsThatElement) {
    RandomHelper random(1);
    const std::vector<int> one = {42};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(random.PickRandom(one), 42);
    }
}

TEST(RandomHelper, PickRandomReachesEveryElement) {
    RandomHelper random(2);
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7};
    std::set<int> seen;
    // With even picks, one given value stays unseen through 200 draws with a chance of (6/7)^200,
    // about 4 in 10^14.
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.PickRandom(list));
    }
    EXPECT_EQ(seen.size(), list.size());
}

TEST(RandomHelper, ShuffleOfTwoSwapsAboutHalfTheTime) {
    RandomHelper random(3);
    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> pair = {1, 2};
        random.Shuffle(pair);
        swapped += pair[0] == 2 ? 1 : 0;
    }
    // A fair swap gives a mean of 500 and a standard deviation of about 16, so both limits lie six
    // deviations away, while a shuffle that swaps each time ends at 1000.
    EXPECT_GT(swapped, 400);
    EXPECT_LT(swapped, 600);
}

TEST(RandomHelper, ShuffleOfNoneOrOneDrawsNothing) {
    RandomHelper random(4);
    // Comparing the whole engine state shows that no number was consumed; the unchanged lists
    // alone could not prove that.
    const std::mt19937 before = random.random;
    std::vector<int> none;
    std::vector<int> one = {9};
    random.Shuffle(none);
    random.Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_TRUE(random.random == before);
}

TEST(RandomHelper, ShuffleKeepsTheElementsAndReachesManyOrders) {
    RandomHelper random(5);
    for (std::size_t size : {3u, 4u, 7u, 16u, 40u}) {
        std::vector<int> sorted(size);
        for (std::size_t i = 0; i < size; ++i) {
            sorted[i] = static_cast<int>(i);
        }
        std::set<std::vector<int>> orders;
        for (int round = 0; round < 100; ++round) {
            std::vector<int> list = sorted;
            random.Shuffle(list);
            orders.insert(list);
            std::sort(list.begin(), list.end());
            ASSERT_EQ(list, sorted) << size;
        }
        // Three elements have only 6 orders, so the limit there is 4; four elements already have
        // 24.
        EXPECT_GE(orders.size(), size == 3 ? 4u : 10u) << size;
    }
}

TEST(RandomHelper, SameSeedSameSequence) {
    RandomHelper a(77);
    RandomHelper b(1);
    // Starting from another seed shows that Seed replaces the state completely.
    b.Seed(77);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Next(0, 1000), b.Next(0, 1000));
    }
    EXPECT_EQ(a.Next(5, 5), 5);  // empty range
}

TEST(RandomHelper, AppendAll) {
    std::vector<int> target = {1, 2};
    EXPECT_EQ(RandomHelper::AppendAll(std::vector<int>{}, target), (std::vector<int>{1, 2}));
    EXPECT_EQ(RandomHelper::AppendAll(std::vector<int>{3, 4}, target), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Utils, EasingCurvesAndSwap) {
    // The middle value is 1 - (1 - 0.5)^3 = 0.875.
    const std::pair<float, float> outCubic[] = {{0.0f, 0.0f}, {0.5f, 0.875f}, {1.0f, 1.0f}};
    for (const auto& [t, value] : outCubic) {
        EXPECT_FLOAT_EQ(Utils::EaseOutCubic(t), value);
    }
    EXPECT_FLOAT_EQ(Utils::EaseInCubic(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Utils::EaseInCubic(1.0f), 1.0f);
    int a = 1;
    int b = 2;
    Utils::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
