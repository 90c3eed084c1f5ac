/*
 * Builds the closed outlines that cards dance along, as ordered point lists in a unit square with
 * x to the right and y downward. BuildAnimationSettings is the entry point: it calls the small
 * shape builders with centres, sizes and angles and stores each result in a named field. The
 * builders compute in double precision and hand their corners to Make, which clamps and narrows
 * them. There is no shared state, so figures can be built in any order. The order of points inside
 * a figure does matter, because it fixes where the outline starts and which way round it runs.
 */
#include "content/figures/DanceFigures.h"

#include <algorithm>
#include <cmath>

namespace figures {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Working point in double precision. It may lie outside 0..1 until Make converts it.
struct P {
    double x, y;
};

// Keeps the order and number of points. A coordinate outside 0..1 is moved to the nearest edge, so
// 1.2 becomes 1.0; an oversized figure is flattened there, not scaled down.
DancePointSet Make(const std::vector<P>& points) {
    DancePointSet set;
    set.reserve(points.size());
    for (const P& p : points) {
        set.push_back(
            {static_cast<float>(std::clamp(p.x, 0.0, 1.0)), static_cast<float>(std::clamp(p.y, 0.0, 1.0))});
    }
    return set;
}

// An ellipse around (cx, cy), turned by `turn` radians, starting at the top and running clockwise.
DancePointSet Ellipse(double cx, double cy, double rx, double ry, int n, double turn = 0) {
    std::vector<P> pts;
    for (int i = 0; i < n; ++i) {
        // The full turn is divided by n, not n - 1, so the last point stops one step short of the
        // first and the start is not doubled. With n = 4 the points are top, right, bottom, left.
        double a = -kPi / 2 + 2 * kPi * i / n;
        double x = rx * std::cos(a), y = ry * std::sin(a);
        // The turn is applied after the point is placed on the upright ellipse, so the starting
        // point turns too: at a quarter turn it lies on the right instead of at the top.
        pts.push_back(
            {cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)});
    }
    return Make(pts);
}
DancePointSet Circle(double cx, double cy, double r, int n = 48) {
    return Ellipse(cx, cy, r, r, n);
}

