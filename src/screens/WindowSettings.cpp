/*
 * Loads the asset at the first Get and keeps it until Forget.
 */
#include "screens/WindowSettings.h"

std::shared_ptr<WindowSettings>& WindowSettings::Kept() {
    static std::shared_ptr<WindowSettings> kept;
    return kept;
}

const WindowSettings& WindowSettings::Get() {
    auto& kept = Kept();
    if (!kept) {
        kept = platform::Resources::Load<WindowSettings>("WindowsSettings");
    }
    return *kept;
}

// References handed out by Get must not be used after this.
void WindowSettings::Forget() {
    Kept().reset();
}
