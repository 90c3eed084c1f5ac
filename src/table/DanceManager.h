#pragma once

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "table/DanceFlight.h"
#include "table/DancePathSet.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
class CardImage;

namespace Dance {

// Runs the win dance of 52 cards on the fixed time step: they fly out of the foundations, loop along
// the figure's tracks and scatter off the screen. Card places are kept in the dance area's own units,
// x from its left edge and y down from its top edge, as the figures are drawn.
class DanceManager : public platform::Component {
public:
    static constexpr float LoopDuration = 20.0f;
    static constexpr float FlyInSpan = 2.0f;
    static constexpr float FlightTime = 0.6f;
    static constexpr float ScatterTime = 0.5f;
    static constexpr int CardCount = 52;

    std::function<void()> onFinished;
    // Set in the scene: the 52 dance cards (children of dancePlace), their rectangles and faces.
    std::vector<platform::GameObject*> cardObj;
    std::vector<platform::RectTransform*> cardRT;
    std::vector<CardImage*> cardsImage;
    platform::RectTransform* dancePlace = nullptr;
    // Set by the table: fits the dance area to the screen and table as they are now and gives the dance
    // cards' scale. Asked every step, so that a turn or a new window size lays the dance out again.
    std::function<platform::Vector2()> layOut;

    DancePathSet pathSet;
    bool isRunning = false;
    float flyInClock = 0.0f;
    bool isFlyingIn = false;
    float phaseClock = 0.0f;
    bool isLooping = false;
    std::array<DanceFlight, CardCount> flights{};
    bool isScattering = false;
    std::array<platform::Vector2, CardCount> scatterFrom{};
    std::array<platform::Vector2, CardCount> scatterTo{};
    int nextCardIndex = 0;

    // Puts suit i's thirteen cards, Ace to King, on node i, at the given scale, and takes the figure.
    void Init(const std::array<platform::RectTransform*, 4>& nodes, const DancePathSet& figure,
              platform::Vector2 cardScale);
    void Run(std::function<void()> finished);
    // Cuts the dance short: the cards scatter now.
    void DanceStop();
    // Ends the dance at once and runs onFinished.
    void DirectStop();
    // One step of dt seconds; FixedUpdate steps it on the engine's fixed step.
    void Step(float dt);

    // The dance area's size, in its own units.
    platform::Vector2 AreaSize() const;
    // A dance card's place in the dance area (x right, y down from the top-left corner).
    platform::Vector2 CardPlace(int index) const;
    void SetCardPlace(int index, platform::Vector2 place);

    void FixedUpdate() override;
    // A turn or a resize re-lays the canvas during the frame: the cards follow it before it is drawn.
    void LateUpdate() override;

private:
    // Follows a new dance area and card scale: the places kept in area units are stretched to it.
    void FollowLayout();
    void ChooseScatterTargets();
    void StepFlyIn(float dt);
    void StepLoop(float dt);
    std::vector<DancePoint> positions_;
    platform::Vector2 laidOutArea_{};
    platform::Vector2 cardScale_{1, 1};
    // The scatter's own stream: a dance never changes the deals that follow it.
    std::minstd_rand scatterRandom_{20261230u};  // scratch for one track's places, kept between steps
};

}  // namespace Dance
