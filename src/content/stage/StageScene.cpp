/*
 * Builds the stage and start-up scenes in code, as trees of game objects with components.
 * Registration makes the settings, the art and the HUD template available; loading the stage then
 * creates the manager node, the table, the HUD, the loading cover and the windows, in that order,
 * and WireStage links them through the interfaces they need. The HUD holds two complete layouts,
 * portrait and landscape, and an orientation component is given both. StageParts carries pointers
 * from step to step, so a step can use only what an earlier one has filled in.
 */
#include "content/stage/StageScene.h"

#include <cstdlib>
#include <string>

#include "ads/AdsController.h"
#include "content/art/ArtAssets.h"
#include "content/art/UiSprites.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageParts.h"
#include "content/stage/StageSceneLayout.h"
#include "content/stage/TableLayoutNumbers.h"
#include "content/stage/TableView.h"
#include "content/windows/WindowsScene.h"
#include "control/CommandListUpdater.h"
#include "control/GameFlowDispatcher.h"
#include "control/IGameWindows.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "diag/DebugGame.h"
#include "diag/FPSDisplay.h"
#include "orientation/AdjustRectTransformForSafeArea.h"
#include "orientation/ScreenShapes.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "screens/DestroyByTime.h"
#include "screens/HUDBottomPanel.h"
#include "screens/HUDController.h"
#include "screens/HUDStatusBar.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/PopUpManager.h"
#include "screens/LoadingScene.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpButton.h"
#include "screens/SaveNotice.h"
#include "screens/SmartOrientationHUD.h"
#include "screens/SplashScreen.h"
#include "screens/UIAnimation.h"
#include "table/BackGround.h"
#include "table/CardHeader.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardMove.h"
#include "table/SmoothMovementManager.h"
#include "table/ImageSettings.h"
#include "table/SmartOrientationStage.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/Sound.h"
#include "table/SoundButton.h"
#include "table/StageView.h"

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;

namespace {

namespace L = hud_layout;
using ButtonSound = SoundButton::ButtonSoundType;

// The manual and panel buttons sit in the top panel's corners, beside the play-mode line.
constexpr float CornerButtonSize = 90;
// Measured from the panel's corner to the button's centre: 80 less half of 90 leaves a margin of
// 35 units. The landscape layout has an inset of its own.
constexpr float CornerButtonInset = 80;
constexpr int CornerGlyphSize = 60;

void Stretch(RectTransform& rt) {
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero is an exact fill that also follows a later resize.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 0});
}

// A rectangle of that size, its pivot at the anchor point, placed from it.
void Place(RectTransform& rt, Vector2 anchor, Vector2 position, Vector2 size) {
    // Both anchors fall on one point, so the size delta is the size itself, whatever the parent
    // measures. y grows upward: with anchor {0.5, 1} a negative y lies below the top edge.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size,
            platform::TextAnchor align = platform::TextAnchor::MiddleCenter) {
    GameObject* node = GameObject::Create(name, parent);
    Stretch(node->Transform());
    auto* label = node->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(align);
    // Text wider than its rectangle runs on instead of wrapping, so a growing counter stays on one
    // line.
    label->SetHorizontalOverflow(platform::HorizontalWrapMode::Overflow);
    // A label lies over its button and would otherwise take the taps meant for it.
    label->SetRaycastTarget(false);
    return label;
}

GameObject* MakeButton(GameObject* parent, const std::string& name, const platform::SpritePtr& backing,
                       const platform::SpritePtr& icon, const std::string& caption, Vector2 anchor,
                       Vector2 position, Vector2 size, std::function<void()> onClick,
                       ButtonSound sound = ButtonSound::Click) {
    GameObject* node = GameObject::Create(name, parent);
    Place(node->Transform(), anchor, position, size);
    auto* image = node->AddComponent<Image>();
    image->SetSprite(backing);
    // Slicing needs a border, so a sprite whose four borders are all zero keeps the plain image
    // type. The null test comes first because a caller may have no backing to give.
    if (backing && backing->border[0] + backing->border[1] + backing->border[2] + backing->border[3] > 0) {
        image->SetType(Image::Type::Sliced);
    }
    auto* button = node->AddComponent<platform::Button>();
    // The handler lives as long as the button. Those made in BuildLayout hold a raw HUD pointer,
    // which stays valid because the HUD component sits on the root above these buttons.
    button->onClick.AddListener(std::move(onClick));
    node->AddComponent<SoundButton>()->buttonSoundType = sound;
    if (icon) {
        GameObject* iconNode = GameObject::Create("Icon", node);
        // The icon takes 60% of each side, 54 of 90 units for a corner button, and leaves the taps
        // to the backing.
        Place(iconNode->Transform(), {0.5f, 0.5f}, {0, 0}, {size.x * 0.6f, size.y * 0.6f});
        auto* iconImage = iconNode->AddComponent<Image>();
        iconImage->SetSprite(icon);
        iconImage->SetPreserveAspect(true);
        iconImage->SetRaycastTarget(false);
    }
    if (!caption.empty()) {
        Label(node, "Label", caption, L::ButtonFontSize);
    }
    return node;
}