// Corners run clockwise from the top left, provided x0 < x1 and y0 < y1.
DancePointSet Rect(double x0, double y0, double x1, double y1) {
    return Make({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The apex comes first. Flipping s mirrors the triangle vertically, which also reverses its
// direction: clockwise when it points up, anticlockwise when it points down.
DancePointSet Triangle(double cx, double cy, double halfW, double halfH, bool up) {
    double s = up ? 1 : -1;
    return Make({{cx, cy - s * halfH}, {cx + halfW, cy + s * halfH}, {cx - halfW, cy + s * halfH}});
}

// A line danced there and back.
DancePointSet Segment(P a, P b) {
    return Make({a, b});
}

// Outer tips and inner notches alternate, so `points` tips give twice as many corners. Five tips
// make ten corners 36 degrees apart, the first a tip at the top when turn is 0.
DancePointSet Star(double cx, double cy, double outer, double inner, int points, double turn = 0) {
    std::vector<P> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = -kPi / 2 + turn + i * kPi / points;
        double r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Make(pts);
}

// An arrow pointing left (dir -1) or right (dir +1) around (cx, cy).
DancePointSet Arrow(double cx, double cy, double halfLen, double halfH, int dir) {
    // dir multiplies the lengths, so it must be exactly -1 or +1. For the left arrow (cx 0.17,
    // halfLen 0.14) the tip is at 0.03, the neck at 0.156 and the tail at 0.31.
    double tip = cx + dir * halfLen, tail = cx - dir * halfLen, neck = cx + dir * halfLen * 0.1;
    double shaft = halfH * 0.38;
    return Make({{tip, cy},
                 {neck, cy - halfH},
                 {neck, cy - shaft},
                 {tail, cy - shaft},
                 {tail, cy + shaft},
                 {neck, cy + shaft},
                 {neck, cy + halfH}});
}

// A Maltese arm: narrow at the centre, flaring out to a notched end. dir is the arm's angle.
DancePointSet MalteseArm(double cx, double cy, double inner, double outer, double flare, double angle) {
    // Maps a position in the arm's own axes, distance outward and offset sideways, to the figure,
    // so the corners below can be written once for every angle.
    auto at = [&](double along, double across) {
        return P{cx + along * std::cos(angle) - across * std::sin(angle),
                 cy + along * std::sin(angle) + across * std::cos(angle)};
    };
    // The notch cuts 22% of the arm's length back from the outer edge: inner 0.03 and outer 0.26
    // put it at about 0.209.
    double notch = outer - (outer - inner) * 0.22;
    return Make({at(inner, -flare * 0.12), at(outer, -flare), at(notch, 0), at(outer, flare),
                 at(inner, flare * 0.12)});
}

// A pointed leaf (vesica) from the centre outward along `angle`.
DancePointSet Leaf(double cx, double cy, double length, double width, double angle, int n = 24) {
    std::vector<P> pts;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n * 2;  // 0..2: out along one side, back along the other
        double along = t <= 1 ? t : 2 - t;
        // The sine is zero at both ends and 1 halfway, so the sides meet in points and `width` is
        // the bulge on one side, half the full breadth. With n = 24, i = 12 lands on the tip; an
        // odd n would step over it.
        double across = (t <= 1 ? 1 : -1) * width * std::sin(kPi * along);
        double d = along * length;
        pts.push_back({cx + d * std::cos(angle) - across * std::sin(angle),
                       cy + d * std::sin(angle) + across * std::cos(angle)});
    }
    return Make(pts);
}

// Twelve corners clockwise from the top left. `arm` is the reach from the centre and `half` is
// half the bar's thickness, so half must be smaller than arm.
DancePointSet Plus(double cx, double cy, double arm, double half) {
    return Make({{cx - half, cy - arm},
                 {cx + half, cy - arm},
                 {cx + half, cy - half},
                 {cx + arm, cy - half},
                 {cx + arm, cy + half},
                 {cx + half, cy + half},
                 {cx + half, cy + arm},
                 {cx - half, cy + arm},
                 {cx - half, cy + half},
                 {cx - arm, cy + half},
                 {cx - arm, cy - half},
                 {cx - half, cy - half}});
}

DancePointSet Saltire(double cx, double cy, double arm, double half) {
    // A plus turned 45 degrees.
    std::vector<P> pts;
    const double c = std::cos(kPi / 4), s = std::sin(kPi / 4);
    // Plus is built around the middle of the square because its points pass through Make: around
    // (0, 0) the negative half would be clamped away. For the same reason arm must not exceed 0.5.
    for (const DancePoint& p : Plus(0.5, 0.5, arm, half)) {
        // Brings the plus back to the origin so that it turns about its own centre before moving
        // to (cx, cy).
        double x = p.x - 0.5, y = p.y - 0.5;
        pts.push_back({cx + x * c - y * s, cy + x * s + y * c});
    }
    return Make(pts);
}

// A zigzag chart line rising (or falling) across the width, closed along its baseline.
DancePointSet Chart(double top, double bottom, bool rising) {
    std::vector<P> pts;
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        double x = 0.06 + 0.88 * i / steps;
        double trend = rising ? static_cast<double>(i) / steps : 1.0 - static_cast<double>(i) / steps;
        double wiggle = (i % 2 == 0 ? 0.0 : 0.35);
        // Odd steps are lifted by 0.35 * 0.3 = 0.105, slightly more than the 0.1 that the trend
        // changes per step. A rising chart therefore goes 0, 0.205, 0.2, 0.405, 0.4 and so on, and
        // the peak level is 0.805, a little below `top`.
        double level = std::clamp(trend * 0.8 + wiggle * 0.3, 0.0, 1.0);
        pts.push_back({x, bottom - (bottom - top) * level});
    }
    // The low end of the line already lies on the baseline, so one of these two points coincides
    // with it: the first point when rising, the last line point when falling.
    pts.push_back({0.94, bottom});
    pts.push_back({0.06, bottom});
    return Make(pts);
}

DancePointSet Mountains(double base, double height, bool up) {
    // y grows downward, so a peak that rises needs a negative offset: base 0.46 and height 0.4 put
    // the summit at 0.06.
    double s = up ? -1 : 1;
    return Make({{0.05, base},
                 {0.22, base + s * height * 0.7},
                 {0.35, base + s * height * 0.35},
                 {0.5, base + s * height},
                 {0.65, base + s * height * 0.35},
                 {0.78, base + s * height * 0.7},
                 {0.95, base}});
}

DancePointSet Fountain() {
    // A jet rising from the basin, falling in two arcs, closed along the basin.
    std::vector<P> pts;
    pts.push_back({0.5, 0.88});
    // Ten even steps lift the jet from 0.88 to 0.12, the height where both arcs begin.
    for (int i = 1; i <= 10; ++i) {
        pts.push_back({0.5, 0.88 - 0.76 * i / 10});
    }
    for (int i = 1; i <= 14; ++i) {
        double t = static_cast<double>(i) / 14;
        // Sideways movement is linear and the drop is quadratic, so the arc leaves the top almost
        // flat and steepens like falling water, landing at (0.9, 0.88).
        pts.push_back({0.5 + 0.4 * t, 0.12 + 0.76 * t * t});
    }
    pts.push_back({0.5, 0.92});
    // The left arc is walked from its foot up to the top, so the path carries on from the basin
    // instead of jumping back to the jet's head.
    for (int i = 14; i >= 1; --i) {
        double t = static_cast<double>(i) / 14;
        pts.push_back({0.5 - 0.4 * t, 0.12 + 0.76 * t * t});
    }
    // Returns down the jet, starting at 9 and ending at 1 so that neither the top nor the starting
    // point is repeated.
    for (int i = 9; i >= 1; --i) {
        pts.push_back({0.5, 0.88 - 0.76 * i / 10});
    }
    return Make(pts);
}

// The half of a heart left (-1) or right (+1) of the centre line, closed along it.
DancePointSet HeartHalf(int side) {
    std::vector<P> pts;
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        double t = kPi * i / n;  // 0 top notch .. pi bottom tip, on one side
        double x = 16 * std::pow(std::sin(t), 3);
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Dividing by 36 fits the curve in the square: the widest point is 16 / 36 = 0.444 from
        // the centre line. The notch falls at y = 0.301 and the bottom tip at 0.912.
        pts.push_back({0.5 + side * x / 36.0, 0.44 - y / 36.0});
    }
    if (side < 0) {
        // Mirroring reverses the direction, so the left half is turned round to run clockwise like
        // the right one. It therefore starts at the bottom tip, while the right half starts at the
        // notch.
        std::reverse(pts.begin(), pts.end());
    }
    return Make(pts);
}

