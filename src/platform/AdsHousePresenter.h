#pragma once

#include "platform/AdsSdk.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {

class GameObject;
class Text;

// Draws the ads stand-in's house ads inside the window, over everything: a full-screen page marked
// "Advertisement" with a drawn promo and a close button (a rewarded ad counts down to its reward
// before the close button appears), and the banner as a strip marked "Ad". While a full-screen ad
// shows, nothing beneath it takes a press. It also steps the SDK every frame on real time.
class AdsHousePresenter : public Component, public IAdPresenter {
public:
    // Creates the presenter's canvas, kept across scene loads, once per engine; later calls return
    // the same one. Null (logged) when no engine runs.
    static AdsHousePresenter* Install();
    // Above every canvas of the game.
    static constexpr int CanvasSortingOrder = 30000;

    ~AdsHousePresenter() override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void Present(const AdsPresentation& presentation) override;

private:
    void Build();
    // The canvas follows the screen's shorter side.
    void FollowShorterSide();
    void PlaceBanner(const AdsPresentation::Strip& strip);

    Ref<GameObject> page_;
    Ref<GameObject> close_;
    Ref<Text> headline_;
    Ref<Text> body_;
    Ref<Text> countdown_;
    Ref<GameObject> banner_;
    Ref<Text> bannerText_;
    int promoCreative_ = -1;
};

}  // namespace platform
