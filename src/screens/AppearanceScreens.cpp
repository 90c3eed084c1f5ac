/*
 * Shows one tile per sprite and turns a click into a stored appearance setting. Start plays a
 * sound and runs Build, which takes the sprites and the current index from the subclass; a click
 * then goes through Select to the subclass's Choose, which writes to GameSettings, and OnBack
 * saves the preferences and closes the window. The play backgrounds add locks on top: a rewarded
 * ad is counted in the shared lock data, which is saved as soon as the ad pays out, without
 * waiting for OnBack.
 */
#include "screens/AppearanceScreens.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "control/StageManager.h"
#include "orientation/ScreenShapes.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "screens/PanelControl.h"
#include "screens/PopUpManager.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {
std::shared_ptr<ImageSettings> Images() {
    return ImageSettings::instance();
}
}  // namespace

void AppearanceCollection::PlayEffect(const std::string& name) {
    if (popUps != nullptr) {
        popUps->PlayEffect(name);
    }
}

void AppearanceCollection::Start() {
    PlayEffect("Shift");
    Build();
}

void AppearanceCollection::Build() {
    if (built) {
        return;
    }
    built = true;
    const std::vector<platform::SpritePtr> sprites = Sprites();
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
        platform::GameObject* node = platform::Resources::Instantiate(
            TilePref, parentConteinerRT != nullptr ? &parentConteinerRT->Owner() : nullptr);
        node->SetName("Tile" + std::to_string(i));
        GiveMinimumTouchSize(node);
        node->Transform().SetLocalScale({1, 1, 1});
        auto* tile = node->GetComponent<PanelControl>();
        if (tile == nullptr) {
            platform::Log::Error("The tile template has no PanelControl: the collection shows no tiles");
            platform::GameObject::Destroy(node);
            continue;
        }
        // The click handler holds its own copy of i, so it still selects this tile after the loop
        // has moved on.
        tile->InitButton(sprites[i], [this, i] { Select(i); });
        // Tiles start unmarked; the current one is marked once all are made.
        tile->SetActive(false);
        tiles.push_back(tile);
    }
    // Runs after the loop because an override may walk the finished tiles.
    AfterBuild();
    const int current = Current();
    // A stored index outside the list marks no tile: with 6 tiles, a setting of 9 is passed over.
    if (current >= 0 && current < static_cast<int>(tiles.size())) {
        tiles[current]->SetActive(true);
    }
}

void AppearanceCollection::Select(int index) {
    if (index < 0 || index >= static_cast<int>(tiles.size())) {
        return;
    }
    PlayEffect("Up");
    // Read before Choose overwrites the setting, or the old tile would keep its mark. Unmarking
    // comes before marking, so a click on the current tile leaves it marked.
    const int current = Current();
    if (current >= 0 && current < static_cast<int>(tiles.size())) {
        tiles[current]->SetActive(false);
    }
    tiles[index]->SetActive(true);
    Choose(index);
}

void AppearanceCollection::OnBack() {
    // Kept at once, so that a choice survives the program being ended before the settings close.
    PrefsStore::Save();
    if (popUps != nullptr) {
        popUps->Close();
    }
}

std::vector<platform::SpritePtr> CardBackScreen::Sprites() const {
    return Images()->cardbackHiResolurion;
}

int CardBackScreen::Current() const {
    return GameSettings::Instance().visualCardBacksSet;
}

void CardBackScreen::Choose(int index) {
    GameSettings::Instance().visualCardBacksSet = index;
}

std::vector<platform::SpritePtr> CardFaceScreen::Sprites() const {
    return Images()->cardFacesIcon;
}

int CardFaceScreen::Current() const {
    return GameSettings::Instance().visualCardFacesSet;
}

void CardFaceScreen::Choose(int index) {
    // Stored first, so the setting already holds the new face when the table is told to change.
    GameSettings::Instance().visualCardFacesSet = index;
    if (tableView != nullptr) {
        tableView->ChangeCardFace();
    }
}

void CardFaceScreen::OnBack() {
    AppearanceCollection::OnBack();
}

std::vector<platform::SpritePtr> PlayBackgroundScreen::Sprites() const {
    return Images()->background;
}

int PlayBackgroundScreen::Current() const {
    return GameSettings::Instance().visualPlayBackgroundSet;
}

void PlayBackgroundScreen::Choose(int index) {
    GameSettings& s = GameSettings::Instance();
    // Compared before the setting is overwritten; choosing the same background again leaves the
    // overlay alone.
    if (index != s.visualPlayBackgroundSet && stageManager != nullptr) {
        stageManager->spImageAlpha = 0;
    }
    s.visualPlayBackgroundSet = index;
}

void PlayBackgroundScreen::AfterBuild() {
    const auto& lock = GameSettings::Instance().adLockData;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        // Only tiles with a lock entry get a cover and an ad button: with 8 tiles and 5 entries,
        // tiles 5 to 7 get neither. Without lock data no tile does.
        if (lock && i < static_cast<int>(lock->backGroundLockData.size())) {
            tiles[i]->SetLockActive(lock->backGroundLockData[i].IsLock());
            tiles[i]->InitADBtn("", [this, i] { WatchAd(i); });
        }
    }
}

void PlayBackgroundScreen::OnEnable() {
    // Each opening may ask for an ad again, even if the request of the last one brought none.
    reloading = false;
}

void PlayBackgroundScreen::Update() {
    if (ads == nullptr || ads->isShowingAd) {
        return;
    }
    const bool ready = ads->rewardedAd && ads->rewardedAd->CanShowAd();
    // A ready ad rearms the request, so once it is spent the next one can be asked for during the
    // same opening.
    if (ready) {
        reloading = false;
        return;
    }
    // With no lock on show there is nothing to unlock, and no ad is requested.
    const bool anyLocked =
        std::any_of(tiles.begin(), tiles.end(), [](PanelControl* t) { return t->IsLockShown(); });
    // One request per opening while none comes: an offline device is not asked again every frame.
    if (anyLocked && !reloading) {
        reloading = true;
        ads->RequestRewarded();
    }
}

void PlayBackgroundScreen::WatchAd(int index) {
    if (ads == nullptr) {
        platform::Log::Info("No ads controller: background " + std::to_string(index) + " stays locked");
        return;
    }
    // The ad may end after this window is gone, so the callback tests the reference when it runs
    // and passes on a null screen if the owner no longer exists.
    platform::Ref<platform::GameObject> window(&Owner());
    ads->ShowForUnlock([this, window, index] { Rewarded(window ? this : nullptr, index); });
}

// Static, with a screen that may be null, so that counting the ad needs no living window; only the
// tile's cover does.
void PlayBackgroundScreen::Rewarded(PlayBackgroundScreen* screen, int index) {
    // The ad was watched: it counts even when the window has gone meanwhile.
    auto& lock = GameSettings::Instance().adLockData;
    if (!lock || index < 0 || index >= static_cast<int>(lock->backGroundLockData.size())) {
        return;
    }
    // A reference into the shared lock data, so the count added here is what gets saved below.
    ADBackGroundData& entry = lock->backGroundLockData[index];
    entry.AddPlayedAD();
    if (screen != nullptr && index < static_cast<int>(screen->tiles.size())) {
        // Asked after the ad was counted, so the cover goes as soon as the entry no longer reports
        // a lock.
        screen->tiles[index]->SetLockActive(entry.IsLock());
    }
    PrefsStore::SaveAdLockData();
}
