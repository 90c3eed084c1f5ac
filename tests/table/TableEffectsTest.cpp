/*
 * Checks what the table shows, plays and reports around a move: touch reports, salutes, hints,
 * flips, auto-complete taps, respacing, card faces, sounds and the background. A test deals a
 * fixed shuffle through the fixture, acts with pointer events or direct view calls, steps frames
 * and reads the components' fields. Deal installs a TableGame that answers gestures with real
 * moves; tests that want the bare reports put a Recorder in its place afterwards, because Deal
 * sets view->viewEvents itself. Calls made straight on the view or stage bypass the rules, so view
 * and logic may disagree from then on.
 */
#include <algorithm>
#include <stdexcept>

#include "TableFixture.h"
#include "content/stage/TableLayoutNumbers.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "table/ImageSettings.h"
#include "table/BackGround.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/SaluteAnimator.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/Sound.h"
#include "table/SoundSettings.h"
#include "table/StageView.h"
#include "logic/ZoneIds.h"

using platform::Vector2;

namespace {

// Reports only: nothing moves in answer.
struct Recorder : IViewEvents {
    // Keeps the order across the different kinds of report, while taps keeps the ids of the taps
    // alone.
    std::vector<std::string> calls;
    std::vector<TableGame::Tap> taps;
    void OnCardTapped(int cardId, int parentId, bool isAuto) override {
        calls.push_back("tap");
        taps.push_back({cardId, parentId, isAuto});
    }
    void OnCardDropped(int, int, const std::vector<int>&, CardItem*, bool) override {
        calls.push_back("drop");
    }
    void OnEmptyStockTapped() override { calls.push_back("empty stock"); }
    void OnUserAction() override { calls.push_back("user"); }
    void OnStockTapped() override { calls.push_back("stock"); }
    GameStatus CurrentStatus() const override { return {}; }
    float OverlayAlpha() const override { return overlayAlpha; }
    float overlayAlpha = 0;
};

// The orientation handler, started, then held sideways.
DeviceOrientationHandler* Landscape(platform::TestHarness& harness) {
    DeviceOrientationHandler* handler = DeviceOrientationHandler::instance();
    // The frame has to run before the flag is written, so that the handler's own start does not
    // come after the override.
    harness.Step(1);
    handler->isVertical = false;
    return handler;
}

}  // namespace

TEST_F(TableFixture, TheTopWasteCardReportsTheWasteRootAndCoveredWasteCardsTakeNoTouch) {
    Deal(ShuffledDeck(12));
    // This click needs the TableGame from Deal, which answers it by drawing a card; a Recorder
    // would leave the waste empty.
    harness->Click(Center(view->stockStack));
    Settle();
    CardItem* first = view->containerStack->getChildestItem();
    // getChildestItem gives back the root itself for an empty pile, so this proves that a card was
    // really drawn.
    ASSERT_NE(first, view->containerStack);
    harness->Click(Center(first));
    ASSERT_FALSE(game->taps.empty());
    EXPECT_EQ(game->taps.back().cardId, first->Id);
    // The card lies directly on the waste root, so the reported parent is the zone's id and not a
    // card's.
    EXPECT_EQ(game->taps.back().parentId, zone_ids::Waste);

    // Three on the waste: a press on the covered left strip of the oldest reaches no card.
    Recorder recorder;
    // The view keeps a plain pointer to this local, so nothing may report events once the test
    // body has returned.
    view->viewEvents = &recorder;
    // The tap above may have sent the first card to a column or foundation, so the loop fills up
    // from whatever count is left.
    while (view->containerStack->getChildCardsList().size() < 3) {
        parts.stageView->ShiftDeck(true);
    }
    Settle();
    const std::vector<CardItem*> waste = view->containerStack->getChildCardsList();
    ASSERT_GE(waste.size(), 3u);
    const size_t oldest = waste.size() - 3;
    // Corners 0 and 1 are the ends of the left edge. The press lands halfway up it and 6 pixels
    // inside, left of where the next fanned card begins.
    Vector2 corners[4];
    waste[oldest]->rect().GetWorldCorners(corners);
    harness->Click({corners[0].x + 6, (corners[0].y + corners[1].y) / 2});
    // Other kinds of report may still arrive; a tap is what must not.
    EXPECT_TRUE(std::find(recorder.calls.begin(), recorder.calls.end(), "tap") == recorder.calls.end());
}

TEST_F(TableFixture, AnEmptyStockPressReportsTheActionThenTheEmptyStock) {
    Deal(ShuffledDeck(13));
    Recorder recorder;
    view->viewEvents = &recorder;
    // Turning with false sends the whole stock to the waste, which leaves the bare stock root
    // under the pointer.
    parts.stageView->TurnDeck(false);
    Settle();
    harness->Click(Center(view->stockStack));
    // Comparing the whole list fixes the order and also fails on an extra report.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"user", "empty stock"}));
}

