#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenRects.h"
#include "StageFixture.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "diag/ScriptPlayer.h"
#include "logic/CommandFactory.h"
#include "logic/GameLogic.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "screens/PopUpManager.h"

// The statistics window, its history page, the win window and the two result windows on phones and a
// tablet, upright and on their side, for either hand: opened as a player opens them and turned while they
// show. Each lies in the safe area, none of its buttons and words covers another, in landscape every
// button is a full 44 points tall, and no word is drawn smaller on its side than upright.
namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;
using screen_rects::WorldRect;
using screen_rects::Inside;
using screen_rects::Overlap;
using screen_rects::Describe;

struct Device {
    const char* name;
    int shortSide;
    int longSide;
    // Pixels of the longer side the notch and the rounded corners take, half at each end.
    int unsafe;
    bool leftHand;
};

std::string CaseName(const testing::TestParamInfo<Device>& info) {
    return std::string(info.param.name) + (info.param.leftHand ? "Left" : "Right");
}

// The part of a label its words cover, in world pixels.
Rect Ink(const platform::Text& text) {
    const Rect box = WorldRect(text.Transform());
    const float scale = std::abs(text.Transform().LossyScale().y);
    const Vector2 words = text.PreferredSize() * scale;
    float lines = 1;
    if (text.HorizontalOverflow() == platform::HorizontalWrapMode::Wrap && box.width > 0 &&
        words.x > box.width) {
        lines = std::ceil(words.x / box.width);
    }
    const float w = std::min(words.x, box.width);
    float h = words.y * lines;
    if (lines > 1 && text.GetText().find('\n') != std::string::npos) {
        // Paragraphs that wrap: their unwrapped size tells too little, the label's box is what they fill.
        h = std::min(h, box.height);
    }
    const int align = static_cast<int>(text.Alignment());
    const float x = align % 3 == 0   ? box.x
                    : align % 3 == 1 ? box.x + (box.width - w) / 2
                                     : box.x + box.width - w;
    const float y = align / 3 == 0   ? box.y + box.height - h
                    : align / 3 == 1 ? box.y + (box.height - h) / 2
                                     : box.y;
    return {x, y, w, h};
}

struct Part {
    std::string name;
    Rect rect;
};

// What a player sees of a window: its buttons, and its words outside them with their size in pixels.
struct Seen {
    std::vector<Part> buttons;
    std::vector<Part> words;
    std::map<std::string, float> wordPixels;  // the smallest size each text is drawn at
};

