#pragma once

#include <functional>
#include <string>
#include <utility>

// One button of a dialog or a result window: its label, the index of its skin sprite and its action
// (may be none). Built once, read through getters.
class DialogChoice {
public:
    DialogChoice() = default;
    DialogChoice(std::string label, int skinIndex, std::function<void()> callback = {},
                 std::string objectName = {})
        : label(std::move(label)),
          skinIndex(skinIndex),
          callback(std::move(callback)),
          objectName(std::move(objectName)) {}

    const std::string& GetLabel() const { return label; }
    // The button's scene object name: the label unless one was given.
    const std::string& GetObjectName() const { return objectName.empty() ? label : objectName; }
    int GetSkinIndex() const { return skinIndex; }
    const std::function<void()>& GetCallback() const { return callback; }

private:
    std::string label;
    int skinIndex = 0;
    std::function<void()> callback;
    std::string objectName;
};