// One status row across the top panel: score, moves, time.
StatusBar* BuildStatusBar(GameObject* parent, bool landscape) {
    const float rowY = landscape ? L::LandscapeStatusRowY : L::StatusRowY;
    const float columnWidth = landscape ? L::LandscapeStatusColumnWidth : L::StatusColumnWidth;
    GameObject* node = GameObject::Create("StatusBar", parent);
    Place(node->Transform(), {0.5f, 1}, {0, rowY}, {3 * columnWidth, 80});
    auto* bar = node->AddComponent<StatusBar>();
    // The last two parameters are references to the bar's own fields, so one call builds a column
    // and also records its container and label.
    auto column = [&](const char* name, int index, const std::string& text, GameObject*& container,
                      Text*& label) {
        container = GameObject::Create(name, node);
        // Index 1 is the middle column: with a width of 300 the three lie at -300, 0 and 300.
        Place(container->Transform(), {0.5f, 0.5f},
              {(static_cast<float>(index) - 1) * columnWidth, 0}, {columnWidth, 80});
        label = Label(container, "Text", text, L::StatusFontSize);
    };
    column("Score", 0, "Score:0", bar->scoreTextContainer, bar->scoreText);
    column("Moves", 1, "Moves:0", bar->moveTextContainer, bar->moveText);
    column("Time", 2, "Time:00:00", bar->timeTextContainer, bar->timeText);
    return bar;
}

