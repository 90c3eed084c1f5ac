/*
 * Checks the zone id predicates and index functions at both ends of each pile range and just
 * outside them, then checks that the id arrays and the index functions undo each other.
 */
#include <gtest/gtest.h>

#include "logic/ZoneIds.h"

namespace {

// Every id around the pile ranges, with what each predicate must say of it.
TEST(ZoneIds, EachIdBelongsToExactlyTheRangesItShould) {
    struct Case {
        int id;
        bool foundation, tableau, root;
        int foundationIndex, tableauIndex;
    };
    // Foundation ids run down from -101 to -104 and tableau ids from -105 to -111, so -104 has
    // index 3 and its neighbour -105 starts again at 0; an index of -1 marks an id outside the
    // range asked about.
    const Case cases[] = {
        {1, false, false, false, -1, -1},       {-1, false, false, false, -1, -1},
        {-99, false, false, false, -1, -1},     {-100, false, false, true, -1, -1},
        {-101, true, false, true, 0, -1},       {-104, true, false, true, 3, -1},
        {-105, false, true, true, -1, 0},       {-111, false, true, true, -1, 6},
        {-112, false, false, false, -1, -1},    {-300, false, false, true, -1, -1},
        {-299, false, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(zone_ids::IsFoundation(c.id), c.foundation);
        EXPECT_EQ(zone_ids::IsTableau(c.id), c.tableau);
        EXPECT_EQ(zone_ids::IsRoot(c.id), c.root);
        EXPECT_EQ(zone_ids::FoundationIndex(c.id), c.foundationIndex);
        EXPECT_EQ(zone_ids::TableauIndex(c.id), c.tableauIndex);
    }
    for (int i = 0; i < zone_ids::FoundationCount; ++i) {
        EXPECT_EQ(zone_ids::FoundationIndex(zone_ids::Foundations[i]), i);
    }
    for (int i = 0; i < zone_ids::TableauCount; ++i) {
        EXPECT_EQ(zone_ids::TableauIndex(zone_ids::Tableaus[i]), i);
    }
}

}  // namespace
