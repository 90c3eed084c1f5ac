/*
 * Replays stored solutions move by move and reports the first thing that does not fit. Each deal
 * is parsed, dealt onto both a rules model and a table model, and its solution is turned into
 * playback commands. Every record is tested against the current state of the two models before its
 * commands run, because those commands change what the next record is judged against. A deal
 * passes only when the replay ends won with 52 cards home and at most two redeals; the text-level
 * check then gathers length and redeal figures over the deals.
 */
#include "Verify.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "logic/CommandFactory.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/LogicGameListener.h"
#include "logic/TableMirror.h"
#include "logic/ZoneIds.h"

namespace dealgen {

namespace {

std::string RecordText(const MoveRecord& r) {
    return std::to_string(static_cast<int>(r.Kind)) + ":" + std::to_string(r.FromId) + ":" +
           std::to_string(r.ToId);
}

bool IsPileZone(int id) {
    return zone_ids::IsPile(id);
}

// Playback steps a record becomes: draw one plays two- and three-card turns as single turns.
size_t CommandsOf(const MoveRecord& r, bool drawOne) {
    // The count must match what the command factory produces for the record, since VerifyDeal uses
    // it to step through the command list. A three-card turn is three steps in draw one but a
    // single step in draw three.
    switch (r.Kind) {
        case MoveKind::Move:
        case MoveKind::TurnCard:
        case MoveKind::ShiftDeckOnece:
        case MoveKind::ReverseDeck:
            return 1;
        case MoveKind::ShiftDeckTwice:
            return drawOne ? 2 : 1;
        case MoveKind::ShiftDeckThird:
            return drawOne ? 3 : 1;
        case MoveKind::Nothing:
            return 0;
    }
    // Reached only by a value outside the enum, which adds no steps; Impossible calls such a
    // record an unknown kind.
    return 0;
}

// Why the record cannot be played on the table as it stands; empty when it can.
std::string Impossible(const MoveRecord& r, GameLogic& game, TableMirror& table, bool drawOne) {
    // The tests run from existence to position to rules, so later ones may use pointers and states
    // that earlier ones have established. Nothing is moved here.
    switch (r.Kind) {
        case MoveKind::Move: {
            CardItemBase* card = table.FindCardItem(r.FromId);
            if (card == nullptr || card->isRoot) {
                return "the moving id is not a card on the table";
            }
            if (!card->isOppened) {
                return "the moving card is face down";
            }
            CardItemBase* root = card->getRootCard();
            if (root == table.GetStockStack()) {
                return "the moving card is in the stock";
            }
            // Only a column card may take the cards on top of it along; from the waste or a
            // foundation a card has to be the top one.
            if ((root == table.GetDeckStack() || root->isFoundation) && card->hasChildCard()) {
                return "the moving card is not the top of the waste or its foundation";
            }
            CardItemBase* target = table.FindCardItem(r.ToId);
            if (target == nullptr) {
                return "the target is not on the table";
            }
            if (target->hasChildCard()) {
                return IsPileZone(r.ToId) ? "the target pile is not empty" : "the target card is not a top";
            }
            // A pile root is a valid target only as an empty pile, and the child test above has
            // already turned away filled ones. What remains to refuse here is a root that is no
            // pile.
            if (target->isRoot && !IsPileZone(r.ToId)) {
                return "the target is the stock or the waste";
            }
            if (!target->isRoot && !target->isOppened) {
                return "the target card is face down";
            }
            // Catches a card being sent to the top of the very column it lies in, which the
            // earlier target tests let through.
            if (target->getRootCard() == card->getRootCard()) {
                return "the target is in the moving card's own pile";
            }
            if (!game.CanDrop(r.FromId, r.ToId)) {
                return "the rules do not allow this drop";
            }
            return {};
        }
        case MoveKind::TurnCard: {
            CardItemBase* card = table.FindCardItem(r.FromId);
            if (card == nullptr || card->isRoot) {
                return "the turned id is not a card on the table";
            }
            if (card->isOppened || card->hasChildCard() || !card->getRootCard()->isTableu) {
                return "the turned card is not a face-down top of a column";
            }
            // The table and the game's board are separate models, so the same face-down top is
            // confirmed in both.
            CardLocation at = game.board.Lookup(r.FromId);
            if (!at.InTableau || !at.IsTop || at.Card->IsOpened) {
                return "the board does not have the turned card face down on top of a column";
            }
            return {};
        }
        case MoveKind::ShiftDeckOnece:
        case MoveKind::ShiftDeckTwice:
        case MoveKind::ShiftDeckThird: {
            // This ties k to the numeric values of the kinds: the three turns must be numbered 3,
            // 4 and 5 for k to be 1, 2 and 3.
            int k = static_cast<int>(r.Kind) - 2;
            int stock = game.GetStockCount();
            if (stock == 0) {
                return "a turn of the empty stock";
            }
            // In draw one the record stands for k single turns, so all of them must fit: a
            // three-card record with two cards left is refused.
            if (drawOne && stock < k) {
                return "one-card turns past the end of the stock";
            }
            // In draw three the record must take exactly what the stock gives: with two cards left
            // only k = 2 passes, and with five left only k = 3.
            if (!drawOne && k != std::min(3, stock)) {
                return "a turn of " + std::to_string(k) + " cards where the stock gives " +
                       std::to_string(std::min(3, stock));
            }
            return {};
        }
        case MoveKind::ReverseDeck:
            if (!game.IsStockEmpty()) {
                return "a redeal while the stock holds cards";
            }
            return {};
        case MoveKind::Nothing:
            return {};
    }
    return "an unknown kind";
}

}  // namespace

std::string VerifyDeal(const std::string& deckLine, const std::string& solutionLine, bool drawOne,
                       int& redeals) {
    // Counted up during the replay, so after a failure it holds the redeals reached until then.
    redeals = 0;
    try {
        std::vector<Card> deck = DealParser::ParseDeck(deckLine);
        std::vector<MoveRecord> solution = DealParser::ParseSolution(solutionLine);
        for (const Card& c : deck) {
            // Suit 2 with rank 5 must carry id 31, for example.
            if (c.Id != c.Suit * 13 + c.Rank) {
                return "card " + std::to_string(c.Id) + " is not numbered suit * 13 + rank";
            }
        }
        // The table comes first because the game is given a pointer to it. The zone ids then come
        // from the game, so both models name the piles alike.
        TableMirror table;
        GameLogic game(deck, solution, &table);
        LogicGameListener listener(&game);
        CommandFactory factory(game, listener, table);
        ZoneIdTable zones = game.GetZoneIdTable();
        table.InitBoard(zones.NoneId, zones.DeckId, zones.FoundationIds, zones.TableauIds,
                        game.GetInitialCards(), MakeTableauPattern());
        // Playback builds the whole list on the dealt table, then runs it step by step.
        std::vector<GameCommandPtr> commands = factory.CreateSolutionCommands(solution, drawOne);
        size_t expected = 0;
        for (const MoveRecord& r : solution) {
            expected += CommandsOf(r, drawOne);
        }
        // Equal totals keep commands[next++] inside the list in the replay below. In draw one, a
        // move followed by a three-card turn needs 1 + 3 = 4 commands.
        if (commands.size() != expected) {
            return "the solution gives " + std::to_string(commands.size()) + " playback steps, not " +
                   std::to_string(expected);
        }
        size_t next = 0;
        for (size_t i = 0; i < solution.size(); ++i) {
            const MoveRecord& r = solution[i];
            std::string why = Impossible(r, game, table, drawOne);
            if (!why.empty()) {
                return "record " + std::to_string(i + 1) + " \"" + RecordText(r) + "\": " + why;
            }
            if (r.Kind == MoveKind::ReverseDeck) {
                ++redeals;
            }
            for (size_t n = CommandsOf(r, drawOne); n > 0; --n) {
                commands[next++]->Execute();
            }
        }
        if (!game.IsWon()) {
            return "the solution ends without a won table";
        }
        int home = 0;
        for (int zone = 1; zone <= 4; ++zone) {
            home += game.board.CountInZone(zone);
        }
        if (home != 52) {
            return "the table is won but the board has " + std::to_string(home) + " cards home";
        }
        // This cap also keeps the count a valid index into the three slots of
        // VerifyReport::redeals.
        if (redeals > 2) {
            return "the solution redeals " + std::to_string(redeals) + " times, more than two";
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

VerifyReport VerifyDealText(std::string_view text, bool drawOne) {
    VerifyReport report;
    DealLibrary library(text, drawOne, [](int) { return 0; });
    std::vector<size_t> lengths;
    if (library.Count() == 0) {
        report.error = "the file holds no complete deal";
        return report;
    }
    if (const std::vector<std::string> problems = library.CheckAll(); !problems.empty()) {
        report.error = problems.front();
        return report;
    }
    for (int i = 0; i < library.Count(); ++i) {
        auto deal = library.GetDeal(i);
        int redeals = 0;
        std::string why = VerifyDeal(deal[0], deal[1], drawOne, redeals);
        if (!why.empty()) {
            report.error = "deal " + std::to_string(i + 1) + " (lines " + std::to_string(2 * i + 1) + "-" +
                           std::to_string(2 * i + 2) + ") fails: " + why;
            return report;
        }
        lengths.push_back(DealParser::ParseSolution(deal[1]).size());
        report.redeals[redeals]++;
    }
    std::sort(lengths.begin(), lengths.end());
    report.deals = lengths.size();
    // The loop ran at least once, so size() - 1 cannot wrap. With ten lengths the median is index
    // 4, the lower middle one, and the 90th percentile is index int(8.1 + 0.5) = 8.
    report.lengthMedian = lengths[(lengths.size() - 1) / 2];
    report.length90 = lengths[std::min(lengths.size() - 1, size_t(0.9 * double(lengths.size() - 1) + 0.5))];
    report.lengthMax = lengths.back();
    // Set last, so every early return leaves the report marked as failed.
    report.ok = true;
    return report;
}

}  // namespace dealgen
