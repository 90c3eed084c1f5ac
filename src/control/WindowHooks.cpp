/*
 * Holds the single set of window hooks, created on first use.
 */
#include "control/WindowHooks.h"

WindowHooks& GameWindows() {
    static WindowHooks hooks;
    return hooks;
}
