/*
 * Plays the settings screen inside the running game: it presses controls by name and checks the
 * live settings, the stored record and the table. Starting values go in through configure before
 * StartApp, and a test that needs a state the screen cannot reach writes to Settings() afterwards.
 * Open presses and waits for a window to finish sliding, while Press alone leaves the moment right
 * after the tap to be examined. Changes reach the table at different times, some at the tap and
 * some when the screen closes, so the order of closing and checking matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "StageFixture.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/GameLogic.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/HUDController.h"
#include "screens/HUDStatusBar.h"
#include "screens/PanelControl.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/SettingsScreen.h"
#include "screens/SwitchScript.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/SoundSettings.h"

namespace {

using platform::GameObject;

class SettingsTest : public StageTest {
protected:
    // A window slides in or out in 0.4 s.
    void Open(const std::string& button) {
        Press(button);
        // Longer than the slide, so the window is at rest and can be pressed when this returns.
        harness->StepSeconds(0.6);
    }
    void OpenSettings() { Open("OptionsButton"); }
    void Back() { Open("SettingsBackButton"); }
    // The screen opened on a phone held upright and then on its side, `look` run on each; it names the size.
    void EitherWayUp(const std::function<void(const std::string& size)>& look) {
        // The size is set before each start and the app is stopped after each look, so the scene
        // is built afresh for each shape. A test using this must not start the app itself.
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
            width = w;
            height = h;
            StartApp();
            OpenSettings();
            look(std::to_string(w) + "x" + std::to_string(h));
            StopApp();
        }
    }

    // An empty name means no window is open, which is how the tests recognise the bare table.
    std::string TopWindow() const {
        GameObject* top = PopUpManager::Instance()->animator->TopWindow();
        return top != nullptr ? top->Name() : "";
    }
    std::string DialogTitle() const {
        // The dialogs share this one title label, so the text tells which question was asked last
        // and not that it is still open. TopWindow answers that.
        return GameObject::FindGlobal("PopUpWindow/Holder/DialogScreen/Panel/Header/Title")
            ->GetComponent<platform::Text>()
            ->GetText();
    }
    SettingsScreen& Screen() const {
        return *GameObject::FindGlobal("SettingsScreen")->GetComponent<SettingsScreen>();
    }
    // A missing node counts as not shown, and so does an active one under a closed parent.
    bool Shown(const std::string& path) const {
        GameObject* node = GameObject::FindGlobal(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    PanelControl& Tile(const std::string& window, int i) const {
        // Tiles are numbered from zero: Tile("CardFaceScreen", 2) looks up
        // "PopUpWindow/Holder/CardFaceScreen/Panel/Tiles/Tile2".
        return *GameObject::FindGlobal("PopUpWindow/Holder/" + window + "/Panel/Tiles/Tile" +
                                       std::to_string(i))
                    ->GetComponent<PanelControl>();
    }
    // The stored record's member, as the next start reads it.
    bool StoredFlag(const std::string& member) const {
        const std::string text = platform::PlayerPrefs::GetString("Setting");
        // The opening quote keeps a name from matching the tail of a longer one. The value starts
        // after the name, two quotes and a colon, hence the 3: for isVegasSet, ten letters long,
        // that is 13 characters past the match. The record must have no space after the colon.
        const auto at = text.find("\"" + member + "\":");
        EXPECT_NE(at, std::string::npos) << member;
        return text.compare(at + member.size() + 3, 4, "true") == 0;
    }
};

TEST_F(SettingsTest, TheGearAndTheMainMenuOpenTheScreenAndItsBackClosesIt) {
    StartApp();
    OpenSettings();
    EXPECT_EQ(TopWindow(), "SettingsScreen");
    Back();
    EXPECT_EQ(TopWindow(), "");
    // The main menu is switched on through the setting, and two frames let it appear before its
    // button is pressed.
    Settings().isMenu = true;
    harness->Step(2);
    Open("Settings");
    EXPECT_EQ(TopWindow(), "SettingsScreen");
    // The entries open their windows over the screen.
    const struct {
        const char* press;
        const char* window;
        const char* back;
    } entries[] = {
        {"RulesButton", "RuleWindow", "PopUpWindow/Holder/RuleWindow/Panel/Buttons/Back"},
        {"StatisticsButton", "StatsScreen", "PopUpWindow/Holder/StatsScreen/Panel/Buttons/Back"},
        {"CardBacksButton", "CardBackScreen", "CollectionBackButton"},
        {"CardFacesButton", "CardFaceScreen", "CollectionBackButton"},
        {"PlayBackgroundButton", "PlayBackgroundScreen", "CollectionBackButton"},
    };
    for (const auto& entry : entries) {
        // Each entry has to return to the settings screen before the next one starts, because its
        // button is on that screen.
        Open(entry.press);
        EXPECT_EQ(TopWindow(), entry.window) << entry.press;
        Open(entry.back);
        EXPECT_EQ(TopWindow(), "SettingsScreen") << entry.back;
    }
    Back();
    EXPECT_EQ(TopWindow(), "");
}

TEST_F(SettingsTest, EachSwitchFlipsItsSettingAndTheChoiceSurvivesARestart) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop read every switch's setting, both now and after the
        // restart, when the settings have been loaded again.
        bool GameSettings::*member;
    };
    const Case cases[] = {
        {"soundSwitch", &GameSettings::isSoundSet},
        {"handSwitch", &GameSettings::isHandSet},
        {"viewScoreTimeSwitch", &GameSettings::isMoveTimeSet},
        {"effectsSwitch", &GameSettings::isEffectSet},
        {"autoCompleteSwitch", &GameSettings::isAutoCompleteSet},
        {"playAutoHintSwitch", &GameSettings::isAutoHintSet},
        {"playAutoTapMoveSwitch", &GameSettings::isAutoTapMoveSet},
        {"CongratsScreenSwitch", &GameSettings::isCongratsScreenSet},
        {"winnableSwitch", &GameSettings::isWinnableIndicatorSet},
    };
    StartApp();
    std::vector<bool> before;
    OpenSettings();
    for (const Case& c : cases) {
        before.push_back(Settings().*c.member);
        SwitchScript& control = *GameObject::FindGlobal(c.name)->GetComponent<SwitchScript>();
        EXPECT_EQ(control.Target(), before.back()) << c.name << " shows the setting";
        Press(c.name);
        harness->StepSeconds(0.3);
        EXPECT_EQ(Settings().*c.member, !before.back()) << c.name;
        EXPECT_FALSE(control.IsMoving()) << c.name;
        // The knob's position runs from 0 for off to 1 for on, so a setting that was on must end
        // at 0.
        EXPECT_EQ(control.Position(), before.back() ? 0.0f : 1.0f) << c.name;
    }
    // The screen is closed before the restart because closing it is what saves the choices.
    Back();
    RestartApp();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Settings().*cases[i].member, !before[i]) << cases[i].name << " after a restart";
    }
    OpenSettings();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(GameObject::FindGlobal(cases[i].name)->GetComponent<SwitchScript>()->Target(), !before[i])
            << cases[i].name << " shows the stored setting";
    }
}

TEST_F(SettingsTest, SwitchesTakeEffectOnTheTableAtOnce) {
    // Fixed starting values, so that one press of each switch has a known result: the sound goes
    // off and the hand changes over.
    configure = [](GameSettings& s) {
        s.isSoundSet = true;
        s.isHandSet = false;
    };
    StartApp();
    const float stockX = View().stockStack->Owner().Transform().Position().x;
    const float foundationX = View().foundationStacks[0]->Owner().Transform().Position().x;
    HUDController& hud = *HUDController::existing();
    ASSERT_TRUE(hud.statusBars[0]->scoreTextContainer->ActiveInHierarchy());

    OpenSettings();
    Press("handSwitch");
    Press("viewScoreTimeSwitch");
    Press("soundSwitch");
    // One wait serves all three switches, since each knob slides on its own.
    harness->StepSeconds(0.3);
    Back();
    harness->Step(2);
    EXPECT_NE(View().stockStack->Owner().Transform().Position().x, stockX)
        << "the stock moves to the other side";
    EXPECT_NE(View().foundationStacks[0]->Owner().Transform().Position().x, foundationX);
    EXPECT_TRUE(Differences().empty());
    EXPECT_FALSE(hud.statusBars[0]->scoreTextContainer->ActiveInHierarchy()) << "the score bar hides";
    EXPECT_FALSE(hud.statusBars[0]->timeTextContainer->ActiveInHierarchy()) << "the time bar hides";

    ASSERT_NE(platform::Audio::Recorder(), nullptr);
    // Forgets the sounds of the start and of the screen, so that the list holds just what the
    // table plays from here on.
    platform::Audio::Recorder()->ClearPlays();
    TapStock();
    Press("HintButton");
    harness->StepSeconds(0.5);
    EXPECT_TRUE(platform::Audio::Recorder()->Plays().empty()) << "sound off silences the table";
}

TEST_F(SettingsTest, SoundOnPlaysUpAndSoundOffPlaysNothing) {
    configure = [](GameSettings& s) { s.isSoundSet = false; };
    StartApp();
    OpenSettings();
    ASSERT_NE(platform::Audio::Recorder(), nullptr);
    platform::Audio::Recorder()->ClearPlays();
    Press("soundSwitch");
    harness->Step(2);
    const auto clips = SoundSettings::Load();
    bool up = false;
    for (const platform::AudioPlay& play : platform::Audio::Recorder()->Plays()) {
        for (const platform::AudioClipPtr& clip : clips->up) {
            // The sound may be any one of a set of clips, so a match with any of them counts. They
            // are compared by name.
            up = up || play.clip == clip->name;
        }
    }
    EXPECT_TRUE(up) << "switching the sound on plays Up";
    // The first slide ends before the list is cleared, so the sound of switching on cannot be
    // counted against switching off.
    harness->StepSeconds(0.3);
    platform::Audio::Recorder()->ClearPlays();
    Press("soundSwitch");
    harness->StepSeconds(0.3);
    EXPECT_TRUE(platform::Audio::Recorder()->Plays().empty());
}

TEST_F(SettingsTest, TwoTapsWithinASlideTurnTheKnobBackFromWhereItIs) {
    configure = [](GameSettings& s) { s.isEffectSet = true; };
    StartApp();
    OpenSettings();
    SwitchScript& control = *GameObject::FindGlobal("effectsSwitch")->GetComponent<SwitchScript>();
    auto* back = GameObject::FindGlobal("effectsSwitch/Track")->GetComponent<platform::Image>();
    const auto onSprite = control.backOnSprite;
    const auto offSprite = control.backOffSprite;
    ASSERT_EQ(back->GetSprite(), onSprite);
    Press("effectsSwitch");
    harness->StepSeconds(0.1);
    ASSERT_TRUE(control.IsMoving());
    const float midway = control.Position();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Press("effectsSwitch");
    // The setting follows each tap at once, while the knob is still on its way.
    EXPECT_TRUE(Settings().isEffectSet) << "two taps: the setting is back";
    EXPECT_TRUE(control.IsMoving());
    // The allowance of 0.2 leaves room for the knob to travel a little while the press is handled.
    EXPECT_GT(control.Position(), midway - 0.2f) << "no jump: the knob turns where it is";
    EXPECT_EQ(back->GetSprite(), offSprite) << "the state being left shows while it slides back";
    const float x = control.switcherRT->LocalPosition().x;
    // The travel is centred on zero: position 0 puts the knob at -HalfTravel, 0.5 at 0 and 1 at
    // +HalfTravel.
    EXPECT_NEAR(x, control.HalfTravel() * 2 * control.Position() - control.HalfTravel(), 1e-3f);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(control.IsMoving());
    EXPECT_EQ(control.Position(), 1.0f);
    EXPECT_EQ(back->GetSprite(), onSprite);
}

TEST_F(SettingsTest, VegasThenCancelRestoresTheScoringAndItsMarkers) {
    StartApp();
    ASSERT_TRUE(Settings().isStandardSet);
    // Kept for its address alone, which is compared at the end to show that the game was not
    // replaced.
    GameLogic* game = Manager().gameLogic.get();
    OpenSettings();
    Open("ScoringVegasButton");
    EXPECT_EQ(DialogTitle(), "GAME MODE CHANGED");
    // The scoring changes at the press, before the question is answered. Cancel therefore has to
    // put the old scoring back and not merely close the dialog.
    EXPECT_TRUE(Settings().isVegasSet);
    Open("CancelButton");
    EXPECT_TRUE(Settings().isStandardSet);
    EXPECT_FALSE(Settings().isVegasSet);
    // These objects are covers over the choices: the one in force has its cover off, and the
    // others are covered.
    EXPECT_FALSE(Screen().scroingObjs[0]->ActiveSelf()) << "Standard is not covered";
    EXPECT_TRUE(Screen().scroingObjs[1]->ActiveSelf()) << "Vegas is covered again";
    EXPECT_EQ(TopWindow(), "SettingsScreen");
    Back();
    EXPECT_EQ(Manager().gameLogic.get(), game) << "no new game";
}

TEST_F(SettingsTest, TheScoringInForceStillAsksAndOkDealsANewGameWithIt) {
    StartApp();
    // A copy, so it still holds the old deal after the new game has overwritten the settings.
    const auto deal = Settings().calendarData;
    OpenSettings();
    Open("ScoringStandardButton");
    EXPECT_EQ(DialogTitle(), "GAME MODE CHANGED");
    Open("OkButton");
    // OK starts a fresh deal, and the table has to come to rest before it is examined.
    WaitSettled();
    EXPECT_EQ(TopWindow(), "") << "the dialog and the screen close";
    EXPECT_TRUE(Settings().isStandardSet);
    EXPECT_NE(Settings().calendarData, deal) << "a new deal";
    EXPECT_FALSE(Settings().isCriticalChanges);
}

TEST_F(SettingsTest, DrawOneAndVegasTakeEffectOnTheNextDealAndAreStored) {
    // Starts from the three-card draw, so that choosing one card is a real change.
    configure = [](GameSettings& s) { s.isOneCardSet = false; };
    StartApp();
    OpenSettings();
    Open("DrawOneButton");
    EXPECT_EQ(DialogTitle(), "GAME MODE CHANGED");
    Open("OkButton");
    WaitSettled();
    // The first OK closed the screen along with the dialog, so it has to be opened again for the
    // second change.
    OpenSettings();
    Open("ScoringVegasButton");
    Open("OkButton");
    WaitSettled();
    // Read from the stored record, because the live settings would look right even if nothing had
    // been saved.
    EXPECT_TRUE(StoredFlag("isOneCardSet"));
    EXPECT_TRUE(StoredFlag("isVegasSet"));
    EXPECT_FALSE(StoredFlag("isStandardSet"));
    TapStock();
    EXPECT_EQ(WasteCount(), 1) << "the stock draws one card";
}

TEST_F(SettingsTest, LeavingForANewModeCountsTheGameInItsOwnMode) {
    configure = [](GameSettings& s) { s.isOneCardSet = false; };
    StartApp();
    TapStock();  // the game is played: Standard, draw three
    StatsSettings& stats = StatsSettings::Instance();
    // The index of the mode now in force, taken before the change, since the same call gives
    // another index afterwards.
    const int standardThree = ScoreKeeper::StatsMode();
    ASSERT_EQ(stats.Of(StatKind::gamesPlayed)[standardThree], 1);
    OpenSettings();
    Open("ScoringVegasButton");
    Open("OkButton");
    WaitSettled();
    const int vegasThree = ScoreKeeper::StatsMode();
    ASSERT_NE(vegasThree, standardThree);
    // By the time OK is pressed the settings already say Vegas. A loss filed under the current
    // settings would land in vegasThree, so the game has to be counted in the mode it was played
    // in.
    EXPECT_EQ(stats.Of(StatKind::currentLosingStreak)[standardThree], 1) << "the left game counts as lost";
    EXPECT_EQ(stats.Of(StatKind::currentLosingStreak)[vegasThree], 0);
    EXPECT_EQ(Settings().scoreComulativeVegasThree, 0) << "no carry-over from a Standard game";
}

TEST_F(SettingsTest, ADailyGameRefusesDrawChangesAndRestartsOnAScoringChange) {
    configure = [](GameSettings& s) { s.isOneCardSet = false; };
    StartApp();
    // Turns the running game into a daily one by hand. Its draw is set to three cards like the
    // ordinary setting, so the two agree when the screen opens.
    Settings().isCalendarGame = true;
    Settings().calendarIsOneCardSet = false;
    const auto ids = Manager().gameLogic->GetInitialIds();
    // Takes the stock off its starting state, so that the count at the end proves a new deal.
    TapStock();
    OpenSettings();
    Open("DrawOneButton");
    EXPECT_EQ(DialogTitle(), "Can not be changed!");
    EXPECT_FALSE(Settings().isOneCardSet);
    Open("CloseButton");
    EXPECT_EQ(TopWindow(), "SettingsScreen");
    Open("ScoringVegasButton");
    Open("OkButton");
    WaitSettled();
    EXPECT_EQ(TopWindow(), "");
    EXPECT_TRUE(Settings().isVegasSet);
    EXPECT_TRUE(Settings().isCalendarGame);
    EXPECT_EQ(Manager().gameLogic->GetInitialIds(), ids) << "the same daily deal";
    // The seven columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 in the stock.
    EXPECT_EQ(StockCount(), 24) << "dealt again from the start";
}

TEST_F(SettingsTest, BackFromADailyGameWithAnotherDrawStaysUntilItsDialogPutsTheDrawBack) {
    StartApp();
    Settings().isCalendarGame = true;
    Settings().calendarIsOneCardSet = true;
    // The ordinary draw is made to disagree with the daily game's, which is the state that stops
    // Back from closing the screen.
    Settings().isOneCardSet = false;
    OpenSettings();
    Back();
    // This title is in capitals, while the one shown on pressing a draw button is not. The
    // comparison is exact, so the two must not be exchanged.
    EXPECT_EQ(DialogTitle(), "CAN NOT BE CHANGED!");
    Open("CloseButton");
    EXPECT_TRUE(Settings().isOneCardSet) << "the daily game's draw";
    EXPECT_EQ(TopWindow(), "SettingsScreen") << "the screen stays to be closed with the draw put back";
    Back();
    EXPECT_EQ(TopWindow(), "");
}

TEST_F(SettingsTest, TheBackKeyClosesLikeTheBackButtonsAndCancelsTheModeDialog) {
    configure = [](GameSettings& s) { s.isSoundSet = true; };
    StartApp();
    OpenSettings();
    Press("soundSwitch");
    Open("ScoringVegasButton");
    ASSERT_EQ(DialogTitle(), "GAME MODE CHANGED");
    // The back key has to do more than close this dialog: the scoring was already changed at the
    // press and must be restored, as Cancel does.
    harness->PressBack();
    harness->StepSeconds(0.6);
    EXPECT_TRUE(Settings().isStandardSet) << "the back key cancels the change";
    EXPECT_FALSE(Settings().isVegasSet);
    EXPECT_EQ(TopWindow(), "SettingsScreen");
    Open("CardBacksButton");
    // A card back is chosen and then left by the back key twice, first from the collection and
    // then from the settings screen.
    Press("Tile2");
    harness->PressBack();
    harness->StepSeconds(0.6);
    EXPECT_EQ(TopWindow(), "SettingsScreen");
    harness->PressBack();
    harness->StepSeconds(0.6);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_FALSE(StoredFlag("isSoundSet")) << "closing by the back key saves the choice";
    int shown = 0;
    // Counts the cards whose back is picture 2, the one on Tile2; the whole deck must have it.
    for (const CardInfo& card : ViewCards()) {
        shown += Item(card.Id)->backImage->GetSprite() == ImageSettings::instance()->cardbackHiResolurion[2];
    }
    EXPECT_EQ(shown, 52) << "and applies it to the table";
}

TEST_F(SettingsTest, CumulativeVegasShowsTheResetWhoseOkZeroesBothTotals) {
    configure = [](GameSettings& s) {
        CumulativeVegasDrawOne(s, 120);
        // Gives the draw-three total a value of its own, so that a reset clearing just one of the
        // totals fails below.
        s.scoreComulativeVegasThree = 40;
    };
    StartApp();
    OpenSettings();
    EXPECT_TRUE(Shown("ResetScoreButton"));
    // The scoring block has a second height, used while the reset button is in it, so the button
    // gets its room.
    EXPECT_EQ(Screen().layoutElementPlay->minHeight, Screen().scoringBlockHeightCumulative);
    Open("ResetScoreButton");
    EXPECT_EQ(DialogTitle(), "RESET CUMULATIVE SCORE");
    Open("OkButton");
    EXPECT_EQ(Settings().scoreComulativeVegasOne, 0);
    EXPECT_EQ(Settings().scoreComulativeVegasThree, 0);
    EXPECT_EQ(HUDController::existing()->statusBars[0]->scoreText->GetText(), "Score:0");
    Back();

    // Changed while the screen is closed, so it is the next opening that must hide the button and
    // return the block to its usual height.
    Settings().isCumulativeVegasSet = false;
    Settings().isStandardSet = true;
    OpenSettings();
    EXPECT_FALSE(Shown("ResetScoreButton"));
    EXPECT_EQ(Screen().layoutElementPlay->minHeight, Screen().scoringBlockHeight);
}

TEST_F(SettingsTest, TheFaceSetChangesAllFiftyTwoCardsAtOnce) {
    configure = [](GameSettings& s) { s.visualCardFacesSet = 0; };
    StartApp();
    const auto groups = ImageSettings::instance()->cardFaceGroups;
    // Stops here if there are too few face sets, because index 2 is used below.
    ASSERT_GE(groups.size(), 3u);
    OpenSettings();
    Open("CardFacesButton");
    EXPECT_TRUE(Tile("CardFaceScreen", 0).IsSelected());
    Press("Tile2");
    // One frame is enough and the window is still open: faces change on the table at the tap,
    // without waiting for the screen to close.
    harness->Step(1);
    EXPECT_EQ(Settings().visualCardFacesSet, 2);
    EXPECT_FALSE(Tile("CardFaceScreen", 0).IsSelected());
    EXPECT_TRUE(Tile("CardFaceScreen", 2).IsSelected());
    int changed = 0;
    for (const CardInfo& card : ViewCards()) {
        auto* image = Item(card.Id)->Owner().GetComponentInChildren<CardImage>(true);
        ASSERT_NE(image, nullptr);
        changed += image->blankCard->GetSprite() == groups[2].blankCard ? 1 : 0;
    }
    // The full deck, so face-down cards have changed too and show the new face when they are
    // turned.
    EXPECT_EQ(changed, 52);
    Open("CollectionBackButton");
    EXPECT_EQ(Screen().visualCardFaceImage->GetSprite(), ImageSettings::instance()->cardFacesIcon[2])
        << "the preview follows";
}

TEST_F(SettingsTest, ClosingTheScreenPutsTheChosenBackOnTheTable) {
    configure = [](GameSettings& s) { s.visualCardBacksSet = 0; };
    StartApp();
    OpenSettings();
    Open("CardBacksButton");
    Press("Tile3");
    Open("CollectionBackButton");
    // Both windows are closed before the cards are examined, since it is the closing of the
    // settings screen that is checked here.
    Back();
    const auto back = ImageSettings::instance()->cardbackHiResolurion[3];
    int shown = 0;
    for (const CardInfo& card : ViewCards()) {
        CardItem* item = Item(card.Id);
        shown += item->backImage != nullptr && item->backImage->GetSprite() == back ? 1 : 0;
    }
    EXPECT_EQ(shown, 52);
}

TEST_F(SettingsTest, ALockedBackgroundIsNotChosenItsCoverTakesTheTap) {
    StartApp();
    const auto& lock = Settings().adLockData->backGroundLockData;
    // The checks below rest on this data: eight backgrounds, of which the last, index 7, needs
    // three ads.
    ASSERT_EQ(lock.size(), 8u);
    ASSERT_EQ(lock[7].needADCount, 3);
    const int before = Settings().visualPlayBackgroundSet;
    OpenSettings();
    Open("PlayBackgroundButton");
    ASSERT_TRUE(Tile("PlayBackgroundScreen", 7).IsLockShown());
    Press("PopUpWindow/Holder/PlayBackgroundScreen/Panel/Tiles/Tile7");
    harness->Step(2);
    EXPECT_EQ(Settings().visualPlayBackgroundSet, before);
    EXPECT_FALSE(Tile("PlayBackgroundScreen", 7).IsSelected());
    // A value set by hand as a marker. Choosing the background already in use must leave it at
    // 0.3, and choosing another must bring it to 0.
    Manager().spImageAlpha = 0.3f;
    Press("PopUpWindow/Holder/PlayBackgroundScreen/Panel/Tiles/Tile" + std::to_string(before));
    EXPECT_EQ(Manager().spImageAlpha, 0.3f) << "the same background keeps the overlay";
    Press("PopUpWindow/Holder/PlayBackgroundScreen/Panel/Tiles/Tile2");
    EXPECT_EQ(Settings().visualPlayBackgroundSet, 2);
    EXPECT_EQ(Manager().spImageAlpha, 0.0f) << "another background clears the overlay";
}

TEST_F(SettingsTest, ABackgroundNeedingThreeAdsUnlocksAfterThreeAndStaysUnlocked) {
    adsOnline = true;
    StartApp();
    harness->StepSeconds(2.0);
    OpenSettings();
    Open("PlayBackgroundButton");
    const std::string cover =
        "PopUpWindow/Holder/PlayBackgroundScreen/Panel/Tiles/Tile7/LockCover/WatchAdButton";
    // Looks the record up on each call, so it can still be used after the restart has loaded the
    // settings again.
    auto count = [this] { return Settings().adLockData->backGroundLockData[7].playADCount; };
    for (int ad = 1; ad <= 3; ++ad) {
        // Checked before each ad, so one or two viewings must not unlock the tile; the count has
        // to reach 3.
        ASSERT_TRUE(Tile("PlayBackgroundScreen", 7).IsLockShown()) << "before ad " << ad;
        Press(cover);
        // The viewing is counted before the ad is closed, so the count is awaited first and the
        // close button after it.
        ASSERT_TRUE(harness->StepUntil([&] { return count() == ad; }, 1200)) << "ad " << ad << " paid";
        ASSERT_TRUE(harness->StepUntil([] { return GameObject::FindGlobal("Ad Close") != nullptr; }, 1200));
        Press("Ad Close");
        harness->StepSeconds(2.0);
    }
    EXPECT_FALSE(Tile("PlayBackgroundScreen", 7).IsLockShown());
    Press("PopUpWindow/Holder/PlayBackgroundScreen/Panel/Tiles/Tile7");
    EXPECT_EQ(Settings().visualPlayBackgroundSet, 7) << "unlocked, it can be chosen";

    // Offline now: the app-open ad of a second start would cover the screen.
    adsOnline = false;
    RestartApp();
    EXPECT_EQ(count(), 3);
    EXPECT_FALSE(Settings().adLockData->backGroundLockData[7].IsLock());
    OpenSettings();
    Open("PlayBackgroundButton");
    EXPECT_FALSE(Tile("PlayBackgroundScreen", 7).IsLockShown());
    // The neighbouring background is still locked, so the ads paid for tile 7 alone.
    EXPECT_TRUE(Tile("PlayBackgroundScreen", 6).IsLockShown());
}

}  // namespace

namespace {

// The panel and its title band are painted for the shape they take either way up, not stretched from
// the other: their rounded corners stay round.
TEST_F(SettingsTest, ThePanelAndItsBandArePaintedForTheShapeTheyTake) {
    EitherWayUp([](const std::string& size) {
        GameObject* panel = GameObject::FindGlobal("SettingsBackButton");
        // Climbs from a button known to be on this screen to its own panel, because other windows
        // also have an object named "Panel".
        while (panel != nullptr && panel->Name() != "Panel") {
            panel = panel->Parent();
        }
        // A failed assertion leaves only this lambda, so the app is still stopped and the other
        // shape is still tried.
        ASSERT_NE(panel, nullptr);
        for (GameObject* node : {panel, panel->Find("Header")}) {
            auto* image = node->GetComponent<platform::Image>();
            ASSERT_TRUE(image != nullptr && image->GetSprite()) << node->Name();
            const platform::Vector2 shown = node->Transform().Size();
            const float painted = static_cast<float>(image->GetSprite()->Width()) / image->GetSprite()->Height();
            // Divides the picture's proportions by the shown ones. A 600 by 900 picture shown at
            // 300 by 450 gives 1; shown at 450 by 300 it gives about 0.44. Two percent is allowed
            // for rounding.
            EXPECT_NEAR(painted / (shown.x / shown.y), 1.0f, 0.02f) << node->Name() << " at " << size;
        }
    });
}

// The longest captions ("Cumulative", "Landscape") keep a margin inside their buttons on a phone held
// either way: none touches its button's edges.
TEST_F(SettingsTest, EveryChoiceCaptionKeepsAMarginInsideItsButton) {
    EitherWayUp([](const std::string& size) {
        for (const char* name : {"DrawOneButton", "DrawThreeButton", "ScoringStandardButton", "ScoringVegasButton",
                                 "ScoringCumulativeButton", "OrientationPortraitButton",
                                 "OrientationLandscapeButton", "OrientationAutoButton"}) {
            GameObject* button = GameObject::FindGlobal(name);
            ASSERT_NE(button, nullptr) << name;
            const float caption = button->Find("Label")->GetComponent<platform::Text>()->PreferredSize().x;
            // The caption's natural width must leave 10 units free on each side, so a button 200
            // wide takes at most 180.
            EXPECT_LE(caption, button->Transform().Size().x - 2 * 10.0f) << name << " at " << size;
        }
    });
}

}  // namespace