// A square spiral walked inward and then back out along itself.
DancePointSet Labyrinth(bool turned) {
    std::vector<P> in;
    double x0 = 0.06, y0 = 0.06, x1 = 0.94, y1 = 0.94, step = 0.085;
    in.push_back({x0, y0});
    // Each lap narrows the square by two steps, 0.17: the widths 0.88, 0.71, 0.54, 0.37 and 0.20
    // give five laps, and the remaining 0.03 ends the loop.
    while (x1 - x0 > step && y1 - y0 > step) {
        in.push_back({x1, y0});
        in.push_back({x1, y1});
        in.push_back({x0, y1});
        // The top edge moves down before the lap's last corner, so the path stops one step below
        // where the lap began and can turn inward without meeting it.
        y0 += step;
        in.push_back({x0, y0});
        x0 += step;
        x1 -= step;
        y1 -= step;
        in.push_back({x0, y0});
    }
    std::vector<P> pts = in;
    // The decrement happens inside the test, so the body sees the second-last index down to 1. The
    // innermost point and the start are thus not doubled: 26 points in and 24 back.
    for (size_t i = in.size() - 1; i-- > 1;) {
        pts.push_back(in[i]);
    }
    if (turned) {
        for (P& p : pts) {
            // Reflecting both coordinates is a half turn about the centre, so this spiral starts
            // at the bottom right instead of the top left.
            p = {1 - p.x, 1 - p.y};
        }
    }
    return Make(pts);
}

