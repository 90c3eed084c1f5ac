/*
 * Moves the cards through fly-in, loop and scatter by flags and a phase clock. Init lays the cards
 * out and takes the figure, Run shows them and starts the clocks, and FixedUpdate then calls Step,
 * which follows the layout before it moves anything. The end of the scatter calls DirectStop,
 * which hides the cards and runs the callback. The figure must have passed Prepare, since the loop
 * reads its measured lengths and divides by its periods.
 */
#include "table/DanceManager.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "table/CardImage.h"

using platform::Vector2;

namespace Dance {

Vector2 DanceManager::AreaSize() const {
    return dancePlace != nullptr ? dancePlace->Size() : Vector2{};
}

// The anchored y grows upwards, so its sign is turned. A card placed by SetCardPlace reads back on
// its pixel, which can be a little off the place asked for.
Vector2 DanceManager::CardPlace(int index) const {
    const Vector2 p = cardRT[static_cast<size_t>(index)]->AnchoredPosition();
    return {p.x, -p.y};
}

void DanceManager::SetCardPlace(int index, Vector2 place) {
    platform::RectTransform& rt = *cardRT[static_cast<size_t>(index)];
    Vector2 at{place.x, -place.y};
    // The card's corner goes on a whole screen pixel, so that the renderer draws it at one size every
    // frame and keeps its scaled copy instead of scaling the art again for each new place.
    if (dancePlace != nullptr) {
        const platform::Affine2D m = dancePlace->LocalToWorld();
        // Rounding fits only an upright, unmirrored area; the test also keeps the divisions below
        // away from 0.
        if (m.a > 0 && m.d > 0 && m.b == 0 && m.c == 0) {
            const platform::Vector3 scale = rt.LocalScale();
            const Vector2 half{rt.Size().x * scale.x * m.a / 2, rt.Size().y * scale.y * m.d / 2};
            // For a card 51 units wide at scale 1, with m.a = 2 and m.tx = 0, an x of 100.3 lands
            // on 200.6; its left edge 149.6 rounds to 150, and 150 + 51 = 201 goes back as 100.5.
            const Vector2 world = m.Apply(at);
            at.x = (std::round(world.x - half.x) + half.x - m.tx) / m.a;
            at.y = (std::round(world.y - half.y) + half.y - m.ty) / m.d;
        }
    }
    rt.SetAnchoredPosition(at);
}

void DanceManager::Init(const std::array<platform::RectTransform*, 4>& nodes, const DancePathSet& figure,
                        Vector2 cardScale) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        Vector2 at{};
        if (nodes[i] != nullptr && dancePlace != nullptr) {
            const platform::Vector3 world = nodes[i]->Position();
            const Vector2 local = dancePlace->InverseTransformPoint({world.x, world.y});
            // dancePlace's pivot is its top-left corner.
            at = {local.x, -local.y};
        }
        for (int rank = 0; rank < 13 && nextCardIndex < CardCount; ++rank) {
            // The index runs on across the nodes, so node 2 and rank 4 give card 2 * 13 + 4 = 30.
            const int index = nextCardIndex++;
            if (static_cast<size_t>(index) >= cardRT.size()) {
                continue;
            }
            SetCardPlace(index, at);
            cardRT[static_cast<size_t>(index)]->SetLocalScale({cardScale.x, cardScale.y, 1});
            if (static_cast<size_t>(index) < cardsImage.size() && cardsImage[static_cast<size_t>(index)]) {
                cardsImage[static_cast<size_t>(index)]->SetCard(static_cast<int>(i), rank);
            }
        }
    }
    nextCardIndex = 0;
    cardScale_ = cardScale;
    laidOutArea_ = AreaSize();
    // Fresh flights have elapsed at 0, which StepFlyIn takes as not yet flown.
    flights = {};
    pathSet = figure;
    scatterFrom = {};
    scatterTo = {};
}

void DanceManager::Run(std::function<void()> finished) {
    onFinished = std::move(finished);
    for (platform::GameObject* card : cardObj) {
        card->SetActive(true);
    }
    flyInClock = 0.0f;
    phaseClock = 0.0f;
    isRunning = true;
    isFlyingIn = true;
    isLooping = false;
    isScattering = false;
}

void DanceManager::FixedUpdate() {
    if (isRunning) {
        Step(platform::Time::FixedDeltaTime());
    }
}