TEST_F(TableFixture, DrawingTheLastStockCardInCumulativeVegasShowsTheLockAtOnce) {
    Deal(ShuffledDeck(14));
    GameSettings::Instance().isCumulativeVegasSet = true;
    auto* deck = view->deckContainer;
    // Drawing through game->Run keeps logic and view in step, and stopping at one card leaves the
    // last draw to the click.
    while (deck->StockCount() > 1) {
        game->Run(game->factory.CreateShift());
    }
    Settle();
    deck->SetDeckImage(true);
    harness->Click(Center(view->stockStack->getChildestItem()));
    // There is no Settle after the click, so the count and the lock must both be right as soon as
    // Click returns.
    EXPECT_EQ(deck->StockCount(), 0);
    EXPECT_EQ(deck->image->GetSprite(), deck->sprire_lock);
}

TEST_F(TableFixture, AnAnimatedMoveOntoAFoundationSalutesAndAnInstantOneDoesNot) {
    struct Case {
        bool animate;
        bool effects;
        int salutes;
    };
    // A salute needs the animation and the effects setting together; either one missing gives
    // none.
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    std::vector<Card> deck = ShuffledDeck(15);
    // Index 0 of the deck is the single card of column 1, so the ace is free to move at once.
    PutAt(deck, 1, 1, 0);  // column 1: ace of Hearts
    Deal(deck);
    CardItem* ace = Top(0);
    for (const Case& c : cases) {
        GameSettings::Instance().isEffectSet = c.effects;
        // The count runs on over the cases, so each case compares the difference.
        const int before = ace->salute->ShownCount();
        int called = 0;
        view->MoveCard(ace, view->foundationStacks[0], c.animate, [&called] { ++called; });
        Settle();
        EXPECT_EQ(ace->salute->ShownCount() - before, c.salutes)
            << "animate " << c.animate << " effects " << c.effects;
        // The completion callback belongs to the animated move; an instant one leaves it uncalled.
        EXPECT_EQ(called, c.animate ? 1 : 0);
        // Puts the ace back on its now empty column without animation, so the next case starts
        // from the same place.
        view->MoveCard(ace, view->tableuStacks[0], false);
    }
}

TEST_F(TableFixture, AHintFliesToItsTargetAndComesBackLeavingTheLayout) {
    Deal(ShuffledDeck(16));
    CardItem* card = Top(2);
    CardItem* below = card->ParentItem();
    const Vector2 home = Center(card);
    // Taken before the flight, so that a changed parent, order or face state would show in the
    // final comparison.
    const std::vector<CardInfo> before = ViewInfos();
    parts.stageView->MoveCard(card->Id, Top(5)->Id, true, true);
    // Touch is blocked by the call itself, before a frame has run, and must be back once the card
    // is home.
    EXPECT_FALSE(card->allowClick());
    harness->Step(4);
    EXPECT_GT(Vector2::Distance(Center(card), home), 20.0f) << "the hint does not fly";
    Settle();
    EXPECT_EQ(card->ParentItem(), below);
    EXPECT_LT(Vector2::Distance(Center(card), home), 0.5f);
    EXPECT_TRUE(card->allowClick());
    EXPECT_EQ(ViewInfos(), before);
}

