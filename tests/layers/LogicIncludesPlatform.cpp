// Compiled against the logic library: the rules know nothing of the engine.
#include "platform/GameObject.h"