// Three crosses standing on one ground line, as one outline.
DancePointSet ThreeCrosses() {
    std::vector<P> pts;
    const double ground = 0.9;
    struct C {
        double cx, top, bar, half, arm;
    };
    // Listed from left to right because the outline follows the ground from one cross to the next;
    // another order would make it cross itself. `bar` is the height of the crossbar's middle, and
    // `half` is half the thickness of both beams.
    const C crosses[3] = {
        {0.2, 0.35, 0.47, 0.03, 0.1}, {0.5, 0.1, 0.27, 0.035, 0.14}, {0.8, 0.35, 0.47, 0.03, 0.1}};
    pts.push_back({0.05, ground});
    for (const C& c : crosses) {
        pts.push_back({c.cx - c.half, ground});
        pts.push_back({c.cx - c.half, c.bar + c.half});
        pts.push_back({c.cx - c.arm, c.bar + c.half});
        pts.push_back({c.cx - c.arm, c.bar - c.half});
        pts.push_back({c.cx - c.half, c.bar - c.half});
        pts.push_back({c.cx - c.half, c.top});
        pts.push_back({c.cx + c.half, c.top});
        pts.push_back({c.cx + c.half, c.bar - c.half});
        pts.push_back({c.cx + c.arm, c.bar - c.half});
        pts.push_back({c.cx + c.arm, c.bar + c.half});
        pts.push_back({c.cx + c.half, c.bar + c.half});
        pts.push_back({c.cx + c.half, ground});
    }
    // Drops below the ground line and runs back to the left, giving the ground a thickness of
    // 0.05.
    pts.push_back({0.95, ground});
    pts.push_back({0.95, 0.95});
    pts.push_back({0.05, 0.95});
    return Make(pts);
}

// A spirograph loop: the long figure that the whole deck circulates on.
DancePointSet Spirograph() {
    std::vector<P> pts;
    const int n = 360;
    const double R = 5, r = 3, d = 4.2;  // closes after r / gcd(R, r) = 3 turns
    for (int i = 0; i < n; ++i) {
        // Three turns in 360 samples is 3 degrees per point. The factor 3 belongs to R and r:
        // changing either radius may need another number of turns to close the loop.
        double t = 2 * kPi * 3 * i / n;
        double x = (R - r) * std::cos(t) + d * std::cos((R - r) / r * t);
        double y = (R - r) * std::sin(t) - d * std::sin((R - r) / r * t);
        // The farthest reach is (R - r) + d = 6.2, and 6.2 / 13 = 0.477 stays inside the square. A
        // d above 4.5 would be clipped by Make.
        pts.push_back({0.5 + x / 13.0, 0.5 + y / 13.0});
    }
    return Make(pts);
}

}  // namespace

