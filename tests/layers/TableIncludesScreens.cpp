// Compiled against the table library: the HUD is above it and must not be within reach.
#include "screens/HUDController.h"