// Runs once for each orientation, and the two results share no node. Each run adds one entry to
// the HUD's lists of status bars, play modes, winnable labels, arrows, auto-complete buttons and
// no-hint signs, so a change of text or visibility must reach every entry to hold after a turn of
// the device. Fields that hold a single layout or panel have a separate member for each
// orientation.
void BuildLayout(GameObject* root, HUDController* hud, const UiSprites& ui, bool landscape) {
    // Clear of a notch and of rounded corners; the layout inside it still rises with the banner.
    GameObject* area = GameObject::Create(landscape ? "LandscapeSafeArea" : "PortraitSafeArea", root);
    Stretch(area->Transform());
    area->AddComponent<AdjustRectTransformForSafeArea>()->ratioFromCanvas = true;
    GameObject* layout = GameObject::Create(landscape ? "LandscapeLayout" : "PortraitLayout", area);
    Stretch(layout->Transform());
    if (landscape) {
        hud->landSpaceLayout = layout;
    } else {
        hud->portraitLayout = layout;
    }

    GameObject* top = GameObject::Create("TopPanel", layout);
    RectTransform& topRect = top->Transform();
    // Anchored along the whole top edge with the pivot on it: the width delta of 0 follows the
    // parent's width, and the height extends downward.
    topRect.SetAnchors({0, 1}, {1, 1});
    topRect.SetPivot({0.5f, 1});
    topRect.SetAnchoredPosition({0, 0});
    topRect.SetSizeDelta({0, landscape ? L::LandscapeTopPanelHeight : L::TopPanelHeight});
    auto* topImage = top->AddComponent<Image>();
    topImage->SetSprite(ui.hudBar);
    topImage->SetType(Image::Type::Sliced);
    // A tap on the bar between its buttons passes through to what lies beneath.
    topImage->SetRaycastTarget(false);
    hud->statusBars.push_back(BuildStatusBar(top, landscape));
    GameObject* modeNode = GameObject::Create("PlayMode", top);
    if (landscape) {
        Place(modeNode->Transform(), {0, 1}, {L::LandscapeModeX, L::LandscapeStatusRowY}, L::LandscapeModeSize);
    } else {
        Place(modeNode->Transform(), {0.5f, 1}, {0, L::ModeRowY}, {600, 50});
    }
    hud->playModes.push_back(Label(modeNode, "Text", "WINNING", L::ModeFontSize));
    if (!landscape) {
        hud->topPanelPortrait = top;
    }
    // Whether the table can still be won, in a strip above the bottom panel and left of the auto-complete
    // button; hidden while unknown.
    GameObject* winnable = GameObject::Create("WinnableIndicator", layout);
    Place(winnable->Transform(), {0.5f, 0}, landscape ? L::LandscapeWinnablePosition : L::WinnablePosition,
          L::WinnableSize);
    auto* winnableImage = winnable->AddComponent<Image>();
    winnableImage->SetColor({0, 0, 0, 0.45f});
    winnableImage->SetRaycastTarget(false);
    // The HUD gets the label and not the strip, which starts inactive, so the strip has to be
    // shown and hidden through the label's parent.
    hud->winnableLabels.push_back(Label(winnable, "Text", "", L::WinnableFontSize));
    winnable->SetActive(false);
    const float cornerY = landscape ? L::LandscapeStatusRowY : L::ModeRowY;
    const float cornerInset = landscape ? L::LandscapeCornerButtonInset : CornerButtonInset;
    MakeButton(top, "ManualButton", ui.buttonRound, ui.iconManual, "", {0, 1}, {cornerInset, cornerY},
               {CornerButtonSize, CornerButtonSize}, [hud] { hud->OnManualPressed(); });
    // Slides the bottom panel away and back; it stays in the top panel, in reach either way.
    GameObject* toggle = MakeButton(top, "TogglePanelButton", ui.buttonRound, nullptr, "\u21D5", {1, 1},
                                    {-cornerInset, cornerY}, {CornerButtonSize, CornerButtonSize},
                                    [hud] { hud->ToggleBottomPanel(); });
    // The child is there because the caption above is not empty; MakeButton makes no label for an
    // empty one, and this lookup would then find nothing.
    auto* arrow = toggle->Find("Label")->GetComponent<Text>();
    arrow->SetFontSize(CornerGlyphSize);
    hud->togglePanelArrows.push_back(arrow);
    // Comes after the push, so that the refresh includes the new arrow.
    hud->RefreshToggleArrows();

    // The sliding bottom panel between its two anchors.
    const float panelHeight = landscape ? L::LandscapeBottomPanelHeight : L::BottomPanelHeight;
    const float panelWidth = landscape ? L::LandscapeBottomPanelWidth : table_layout::ReferenceResolution.x;
    const float buttonSize = landscape ? L::LandscapeButtonSize : L::ButtonSize;
    const float buttonPitch = landscape ? L::LandscapeButtonPitch : L::ButtonPitch;
    auto* slide = layout->AddComponent<HideBottomPanelAnim>();
    GameObject* opened = GameObject::Create("OpenedAnchor", layout);
    // The anchors mark where the panel's centre goes, not its edge. For a height of 200 the open
    // centre lies at 100 and the closed one at -110, which puts the panel's top 10 units below the
    // layout's foot.
    Place(opened->Transform(), {0.5f, 0}, {0, panelHeight / 2}, {0, 0});
    GameObject* closed = GameObject::Create("ClosedAnchor", layout);
    Place(closed->Transform(), {0.5f, 0}, {0, -panelHeight / 2 - 10}, {0, 0});
    GameObject* panel = GameObject::Create("BottomPanel", layout);
    // Starts at the same place as the opened anchor, so the panel is open before any slide has
    // run.
    Place(panel->Transform(), {0.5f, 0}, {0, panelHeight / 2}, {panelWidth, panelHeight});
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->SetSprite(ui.hudBar);
    panelImage->SetType(Image::Type::Sliced);
    slide->targetPanel = &panel->Transform();
    slide->openedAnchor = &opened->Transform();
    slide->closedAnchor = &closed->Transform();
    if (landscape) {
        hud->bottomPanelLandscape = slide;
    } else {
        hud->bottomPanel = slide;
    }

    GameObject* main = GameObject::Create("MainButtons", panel);
    Stretch(main->Transform());
    slide->mainButtonsContainer = main;
    // Describes one button, so that a loop can build a row from a table. The handler is a pointer
    // to a HUDController method, and action marks a button that must also go into buttonsAction.
    struct Entry {
        const char* name;
        platform::SpritePtr icon;
        const char* caption;
        void (HUDController::*handler)();
        bool action;
        ButtonSound sound = ButtonSound::Click;
    };
    const Entry mainButtons[] = {
        {"NewButton", ui.iconNewGame, "New", &HUDController::OnNewPressed, true},
        {"UndoButton", ui.iconUndo, "Undo", &HUDController::OnUndoPressed, true, ButtonSound::Undo},
        {"HintButton", ui.iconHint, "Hint", &HUDController::OnHintsPressed, true, ButtonSound::Hint},
        {"SolutionButton", ui.iconPlay, "Solve", &HUDController::OnSolutionPressed, true},
        {"StatsButton", ui.iconStatistics, "Stats", &HUDController::OnStatsPressed, false},
        {"OptionsButton", ui.iconOptions, "Options", &HUDController::OnOptionsPressed, false},
        {"BackButton", ui.iconBack, "Menu", &HUDController::OnBackToMenuPressed, false},
    };
    const int mainCount = static_cast<int>(std::size(mainButtons));
    for (int i = 0; i < mainCount; ++i) {
        const Entry& e = mainButtons[i];
        // Centres the row for any count: seven buttons stand from -3 to 3 pitches, while six would
        // stand from -2.5 to 2.5.
        float x = (static_cast<float>(i) - (mainCount - 1) / 2.0f) * buttonPitch;
        // Copied out of the entry because the table dies with this function, while the click
        // handler lives on with the button.
        auto handler = e.handler;
        GameObject* node = MakeButton(main, e.name, ui.buttonRound, e.icon, "", {0.5f, 0.5f}, {x, 0},
                                      {buttonSize, buttonSize}, [hud, handler] { (hud->*handler)(); },
                                      e.sound);
        // New, Undo, Hint and Solve qualify, so each layout adds four buttons to the list; Stats,
        // Options and Menu stay out of whatever the HUD does with it.
        if (e.action) {
            hud->buttonsAction.push_back(node->GetComponent<platform::Button>());
        }
    }
    // Fills the same panel as the main buttons and starts hidden, so the two rows do not overlap.
    // The slide component holds both containers.
    GameObject* solution = GameObject::Create("SolutionButtons", panel);
    Stretch(solution->Transform());
    slide->solutionButtonsContainer = solution;
    const Entry playback[] = {
        {"PlayButton", ui.iconPlay, "", &HUDController::OnPlaySolutionPressed, false},
        {"X2Button", ui.icon2x, "", &HUDController::OnX2SolutionPressed, false},
        {"X3Button", ui.icon3x, "", &HUDController::OnX3SolutionPressed, false},
        {"PauseButton", ui.iconPause, "", &HUDController::OnPauseSolutionPressed, false},
        {"ExitButton", ui.iconExit, "", &HUDController::OnExitSolutionPressed, false},
    };
    const int playCount = static_cast<int>(std::size(playback));
    for (int i = 0; i < playCount; ++i) {
        const Entry& e = playback[i];
        float x = (static_cast<float>(i) - (playCount - 1) / 2.0f) * buttonPitch;
        auto handler = e.handler;
        // No sound is passed, so the playback buttons take MakeButton's default click.
        MakeButton(solution, e.name, ui.buttonRound, e.icon, "", {0.5f, 0.5f}, {x, 0},
                   {buttonSize, buttonSize}, [hud, handler] { (hud->*handler)(); });
    }
    solution->SetActive(false);

    // With fewer than two skin sprites the button goes without a backing instead of reading past
    // the end of the list.
    GameObject* autoButton = MakeButton(
        layout, "AutoCompleteButton", ui.skin.size() > 1 ? ui.skin[1] : nullptr, ui.iconAutoComplete, "",
        {1, 0}, landscape ? L::LandscapeAutoCompletePosition : L::AutoCompletePosition, L::AutoCompleteSize, [hud] { hud->OnPressAutoComplete(); });
    // It pulses while it shows, so that the player sees the game can finish by itself.
    for (UIAnimationType axis : {UIAnimationType::ScaleX, UIAnimationType::ScaleY}) {
        // One component scales one axis, so two run side by side. Their range, duration and style
        // have to stay equal, or the button would change its proportions as it pulses.
        auto* pulse = autoButton->AddComponent<UIAnimation>();
        pulse->id = "Pulse";
        pulse->type = axis;
        pulse->fromValue = 1.0f;
        pulse->toValue = 1.12f;
        pulse->duration = 0.45f;
        pulse->style = UIAnimationStyle::EaseOut;
        pulse->loopType = UIAnimationLoop::Reverse;
        pulse->playOnStart = true;
    }
    // Hidden at first; the HUD reaches the button of each layout through the list below.
    autoButton->SetActive(false);
    hud->buttonAutoComplete.push_back(autoButton);

    GameObject* noHints = GameObject::Create("NoHints", layout);
    Place(noHints->Transform(), {0.5f, 0.5f}, {0, 0}, L::NoHintsSize);
    auto* signImage = noHints->AddComponent<Image>();
    signImage->SetSprite(ui.skin.empty() ? nullptr : ui.skin[0]);
    signImage->SetType(Image::Type::Sliced);
    signImage->SetRaycastTarget(false);
    Label(noHints, "Text", "No hints", L::StatusFontSize);
    auto* hider = noHints->AddComponent<DestroyByTime>();
    // The HUD's list keeps pointing at this sign, so it is set to be hidden when its time is up; a
    // destroyed one would leave the list with an entry for an object that is gone.
    hider->hideObject = true;
    hider->SetTime(L::NoHintsSeconds);
    noHints->SetActive(false);
    hud->noHintsDetected.push_back(noHints);
}

