#pragma once

#include <functional>
#include <string>
#include <utility>

// One button of a dialog or a result window: its label, the index of its skin sprite and its action
// (may be none). Built once, read through getters.
class DialogChoice {
public:
    DialogChoice() = default;
    DialogChoice(std::string label, int skinIndex, std::function<void()> callback = {})
        : label(std::move(label)), skinIndex(skinIndex), callback(std::move(callback)) {}

    const std::string& GetLabel() const { return label; }
    int GetSkinIndex() const { return skinIndex; }
    const std::function<void()>& GetCallback() const { return callback; }

private:
    std::string label;
    int skinIndex = 0;
    std::function<void()> callback;
};
