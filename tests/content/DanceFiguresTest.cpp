/*
 * Checks the geometry of the dance outlines: each closes without cutting across itself, stays in
 * the unit square, and sits or points as its member name suggests. The figures are built once and
 * shared as const. The first test walks the table of names and member pointers, while the look
 * tests pick out members directly. Throughout, y grows downwards, so a smaller y is higher up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/figures/DanceFigures.h"

// Stays outside the unnamed namespace so that argument-dependent lookup finds it when library code
// compares whole point sets, as the test of four-part figures needs. The comparison is exact, with
// no tolerance.
bool operator==(const DancePoint& a, const DancePoint& b) {
    return a.x == b.x && a.y == b.y;
}

namespace {

const AnimationSettings& Figures() {
    static const AnimationSettings a = figures::BuildAnimationSettings();
    return a;
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line through
// o and a the point b lies, and zero means on the line: (0,0), (1,0), (0,1) gives 1.
double Cross(const DancePoint& o, const DancePoint& a, const DancePoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
// Segments ab and cd cross at a point inside both (touching or running along each other does not count).
bool ProperlyCross(const DancePoint& a, const DancePoint& b, const DancePoint& c, const DancePoint& d) {
    // d1 and d2 place a and b against the line cd, d3 and d4 place c and d against the line ab.
    // Both pairs must have opposite signs. For (0,0)-(1,1) and (0,1)-(1,0) they are -1, 1 and 1,
    // -1, so the segments cross.
    double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // Results this close to zero count as touching, so rounding cannot turn a shared corner into a
    // crossing.
    const double eps = 1e-9;
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
           ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

TEST(DanceFigures, EveryFigureIsAClosedPathInsideTheDanceArea) {
    ASSERT_EQ(AnimationSettings::Figures().size(), 81u);
    std::set<std::string> names;
    for (const auto& [name, member] : AnimationSettings::Figures()) {
        SCOPED_TRACE(name);
        names.insert(name);
        // The unqualified Figures() is the built instance from above; AnimationSettings::Figures()
        // is the table whose member pointer is applied to it.
        const DancePointSet& pts = Figures().*member;
        std::set<std::pair<float, float>> distinct;
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_GE(pts[i].x, 0.0f);
            EXPECT_LE(pts[i].x, 1.0f);
            EXPECT_GE(pts[i].y, 0.0f);
            EXPECT_LE(pts[i].y, 1.0f);
            distinct.insert({pts[i].x, pts[i].y});
        }
        // Two distinct points are enough, so a line walked out and back passes, while a figure
        // collapsed to one point, which has no length to dance along, does not.
        ASSERT_GE(distinct.size(), 2u);
        // The joining segment from the last point back to the first belongs to the outline: it never cuts
        // across the figure, as it would for a path drawn open (a spiral, a zigzag left hanging).
        for (size_t i = 1; i + 2 < pts.size(); ++i) {
            // The loop leaves out the first and last segments, which share an end with the joining
            // one. With five points it tests 1-2 and 2-3 and skips 0-1 and 3-4.
            EXPECT_FALSE(ProperlyCross(pts.back(), pts.front(), pts[i], pts[i + 1])) << "segment " << i;
        }
    }
    // The set drops duplicates, so this fails if two entries of the table share a name.
    EXPECT_EQ(names.size(), 81u);
}

struct Centroid {
    double x = 0, y = 0;
};
// The mean of the corner points, not the centre of the area: an outline with more corners on one
// side leans that way. The set must not be empty, as the sums are divided by its size.
Centroid Mean(const DancePointSet& pts) {
    Centroid c;
    for (const auto& p : pts) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= pts.size();
    c.y /= pts.size();
    return c;
}

TEST(DanceFiguresLook, PairedFiguresSitWhereTheirNamesSay) {
    const AnimationSettings& a = Figures();
    struct Case {
        const char* what;
        bool holds;
    };
    // Starts from 1, the lowest edge of the unit square, and keeps the smallest y found.
    auto topY = [](const DancePointSet& s) {
        float y = 1;
        for (auto p : s)
            y = std::min(y, p.y);
        return y;
    };
    // Depends on the order of the points: point 0 must be the apex and the other two exactly
    // level, as in (0.5,0.1), (0.9,0.8), (0.1,0.8).
    auto apexIsTop = [&](const DancePointSet& s) {
        // The lone point of an upward triangle is the one above the other two.
        return s.size() == 3 && std::abs(s[0].y - topY(s)) < 1e-6 && s[1].y == s[2].y;
    };
    // The conditions are worked out while the list is built, and each is then reported under its
    // own text, so one failure does not hide the next. TriangleDown also needs point 0 in the
    // lower half, because failing apexIsTop alone does not prove that it points down.
    for (const Case& c : {
             Case{"LeftArrow on the left", Mean(a.LeftArrow).x < 0.4},
             Case{"RightArrow on the right", Mean(a.RightArrow).x > 0.6},
             Case{"LeftArrow tip points left", a.LeftArrow[0].x < Mean(a.LeftArrow).x},
             Case{"RightArrow tip points right", a.RightArrow[0].x > Mean(a.RightArrow).x},
             Case{"CenterCircl centred", std::abs(Mean(a.CenterCircl).x - 0.5) < 0.01 &&
                                             std::abs(Mean(a.CenterCircl).y - 0.5) < 0.01},
             Case{"TriangleUp points up", apexIsTop(a.TriangleUp)},
             Case{"TriangleDown points down", !apexIsTop(a.TriangleDown) && a.TriangleDown[0].y > 0.5},
             Case{"Magendovid triangles point opposite ways",
                  apexIsTop(a.Magendovid1) && a.Magendovid2[0].y > 0.5},
             Case{"Hurt1 is the left half", Mean(a.Hurt1).x < 0.5},
             Case{"Hurt2 is the right half", Mean(a.Hurt2).x > 0.5},
             Case{"Star has ten corners", a.Star.size() == 10},
             Case{"MountUp above MountDown", Mean(a.MountUp).y < Mean(a.MountDown).y},
             Case{"ScheduleUp above ScheduleDown", Mean(a.ScheduleUp).y < Mean(a.ScheduleDown).y},
             Case{"LiliyaLeft1 left of LiliyaRight2",
                  Mean(a.LiliyaLeft1).x < 0.4 && Mean(a.LiliyaRight2).x > 0.6},
         }) {
        EXPECT_TRUE(c.holds) << c.what;
    }
}

TEST(DanceFiguresLook, PerimetersNestFromLargestToSmallest) {
    const AnimationSettings& a = Figures();
    const DancePointSet* sets[4] = {&a.Perimetre, &a.Perimetre2, &a.Perimetre3, &a.Perimetre4};
    for (int i = 0; i + 1 < 4; ++i) {
        for (const auto& p : *sets[i + 1]) {
            // Point 0 of the outer set serves as its top left corner, so each point of the next
            // set must lie strictly to the right of it and below it.
            EXPECT_GT(p.x, (*sets[i])[0].x);
            EXPECT_GT(p.y, (*sets[i])[0].y);
        }
    }
}

TEST(DanceFiguresLook, FourPartFiguresSplitIntoDistinctParts) {
    const AnimationSettings& a = Figures();
    for (auto parts : {std::vector<const DancePointSet*>{&a.MalteseCross1, &a.MalteseCross2, &a.MalteseCross3,
                                                         &a.MalteseCross4},
                       {&a.BigMalCross1, &a.BigMalCross2, &a.BigMalCross3, &a.BigMalCross4},
                       {&a.FourSquare1, &a.FourSquare2, &a.FourSquare3, &a.FourSquare4},
                       {&a.Atom1, &a.Atom2, &a.Atom3, &a.Atom4},
                       {&a.PerTraingles1, &a.PerTraingles2, &a.PerTraingles3, &a.PerTraingles4}}) {
        for (size_t i = 0; i < parts.size(); ++i) {
            // Each pair is compared once, six pairs for four parts. Points are compared in order,
            // so the same outline begun at another corner would count as distinct.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_NE(*parts[i], *parts[j]);
        }
    }
}

}  // namespace
