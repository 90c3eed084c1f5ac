#pragma once

#include "table/AnimationSettings.h"

namespace figures {

// The dance figures as closed point sets in dance-area fractions (y downward).
AnimationSettings BuildAnimationSettings();

}  // namespace figures
