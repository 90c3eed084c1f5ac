/*
 * The standard distribution includes both its bounds, so the excluded upper bound becomes maxValue
 * - 1.
 */
#include "logic/RandomHelper.h"

int RandomHelper::Next(int minValue, int maxValue) {
    if (maxValue <= minValue) {
        return minValue;
    }
    std::uniform_int_distribution<int> distribution(minValue, maxValue - 1);
    return distribution(random);
}
