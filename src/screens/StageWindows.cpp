/*
 * Passes the game control's window and advertisement requests on to the pop-up manager and the ads
 * controller. Each window request fetches the manager through Manager(), converts its arguments to
 * the manager's own line and choice types where needed, and makes one call. Advertisement requests
 * test their own pointer and leave no log entry when it is null.
 */
#include "screens/StageWindows.h"

#include "ads/AdsController.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"

namespace {
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGreen{0, 1, 0, 1};

std::vector<DialogChoice> ToChoices(std::vector<WindowChoice> choices) {
    std::vector<DialogChoice> out;
    out.reserve(choices.size());
    for (auto& c : choices) {
        // The vector was taken by value, so labels and actions are moved out of this method's own
        // copy.
        out.emplace_back(std::move(c.label), c.skinIndex, std::move(c.action));
    }
    return out;
}
}  // namespace

// Returns null after logging, so callers test the result before using it, and each request without
// a manager adds one log entry.
PopUpManager* StageWindows::Manager() const {
    if (popUps == nullptr) {
        platform::Log::Error("No PopUpWindow in the scene: the window is not shown");
    }
    return popUps;
}

void StageWindows::ShowWin(std::function<void()> onClosed) {
    if (auto* m = Manager()) {
        m->ShowWin(std::move(onClosed));
    } else if (onClosed) {
        // With no window to close, the continuation runs at once; otherwise the game would wait
        // for a closing that never comes. An empty function is not called, as that would throw.
        onClosed();
    }
}

void StageWindows::ShowResult(const std::array<std::pair<std::string, std::string>, 3>& lines, bool won,
                              std::vector<WindowChoice> choices) {
    if (auto* m = Manager()) {
        std::vector<ResultLine> out;
        for (const auto& [value, record] : lines) {
            out.emplace_back(value, kWhite, false, record, kWhite);
        }
        // No head line is given here, unlike the one ShowScroll builds after a win.
        m->ShowResult(std::nullopt, std::move(out), won, ToChoices(std::move(choices)));
    }
}

void StageWindows::SetDealCaption(const std::string& caption) {
    PopUpManager* m = Manager();
    // The caption is written only if the manager, its result window, that window's
    // ResultWindowScreen and its label are all present; otherwise the call changes nothing.
    if (m == nullptr || m->winNormalScreen == nullptr) {
        return;
    }
    if (auto* result = m->winNormalScreen->GetComponent<ResultWindowScreen>(); result && result->dealText) {
        result->dealText->SetText(caption);
    }
}

void StageWindows::ShowScroll(const std::string& score, std::vector<std::string> lines, bool won,
                              std::vector<WindowChoice> choices) {
    if (auto* m = Manager()) {
        std::optional<ResultLine> head;
        // Only a won game gets the total score as its head line; after a loss head stays empty and
        // score is not used.
        if (won) {
            head.emplace("Total Score", kWhite, true, score, kGreen);
        }
        std::vector<ResultLine> out;
        for (auto& line : lines) {
            out.emplace_back(std::move(line), kWhite);
        }
        m->ShowScroll(std::move(head), std::move(out), won, ToChoices(std::move(choices)));
    }
}

void StageWindows::ShowDialog(const std::string& title, const std::string& text,
                              std::vector<WindowChoice> choices) {
    if (auto* m = Manager()) {
        m->ShowDialog(title, text, ToChoices(std::move(choices)));
    }
}

void StageWindows::ShowInput(const std::string& title, const std::string& text, const std::string& hint,
                             std::function<void(const std::string&)> onOk) {
    if (auto* m = Manager()) {
        m->ShowInput(title, text, hint, std::move(onOk));
    }
}

void StageWindows::ClosePopUp() {
    if (auto* m = Manager()) {
        m->Close();
    }
}

void StageWindows::ShowCalendar() {
    if (auto* m = Manager()) {
        m->ShowCalendar();
    }
}

void StageWindows::ShowSettings() {
    if (auto* m = Manager()) {
        m->ShowSettings();
    }
}

void StageWindows::ShowStats() {
    if (auto* m = Manager()) {
        m->ShowStats();
    }
}

void StageWindows::ShowManual() {
    if (auto* m = Manager()) {
        m->ShowManual();
    }
}

void StageWindows::ShowInterstitial() {
    if (ads != nullptr) {
        ads->ShowInterstitial();
    }
}

void StageWindows::ShowRewardedWithoutReward() {
    // The call hands over no callback, so nothing here grants a reward or learns how the video
    // ended.
    if (ads != nullptr) {
        ads->ShowRewardBasedVideo();
    }
}
