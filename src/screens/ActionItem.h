/*
 * Pairs a label with an optional callback; the setters return the item itself, so calls can be
 * chained.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

// A labelled choice of a menu or a message box; the callback may be none.
class ActionItem {
public:
    ActionItem() = default;
    explicit ActionItem(std::string label, std::function<void()> callback = {})
        : label(std::move(label)), callback(std::move(callback)) {}

    ActionItem& SetLabel(std::string value) {
        label = std::move(value);
        return *this;
    }
    ActionItem& SetCallback(std::function<void()> value) {
        callback = std::move(value);
        return *this;
    }
    const std::string& GetLabel() const { return label; }
    const std::function<void()>& GetCallback() const { return callback; }
    // Ask this before running the callback: calling an empty std::function throws
    // std::bad_function_call.
    bool HasCallback() const { return static_cast<bool>(callback); }

private:
    std::string label;
    std::function<void()> callback;
};
