/*
 * Holds one figure as vectors with an entry per track and turns a fraction of a lap into places
 * along the track's closed outline. ForCounter picks the figure and fills points, counts and
 * periods through AddTrack. Prepare then measures them and has to run before PointAt or
 * CardPositions, which read the lengths. The phases are moved on by DanceManager, not here.
 */
#include "table/DancePathSet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void DancePathSet::AddTrack(const DancePointSet& points, int cards, float period) {
    pointSets.push_back(points);
    cardCounts.push_back(cards);
    periods.push_back(period);
}

int DancePathSet::CardCount() const {
    return std::accumulate(cardCounts.begin(), cardCounts.end(), 0);
}

// Sums the counts of the tracks before it: with counts 12, 5 and 5, track 2 starts at card 17.
int DancePathSet::FirstCard(int track) const {
    return std::accumulate(cardCounts.begin(), cardCounts.begin() + track, 0);
}

bool DancePathSet::Prepare() {
    const size_t n = pointSets.size();
    segmentLengths.assign(n, {});
    perimeters.assign(n, 0.0f);
    phases.assign(n, 0.0f);
    lapped.assign(n, 0);
    bool usable = true;
    for (size_t t = 0; t < n; ++t) {
        const DancePointSet& pts = pointSets[t];
        if (cardCounts[t] > 0) {
            std::vector<float>& seg = segmentLengths[t];
            seg.resize(pts.size());
            for (size_t i = 0; i < pts.size(); ++i) {
                const DancePoint& a = pts[i];
                // The modulo joins the last point back to point 0. A track with a single point
                // joins itself, gets length 0 and makes the set unusable.
                const DancePoint& b = pts[(i + 1) % pts.size()];
                seg[i] = std::hypot(b.x - a.x, b.y - a.y);
                perimeters[t] += seg[i];
            }
        }
        if (perimeters[t] <= 0.0f || cardCounts[t] <= 0 || periods[t] <= 0.0f) {
            usable = false;
        }
    }
    return usable;
}

DancePoint DancePathSet::PointAt(int track, float f) const {
    const DancePointSet& pts = pointSets[static_cast<size_t>(track)];
    const std::vector<float>& seg = segmentLengths[static_cast<size_t>(track)];
    // On a unit square from (0, 0) through (1, 0) and (1, 1), f = 0.375 gives a length of 1.5 out
    // of 4. The first side ends at 1 and the second at 2, so u = 0.5 on the second side and the
    // point is (1, 0.5).
    const float length = perimeters[static_cast<size_t>(track)] * f;
    float start = 0.0f;
    for (size_t i = 0; i < seg.size(); ++i) {
        const float end = start + seg[i];
        if (end >= length) {
            const DancePoint& a = pts[i];
            const DancePoint& b = pts[(i + 1) % pts.size()];
            // Repeated points make a side of length 0; u is then 0 instead of a division by zero.
            const float u = seg[i] > 0.0f ? std::clamp((length - start) / seg[i], 0.0f, 1.0f) : 0.0f;
            return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
        }
        start = end;
    }
    // Reached for a track without measured sides or for an f above 1.
    return {};
}

void DancePathSet::CardPositions(int track, float f, std::vector<DancePoint>& out) const {
    const int n = cardCounts[static_cast<size_t>(track)];
    out.resize(static_cast<size_t>(std::max(n, 0)));
    // Written back to front: the track's first card gets the point furthest along.
    for (int k = 0; k < n; ++k) {
        // With n = 4 and f = 0.3, the places 0.3, 0.55 and 0.8 go to out[3], out[2] and out[1];
        // the last, 1.05, wraps to 0.05 and goes to out[0].
        out[static_cast<size_t>(n - 1 - k)] = PointAt(track, f);
        f += 1.0f / static_cast<float>(n);
        if (f > 1.0f) {
            f -= 1.0f;
        }
    }
}