GameObject* TapCatcher(GameObject* root, const char* name, HUDController* hud, bool full) {
    GameObject* node = GameObject::Create(name, root);
    RectTransform& rt = node->Transform();
    Stretch(rt);
    if (!full) {
        // Everything but the bottom panel, so that the playback controls stay in reach.
        rt.SetSizeDelta({0, -L::BottomPanelHeight});
        // Shorter by the panel's height and raised by half of it, so the top edge stays where it
        // was. With a panel of 200 the centre rises by 100 and the lowest 200 units are left free.
        rt.SetAnchoredPosition({0, L::BottomPanelHeight / 2});
    }
    auto* image = node->AddComponent<Image>();
    // Fully transparent, but still the area that a tap can hit.
    image->SetColor({0, 0, 0, 0});
    auto* button = node->AddComponent<platform::Button>();
    button->onClick.AddListener([hud] { hud->triggerClick(); });
    // Starts inactive, since an active catcher would take the taps meant for the table.
    node->SetActive(false);
    return node;
}

GameObject* BuildHudTree(GameObject* parent) {
    const auto ui = UiSprites::Load();
    GameObject* root = GameObject::Create("HUD", parent);
    // Without a parent the HUD is a scene root and needs its own canvas and scaler; under a parent
    // it fills that rectangle and is drawn with the parent's canvas.
    if (parent == nullptr) {
        auto* canvas = root->AddComponent<platform::Canvas>();
        canvas->SetSortingOrder(L::HudSortingOrder);
        auto* scaler = root->AddComponent<platform::CanvasScaler>();
        scaler->SetReferenceResolution(L::ReferenceResolution);
        scaler->SetMatchWidthOrHeight(table_layout::MatchWidthOrHeight);
        AddTableLandscapeReference(root);
    } else {
        Stretch(root->Transform());
    }
    auto* hud = root->AddComponent<HUDController>();
    // The order among siblings matters. This catcher is made before the layouts and the menu, so
    // they lie over it and keep their taps, while triggerFull is made last and covers them all.
    hud->triggerLess = TapCatcher(root, "TriggerLess", hud, false);
    BuildLayout(root, hud, *ui, false);
    BuildLayout(root, hud, *ui, true);
    // Portrait is the starting state. BuildTableAnchors leaves the table in portrait as well, and
    // the two have to agree until the orientation code takes over.
    hud->landSpaceLayout->SetActive(false);

    // The game menu keeps clear of a notch like the layouts do.
    GameObject* menuArea = GameObject::Create("GameMenuArea", root);
    Stretch(menuArea->Transform());
    menuArea->AddComponent<AdjustRectTransformForSafeArea>()->ratioFromCanvas = true;
    GameObject* menuNode = GameObject::Create("GameMenu", menuArea);
    // The rows are centred on this node, so half a row's width is added to bring their left edge
    // to MenuLeftX: a left of 20 and rows 400 wide give x = 220.
    Place(menuNode->Transform(), {0, 0}, {L::MenuLeftX + L::MenuRowSize.x / 2, L::MenuBottomY}, {0, 0});
    auto* menu = menuNode->AddComponent<PopUpWindow>();
    menu->portraitYoffset = L::MenuPortraitYoffset;
    menu->lanscapeYoffset = L::MenuLandscapeYoffset;
    GameObject* heightNode = GameObject::Create("MenuHeight", menuNode);
    heightNode->AddComponent<platform::LayoutElement>();
    menu->height = heightNode;
    GameObject* rowsNode = GameObject::Create("MenuRows", menuNode);
    Place(rowsNode->Transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    menu->rows = &rowsNode->Transform();
    menu->landscapeRowsDrop = L::MenuLandscapeRowsDrop;
    for (int i = 0; i < L::MenuRows; ++i) {
        GameObject* row = GameObject::Create("MenuRow" + std::to_string(i), rowsNode);
        // Row 0 is the top one, and the last row rests its lower edge on the rows node. With three
        // rows, a pitch of 100 and a height of 90, the centres lie at 245, 145 and 45.
        Place(row->Transform(), {0.5f, 0.5f},
              {0, static_cast<float>(L::MenuRows - 1 - i) * L::MenuRowPitch + L::MenuRowSize.y / 2},
              L::MenuRowSize);
        auto* rowImage = row->AddComponent<Image>();
        rowImage->SetSprite(ui->menuRow);
        rowImage->SetType(Image::Type::Sliced);
        auto* rowButton = row->AddComponent<PopUpButton>();
        rowButton->label = Label(row, "Text", "", L::MenuFontSize);
        row->AddComponent<SoundButton>();
        // The rows are a fixed pool, made once and hidden until needed, so a menu can show at most
        // MenuRows entries.
        row->SetActive(false);
        menu->popUpButtons.push_back(rowButton);
    }
    menuNode->SetActive(false);
    hud->popUpWindow = menu;

    auto* orientation = root->AddComponent<SmartOrientationHUD>();
    orientation->hud = hud;
    orientation->portraitOnlyObjects.push_back(hud->portraitLayout);
    orientation->landscapeOnlyObjects.push_back(hud->landSpaceLayout);
    hud->smartOrientationHUD = orientation;

    hud->triggerFull = TapCatcher(root, "TriggerFull", hud, true);
    return root;
}

// Four anchor nodes per root, at the places the table layout gives for each orientation and hand.
void BuildTableAnchors(SolitaireStageViewHelperClass& view, SmartOrientationStage& stage,
                       GameObject* parent) {
    // The order gives each index its meaning: 0 and 1 are the stock and container stacks, 2 to 5
    // the foundations, 6 and up the tableau. The split at the end of this function counts on it,
    // so there must be exactly four foundation entries.
    std::vector<CardItem*> roots;
    roots.push_back(view.stockStack);
    roots.push_back(view.containerStack);
    roots.insert(roots.end(), view.foundationStacks.begin(), view.foundationStacks.end());
    roots.insert(roots.end(), view.tableuStacks.begin(), view.tableuStacks.end());
    // Parallel to roots. A null root keeps its place as an entry without a target, because
    // removing it would shift every index after it.
    std::vector<SmartTransformHand> hands(roots.size());
    // Each row pairs an orientation and a hand with the member to fill, given as a pointer to
    // member, so one loop serves all four cases.
    const struct {
        bool portrait;
        bool left;
        RectTransform* SmartTransformHand::*slot;
        const char* tag;
    } places[] = {
        {true, true, &SmartTransformHand::portraitLeft, "PortraitLeft"},
        {true, false, &SmartTransformHand::portraitRight, "PortraitRight"},
        {false, true, &SmartTransformHand::landscapeLeft, "LandscapeLeft"},
        {false, false, &SmartTransformHand::landscapeRight, "LandscapeRight"},
    };
    for (const auto& place : places) {
        // Moves the real roots to the place to be recorded; the loop below then copies each root's
        // anchors, pivot and position into a node. The layout rules therefore stay in one
        // function, and the anchors follow any change made there.
        ApplyTableAnchors(view, place.portrait, place.left);
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == nullptr) {
                continue;
            }
            RectTransform& rootRect = roots[i]->Owner().Transform();
            GameObject* anchor = GameObject::Create(roots[i]->Owner().Name() + " " + place.tag, parent);
            RectTransform& rt = anchor->Transform();
            rt.SetAnchors(rootRect.AnchorMin(), rootRect.AnchorMax());
            rt.SetPivot(rootRect.Pivot());
            rt.SetAnchoredPosition(rootRect.AnchoredPosition());
            rt.SetSizeDelta({0, 0});
            // Each of the four passes sets the same target again; only the slot on the next line
            // differs.
            hands[i].target = &rootRect;
            hands[i].*(place.slot) = &rt;
        }
    }
    // The last pass left the roots in landscape for the right hand. This puts them into portrait
    // for the hand chosen in the settings, where a set isHandSet means left.
    ApplyTableAnchors(view, true, GameSettings::Instance().isHandSet);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        if (hands[i].target == nullptr) {
            continue;
        }
        (i < 2   ? stage.stackTransforms
         : i < 6 ? stage.foundationTransforms
                 : stage.tableuSmartHandTransforms)
            .push_back(hands[i]);
    }
}

