#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/Board.h"
#include "platform/Math.h"
#include "TestWorld.h"
#include "platform/TestHarness.h"

class StageManager;
class GameLogic;
class GameSettings;
class SolitaireStageViewHelperClass;
class CardItem;

// The real "Stage" scene headless on a real store in a temporary folder, driven by pointer events.
class StageTest : public ::testing::Test {
protected:
    std::unique_ptr<TestWorld> world;
    std::filesystem::path folder;
    std::unique_ptr<platform::TestHarness> harness;
    // Applied to the settings after the start-up steps, before "Stage" is built.
    std::function<void(GameSettings&)> configure;
    // Draw frames (for screenshots); off keeps the tests fast.
    bool render = false;
    // The window, in pixels.
    int width = 720;
    int height = 1280;
    // The ads stand-in serves ads (the banner among them); off, every load fails as offline.
    bool adsOnline = false;

    void SetUp() override;
    void TearDown() override;

    // Starts the program on the folder's store and waits until the first deal has settled.
    void StartApp();
    // Closes the program as a quit does: the engine goes, the store is closed.
    void StopApp();
    void RestartApp();

    StageManager& Manager() const;
    SolitaireStageViewHelperClass& View() const;
    GameSettings& Settings() const;

    // No card moves, turns or is being dealt; the saved game is restored.
    bool Settled() const;
    void WaitSettled(int maxFrames = 2000);

    CardItem* Item(int id) const;
    // A point on the visible part of the card's or root's item, in world pixels.
    platform::Vector2 VisiblePoint(int id) const;
    void TapCard(int id);
    void DragCard(int id, platform::Vector2 to, int steps = 20, int hold = 20);
    void Press(const std::string& objectName);
    // A tap on the stock, then the table settles.
    void TapStock();

    // The view's and the logic's 52 cards, by id.
    std::vector<CardInfo> ViewCards() const;
    std::vector<CardInfo> LogicCards() const;

    // The view and the logic hold the same 52 cards in the same places.
    std::vector<CardInfo> Differences() const;
    // Top card ids of the seven tableau columns, -1 for an empty one (by the logic).
    std::vector<int> TableauTops() const;
    int StockCount() const;
    // The first deal of the shipped file of that draw mode whose dealt position (a logic game over a
    // table mirror) passes the test; its two lines, for the settings' stored deal.
    static std::array<std::string, 2> FindDeal(bool drawOne, const std::function<bool(GameLogic&)>& test);
    // A deal with an ace on top of a column.
    static std::array<std::string, 2> DealWithAnAceOnTop(bool drawOne);
    // Draw one, cumulative Vegas scoring with that carry-over.
    static void CumulativeVegasDrawOne(GameSettings& s, int carry);
    int WasteCount() const;
};
