#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Resources.h"
#include "platform/Sprite.h"

// Every interface picture the screens use, painted for the window size. Icons are white on transparent
// so a button can tint them; the cup, crown, trophy and medals are full colour. Sliced sprites carry
// their nine-slice `border`.
struct UiSprites {
    // Dialog and result buttons, indexed by a choice's skin index: 0 slate, 1 green, 2 orange, 3 red, 4 blue.
    std::vector<platform::SpritePtr> skin;
    platform::SpritePtr buttonRound;  // round backing for icon buttons
    platform::SpritePtr panel;        // dialog body, sliced
    platform::SpritePtr panelHeader;  // dialog title band, sliced
    platform::SpritePtr hudBar;       // translucent bar behind the HUD rows, sliced
    platform::SpritePtr menuRow;      // a row of the drop-down game menu, sliced

    // Empty piles, card-sized: the foundations by suit (0 Diamonds, 1 Heart, 2 Clubs, 3 Spades), a tableau
    // column, and the empty stock while it can and cannot be turned back.
    std::array<platform::SpritePtr, 4> foundationMark;
    platform::SpritePtr tableauMark;
    platform::SpritePtr stockRecycle;
    platform::SpritePtr stockLock;
    std::array<platform::SpritePtr, 4> suitParticle;  // foundation salute, by suit
    platform::SpritePtr spark;                        // a white glinting star for the sparks, tinted by each spark

    platform::SpritePtr iconNewGame, iconUndo, iconHint, iconAutoComplete, iconStatistics, iconOptions,
        iconManual, iconBack, iconCalendar, iconPlay, iconPause, icon2x, icon3x, iconExit, iconLock,
        iconCheckMark, iconCup, iconCrown, iconTrophy;

    // Calendar day cells (`boardCurrent`, `boardComplete`), the selection halo, the tile selection frame,
    // the lock cover of a locked background tile, and the two states of a settings switch.
    platform::SpritePtr dayCell, dayCellWon, dayHalo, tileFrame, lockCover, toggleOn, toggleOff;
    // A settings switch in parts: the track in its two states and the knob that slides along it.
    platform::SpritePtr switchTrackOn, switchTrackOff, switchKnob;

    // Every sprite above with a label, for review sheets and checks.
    std::vector<std::pair<std::string, platform::SpritePtr>> All() const;

    static std::shared_ptr<UiSprites> Load() { return platform::Resources::Load<UiSprites>("UiSprites"); }
};

namespace art {

// Interface sprites for a window; unit is the window's short side / 1080.
UiSprites BuildUiSprites(double unit, int cardWidth, int cardHeight);
// Medal pictures: none, bronze, silver, gold.
std::vector<platform::SpritePtr> BuildMedals(double unit);

}  // namespace art
