/*
 * Connects the game's window requests to the pop-up manager and the ads controller.
 * InstallWindowHooks only stores lambdas; each looks up its target when it is called, so the hooks
 * can be set before a manager exists and follow a later one. Choices and result lines are rebuilt
 * as the manager's own types on the way through. With no target, nothing is shown.
 */
#include "screens/WindowHooksInstaller.h"

#include "ads/AdsController.h"
#include "control/WindowHooks.h"
#include "persistence/TextFormat.h"
#include "platform/Log.h"
#include "screens/PopUpManager.h"

namespace {
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGreen{0, 1, 0, 1};

// Taken by value so that labels and actions can be moved out; the order of the choices is kept.
std::vector<DialogChoice> ToChoices(std::vector<WindowChoice> choices) {
    std::vector<DialogChoice> out;
    out.reserve(choices.size());
    for (auto& c : choices) {
        out.emplace_back(std::move(c.label), c.skinIndex, std::move(c.action));
    }
    return out;
}

// May return null after logging the error, so callers test the result before using it.
PopUpManager* Manager() {
    auto* manager = PopUpManager::Instance();
    if (!manager) {
        platform::Log::Error("No PopUpWindow in the scene: the window is not shown");
    }
    return manager;
}
}  // namespace

void InstallWindowHooks() {
    WindowHooks& hooks = GameWindows();
    hooks.showWin = [](std::function<void()> onClosed) {
        if (auto* m = Manager()) {
            m->ShowWin(std::move(onClosed));
        } else if (onClosed) {
            // With no window there is no closing to wait for, so the callback runs at once and the
            // caller's flow goes on. The test before it matters because calling an empty
            // std::function throws.
            onClosed();
        }
    };
    hooks.showResult = [](const std::array<std::pair<std::string, std::string>, 3>& lines, bool won,
                          std::vector<WindowChoice> choices) {
        if (auto* m = Manager()) {
            std::vector<ResultLine> out;
            for (const auto& [value, record] : lines) {
                out.emplace_back(value, kWhite, false, record, kWhite);
            }
            // The result window gets no head line, whether won or lost.
            m->ShowResult(std::nullopt, std::move(out), won, ToChoices(std::move(choices)));
        }
    };
    hooks.showScroll = [](const std::string& score, std::vector<std::string> lines, bool won,
                          std::vector<WindowChoice> choices) {
        if (auto* m = Manager()) {
            // Stays empty for a game not won, and the score is then not passed on.
            std::optional<ResultLine> head;
            if (won) {
                head.emplace("Total Score", kWhite, true, score, kGreen);
            }
            std::vector<ResultLine> out;
            for (auto& line : lines) {
                out.emplace_back(std::move(line), kWhite);
            }
            m->ShowScroll(std::move(head), std::move(out), won, ToChoices(std::move(choices)));
        }
    };
    hooks.showDialog = [](const std::string& title, const std::string& text,
                          std::vector<WindowChoice> choices) {
        if (auto* m = Manager()) {
            m->ShowDialog(title, text, ToChoices(std::move(choices)));
        }
    };
    hooks.closePopUp = [] {
        if (auto* m = Manager()) {
            m->Close();
        }
    };
    hooks.showCalendar = [] {
        if (auto* m = Manager()) {
            m->ShowCalendar();
        }
    };
    hooks.showSettings = [] {
        if (auto* m = Manager()) {
            m->ShowSettings();
        }
    };
    hooks.showStats = [] {
        if (auto* m = Manager()) {
            m->ShowStats();
        }
    };
    hooks.showInterstitial = [] {
        // A missing ads controller skips the ad without a log entry.
        if (AdsController::instance) {
            AdsController::instance->ShowInterstitial();
        }
    };
    hooks.showRewardedWithoutReward = [] {
        if (AdsController::instance) {
            AdsController::instance->ShowRewardBasedVideo();
        }
    };
}
