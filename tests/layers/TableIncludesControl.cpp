// Compiled against the table library: the stage manager's interfaces are within reach.
#include "control/IViewEvents.h"
