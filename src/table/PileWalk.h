#pragma once

#include "logic/CardTable.h"

// Pile walks shared by the table view's source files; not for use outside src/table/.
namespace table_view {

// True when item is base or lies on it, however high up: laying base on item would close a loop.
inline bool RestsOn(const CardItemBase* item, const CardItemBase* base) {
    for (; item != nullptr; item = item->parentCard) {
        if (item == base) {
            return true;
        }
    }
    return false;
}

}  // namespace table_view