// Hands every part of the scene the interfaces it needs.
void WireStage(const StageParts& p, GameObject* tableCanvas, SmartOrientationStage& stageOrientation,
               IGameWindows* windows) {
    // The manager, table view, flow and saved game are used without a test, so they must exist by
    // now; the HUD is tested before its own fields are set.
    StageManager& manager = *p.manager;
    SolitaireStageViewHelperClass& view = *p.tableView;
    manager.tableView = p.stageView;
    // One view object stands behind three of the manager's pointers, each giving it a different
    // interface to the same table.
    manager.tableCards = &view;
    manager.tableCardList = &view;
    manager.table = &view;
    manager.hud = p.hud;
    manager.windows = windows;
    manager.sounds = p.sounds;
    manager.flow = p.flow;
    // The image settings are optional: when none are registered, the manager keeps the overlay
    // values it was created with.
    if (platform::Resources::Has("ImageSettings")) {
        auto images = platform::Resources::Load<ImageSettings>("ImageSettings");
        manager.overlayAlphaStep = images->spAlphaAddVal;
        manager.overlayAlphaMax = images->spAlphaMaxVal;
    }
    p.flow->stageManager = &manager;
    p.flow->windows = windows;

    view.viewEvents = &manager;
    view.hud = p.hud;
    view.savedGame = p.savedGame;
    view.orientation = p.orientation;
    // The argument true takes in inactive objects too, so a background that is hidden now is
    // already wired when it is shown.
    for (BackGround* background : tableCanvas->GetComponentsInChildren<BackGround>(true)) {
        background->game = &manager;
        background->orientation = p.orientation;
    }
    stageOrientation.tableView = &view;
    stageOrientation.hud = p.hud;
    // The view and the saved game point at each other, as do the manager and the flow, so these
    // links can be made only once both sides exist.
    p.savedGame->SetTable(&view);
    p.savedGame->SetGame(&manager);

    if (HUDController* hud = p.hud) {
        hud->gameControls = &manager;
        hud->viewEvents = &manager;
        hud->windows = windows;
        hud->continueGame = p.savedGame;
        // Each layout has its own bottom panel, and both need the table, since either may be the
        // one on screen.
        for (HideBottomPanelAnim* panel : {hud->bottomPanel, hud->bottomPanelLandscape}) {
            if (panel != nullptr) {
                panel->tableView = &view;
            }
        }
    }
}

