/*
 * Builds a headless table for the tests and plays the part of the game behind it. Deal creates a
 * TableGame around a deck, points the view's events at it and hands its zone ids and cards to the
 * stage, so that view and logic start from the same layout. Gestures then come back as On...
 * calls, which record themselves and either run a command, kept in history for undo, or have the
 * stage shake or return the card. Settle steps frames until nothing moves, and ViewInfos and
 * LogicInfos can then be compared.
 */
#include "TableFixture.h"

#include <algorithm>
#include <random>

#include "content/art/ArtAssets.h"
#include "content/settings/GameSettingsAsset.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Tween.h"
#include "table/BackGround.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/CardShakerAnim.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"

using platform::Vector2;

void PutAt(std::vector<Card>& deck, int rank, int suit, size_t index) {
    // Swapping keeps the deck a full set without duplicates. The card must be in the deck, because
    // the search result is used unchecked.
    const auto at = std::find_if(deck.begin(), deck.end(),
                                 [&](const Card& c) { return c.Rank == rank && c.Suit == suit; });
    std::iter_swap(at, deck.begin() + static_cast<std::ptrdiff_t>(index));
}

// stage is declared after the factory and so is initialised later; the factory is therefore given
// the parameter and not the member.
TableGame::TableGame(std::vector<Card> deck, SolitaireStageViewHelperClass& view, StageView& stageView)
    : logic(std::move(deck), {}, &view),
      listener(&logic),
      factory(logic, listener, stageView),
      stage(stageView) {}

GameCommandPtr TableGame::PlayerMove(int cardId, int targetId, bool animate) {
    auto* view = SolitaireStageViewHelperClass::instance();
    CardItem* card = view->getCardById(cardId);
    // The parent has to be read before the command runs, since the move gives the card a new one.
    const CardItemBase* parent = card->parentCard;
    return factory.CreatePlayerMove(cardId, targetId, parent->Id, parent->isOppened, animate);
}

void TableGame::Run(GameCommandPtr command) {
    command->Execute();
    // Stored after Execute, so a command that throws does not enter the history.
    history.push_back(std::move(command));
}

void TableGame::UndoLast() {
    // Undoes in reverse order of execution; the history must not be empty.
    history.back()->Undo();
    history.pop_back();
}

void TableGame::OnCardTapped(int cardId, int parentId, bool isAuto) {
    taps.push_back({cardId, parentId, isAuto});
    const int target = logic.GetRandomTarget(cardId);
    // -1 means that the rules found no place for the card.
    if (target == -1) {
        stage.ShakeCard(cardId);
        return;
    }
    Run(PlayerMove(cardId, target, true));
}

void TableGame::OnCardDropped(int cardId, int parentId, const std::vector<int>& nearIds, CardItem* /*item*/,
                              bool /*flag*/) {
    drops.push_back({cardId, parentId, nearIds});
    // The ids come nearest first, so the closest legal pile wins and later ones are not tried.
    for (int target : nearIds) {
        if (logic.CanDrop(cardId, target)) {
            Run(PlayerMove(cardId, target, true));
            return;
        }
    }
    // No legal target: the card goes back onto its old parent without animation, and nothing
    // enters the history.
    stage.MoveCard(cardId, parentId, false, false);
}

void TableGame::OnEmptyStockTapped() {
    ++emptyStockTaps;
    Run(factory.CreateReverseDeck());
}

void TableGame::OnUserAction() {
    ++userActions;
}

void TableGame::OnStockTapped() {
    ++stockTaps;
    Run(factory.CreateShift());
}

void TableFixture::SetUp() {
    world = std::make_unique<TestWorld>("table");
    world->OpenStore();
    platform::TestHarness::Options options;
    options.width = Width;
    options.height = Height;
    harness = std::make_unique<platform::TestHarness>(options);
    // Art and settings are registered before the canvas is built from them.
    RegisterArtAssets(Width, Height);
    RegisterGameSettings();
    GameSettings::Instance().isSoundSet = false;
    parts = BuildTableCanvas();
    view = parts.view;
    harness->Step(2);
}

void TableFixture::TearDown() {
    // Taken down in reverse order of building: the game refers to the view and stage, which live
    // in the harness, and the world with its store goes last.
    view = nullptr;
    game.reset();
    harness.reset();
    world.reset();
}

void TableFixture::Deal(std::vector<Card> deck, bool settle) {
    game = std::make_unique<TableGame>(std::move(deck), *view, *parts.stageView);
    // Set before InitBoard, so that reports during the deal already reach the new game.
    view->viewEvents = game.get();
    const ZoneIdTable ids = game->logic.GetZoneIdTable();
    parts.stageView->InitBoard(ids.NoneId, ids.DeckId, ids.FoundationIds, ids.TableauIds,
                               game->logic.GetInitialCards(), MakeTableauPattern());
    if (settle) {
        Settle();
    }
}

bool TableFixture::Still() const {
    if (view->IsDealing()) {
        return false;
    }
    for (const auto& [id, item] : view->cardsById) {
        if (item->isFlipping) {
            return false;
        }
        // A card need not have a mover or a shaker; one without them counts as still.
        if (auto* move = item->GetComponent<CardMove>();
            move != nullptr && move->state != CardMoveState::None) {
            return false;
        }
        if (auto* shaker = item->GetComponent<CardShakerAnim>(); shaker != nullptr && shaker->isShaking) {
            return false;
        }
    }
    // Counts the running tweens of the whole harness, not just those of the cards.
    return platform::Tween::ActiveCount() == 0;
}

void TableFixture::Settle(int maxFrames) {
    // A failed ASSERT leaves only this method, so the calling test runs on after it.
    ASSERT_TRUE(harness->StepUntil([this] { return Still(); }, maxFrames)) << "the table never settled";
    // The column respacing waits 0.1 s after a placement.
    harness->StepSeconds(0.2);
    ASSERT_TRUE(harness->StepUntil([this] { return Still(); }, maxFrames));
}

CardItem* TableFixture::Item(int id) const {
    return view->getCardById(id);
}

CardItem* TableFixture::Top(int column) const {
    // For an empty column this is the column's root, not null.
    return view->tableuStacks[static_cast<size_t>(column)]->getChildestItem();
}

Vector2 TableFixture::Center(const CardItem* item) const {
    return platform::TestHarness::CenterOf(item->Owner());
}

Vector2 TableFixture::VisiblePoint(const CardItem* item) const {
    // The point lies in the middle of the top edge, 8 pixels below it.
    Vector2 corners[4];
    item->rect().GetWorldCorners(corners);
    // Upper left corner, a little inside: the strip above the next card in the column.
    return {corners[1].x + 0.5f * (corners[2].x - corners[1].x), corners[1].y - 8};
}

std::vector<int> TableFixture::PileIds(const CardItem* root) const {
    std::vector<int> ids;
    // Runs from the bottom card to the top one, without the root.
    for (const CardItem* card : root->getChildCardsList()) {
        ids.push_back(card->Id);
    }
    return ids;
}

namespace {
std::vector<CardInfo> SortedById(std::vector<CardInfo> infos) {
    // View and logic list their cards in orders of their own; sorting by id makes the two lists
    // comparable element by element.
    std::sort(infos.begin(), infos.end(), [](const CardInfo& a, const CardInfo& b) { return a.Id < b.Id; });
    return infos;
}
}  // namespace

std::vector<CardInfo> TableFixture::ViewInfos() const {
    return SortedById(view->GetCardInfos());
}

std::vector<CardInfo> TableFixture::LogicInfos() const {
    return SortedById(game->logic.GetCardInfos());
}