Seen Look(GameObject* root) {
    Seen seen;
    for (platform::Button* button : root->GetComponentsInChildren<platform::Button>(false)) {
        if (button->Owner().ActiveInHierarchy()) {
            seen.buttons.push_back({button->Owner().Name(), WorldRect(button->Owner().Transform())});
        }
    }
    for (platform::Text* text : root->GetComponentsInChildren<platform::Text>(false)) {
        if (!text->Owner().ActiveInHierarchy() || text->GetText().empty()) {
            continue;
        }
        bool onButton = false;
        for (GameObject* up = text->Owner().Parent(); up != nullptr && up != root; up = up->Parent()) {
            onButton = onButton || up->GetComponent<platform::Button>() != nullptr;
        }
        const float pixels = text->FontSize() * std::abs(text->Transform().LossyScale().y);
        auto [at, fresh] = seen.wordPixels.emplace(text->GetText(), pixels);
        if (!fresh) {
            at->second = std::min(at->second, pixels);
        }
        if (!onButton) {
            Rect ink = Ink(*text);
            // A view that scrolls shows only what lies within it.
            for (GameObject* up = text->Owner().Parent(); up != nullptr && up != root; up = up->Parent()) {
                if (up->GetComponent<platform::RectMask2D>() != nullptr) {
                    const Rect view = WorldRect(up->Transform());
                    const float x0 = std::max(ink.x, view.x), y0 = std::max(ink.y, view.y);
                    const float x1 = std::min(ink.x + ink.width, view.x + view.width);
                    const float y1 = std::min(ink.y + ink.height, view.y + view.height);
                    ink = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
            }
            seen.words.push_back({text->Owner().Name() + " \"" + text->GetText().substr(0, 40) + "\"", ink});
        }
    }
    return seen;
}

class WindowShapesTest : public StageTest, public testing::WithParamInterface<Device> {
protected:
    bool portrait = true;

    // A phone's short side is about 360 points, a 4:3 tablet's 768.
    float PixelsPerPoint() const {
        const Device& d = GetParam();
        const bool tablet = static_cast<float>(d.longSide) / static_cast<float>(d.shortSide) <= 1.5f;
        return static_cast<float>(d.shortSide) / (tablet ? 768.0f : 360.0f);
    }

    Rect Safe() const {
        const Device& d = GetParam();
        const float half = static_cast<float>(d.unsafe) / 2;
        const float w = static_cast<float>(portrait ? d.shortSide : d.longSide);
        const float h = static_cast<float>(portrait ? d.longSide : d.shortSide);
        return portrait ? Rect{0, half, w, h - d.unsafe} : Rect{half, 0, w - d.unsafe, h};
    }

    // The device turned: the screen and its safe area take the other shape and the layout follows.
    void Turn(bool upright) {
        const Device& d = GetParam();
        portrait = upright;
        const int w = upright ? d.shortSide : d.longSide;
        const int h = upright ? d.longSide : d.shortSide;
        platform::Engine& engine = harness->GetEngine();
        if (platform::Renderer* renderer = engine.GetRenderer()) {
            renderer->Resize(w, h);
        }
        engine.OnScreenResized(w, h);
        platform::Screen::SetSafeAreaOverride(Safe());
        harness->StepSeconds(1.5);
        ASSERT_EQ(DeviceOrientationHandler::existing()->isVertical, upright);
    }

    // The window's buttons and words lie in the safe area and apart; in landscape the buttons are a full
    // touch height tall. Returns what was seen.
    Seen Check(const std::string& what, GameObject* root, GameObject* panel, bool inSafeArea = true) {
        const std::string where = what + (portrait ? " upright: " : " on its side: ");
        Seen seen = Look(root);
        EXPECT_FALSE(seen.buttons.empty() && seen.words.empty()) << where << "nothing shows";
        const Rect safe = Safe();
        if (panel != nullptr) {
            const Rect r = WorldRect(panel->Transform());
            EXPECT_TRUE(Inside(r, safe)) << where << "panel " << Describe(r) << " outside " << Describe(safe);
        }
        std::vector<Part> all = seen.buttons;
        all.insert(all.end(), seen.words.begin(), seen.words.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(!inSafeArea || Inside(all[i].rect, safe))
                << where << all[i].name << " " << Describe(all[i].rect);
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(Overlap(all[i].rect, all[j].rect))
                    << where << all[i].name << " " << Describe(all[i].rect) << " on " << all[j].name << " "
                    << Describe(all[j].rect);
            }
        }
        if (!portrait) {
            for (const Part& b : seen.buttons) {
                EXPECT_GE(b.rect.height, 44 * PixelsPerPoint() - 0.5f)
                    << where << b.name << " " << Describe(b.rect);
            }
        }
        return seen;
    }

    // No text the two arrangements share is drawn smaller on its side than upright.
    static void NotSmaller(const std::string& what, const Seen& upright, const Seen& side) {
        int compared = 0;
        for (const auto& [text, pixels] : side.wordPixels) {
            auto it = upright.wordPixels.find(text);
            if (it == upright.wordPixels.end()) {
                continue;
            }
            ++compared;
            EXPECT_GE(pixels, it->second - 0.5f) << what << ": \"" << text << "\" " << pixels
                                                 << " px on its side, " << it->second << " px upright";
        }
        EXPECT_GE(compared, 2) << what << ": the two arrangements share their words";
    }

    // Plays the dealt game to its end as far as the auto-complete, and lets it finish.
    void WinTheGame() {
        StageManager& m = Manager();
        WaitSettled();
        TapStock();  // a player's first action starts the game and its auto-complete check
        Press("UndoButton");
        WaitSettled();
        std::ostringstream out;
        ScriptPlayer player(harness->GetEngine(), out);
        ASSERT_TRUE(player.RunLine("complete80"));
        auto commands =
            m.commandFactory->CreateSolutionCommands(m.gameLogic->solution, Settings().isOneCardSet);
        for (std::size_t played = 0; !m.gameLogic->CanAutoComplete() && played < commands.size(); ++played) {
            m.history.Execute(commands[played], true);
            WaitSettled();
        }
        ASSERT_TRUE(
            harness->StepUntil([] { return GameObject::FindGlobal("AutoCompleteButton") != nullptr; }, 200));
        Press("AutoCompleteButton");
        ASSERT_TRUE(harness->StepUntil([&] { return m.scoreKeeper->isWon; }, 5000));
    }
};