// Within a figure the card counts add up to 52, the number of dance cards, as in case 5 with 19 +
// 14 + 11 + 8. With fewer, the cards left over would stay where Init laid them until the scatter.
// An unknown counter returns an empty set, which DanceIniter refuses.
DancePathSet DancePathSet::ForCounter(int counter, const AnimationSettings& a) {
    DancePathSet s;
    auto add = [&s](const DancePointSet& points, int cards, float period) { s.AddTrack(points, cards, period); };
    switch (counter) {
        case 0: add(a.Star, 52, 5); break;
        case 1: add(a.LeftArrow, 13, 2); add(a.RightArrow, 13, 2); add(a.CenterCircl, 26, 4); break;
        case 2: add(a.Perimetre, 52, 12); break;
        case 3: add(a.TriangleUp, 26, 7); add(a.TriangleDown, 26, 12); break;
        case 4: add(a.Star, 30, 5); add(a.Perimetre, 22, 12); break;
        case 5:
            add(a.Perimetre, 19, 6); add(a.Perimetre2, 14, 10); add(a.Perimetre3, 11, 8); add(a.Perimetre4, 8, 12);
            break;
        case 6: add(a.PerTraingles1, 26, 6); add(a.PerTraingles2, 26, 6); break;
        case 7:
            add(a.PerTraingles1, 13, 6); add(a.PerTraingles2, 13, 6);
            add(a.PerTraingles3, 13, 6); add(a.PerTraingles4, 13, 6);
            break;
        case 8: add(a.ScheduleTraingles1, 26, 12); add(a.ScheduleTraingles2, 26, 12); break;
        case 9:
            add(a.ScheduleTraingles1, 13, 12); add(a.ScheduleTraingles2, 13, 12);
            add(a.ScheduleTraingles3, 13, 12); add(a.ScheduleTraingles4, 13, 12);
            break;
        case 10: add(a.ScheduleUp, 26, 9); add(a.ScheduleDown, 26, 9); break;
        case 11: add(a.OECDCircl, 26, 12); add(a.OECDArrow1, 13, 8); add(a.OECDArrow2, 13, 8); break;
        case 12: add(a.VerLine, 26, 8); add(a.HorLine, 26, 8); break;
        case 13: add(a.MountUp, 26, 10); add(a.MountDown, 26, 10); break;
        case 14: add(a.Fountain, 52, 8); break;
        case 15:
            add(a.MalteseCross1, 13, 6); add(a.MalteseCross2, 13, 6);
            add(a.MalteseCross3, 13, 6); add(a.MalteseCross4, 13, 6);
            break;
        case 16:
            add(a.BigMalCross1, 13, 4); add(a.BigMalCross2, 13, 4);
            add(a.BigMalCross3, 13, 4); add(a.BigMalCross4, 13, 4);
            break;
        case 17: add(a.CirclVerHor1, 26, 6); add(a.CirclVer2, 13, 12); add(a.CirclHor3, 13, 12); break;
        case 18:
            add(a.LiliyaLeft1, 13, 6); add(a.LiliyaRight2, 13, 6);
            add(a.LiliyaCentr3, 16, 6); add(a.LiliyaHor4, 10, 4);
            break;
        case 19:
            // 12 cards here and 5 on each of the eight tracks below make 12 + 8 * 5 = 52.
            add(a.CirclLines1, 12, 8);
            for (const DancePointSet* p : {&a.CirclLines2, &a.CirclLines3, &a.CirclLines4, &a.CirclLines5,
                                           &a.CirclLines6, &a.CirclLines7, &a.CirclLines8, &a.CirclLines9}) {
                add(*p, 5, 4);
            }
            break;
        case 20: add(a.Atom1, 13, 8); add(a.Atom2, 13, 8); add(a.Atom3, 13, 8); add(a.Atom4, 13, 8); break;
        case 21:
            add(a.Triquctrum1, 25, 9); add(a.Triquctrum2, 9, 10);
            add(a.Triquctrum3, 9, 10); add(a.Triquctrum4, 9, 10);
            break;
        // A lap of 26 s is longer than the 20 s loop, so about 52 * 20 / 26 = 40 cards leave the
        // start before the scatter.
        case 22: add(a.Circulation, 52, 26); break;
        case 23:
            add(a.FourSquare1, 13, 8); add(a.FourSquare2, 13, 8);
            add(a.FourSquare3, 13, 8); add(a.FourSquare4, 13, 8);
            break;
        case 24: add(a.QuadroStar1, 26, 10); add(a.QuadroStar2, 13, 10); add(a.QuadroStar3, 13, 10); break;
        case 25: add(a.Labirint1, 26, 13); add(a.Labirint2, 26, 13); break;
        case 26: add(a.Magendovid1, 26, 9); add(a.Magendovid2, 26, 9); break;
        case 27: add(a.Hurt1, 26, 13); add(a.Hurt2, 26, 13); break;
        case 28: add(a.Peak1, 39, 6); add(a.Peak2, 13, 10); break;
        case 29: add(a.Cross1, 13, 8); add(a.Cross2, 13, 6); add(a.Cross3, 13, 6); add(a.Cross4, 13, 6); break;
        case 30: add(a.ThreeCross, 52, 12); break;
        default: break;
    }
    return s;
}
