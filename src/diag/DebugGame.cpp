/*
 * Compares the cards of the table view with those of the game logic while the game runs, and logs
 * where they disagree. OnDealt restarts the watch, ArmLater switches it on after a delay, and
 * Update then calls RunChecks about once a second on a settled table. Differences makes a similar
 * comparison on demand and returns the cards instead of logging them.
 */
#include "diag/DebugGame.h"

#include <stdexcept>
#include <string>

#include "diag/ScriptPlayer.h"
#include "logic/GameLogic.h"
#include "logic/ICardListSource.h"
#include "platform/Log.h"
#include "platform/Time.h"

DebugGame* DebugGame::instance = nullptr;

DebugGame::~DebugGame() {
    // A newer instance may have taken the pointer in Awake; it must then stay.
    if (instance == this) {
        instance = nullptr;
    }
}

void DebugGame::Awake() {
    instance = this;
}

void DebugGame::StartTesting(ICardListSource* view, ICardListSource* logic) {
    viewSource = view;
    logicSource = logic;
    timer = 0;
    StartRoutine(ArmLater());
}

void DebugGame::StopTesting() {
    testing = false;
    // Also ends a waiting ArmLater, which would otherwise switch testing back on.
    StopAllRoutines();
}

platform::Routine DebugGame::ArmLater() {
    co_await platform::WaitSeconds(2.0f);
    testing = true;
}

void DebugGame::Update() {
    if (!testing) {
        return;
    }
    timer += platform::Time::DeltaTime();
    // Mid-move the logic is ahead of the table by design: only a settled table is compared.
    if (timer > 1.0f && TableSettled()) {
        timer = 0;
        try {
            RunChecks();
        } catch (const std::runtime_error& e) {
            // The count check ends this second's check only.
            platform::Log::Error(e.what());
        }
    }
}

int DebugGame::RunChecks() {
    if (viewSource == nullptr || logicSource == nullptr) {
        return 0;
    }
    std::vector<CardInfo> view = viewSource->GetCardInfos();
    std::vector<CardInfo> logic = logicSource->GetCardInfos();
    if (view.size() != logic.size()) {
        throw std::runtime_error("Error count cards View cards: " + std::to_string(view.size()) +
                                 " Logic: " + std::to_string(logic.size()));
    }
    int matched = 0;
    for (const CardInfo& v : view) {
        bool equal = false;
        for (const CardInfo& l : logic) {
            // Cards are paired by Id first, so a card in the wrong place is logged with both its
            // states.
            if (l.Id != v.Id) {
                continue;
            }
            if (l == v) {
                equal = true;
            } else {
                platform::Log::Info("Cards not equal: \nView:   " + v.ToString() +
                                    "\nLogic: " + l.ToString());
            }
        }
        if (equal) {
            ++matched;
        }
    }
    if (matched < 52) {
        platform::Log::Info("DEBUG: Mached Cards Test Error: matched count " + std::to_string(matched));
    }
    return matched;
}

std::vector<CardInfo> DebugGame::Differences(ICardListSource& view, ICardListSource& logic) {
    std::vector<CardInfo> viewCards = view.GetCardInfos();
    std::vector<CardInfo> logicCards = logic.GetCardInfos();
    std::vector<CardInfo> differing;
    for (const CardInfo& v : viewCards) {
        bool equal = false;
        for (const CardInfo& l : logicCards) {
            if (l == v) {
                equal = true;
                break;
            }
        }
        if (!equal) {
            differing.push_back(v);
        }
    }
    // All view cards matched but the counts differ, as with 51 in the view and 52 in the logic: a
    // blank entry keeps the result from looking equal.
    if (viewCards.size() != logicCards.size() && differing.empty()) {
        differing.push_back(CardInfo{});
    }
    return differing;
}

void DebugGame::OnDealt(ICardListSource* view, GameLogic* logic) {
    // Stopping first keeps the previous deal's delay from arming the checks too early.
    StopTesting();
    StartTesting(view, logic);
}