TEST_P(WindowShapesTest, TheEndOfGameAndStatisticsWindowsFitBothWaysAtTheirUprightSize) {
    const Device& d = GetParam();
    width = d.shortSide;
    height = d.longSide;
    configure = [&](GameSettings& s) {
        s.orientationType = OrientationType::Auto;
        s.isHandSet = d.leftHand;
        s.isCongratsScreenSet = false;  // no dance between the win window and the result
    };
    StartApp();
    platform::Screen::SetSafeAreaOverride(Safe());
    harness->StepSeconds(1.5);
    ASSERT_TRUE(DeviceOrientationHandler::existing()->isVertical);
    PopUpManager* popUps = PopUpManager::Instance();

    // The win window shows upright, then the device turns while it shows.
    WinTheGame();
    ASSERT_TRUE(harness->StepUntil([&] { return popUps->winEffectScreen->ActiveSelf(); }, 200));
    harness->StepSeconds(0.8);
    GameObject* win = popUps->winEffectScreen->Find("Content");
    ASSERT_NE(win, nullptr);
    const Seen winUpright = Check("win window", win, nullptr);
    Turn(false);
    ASSERT_TRUE(popUps->winEffectScreen->ActiveSelf()) << "the win window shows for four seconds";
    NotSmaller("win window", winUpright, Check("win window", win, nullptr));

    // The result window opens on its side and is turned upright.
    ASSERT_TRUE(harness->StepUntil([&] { return popUps->winNormalScreen->ActiveSelf(); }, 600));
    harness->StepSeconds(1.0);
    GameObject* result = popUps->winNormalScreen->Find("Panel");
    const Seen resultSide = Check("result window", result, result);
    EXPECT_NE(GameObject::FindGlobal("New Game"), nullptr);
    Turn(true);
    NotSmaller("result window", Check("result window", result, result), resultSide);
    Press("New Game");
    ASSERT_TRUE(harness->StepUntil([&] { return !popUps->winNormalScreen->ActiveSelf(); }, 120));
    WaitSettled();

    // The statistics and their history page, with the won game in them, upright and then on their side.
    Press("StatsButton");
    harness->StepSeconds(1.0);
    GameObject* stats = popUps->statsScreen->Find("Panel");
    GameObject* history = popUps->statsScreen->Find("HistoryPanel");
    ASSERT_TRUE(stats->ActiveInHierarchy());
    const Seen statsUpright = Check("statistics", stats, stats);
    GameObject* dialog = popUps->dialogScreen->Find("Panel");
    Press("Reset");
    harness->StepSeconds(0.6);
    ASSERT_TRUE(dialog->ActiveInHierarchy());
    const Seen dialogUpright = Check("reset dialog", dialog, dialog);
    Press("Cancel");
    ASSERT_TRUE(harness->StepUntil([&] { return !popUps->dialogScreen->ActiveSelf(); }, 120));
    Press("HistoryButton");
    harness->Step(3);
    ASSERT_TRUE(history->ActiveInHierarchy());
    // Upright the history page is as tall as the statistics page and shrinks with it to the window.
    const Seen historyUpright = Check("history", history, history);
    EXPECT_NE(GameObject::FindGlobal("HistoryFilled"), nullptr) << "the won game is listed";
    Turn(false);
    NotSmaller("history", historyUpright, Check("history", history, history));
    Press("HistoryBackButton");
    harness->Step(3);
    ASSERT_TRUE(stats->ActiveInHierarchy());
    NotSmaller("statistics", statsUpright, Check("statistics", stats, stats));
    Press("Reset");
    harness->StepSeconds(0.6);
    NotSmaller("reset dialog", dialogUpright, Check("reset dialog", dialog, dialog));
    Press("Cancel");
    ASSERT_TRUE(harness->StepUntil([&] { return !popUps->dialogScreen->ActiveSelf(); }, 120));
    Press("StatsScreen/Panel/Buttons/Back");
    ASSERT_TRUE(harness->StepUntil([&] { return !popUps->statsScreen->ActiveSelf(); }, 120));
}

