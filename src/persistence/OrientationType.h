#pragma once

// The player's screen orientation choice; stored as its number.
enum class OrientationType { Auto = 0, Portrait = 1, LandSpace = 2 };