void BuildLoadingCover(ContinueModeGame* savedGame) {
    GameObject* cover = GameObject::Create("LoadingCover");
    auto* canvas = cover->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(L::CoverSortingOrder);
    auto* scaler = cover->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution(L::ReferenceResolution);
    auto* image = cover->AddComponent<Image>();
    // Keep this colour, the text and the font size equal to those in BuildStartupScene, or the
    // change from one scene to the other becomes visible.
    image->SetColor({0.05f, 0.25f, 0.12f, 1});
    Label(cover, "Text", "Loading...", L::LoadingFontSize);
    cover->AddComponent<LoadingScene>()->savedGame = savedGame;
}

void BuildFpsDisplay() {
    GameObject* root = GameObject::Create("FPSDisplay");
    // This canvas gets no scaler, unlike the others here, and Layout below is given the screen's
    // width and height directly.
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(L::FpsSortingOrder);
    auto* fps = root->AddComponent<FPSDisplay>();
    // A light backing under the dark label, so that it reads over the bars and the felt alike.
    GameObject* backingNode = GameObject::Create("Backing", root);
    fps->backing = backingNode->AddComponent<Image>();
    fps->backing->SetColor({1, 1, 1, 0.8f});
    fps->backing->SetRaycastTarget(false);
    GameObject* labelNode = GameObject::Create("Label", root);
    fps->label = labelNode->AddComponent<Text>();
    fps->label->SetRaycastTarget(false);
    // Called last, when the backing and the label are both in place.
    fps->Layout(platform::Screen::Width(), platform::Screen::Height());
}