TEST_F(TableFixture, TurningUpShowsTheBackNarrowingThenTheFaceAndTurningDownIsAtOnce) {
    Deal(ShuffledDeck(17));
    // Index 5 of the seven cards in column 7 is the face-down card right under the open top.
    CardItem* card = view->tableuStacks[6]->getChildCardsList()[5];
    ASSERT_FALSE(card->isOppened);
    parts.stageView->TurnCard(card->Id, true);
    // The checks fall at 0.09 s, 0.19 s and 0.39 s in total: still closed at the first, open at
    // the second, and the flip finished at full width at the third.
    harness->StepSeconds(0.02 + 0.07);
    EXPECT_FALSE(card->isOppened) << "still narrowing";
    EXPECT_LT(card->backImage->Transform().LocalScale().x, 1.0f);
    harness->StepSeconds(0.1);
    EXPECT_TRUE(card->isOppened);
    harness->StepSeconds(0.2);
    EXPECT_FALSE(card->isFlipping);
    EXPECT_EQ(card->faceImage->Transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(card->faceImage->Owner().ActiveSelf());
    // No frame is stepped before the checks below, so closing must finish inside the call.
    parts.stageView->TurnCard(card->Id, false);
    EXPECT_FALSE(card->isOppened);
    EXPECT_TRUE(card->backImage->Owner().ActiveSelf());
    EXPECT_FALSE(card->faceImage->Owner().ActiveSelf());
}

TEST_F(TableFixture, AutoCompleteTapsTheTopOfEveryColumnInOrderAndStopsAfterAPassThatMovesNothing) {
    Deal(ShuffledDeck(18));
    Recorder recorder;
    view->viewEvents = &recorder;
    std::vector<int> tops;
    // The expected order is read before the routine starts, column 1 to column 7.
    for (int c = 0; c < 7; ++c) {
        tops.push_back(Top(c)->Id);
    }
    platform::RoutineHandle handle = view->StartRoutine(view->AutoMoveCard());
    // 0.05 s apart, each wait ending on the first frame past it.
    harness->StepSeconds(0.02 + 7 * (0.05 + harness->FrameSeconds()));
    // An assertion rather than an expectation, because the loop below indexes the first seven
    // taps.
    ASSERT_GE(recorder.taps.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(recorder.taps[i].cardId, tops[i]);
        EXPECT_TRUE(recorder.taps[i].isAuto);
    }
    // The recorder moves nothing: the same tops again end the loop instead of tapping on for ever.
    harness->StepSeconds(0.6);
    EXPECT_FALSE(view->isAutoMoving);
    EXPECT_EQ(recorder.taps.size(), 7u);
    view->StopRoutine(handle);
}

TEST_F(TableFixture, ALongColumnIsRespacedEvenlyWhenItsCountChanges) {
    Deal(ShuffledDeck(19));
    DeviceOrientationHandler* orientation = Landscape(*harness);
    view->orientation = orientation;
    view->isBuilding = false;
    CardItem* root = view->tableuStacks[6];
    // Six opened stock cards on top of the seven dealt ones make 13. The view does not ask the
    // rules, so their ranks and suits do not matter.
    for (int i = 0; i < 6; ++i) {
        CardItem* card = view->stockStack->getChildestItem();
        card->openCard(true);
        view->MoveCard(card, root->getChildestItem(), false);
    }
    Settle();
    const std::vector<CardItem*> pile = root->getChildCardsList();
    // The count handed to the spacing includes the root: 13 cards and the root give 14.
    const int n = static_cast<int>(pile.size()) + 1;
    ASSERT_EQ(n, 14);
    // Starts at 1 because the first card sits on the root without an offset.
    for (size_t i = 1; i < pile.size(); ++i) {
        // A gap is a closed one when either of its two cards is face down. Cards 1 to 6 therefore
        // use the closed spacing, card 6 because card 5 below it is closed, and cards 7 to 12 the
        // open one.
        const bool closed = !pile[i]->isOppened || !pile[i - 1]->isOppened;
        const float spacing = closed ? table_layout::TableuClosedOffset.y : table_layout::TableuOpenOffset.y;
        EXPECT_NEAR(pile[i]->rect().LocalPosition().y,
                    CardItem::OffSetChildCard(n, closed, false, 1.78f, spacing), 0.01f)
            << "card " << i;
    }
}

TEST_F(TableFixture, CardListAndHighlightErrorsUseTheirTexts) {
    Deal(ShuffledDeck(20));
    CardItem* card = Top(0);
    const int rank = card->Rank;
    card->Rank = 0;
    EXPECT_THROW(
        {
            try {
                view->GetCardInfos();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Can't parse card item rank!");
                // Thrown on so that the outer EXPECT_THROW sees it too; the inner catch is there
                // just to compare the text.
                throw;
            }
        },
        std::runtime_error);
    // Restored before the suit is spoiled, so that the next error can come from the suit alone.
    card->Rank = rank;
    // Adding 4 takes a suit of 0 to 3 out of range whichever card the shuffle put here.
    card->Suit += 4;
    EXPECT_THROW(view->GetCardInfos(), std::runtime_error);
    card->Suit -= 4;
    EXPECT_THROW(view->blinkStack(nullptr, true), std::runtime_error);

    view->HighlightCard(Top(6));
    EXPECT_EQ(view->highlightedCards.size(), 1u);
    // Index 4 brings itself and cards 5 and 6. Card 6 was highlighted already and is entered
    // again, so 1 + 3 makes 4.
    view->HighlightCard(view->tableuStacks[6]->getChildCardsList()[4]);
    EXPECT_EQ(view->highlightedCards.size(), 4u) << "a card and the two on it";
    view->RemoveCards();
    harness->Step(1);
    // The highlighted cards are gone by now, so this call must log the message once and empty the
    // list instead of touching them.
    view->UnblinkAll();
    EXPECT_TRUE(view->highlightedCards.empty());
    const auto lines = harness->LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Detected null reference in blink cards. List forced cleared!"),
              1);
}

