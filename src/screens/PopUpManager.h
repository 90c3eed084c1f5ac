#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "screens/DialogChoice.h"
#include "screens/PopUpDirection.h"
#include "screens/ResultLine.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
class ISoundEffects;
class PopUpAnimator;

// Opens and closes every window over the table. The windows are scene objects, activated and placed
// under `holder` each time they open; they close only through Close().
class PopUpManager : public platform::Component {
public:
    platform::RectTransform* holder = nullptr;
    PopUpAnimator* animator = nullptr;
    platform::GameObject* settingScreen = nullptr;
    platform::GameObject* cardBackScreen = nullptr;
    platform::GameObject* cardFaceScreen = nullptr;
    platform::GameObject* playBackGroundScreen = nullptr;
    platform::GameObject* statsScreen = nullptr;
    platform::GameObject* calendarScreen = nullptr;
    platform::GameObject* dialogScreen = nullptr;
    platform::GameObject* inputScreen = nullptr;
    platform::GameObject* winEffectScreen = nullptr;
    platform::GameObject* winNormalScreen = nullptr;
    platform::GameObject* winDailyScreen = nullptr;
    // The medals of six months, opened over the calendar.
    platform::GameObject* collectionScreen = nullptr;
    // The sound the windows play through; none keeps them silent.
    ISoundEffects* sounds = nullptr;

    // The manager under the scene object "PopUpWindow", or none when the scene has none.
    static PopUpManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void ShowSettings();
    void ShowCardBack(std::function<void()> onClosed);
    void ShowCardFace(std::function<void()> onClosed);
    void ShowPlayBackground(std::function<void()> onClosed);
    void ShowStats();
    void ShowCalendar();
    void ShowRule();
    // The how-to-play page (the manual template of "WindowsSettings"), registered like the rules window.
    void ShowManual();
    // Fills the dialog and makes its buttons, then shows it; nothing when a dialog is already open.
    void ShowDialog(const std::string& title, const std::string& text, std::vector<DialogChoice> choices);
    // One line to edit with OK and Cancel; OK closes the window, then hands the text to onOk.
    void ShowInput(const std::string& title, const std::string& text, const std::string& hint,
                   std::function<void(const std::string&)> onOk);
    void ShowResult(std::optional<ResultLine> head, std::vector<ResultLine> lines, bool flag,
                    std::vector<DialogChoice> choices);
    void ShowScroll(std::optional<ResultLine> head, std::vector<ResultLine> lines, bool flag,
                    std::vector<DialogChoice> choices);
    void ShowWin(std::function<void()> onClosed);
    // The medal collection with its title, six medals and choices; nothing when it is open already.
    void ShowCollection(const std::string& title, std::vector<std::pair<platform::SpritePtr, std::string>> medals,
                        std::vector<DialogChoice> choices);
    // Hands the window to the animator as it is, without placing it.
    void Show(platform::GameObject* window, PopUpDirection direction, std::function<void()> onClosed);
    // Closes the top window and unregisters one back-key registration.
    void Close();
    // A sound effect by name for the windows, honouring the sound setting.
    void PlayEffect(const std::string& name);

    // The rules window, made from the "WindowsSettings" template on first use.
    platform::GameObject* RuleWindow() const { return ruleScreen; }

private:
    static PopUpManager* _instance;
    platform::GameObject* ruleScreen = nullptr;
    platform::GameObject* manualScreen = nullptr;
    platform::GameObject* FromTemplate(const std::string& pref, platform::GameObject*& kept);

    void Place(platform::GameObject* window);
    // Registers, then places and shows the window unless one of its name is open already.
    void ShowRegistered(platform::GameObject* window, PopUpDirection direction,
                        std::function<void()> onClosed);
};