// One notice over every scene: it stays, as the store does, from the start-up scene on.
void EnsureSaveNotice() {
    constexpr const char* RootName = "SaveNoticeCanvas";
    // The name is the only record that the notice exists, so lookup and creation use the same
    // constant. The root outlives a change of scene, so the next scene finds it here and adds no
    // second one.
    if (GameObject::FindGlobal(RootName) != nullptr) {
        return;
    }
    const auto ui = UiSprites::Load();
    GameObject* root = GameObject::Create(RootName);
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(L::SaveNoticeSortingOrder);
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution(L::ReferenceResolution);
    scaler->SetMatchWidthOrHeight(table_layout::MatchWidthOrHeight);
    // On its side the notice scales as the HUD under it does, not by the screen's longer side.
    AddTableLandscapeReference(root);
    auto* saveNotice = root->AddComponent<SaveNotice>();
    GameObject* node = GameObject::Create(SaveNotice::NoticeName, root);
    Place(node->Transform(), {0.5f, 1}, {0, L::SaveNoticeY}, L::SaveNoticeSize);
    auto* backing = node->AddComponent<Image>();
    backing->SetSprite(ui->skin.empty() ? nullptr : ui->skin[0]);
    backing->SetType(Image::Type::Sliced);
    backing->SetRaycastTarget(false);
    Label(node, "Text", SaveNotice::NoticeText, L::SaveNoticeFontSize);
    node->SetActive(false);
    saveNotice->notice = node;
    GameObject::DontDestroyOnLoad(root);
}

void EnsureAssets() {
    // Each registration is skipped when its result is already there, so both scene builders can
    // call this every time. The notice has to come last: it loads UiSprites, which the art step
    // registers.
    if (!platform::Resources::Has("GameSettings")) {
        RegisterGameSettings();
    }
    if (!platform::Resources::Has("UiSprites")) {
        RegisterArtAssets(platform::Screen::Width(), platform::Screen::Height());
    }
    if (!platform::Resources::HasTemplate("HUD")) {
        RegisterHudTemplate();
    }
    EnsureSaveNotice();
}

}  // namespace

StageSceneOptions& StageOptions() {
    // Set up on the first call and shared from then on. Callers get a reference and can change the
    // options before the stage is built; a later change to the environment variable has no effect.
    static StageSceneOptions options = [] {
        StageSceneOptions o;
#ifndef NDEBUG
        o.debugGame = true;
        o.fpsDisplay = true;
#endif
        // The variable overrides the build's default in both directions: "1" turns both tools on,
        // and any other value turns both off, even in a debug build. When it is unset the default
        // stands.
        if (const char* env = std::getenv("SOLITAIRE_DIAG")) {
            bool on = std::string(env) == "1";
            o.debugGame = on;
            o.fpsDisplay = on;
        }
        return o;
    }();
    return options;
}

void RegisterHudTemplate() {
    // Stores the builder and not a finished tree, so every instantiation runs it again and gives a
    // separate HUD.
    platform::Resources::RegisterTemplate("HUD", [](GameObject* parent) { return BuildHudTree(parent); });
}

GameObject* BuildHud(GameObject* parent) {
    return BuildHudTree(parent);
}