TEST_F(TableFixture, FacesShowTheirRankLabelsAndCourtPictures) {
    Deal(ShuffledDeck(22));
    const auto images = ImageSettings::instance();
    CardItem* card = Top(0);
    CardImage* face = card->Owner().GetComponentInChildren<CardImage>(true);
    ASSERT_NE(face, nullptr);
    for (int set = 0; set < static_cast<int>(images->cardFaceGroups.size()); ++set) {
        GameSettings::Instance().visualCardFacesSet = set;
        const CardFaceGroup& f = images->cardFaceGroups[static_cast<size_t>(set)];
        struct Case {
            int rankIndex;
            const char* text;
        };
        // Rank indexes count from zero here, ace 0 to king 12, while Card::Rank counts from one.
        for (const Case c : {Case{0, "A"}, Case{9, "10"}, Case{10, "J"}, Case{11, "Q"}, Case{12, "K"}}) {
            face->SetCard(1, c.rankIndex);
            const bool court =
                std::count(f.cardsRankHasIcon.begin(), f.cardsRankHasIcon.end(), c.rankIndex) > 0;
            EXPECT_EQ(face->suitMain->Owner().ActiveSelf(), !court) << f.nameGroup << " " << c.text;
            if (court) {
                // The pictures are stored jack, queen, king, so index 10 becomes 0 and 12 becomes
                // 2. A face set may therefore list only ranks from 10 up as having a picture.
                platform::Image* picture = face->cardJQKs[static_cast<size_t>(set)]
                                               .cardsObject[static_cast<size_t>(c.rankIndex - 10)];
                EXPECT_TRUE(picture->Owner().ActiveSelf());
                if (f.useIconColor) {
                    // Suit 1 is Hearts, hence the red colour here and the red number sprites
                    // below.
                    EXPECT_EQ(picture->GetColor().r, f.colorRed.r);
                }
            }
            if (f.useImageTextNumber) {
                EXPECT_TRUE(face->suitName->Owner().ActiveSelf());
                EXPECT_EQ(face->suitName->GetSprite(), f.numbersRed[static_cast<size_t>(c.rankIndex)]);
            } else {
                EXPECT_TRUE(face->numberRank->Owner().ActiveSelf());
                EXPECT_EQ(face->numberRank->GetText(), c.text) << f.nameGroup;
            }
        }
    }
}

TEST_F(TableFixture, SoundsFollowTheSettingAndTheLoadingGate) {
    Sound* sound = Sound::Instance();
    const auto clips = SoundSettings::Load();
    GameSettings::Instance().isSoundSet = false;
    sound->TouchCard();
    sound->Up();
    sound->StartNew();
    EXPECT_EQ(sound->PlayCount(), 0);
    GameSettings::Instance().isSoundSet = true;
    sound->TouchCard();
    EXPECT_EQ(sound->LastPlayed(), clips->touchCard);
    sound->MissCard();
    EXPECT_EQ(sound->LastPlayed(), clips->missCard);
    EXPECT_EQ(Sound::effectsSource->Clip(), clips->missCard)
        << "one source: the second effect replaces the first";
    // The gate is tested with the sound still switched on, so a missing sound can come only from
    // loadSuccess being false.
    const int played = sound->PlayCount();
    auto* saved = platform::GameObject::Create("SavedGame")->AddComponent<ContinueModeGame>();
    view->savedGame = saved;
    saved->loadSuccess = false;
    sound->StartNew();
    EXPECT_EQ(sound->PlayCount(), played) << "no new-game sound while loading";
    saved->loadSuccess = true;
    sound->StartNew();
    EXPECT_EQ(sound->LastPlayed(), clips->startNew);
}

TEST_F(TableFixture, TheBackgroundFollowsOrientationAndItsOverlayTheStageAlpha) {
    auto* background = parts.canvas->GetComponentInChildren<BackGround>(true);
    ASSERT_NE(background, nullptr);
    const auto images = ImageSettings::instance();
    auto* image = background->GetComponent<platform::Image>();
    // The background picks its sprite during a frame, so a step comes before each check.
    harness->Step(1);
    EXPECT_EQ(image->GetSprite(), images->backgroundPortrait[0]);
    background->orientation = Landscape(*harness);
    harness->Step(1);
    EXPECT_EQ(image->GetSprite(), images->background[0]);
    Recorder stage;
    // The alpha is read from this object again as frames pass, so changing the field is enough to
    // change the overlay.
    background->game = &stage;
    stage.overlayAlpha = 0.25f;
    harness->Step(1);
    EXPECT_FLOAT_EQ(background->spImage->GetColor().a, 0.25f);
    stage.overlayAlpha = 0.3f;
    harness->Step(1);
    EXPECT_FLOAT_EQ(background->spImage->GetColor().a, 0.3f);
}