AnimationSettings BuildAnimationSettings() {
    AnimationSettings a;
    a.TriangleUp = Triangle(0.5, 0.5, 0.42, 0.4, true);
    a.TriangleDown = Triangle(0.5, 0.5, 0.42, 0.4, false);
    a.LeftArrow = Arrow(0.17, 0.5, 0.14, 0.14, -1);
    a.RightArrow = Arrow(0.83, 0.5, 0.14, 0.14, 1);
    a.CenterCircl = Circle(0.5, 0.5, 0.2);
    a.Perimetre = Rect(0.04, 0.04, 0.96, 0.96);
    // A five-pointed star reaches 0.44 above its centre but only about 0.356 below, so the centre
    // sits slightly low to balance it.
    a.Star = Star(0.5, 0.52, 0.44, 0.18, 5);
    // The nested squares are spaced evenly, each inset 0.11 more than the one before: 0.04, 0.15,
    // 0.26, 0.37.
    a.Perimetre2 = Rect(0.15, 0.15, 0.85, 0.85);
    a.Perimetre3 = Rect(0.26, 0.26, 0.74, 0.74);
    a.Perimetre4 = Rect(0.37, 0.37, 0.63, 0.63);
    // Four corner triangles, opposite pairs first.
    a.PerTraingles1 = Make({{0.05, 0.05}, {0.45, 0.05}, {0.05, 0.45}});
    a.PerTraingles2 = Make({{0.95, 0.95}, {0.55, 0.95}, {0.95, 0.55}});
    a.PerTraingles3 = Make({{0.95, 0.05}, {0.95, 0.45}, {0.55, 0.05}});
    a.PerTraingles4 = Make({{0.05, 0.95}, {0.05, 0.55}, {0.45, 0.95}});
    a.ScheduleTraingles1 = Triangle(0.5, 0.27, 0.3, 0.2, true);
    a.ScheduleTraingles2 = Triangle(0.5, 0.73, 0.3, 0.2, false);
    a.ScheduleTraingles3 = Make({{0.06, 0.5}, {0.4, 0.32}, {0.4, 0.68}});
    a.ScheduleTraingles4 = Make({{0.94, 0.5}, {0.6, 0.68}, {0.6, 0.32}});
    a.ScheduleUp = Chart(0.06, 0.46, true);
    a.ScheduleDown = Chart(0.54, 0.94, false);
    // A ring with two arrows running round it.
    a.OECDCircl = Circle(0.5, 0.5, 0.24);
    a.OECDArrow1 = Make(
        {{0.22, 0.16}, {0.62, 0.16}, {0.62, 0.08}, {0.82, 0.2}, {0.62, 0.32}, {0.62, 0.24}, {0.22, 0.24}});
    // The first arrow turned half round the centre, each point (x, y) becoming (1 - x, 1 - y); a
    // change to one needs the same change in the other.
    a.OECDArrow2 = Make(
        {{0.78, 0.84}, {0.38, 0.84}, {0.38, 0.92}, {0.18, 0.8}, {0.38, 0.68}, {0.38, 0.76}, {0.78, 0.76}});
    a.VerLine = Segment({0.5, 0.05}, {0.5, 0.95});
    a.HorLine = Segment({0.05, 0.5}, {0.95, 0.5});
    a.MountUp = Mountains(0.46, 0.4, true);
    // Base 0.54 mirrors the upper range's 0.46 across the middle, leaving a gap of 0.08 between
    // them.
    a.MountDown = Mountains(0.54, 0.4, false);
    a.Fountain = Fountain();
    for (int i = 0; i < 4; ++i) {
        // Quarter turns from the top, so slots 1 to 4 are the up, right, down and left arms, in
        // both the small and the big cross.
        double angle = -kPi / 2 + i * kPi / 2;
        DancePointSet small = MalteseArm(0.5, 0.5, 0.03, 0.26, 0.13, angle);
        DancePointSet big = MalteseArm(0.5, 0.5, 0.04, 0.46, 0.22, angle);
        DancePointSet* smallSlots[4] = {&a.MalteseCross1, &a.MalteseCross2, &a.MalteseCross3,
                                        &a.MalteseCross4};
        DancePointSet* bigSlots[4] = {&a.BigMalCross1, &a.BigMalCross2, &a.BigMalCross3, &a.BigMalCross4};
        *smallSlots[i] = small;
        *bigSlots[i] = big;
    }
    a.CirclVerHor1 = Circle(0.5, 0.5, 0.3);
    a.CirclVer2 = Segment({0.5, 0.04}, {0.5, 0.96});
    a.CirclHor3 = Segment({0.04, 0.5}, {0.96, 0.5});
    // A lily: two petals curling outward, a tall centre petal and the band that ties them.
    a.LiliyaLeft1 = Make({{0.46, 0.62},
                          {0.36, 0.5},
                          {0.22, 0.4},
                          {0.1, 0.4},
                          {0.06, 0.5},
                          {0.1, 0.58},
                          {0.18, 0.56},
                          {0.16, 0.5},
                          {0.24, 0.52},
                          {0.34, 0.62},
                          {0.4, 0.72}});
    // Mirror image of the left petal, x becoming 1 - x, with the points after the first listed
    // backwards so that both petals run the same way round.
    a.LiliyaRight2 = Make({{0.54, 0.62},
                           {0.6, 0.72},
                           {0.66, 0.62},
                           {0.76, 0.52},
                           {0.84, 0.5},
                           {0.82, 0.56},
                           {0.9, 0.58},
                           {0.94, 0.5},
                           {0.9, 0.4},
                           {0.78, 0.4},
                           {0.64, 0.5}});
    a.LiliyaCentr3 = Make({{0.5, 0.06},
                           {0.58, 0.2},
                           {0.62, 0.36},
                           {0.58, 0.52},
                           {0.52, 0.64},
                           {0.5, 0.66},
                           {0.48, 0.64},
                           {0.42, 0.52},
                           {0.38, 0.36},
                           {0.42, 0.2}});
    a.LiliyaHor4 = Make({{0.3, 0.66}, {0.7, 0.66}, {0.7, 0.74}, {0.3, 0.74}});
    // A sun: a ring with eight rays.
    a.CirclLines1 = Circle(0.5, 0.5, 0.16);
    DancePointSet* rays[8] = {&a.CirclLines2, &a.CirclLines3, &a.CirclLines4, &a.CirclLines5,
                              &a.CirclLines6, &a.CirclLines7, &a.CirclLines8, &a.CirclLines9};
    for (int i = 0; i < 8; ++i) {
        // Rays go clockwise from the top in 45 degree steps. They start at radius 0.22, clear of
        // the ring's 0.16.
        double angle = -kPi / 2 + i * kPi / 4;
        *rays[i] = Segment({0.5 + 0.22 * std::cos(angle), 0.5 + 0.22 * std::sin(angle)},
                           {0.5 + 0.45 * std::cos(angle), 0.5 + 0.45 * std::sin(angle)});
    }
    a.Atom1 = Ellipse(0.5, 0.5, 0.44, 0.15, 40, 0);
    // An ellipse looks the same after half a turn, so three orbits 60 degrees apart are spread
    // evenly.
    a.Atom2 = Ellipse(0.5, 0.5, 0.44, 0.15, 40, kPi / 3);
    a.Atom3 = Ellipse(0.5, 0.5, 0.44, 0.15, 40, 2 * kPi / 3);
    a.Atom4 = Circle(0.5, 0.5, 0.07, 24);
    // A triquetra: a ring through three interlaced leaves.
    a.Triquctrum1 = Circle(0.5, 0.52, 0.2);
    a.Triquctrum2 = Leaf(0.5, 0.52, 0.42, 0.13, -kPi / 2);
    a.Triquctrum3 = Leaf(0.5, 0.52, 0.42, 0.13, -kPi / 2 + 2 * kPi / 3);
    a.Triquctrum4 = Leaf(0.5, 0.52, 0.42, 0.13, -kPi / 2 + 4 * kPi / 3);
    a.Circulation = Spirograph();
    a.FourSquare1 = Rect(0.06, 0.06, 0.44, 0.44);
    a.FourSquare2 = Rect(0.56, 0.06, 0.94, 0.44);
    a.FourSquare3 = Rect(0.56, 0.56, 0.94, 0.94);
    a.FourSquare4 = Rect(0.06, 0.56, 0.44, 0.94);
    a.QuadroStar1 = Star(0.5, 0.5, 0.46, 0.14, 4);
    // An eighth of a turn puts these tips on the diagonals, where the larger star has its notches.
    a.QuadroStar2 = Star(0.5, 0.5, 0.26, 0.2, 4, kPi / 4);
    a.QuadroStar3 = Star(0.5, 0.5, 0.14, 0.05, 4, kPi / 4);
    a.Labirint1 = Labyrinth(false);
    a.Labirint2 = Labyrinth(true);
    a.Magendovid1 = Triangle(0.5, 0.5, 0.4, 0.34, true);
    a.Magendovid2 = Triangle(0.5, 0.5, 0.4, 0.34, false);
    a.Hurt1 = HeartHalf(-1);
    a.Hurt2 = HeartHalf(1);
    a.Peak1 = Make({{0.05, 0.7}, {0.5, 0.1}, {0.95, 0.7}, {0.82, 0.7}, {0.5, 0.28}, {0.18, 0.7}});
    a.Peak2 = Triangle(0.5, 0.8, 0.16, 0.1, true);
    a.Cross1 = Plus(0.5, 0.5, 0.2, 0.06);
    a.Cross2 = Saltire(0.2, 0.18, 0.11, 0.03);
    a.Cross3 = Saltire(0.8, 0.18, 0.11, 0.03);
    a.Cross4 = Saltire(0.5, 0.84, 0.11, 0.03);
    a.ThreeCross = ThreeCrosses();
    return a;
}

}  // namespace figures