void BuildStageScene() {
    // Has to come first, since the HUD further down is made from the template registered here.
    EnsureAssets();
    StageParts parts;
    parts.orientation = DeviceOrientationHandler::instance();

    GameObject* managerNode = GameObject::Create("StageManager");
    // Its table is set further down, because the table view does not exist yet.
    auto* updater = managerNode->AddComponent<CommandListUpdater>();
    parts.savedGame = managerNode->AddComponent<ContinueModeGame>();
    parts.stats = managerNode->AddComponent<StatsSettings>();
    parts.manager = managerNode->AddComponent<StageManager>();
    parts.flow = managerNode->AddComponent<GameFlowDispatcher>();
    parts.sounds = managerNode->AddComponent<SoundEffects>();
    parts.manager->commandUpdater = updater;
    parts.manager->continueGame = parts.savedGame;
    parts.manager->stats = parts.stats;
    // The options are read while the scene is being built, so a change made afterwards waits for
    // the next load of the stage.
    if (StageOptions().debugGame) {
        parts.manager->dealWatcher = managerNode->AddComponent<DebugGame>();
    }

    TableViewParts table = BuildTableCanvas(nullptr);
    parts.tableView = table.view;
    parts.stageView = table.stageView;
    updater->table = table.view;
    auto* stageOrientation = table.canvas->AddComponent<SmartOrientationStage>();
    // The anchors share the roots' parent rectangle, so their places are the roots' places.
    GameObject* anchors = GameObject::Create("Anchors", &table.view->Owner());
    Stretch(anchors->Transform());
    // The nodes carry rectangles and nothing to draw, so the group can stay inactive while the
    // anchors serve as positions.
    anchors->SetActive(false);
    BuildTableAnchors(*table.view, *stageOrientation, anchors);
    parts.stageOrientation = stageOrientation;

    GameObject* hudRoot = platform::Resources::Instantiate("HUD");
    // The template returns just the root object, so the controller is looked up in it, inactive
    // children included.
    parts.hud = hudRoot->GetComponentInChildren<HUDController>(true);
    BuildLoadingCover(parts.savedGame);
    if (StageOptions().fpsDisplay) {
        BuildFpsDisplay();
    }
    // Stands between the HUD and WireStage for a reason: it is handed the parts filled in so far,
    // the HUD among them, and returns the interface that WireStage passes on.
    IGameWindows* windows = AddWindowsToStage(parts);
    // Every control of the HUD, the menus and the windows is easy to hit on any screen.
    GiveMinimumTouchSize(hudRoot);
    GiveMinimumTouchSize(GameObject::FindGlobal("PopUpWindow"));
    // By now every part exists, so the links that run in both directions can be made in one place.
    WireStage(parts, table.canvas, *stageOrientation, windows);
    auto* keys = hudRoot->AddComponent<KeyboardShortcuts>();
    keys->hud = parts.hud;
    keys->popUps = PopUpManager::Instance();
    keys->deck = table.view->deckContainer;
    // The banner takes the foot of the screen in portrait: the HUD's portrait layout (its bottom panel
    // and the auto-complete button), the tap catcher that leaves the bottom panel free and the game
    // menu rise with it, and the table's floor under the columns.
    if (GameObject* adsNode = GameObject::FindGlobal("AdsController")) {
        // Ads are optional: without the node this pointer is left as it was created.
        stageOrientation->ads = adsNode->GetComponent<AdsController>();
    }
    if (HUDController* hud = parts.hud) {
        // A HUD without a game menu puts a null into this list, which the loop skips.
        for (GameObject* node : {hud->portraitLayout, hud->triggerLess,
                                 hud->popUpWindow != nullptr ? &hud->popUpWindow->Owner() : nullptr}) {
            if (node != nullptr) {
                stageOrientation->raisedWithBanner.push_back(&node->Transform());
            }
        }
    }
    // Windows too keep clear of the banner, so none of their buttons lies under it.
    if (PopUpManager* popUps = PopUpManager::Instance(); popUps != nullptr && popUps->holder != nullptr) {
        stageOrientation->raisedWithBannerElsewhere.push_back(popUps->holder);
    }
}

void BuildStartupScene() {
    // After RegisterStageScenes the three registrations are already present, so this call just
    // adds the save notice.
    EnsureAssets();
    GameObject* node = GameObject::Create("Splash");
    auto* canvas = node->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(L::CoverSortingOrder);
    auto* scaler = node->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution(L::ReferenceResolution);
    auto* image = node->AddComponent<Image>();
    image->SetColor({0.05f, 0.25f, 0.12f, 1});
    // The loading cover's own words from the first frame: the cover that follows looks the same,
    // so the change of scene changes no pixel.
    Label(node, "Text", "Loading...", L::LoadingFontSize);
    node->AddComponent<SplashScreen>();
}

void RegisterStageScenes(platform::GameSetup& setup) {
    // Repeats the first steps of EnsureAssets but not the notice, which is a game object and not a
    // resource, and so is left to the scene builders.
    if (!platform::Resources::Has("GameSettings")) {
        RegisterGameSettings();
    }
    if (!platform::Resources::Has("UiSprites")) {
        // The art is made for the size the setup asks for. A width or height of 0 falls back to
        // the screen's, each on its own: a setup of 800 by 0 takes 800 and the screen's height.
        // EnsureAssets later finds the sprites registered and keeps this size.
        RegisterArtAssets(setup.width > 0 ? setup.width : platform::Screen::Width(),
                          setup.height > 0 ? setup.height : platform::Screen::Height());
    }
    RegisterHudTemplate();
    // The lambdas run when a scene is loaded, not here, so each return to the stage builds its
    // objects anew.
    platform::SceneManager::RegisterScene("Stage", [] { BuildStageScene(); });
    platform::SceneManager::RegisterScene(MainMenuScreen::StartupSceneName, [] { BuildStartupScene(); });
    // Replaces any start scene the setup already named; the name must match the one registered
    // just above.
    setup.startScene = MainMenuScreen::StartupSceneName;
}
