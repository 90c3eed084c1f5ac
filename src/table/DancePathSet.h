#pragma once

#include <vector>

#include "table/AnimationSettings.h"

// One dance figure: its tracks, each a closed polyline with a number of cards running along it and the
// seconds one lap takes. Prepare measures the tracks once per dance; positions are then worked out
// from the phase alone, so nothing drifts over a long dance.
class DancePathSet {
public:
    // Per track, in parallel.
    std::vector<DancePointSet> pointSets;
    std::vector<int> cardCounts;
    std::vector<float> periods;
    // Filled by Prepare.
    std::vector<std::vector<float>> segmentLengths;
    std::vector<float> perimeters;
    std::vector<float> phases;    // seconds into the current lap
    std::vector<char> lapped;     // the track has run one whole lap

    void AddTrack(const DancePointSet& points, int cards, float period);
    int TrackCount() const { return static_cast<int>(pointSets.size()); }
    // The cards of all tracks together.
    int CardCount() const;
    // The first dance card of the track: tracks take the cards in order.
    int FirstCard(int track) const;

    // Measures every track and resets the phases; false when a track has no length, no cards or no
    // period (all tracks are measured all the same).
    bool Prepare();

    // The point at fraction f (0 to 1) of the track's perimeter, from point 0; (0, 0) when none.
    DancePoint PointAt(int track, float f) const;
    // The track's card places, 1/n of the perimeter apart, the first card furthest along; out is
    // resized to the track's card count.
    void CardPositions(int track, float f, std::vector<DancePoint>& out) const;

    // The figure a win shows for that counter (0 to FigureCount - 1); an unknown counter gives none.
    static DancePathSet ForCounter(int counter, const AnimationSettings& figures);
    static constexpr int FigureCount = 31;
};
