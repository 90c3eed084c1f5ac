#pragma once

#include "control/IGameWindows.h"
#include "platform/Component.h"

class AdsController;
class PopUpManager;

// The game's windows and advertisements as the game control opens them: the pop-up manager's windows
// and the ads controller's full-screen ads. A window asked for without a pop-up manager is logged and
// skipped (the win window's continuation still runs); an ad without an ads controller is skipped.
class StageWindows : public platform::Component, public IGameWindows {
public:
    PopUpManager* popUps = nullptr;
    AdsController* ads = nullptr;

    void ShowWin(std::function<void()> onClosed) override;
    void ShowResult(const std::array<std::pair<std::string, std::string>, 3>& lines, bool won,
                    std::vector<WindowChoice> choices) override;
    void SetDealCaption(const std::string& caption) override;
    void ShowScroll(const std::string& score, std::vector<std::string> lines, bool won,
                    std::vector<WindowChoice> choices) override;
    void ShowDialog(const std::string& title, const std::string& text,
                    std::vector<WindowChoice> choices) override;
    void ShowInput(const std::string& title, const std::string& text, const std::string& hint,
                   std::function<void(const std::string&)> onOk) override;
    void ClosePopUp() override;
    void ShowCalendar() override;
    void ShowSettings() override;
    void ShowStats() override;
    void ShowManual() override;
    void ShowInterstitial() override;
    void ShowRewardedWithoutReward() override;

private:
    PopUpManager* Manager() const;
};
