#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RandomPlay.h"
#include "TestWorld.h"
#include "content/stage/TableView.h"
#include "control/IViewEvents.h"
#include "logic/CommandFactory.h"
#include "logic/GameLogic.h"
#include "logic/LogicGameListener.h"
#include "platform/TestHarness.h"
#include "table/SolitaireStageViewHelperClass.h"

class CardItem;
class SolitaireStageViewHelperClass;
class StageView;

inline void PrintTo(const CardInfo& info, std::ostream* out) {
    *out << info.ToString();
}

// The rules' answer to the player's gestures, as the stage manager gives it: a tap moves the card to a
// legal place or shakes it, a drop goes to the first legal near card or back where it came from, the stock
// turns. Every report is recorded.
class TableGame : public IViewEvents {
public:
    struct Tap {
        int cardId;
        int parentId;
        bool isAuto;
    };
    struct Drop {
        int cardId;
        int parentId;
        std::vector<int> nearIds;
    };

    GameLogic logic;
    LogicGameListener listener;
    CommandFactory factory;
    std::vector<GameCommandPtr> history;
    std::vector<Tap> taps;
    std::vector<Drop> drops;
    int userActions = 0;
    int stockTaps = 0;
    int emptyStockTaps = 0;
    // What the table saves with its layout, and the overlay's alpha the background follows.
    GameStatus status;
    float overlayAlpha = 0;

    TableGame(std::vector<Card> deck, SolitaireStageViewHelperClass& view, StageView& stageView);

    void OnCardTapped(int cardId, int parentId, bool isAuto) override;
    void OnCardDropped(int cardId, int parentId, const std::vector<int>& nearIds, CardItem* item,
                       bool flag) override;
    void OnEmptyStockTapped() override;
    void OnUserAction() override;
    void OnStockTapped() override;
    GameStatus CurrentStatus() const override { return status; }
    float OverlayAlpha() const override { return overlayAlpha; }

    void Run(GameCommandPtr command);
    void UndoLast();

private:
    IStageView& stage;
    // The move's command as a player move, with the uncovered card's state.
    GameCommandPtr PlayerMove(int cardId, int targetId, bool animate);
};

// A dealt table in a headless harness: the table canvas built by the scene builder, art for the window,
// real pointer events.
class TableFixture : public ::testing::Test {
protected:
    static constexpr int Width = 720;
    static constexpr int Height = 1280;

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<platform::TestHarness> harness;
    TableViewParts parts;
    SolitaireStageViewHelperClass* view = nullptr;
    std::unique_ptr<TableGame> game;

    void SetUp() override;
    void TearDown() override;

    // Builds the table and hands it a deal through IStageView; with settle, steps until the deal is done.
    void Deal(std::vector<Card> deck, bool settle = true);
    // Steps until no card moves, flips or shakes and no deal runs.
    void Settle(int maxFrames = 600);
    bool Still() const;

    CardItem* Item(int id) const;
    CardItem* Top(int column) const;
    platform::Vector2 Center(const CardItem* item) const;
    // A point on the visible strip of a card lying under others in a column.
    platform::Vector2 VisiblePoint(const CardItem* item) const;
    std::vector<int> PileIds(const CardItem* root) const;
    // Both card lists, sorted by id.
    std::vector<CardInfo> ViewInfos() const;
    std::vector<CardInfo> LogicInfos() const;
};

// Moves the card with that rank and suit to position index of the deck.
void PutAt(std::vector<Card>& deck, int rank, int suit, size_t index);
