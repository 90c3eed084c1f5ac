#pragma once

#include <string>

// Sound effects by name ("Up", "Down", "Win", "Claps", "TouchCard", "MissCard", "Shift", "Foley",
// "Creack"); the sound part honours the sound setting and ignores a name it does not know.
class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;
    virtual void PlayEffect(const std::string& name) = 0;
};
