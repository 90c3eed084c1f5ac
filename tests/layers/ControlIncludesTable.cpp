// Compiled against the control library: the table view is above it and must not be within reach.
#include "table/SolitaireStageViewHelperClass.h"
