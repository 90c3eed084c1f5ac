#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

// Shows its notice while the store cannot take the player's progress (a read-only folder or file, a full
// disk) and hides it once a save gets through. The notice takes no presses: play goes on under it.
class SaveNotice : public platform::Component {
public:
    static constexpr const char* NoticeName = "SaveNotice";
    static constexpr const char* NoticeText = "Progress cannot be saved";

    platform::GameObject* notice = nullptr;

    void Update() override;

    bool Shown() const { return shown_; }

private:
    bool shown_ = false;
};
