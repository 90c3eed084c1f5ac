#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Sprite.h"

// Straight (not premultiplied) colour, 0..1 per channel; the default is opaque white, as a tint that
// changes nothing.
struct ImageColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

struct ImageVector2 {
    float x = 0.0f;
    float y = 0.0f;
};

// What a label needs to draw in a face set's own type: a DejaVu file name under
// /usr/share/fonts/truetype/dejavu/ and a size in pixels at the card size the set was built for.
struct TextFont {
    std::string fileName;
    float size = 0.0f;
    bool bold = false;
};

struct TextColorGradient {
    ImageColor top;
    ImageColor bottom;
};

// One card face style. Per-suit arrays are indexed by the card's suit number: 0 Diamonds, 1 Heart,
// 2 Clubs, 3 Spades; per-rank arrays by rank index 0 (Ace) to 12 (King). Insets are in pixels of
// `blankCard` (the card's own size): x/y of `offsetSuitLarge` are the left/right insets, x/y of
// `offsetTopBottomSuitLarge` the top/bottom insets of the large suit picture.
struct CardFaceGroup {
    std::string nameGroup;
    std::vector<platform::SpritePtr> numbers;
    platform::SpritePtr blankCard;
    std::vector<platform::SpritePtr> suitLarge;
    std::vector<float> rotationZSuit;
    std::vector<ImageVector2> offsetSuitLarge;
    std::vector<ImageVector2> offsetTopBottomSuitLarge;
    TextFont font;
    TextColorGradient colorGradient;
    bool useImageTextNumber = false;
    std::vector<platform::SpritePtr> numbersBlack;
    std::vector<platform::SpritePtr> numbersRed;
    ImageColor colorRed;
    ImageColor colorBlack;
    bool useIconColor = false;
    std::vector<int> cardsRankHasIcon;
};

struct BackGroundDefaultLockData {
    int needADCount = 0;
    int spId = 0;  // 0 = no overlay, else index + 1 into spBackGround / spBackGroundPortrait
};

struct ImageSettings {
    std::vector<CardFaceGroup> cardFaceGroups;
    std::vector<platform::SpritePtr> background;
    std::vector<platform::SpritePtr> backgroundPortrait;
    std::vector<platform::SpritePtr> cardbackHiResolurion;
    std::vector<platform::SpritePtr> cardFacesIcon;
    std::vector<platform::SpritePtr> medal;  // indexed by MedalKind: none, bronze, silver, gold
    std::vector<BackGroundDefaultLockData> backGroundDefaultLockData;
    std::vector<platform::SpritePtr> spBackGround;
    std::vector<platform::SpritePtr> spBackGroundPortrait;
    float spAlphaAddVal = 0.01f;
    float spAlphaMaxVal = 0.5f;

    // The registered asset; raises "Asset can't found" when none is registered.
    static std::shared_ptr<ImageSettings> instance() {
        return platform::Resources::Load<ImageSettings>("ImageSettings");
    }
};
