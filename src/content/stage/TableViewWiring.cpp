/*
 * Connects the table view to the HUD and to the saved game through function hooks, so the table
 * can call them without knowing their classes. The hooks are static members of the view class, so
 * they are shared by its instances and a second call replaces them. Each hook looks up its target
 * when it runs, so the HUD or the saved game may appear later or be absent.
 */
#include "content/stage/TableView.h"

#include "persistence/ContinueModeGame.h"
#include "screens/HUDController.h"
#include "table/SolitaireStageViewHelperClass.h"

void WireTableView(SolitaireStageViewHelperClass& view) {
    using View = SolitaireStageViewHelperClass;
    View::TableHud& hud = View::hud;
    hud.VisibleButtonsAction = [](bool on) {
        if (HUDController* h = HUDController::existing()) {
            h->VisibleButtonsAction(on);
        }
    };
    // Without a HUD the callback is dropped and not run, so a caller must not count on it.
    hud.setTrigger = [](bool full, std::function<void()> callback) {
        if (HUDController* h = HUDController::existing()) {
            h->setTrigger(full, std::move(callback));
        }
    };
    hud.HideTriggers = [] {
        if (HUDController* h = HUDController::existing()) {
            h->HideTriggers();
        }
    };
    hud.VisibleButtonComplete = [](bool on) {
        if (HUDController* h = HUDController::existing()) {
            h->VisibleButtonComplete(on);
        }
    };
    hud.UpdateGameMode = [] {
        if (HUDController* h = HUDController::existing()) {
            h->UpdateGameMode();
        }
    };
    hud.SetSolutionLayout = [](bool on) {
        if (HUDController* h = HUDController::existing()) {
            h->SetSolutionLayout(on);
        }
    };
    hud.SetBarsVisibility = [](bool moves, bool time, bool score) {
        if (HUDController* h = HUDController::existing()) {
            h->SetBarsVisibility(moves, time, score);
        }
    };

    View::TableSavedGame& saved = View::savedGame;
    // With no saved game the answer is false: there is no match to continue.
    saved.isDataInMatch = [] {
        return ContinueModeGame::instance != nullptr && ContinueModeGame::instance->isDataInMatch;
    };
    // Here the default is the other way round: with no saved game there is nothing to load, so
    // loading counts as successful.
    saved.loadSuccess = [] {
        return ContinueModeGame::instance == nullptr || ContinueModeGame::instance->loadSuccess;
    };
    saved.LoadContinueMatch = [] {
        if (ContinueModeGame::instance != nullptr) {
            ContinueModeGame::instance->LoadContinueMatch();
        }
    };
    saved.ClearDataGroup = [] {
        if (ContinueModeGame::instance != nullptr) {
            ContinueModeGame::instance->ClearDataGroup();
        }
    };
    saved.AddDataGroup = [](const DataCardResumeGroup& group) {
        if (ContinueModeGame::instance != nullptr) {
            ContinueModeGame::instance->AddDataGroup(group);
        }
    };
    saved.SaveDataCardInMatch = [](int from, int to) {
        if (ContinueModeGame::instance != nullptr) {
            ContinueModeGame::instance->SaveDataCardInMatch(false, from, to);
        }
    };
    saved.SaveTimeAndMove = [](int moves, int seconds, int score) {
        if (ContinueModeGame::instance != nullptr) {
            ContinueModeGame::instance->SaveTimeAndMove(moves, seconds, score);
        }
    };
    // This link is made once, during the call. A saved game created later still serves the hooks
    // but does not receive the table from here.
    if (ContinueModeGame::instance != nullptr) {
        ContinueModeGame::instance->SetTable(&view);
    }
}
