#pragma once

#include <optional>

#include "platform/Component.h"
#include "screens/ResultLine.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// Shows one ResultLine: a single line in text0, or the label in text1, the cup, and the value in text2.
class ResultTextLineIniter : public platform::Component {
public:
    platform::Text* text0 = nullptr;
    platform::Text* text1 = nullptr;
    platform::Text* text2 = nullptr;
    platform::GameObject* cupObj = nullptr;
    std::optional<ResultLine> line;

    void Init(ResultLine value) { line = std::move(value); }
    void Show();
};
