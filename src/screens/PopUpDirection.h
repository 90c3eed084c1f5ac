#pragma once

#include "platform/Math.h"

// Where a window slides in from; the values are stored as they stand.
enum class PopUpDirection { None = 0, FromLeft = 1, FromRight = 2, FromDown = 3, FromUp = 4, Central = 5 };

// The off-screen place a window starts from, in the holder's local units.
inline platform::Vector2 StartOffsetOf(PopUpDirection direction) {
    switch (direction) {
        case PopUpDirection::FromLeft:
            return {-2000, 0};
        case PopUpDirection::FromRight:
            return {2000, 0};
        case PopUpDirection::FromDown:
            return {0, -2000};
        case PopUpDirection::FromUp:
            return {0, 2000};
        case PopUpDirection::None:
        case PopUpDirection::Central:
            break;
    }
    return {0, 0};
}