// The daily result window, from the calendar's play through the won day, upright and then turned.
TEST_P(WindowShapesTest, TheDailyResultWindowFitsBothWaysAtItsUprightSize) {
    const Device& d = GetParam();
    width = d.shortSide;
    height = d.longSide;
    configure = [&](GameSettings& s) {
        s.orientationType = OrientationType::Auto;
        s.isHandSet = d.leftHand;
        s.isCongratsScreenSet = false;
    };
    StartApp();
    platform::Screen::SetSafeAreaOverride(Safe());
    harness->StepSeconds(1.5);
    Press("BackButton");
    ASSERT_TRUE(harness->StepUntil([] { return GameObject::FindGlobal("DailyButton") != nullptr; }, 120));
    Press("DailyButton");
    ASSERT_TRUE(
        harness->StepUntil([] { return GameObject::FindGlobal("CalendarPlayButton") != nullptr; }, 120));
    harness->Step(2);
    Press("CalendarPlayButton");
    ASSERT_TRUE(
        harness->StepUntil([] { return GameObject::FindGlobal("CalendarPlayButton") == nullptr; }, 120));
    ASSERT_TRUE(Settings().isCalendarGame);
    WinTheGame();
    ASSERT_TRUE(
        harness->StepUntil([] { return GameObject::FindGlobal("ReturnToCalendarButton") != nullptr; }, 2000));
    harness->StepSeconds(1.0);
    GameObject* panel = PopUpManager::Instance()->winDailyScreen->Find("Panel");
    ASSERT_NE(panel, nullptr);
    const Seen upright = Check("daily result", panel, panel);
    Turn(false);
    NotSmaller("daily result", upright, Check("daily result", panel, panel));
    ASSERT_NE(GameObject::FindGlobal("ReturnToCalendarButton"), nullptr);
    Turn(true);
    Check("daily result", panel, panel);
    Press("ReturnToCalendarButton");
    ASSERT_TRUE(
        harness->StepUntil([] { return GameObject::FindGlobal("CalendarPlayButton") != nullptr; }, 120))
        << "the way back to the calendar";
}

// The how-to-play page and the rules, upright and on their side; on its side the text scrolls.
TEST_P(WindowShapesTest, TheTextPagesFitBothWaysAtTheirUprightSize) {
    const Device& d = GetParam();
    width = d.shortSide;
    height = d.longSide;
    configure = [&](GameSettings& s) {
        s.orientationType = OrientationType::Auto;
        s.isHandSet = d.leftHand;
    };
    StartApp();
    platform::Screen::SetSafeAreaOverride(Safe());
    harness->StepSeconds(1.5);
    std::map<std::string, Seen> upright;
    for (bool side : {false, true}) {
        if (side) {
            Turn(false);
        }
        Press("ManualButton");
        harness->StepSeconds(1.0);
        GameObject* manual = GameObject::FindGlobal("ManualWindow");
        ASSERT_NE(manual, nullptr);
        const Seen page = Check("how to play", manual->Find("Panel"), manual->Find("Panel"));
        Press("Rules");
        harness->StepSeconds(1.0);
        GameObject* rules = GameObject::FindGlobal("RuleWindow");
        ASSERT_NE(rules, nullptr);
        const Seen ruleSeen = Check("rules", rules->Find("Panel"), rules->Find("Panel"));
        if (!side) {
            upright["manual"] = page;
            upright["rules"] = ruleSeen;
        } else {
            NotSmaller("how to play", upright["manual"], page);
            NotSmaller("rules", upright["rules"], ruleSeen);
            // The text runs on below the view: a drag upwards brings up its end.
            GameObject* view = rules->Find("Panel/BodyScroll");
            ASSERT_NE(view, nullptr);
            platform::RectTransform* content = view->GetComponent<platform::ScrollRect>()->Content();
            const float before = content->AnchoredPosition().y;
            const Rect box = WorldRect(view->Transform());
            const Vector2 from{box.x + box.width / 2, box.y + box.height * 0.2f};
            const Vector2 to{from.x, box.y + box.height * 0.9f};
            harness->Drag(from, to, 10);
            harness->Step(2);
            EXPECT_GT(content->AnchoredPosition().y, before + 10) << "the rules scroll";
        }
        Press("RuleWindow/Panel/Buttons/Back");
        harness->StepSeconds(1.0);
        Press("ManualWindow/Panel/Buttons/Back");
        harness->StepSeconds(1.0);
        ASSERT_EQ(GameObject::FindGlobal("ManualWindow"), nullptr) << "the pages close";
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhonesAndTablets, WindowShapesTest,
    testing::Values(Device{"Phone16x9", 720, 1280, 0, false}, Device{"Phone16x9", 720, 1280, 0, true},
                    Device{"Phone18x9", 1080, 2160, 80, true}, Device{"Phone19x9", 1170, 2532, 180, false},
                    Device{"Phone19x9", 1170, 2532, 180, true}, Device{"Tablet4x3", 1536, 2048, 0, false},
                    Device{"Tablet4x3", 1536, 2048, 0, true}),
    CaseName);

}  // namespace
