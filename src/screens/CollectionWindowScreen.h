#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "screens/DialogChoice.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

// Six medals of six months, a title and choice buttons.
class CollectionWindowScreen : public platform::Component {
public:
    static constexpr int MedalCount = 6;
    // A medal picture and its month's label.
    using Medal = std::pair<platform::SpritePtr, std::string>;

    platform::Text* headText = nullptr;
    std::vector<platform::Image*> medalImage;
    std::vector<platform::Text*> monthText;
    std::string buttonPref;
    platform::RectTransform* buttonsRT = nullptr;

    std::vector<Medal> medals;
    std::vector<DialogChoice> choices;
    std::vector<platform::GameObject*> createdButtons;

    void Init(const std::string& title, std::vector<Medal> medalsValue,
              std::vector<DialogChoice> choicesValue);
    // Raises "range error." unless exactly six medals were given.
    void Build();
};