void DanceManager::LateUpdate() {
    if (!isRunning) {
        return;
    }
    const Vector2 was = laidOutArea_;
    FollowLayout();
    const Vector2 area = laidOutArea_;
    // Goes on only when the area has just come back from having no size; an ordinary resize was
    // already stretched by FollowLayout.
    if ((was.x > 0 && was.y > 0) || area.x <= 0 || area.y <= 0) {
        return;
    }
    // The area was degenerate while the canvas passed through the window's new shape: nothing could be
    // stretched from it, so the cards are put on the figure again at the phase they have reached.
    if (isLooping) {
        StepLoop(0.0f);
    }
    if (isFlyingIn) {
        for (int t = 0; t < pathSet.TrackCount(); ++t) {
            if (pathSet.pointSets[static_cast<size_t>(t)].empty()) {
                continue;
            }
            const DancePoint start = pathSet.pointSets[static_cast<size_t>(t)][0];
            for (int k = 0; k < pathSet.cardCounts[static_cast<size_t>(t)]; ++k) {
                const size_t index = static_cast<size_t>(pathSet.FirstCard(t) + k);
                if (index < flights.size()) {
                    flights[index].to = {start.x * area.x, start.y * area.y};
                }
            }
        }
    }
}

void DanceManager::Step(float dt) {
    if (!isRunning) {
        return;
    }
    FollowLayout();
    // Counts the seconds of the current phase. The tests below follow each other without else, so
    // a phase that ends hands over within the same step; a scatter begun by StepLoop starts with g
    // = 0, on the places the cards already have.
    phaseClock += dt;
    if (isFlyingIn) {
        StepFlyIn(dt);
    }
    if (isLooping) {
        StepLoop(dt);
    }
    if (isScattering) {
        const float g = std::clamp(phaseClock / ScatterTime, 0.0f, 1.0f);
        for (int i = 0; i < CardCount && static_cast<size_t>(i) < cardRT.size(); ++i) {
            SetCardPlace(i, scatterFrom[static_cast<size_t>(i)] +
                                (scatterTo[static_cast<size_t>(i)] - scatterFrom[static_cast<size_t>(i)]) * g);
        }
        if (g >= 1.0f) {
            DirectStop();
        }
    }
}

void DanceManager::FollowLayout() {
    if (!layOut) {
        return;
    }
    // layOut fits the area, so it has to run before AreaSize is read; the new scale goes on before
    // the places, because SetCardPlace rounds by the scaled size.
    const Vector2 scale = layOut();
    if (scale.x != cardScale_.x || scale.y != cardScale_.y) {
        cardScale_ = scale;
        for (platform::RectTransform* rt : cardRT) {
            rt->SetLocalScale({scale.x, scale.y, 1});
        }
    }
    const Vector2 area = AreaSize();
    if (area.x == laidOutArea_.x && area.y == laidOutArea_.y) {
        return;
    }
    // When an 800 by 600 area becomes 600 by 800, k is 0.75 and 1.33, and a card at (400, 300)
    // moves to (300, 400). The ends of flights and scatters are stretched too, so a move under way
    // keeps its course. If either area has no size, the places are left alone.
    if (laidOutArea_.x > 0 && laidOutArea_.y > 0 && area.x > 0 && area.y > 0) {
        const Vector2 k{area.x / laidOutArea_.x, area.y / laidOutArea_.y};
        auto stretch = [k](Vector2 p) { return Vector2{p.x * k.x, p.y * k.y}; };
        for (int i = 0; i < CardCount && static_cast<size_t>(i) < cardRT.size(); ++i) {
            const size_t is = static_cast<size_t>(i);
            flights[is].from = stretch(flights[is].from);
            flights[is].to = stretch(flights[is].to);
            scatterFrom[is] = stretch(scatterFrom[is]);
            scatterTo[is] = stretch(scatterTo[is]);
            SetCardPlace(i, stretch(CardPlace(i)));
        }
    }
    laidOutArea_ = area;
}

void DanceManager::StepFlyIn(float dt) {
    flyInClock = std::min(flyInClock + dt, FlyInSpan);
    const float released = flyInClock / FlyInSpan;
    const Vector2 area = AreaSize();
    for (int t = 0; t < pathSet.TrackCount(); ++t) {
        const int first = pathSet.FirstCard(t);
        const int n = pathSet.cardCounts[static_cast<size_t>(t)];
        // Cards are let go evenly over FlyInSpan: after 1 of its 2 seconds a track of 13 has
        // floor(6.5) = 6 cards out.
        const int out = static_cast<int>(std::floor(released * static_cast<float>(n)));
        const DancePoint start = pathSet.pointSets[static_cast<size_t>(t)].empty()
                                     ? DancePoint{}
                                     : pathSet.pointSets[static_cast<size_t>(t)][0];
        for (int k = 0; k < out; ++k) {
            const int index = first + k;
            if (index >= CardCount || static_cast<size_t>(index) >= cardRT.size()) {
                break;
            }
            DanceFlight& flight = flights[static_cast<size_t>(index)];
            // A landed flight has elapsed above 0, so it is not started again.
            if (!flight.flying && flight.elapsed <= 0.0f) {
                flight.Start(CardPlace(index), {start.x * area.x, start.y * area.y}, FlightTime);
            }
            if (flight.flying) {
                SetCardPlace(index, flight.Step(dt));
            }
        }
    }
    // The last cards leave at 2.0 s and fly for 0.6 s, so the loop begins after 2.6 s.
    if (phaseClock > FlyInSpan + FlightTime) {
        isFlyingIn = false;
        phaseClock = 0.0f;
        isLooping = true;
    }
}

