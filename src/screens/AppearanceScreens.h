#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace platform {
class RectTransform;
}  // namespace platform
class AdsController;
class PanelControl;
class PopUpManager;
class SolitaireStageViewHelperClass;
class StageManager;

// A window of tiles, one per choice of the image settings, the current one marked. The tiles are made
// from the template "PanelContent" the first time the window opens.
class AppearanceCollection : public platform::Component {
public:
    static constexpr const char* TilePref = "PanelContent";

    platform::RectTransform* parentConteinerRT = nullptr;
    std::vector<PanelControl*> tiles;
    // Where the window closes through; none leaves it open.
    PopUpManager* popUps = nullptr;

    void Start() override;
    // Bound to the back button.
    virtual void OnBack();
    // A tile's click.
    void Select(int index);

protected:
    virtual std::vector<platform::SpritePtr> Sprites() const = 0;
    virtual int Current() const = 0;
    virtual void Choose(int index) = 0;
    // After the tiles are made (the lock covers of the play backgrounds).
    virtual void AfterBuild() {}
    void PlayEffect(const std::string& name);

private:
    void Build();
    bool built = false;
};

class CardBackScreen : public AppearanceCollection {
protected:
    std::vector<platform::SpritePtr> Sprites() const override;
    int Current() const override;
    void Choose(int index) override;
};

class CardFaceScreen : public AppearanceCollection {
public:
    // Its cards all take the new face at once; none changes the setting only.
    SolitaireStageViewHelperClass* tableView = nullptr;
    void OnBack() override;

protected:
    std::vector<platform::SpritePtr> Sprites() const override;
    int Current() const override;
    void Choose(int index) override;
};

class PlayBackgroundScreen : public AppearanceCollection {
public:
    // Whose overlay fades back to clear when another background is chosen; may be none.
    StageManager* stageManager = nullptr;
    // The rewarded ads that unlock the locked backgrounds; none leaves them locked.
    AdsController* ads = nullptr;

    // One rewarded ad for background i; the count grows only when the ad pays out.
    void WatchAd(int index);
    void OnEnable() override;
    // While a background is locked, a spent rewarded ad is replaced, so that the next one can be watched.
    void Update() override;

protected:
    std::vector<platform::SpritePtr> Sprites() const override;
    int Current() const override;
    void Choose(int index) override;
    void AfterBuild() override;

private:
    static void Rewarded(PlayBackgroundScreen* screen, int index);
    bool reloading = false;
};