void DanceManager::StepLoop(float dt) {
    const Vector2 area = AreaSize();
    for (int t = 0; t < pathSet.TrackCount(); ++t) {
        const size_t ts = static_cast<size_t>(t);
        const float period = pathSet.periods[ts];
        float& phase = pathSet.phases[ts];
        phase += dt;
        if (phase > period) {
            // The remainder is kept instead of 0, so laps do not lose time to the length of a
            // step.
            phase = std::fmod(phase, period);
            pathSet.lapped[ts] = 1;
        }
        const float f = phase / period;
        pathSet.CardPositions(t, f, positions_);
        const int first = pathSet.FirstCard(t);
        const int n = pathSet.cardCounts[ts];
        // In the first lap card k leaves the start when f reaches (k + 1) / n, so the cards string
        // out one by one. With 13 cards and f = 0.5, floor(6.5) = 6 cards move and 7 wait on point
        // 0.
        const int moving = pathSet.lapped[ts] ? n : static_cast<int>(std::floor(static_cast<float>(n) * f));
        const DancePoint start = pathSet.pointSets[ts][0];
        for (int k = 0; k < n; ++k) {
            const int index = first + k;
            if (index >= CardCount || static_cast<size_t>(index) >= cardRT.size()) {
                break;
            }
            const DancePoint p = k < moving ? positions_[static_cast<size_t>(k)] : start;
            SetCardPlace(index, {p.x * area.x, p.y * area.y});
        }
    }
    if (phaseClock > LoopDuration) {
        ChooseScatterTargets();
        phaseClock = 0.0f;
        isLooping = false;
        isScattering = true;
    }
}

void DanceManager::ChooseScatterTargets() {
    const Vector2 area = AreaSize();
    const float w = area.x;
    const float h = area.y;
    for (int i = 0; i < CardCount && static_cast<size_t>(i) < cardRT.size(); ++i) {
        const Vector2 from = CardPlace(i);
        scatterFrom[static_cast<size_t>(i)] = from;
        if (w <= 0.0f || h <= 0.0f) {
            scatterTo[static_cast<size_t>(i)] = from;
            continue;
        }
        std::uniform_real_distribution<float> right(0.0f, 2 * w), left(-w, w);
        std::uniform_real_distribution<float> low(0.0f, 2 * h), high(-h, h);
        Vector2 to;
        // Each range lies half inside the area, so about a quarter of the draws land in it and are
        // drawn again. In an 800 by 600 area a card at (500, 100) draws x from 0 to 1600 and y
        // from -600 to 600: (300, 200) is refused, (300, -50) is taken.
        do {
            to.x = from.x > w / 2 ? right(scatterRandom_) : left(scatterRandom_);
            to.y = from.y > h / 2 ? low(scatterRandom_) : high(scatterRandom_);
        } while (to.x > 0 && to.x < w && to.y > 0 && to.y < h);
        scatterTo[static_cast<size_t>(i)] = to;
    }
}

void DanceManager::DanceStop() {
    if (!isRunning) {
        return;
    }
    ChooseScatterTargets();
    phaseClock = 0.0f;
    isLooping = false;
    isScattering = true;
}

void DanceManager::DirectStop() {
    for (platform::GameObject* card : cardObj) {
        card->SetActive(false);
    }
    flyInClock = 0.0f;
    phaseClock = 0.0f;
    isRunning = false;
    isFlyingIn = false;
    isLooping = false;
    isScattering = false;
    for (platform::RectTransform* rt : cardRT) {
        rt->SetPosition({0, 0, 0});
    }
    if (onFinished) {
        // Moved out and emptied first, so the callback runs once and may call Run again without
        // its new callback being wiped.
        std::function<void()> finished = std::move(onFinished);
        onFinished = nullptr;
        finished();
    }
}

}  // namespace Dance
