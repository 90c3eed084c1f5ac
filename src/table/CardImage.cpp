/*
 * Dresses a card's face from the face set chosen in the settings. Start takes the suit and rank
 * from the nearest card item above the node and hands them to SetCard, which can be called again
 * to redraw the same objects with another card or set. SetCard first resets the pictures, then
 * picks the suit image or a court picture, and last shows the rank as an image or as text. Image
 * and text members may be null and are skipped, but the entries inside cardJQKs must not be.
 */
#include "table/CardImage.h"

#include <algorithm>
#include <cmath>

#include "logic/Card.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "table/ImageSettings.h"
#include "table/CardItem.h"

namespace {

platform::Color ToColor(const ImageColor& c) {
    return {c.r, c.g, c.b, c.a};
}

// Null for an index outside the vector, so a face set with short lists leaves a part unchanged
// instead of reading past the end. The pointer goes into the vector and must not outlive a change
// to it.
template <class T>
const T* At(const std::vector<T>& v, int index) {
    return index >= 0 && index < static_cast<int>(v.size()) ? &v[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

std::string CardImage::RankText(int rankIndex) { return RankLabel(rankIndex); }

// With prevCardItem set the face is left as it is. Card ranks count from 1 and SetCard from 0,
// hence the minus one; a root's rank of -1 becomes -2 and is ignored.
void CardImage::Start() {
    if (prevCardItem) {
        return;
    }
    if (auto* item = GetComponentInParentItem()) {
        SetCard(item->Suit, item->Rank - 1);
    }
}

CardItem* CardImage::GetComponentInParentItem() const {
    return Owner().GetComponentInParent<CardItem>();
}

void CardImage::SetCard(int suit, int rankIndex) {
    if (rankIndex < 0 || suit < 0 || suit > 3) {
        return;
    }
    const auto images = ImageSettings::instance();
    const int setIndex = GameSettings::Instance().visualCardFacesSet;
    const CardFaceGroup* f = At(images->cardFaceGroups, setIndex);
    // A set index that no longer fits falls back to the first set; with no sets at all the face
    // stays untouched.
    if (f == nullptr) {
        f = At(images->cardFaceGroups, 0);
    }
    if (f == nullptr) {
        return;
    }
    // Court pictures of all sets are hidden first, so a redraw after a change of card or set
    // leaves no earlier picture showing.
    for (CardJQK& jqk : cardJQKs) {
        for (platform::Image* picture : jqk.cardsObject) {
            picture->Owner().SetActive(false);
        }
    }
    if (suitMain != nullptr) {
        suitMain->Transform().SetOffsetMin({0, 0});
        suitMain->Transform().SetOffsetMax({0, 0});
    }
    if (blankCard != nullptr) {
        blankCard->SetSprite(f->blankCard);
    }
    const platform::SpritePtr* large = At(f->suitLarge, suit);
    if (suitMain != nullptr) {
        suitMain->Owner().SetActive(true);
        if (large != nullptr) {
            suitMain->SetSprite(*large);
        }
    }
    if (iconSuit != nullptr && large != nullptr) {
        iconSuit->SetSprite(*large);
    }
    // Suits 2 and 3 are black, 0 and 1 red.
    const bool black = suit > 1;
    // The set lists the ranks that have a picture, and just 10 to 12 count. Rank index 11 shows
    // entry 1 of the set's pictures and hides the large suit.
    for (int entry : f->cardsRankHasIcon) {
        if (entry != rankIndex || entry < 10 || entry > 12) {
            continue;
        }
        if (const CardJQK* jqk = At(cardJQKs, setIndex); jqk != nullptr) {
            if (platform::Image* const* picture = At(jqk->cardsObject, rankIndex - 10)) {
                (*picture)->Owner().SetActive(true);
                if (f->useIconColor) {
                    (*picture)->SetColor(ToColor(black ? f->colorBlack : f->colorRed));
                }
            }
        }
        if (suitMain != nullptr) {
            suitMain->Owner().SetActive(false);
        }
    }
    // Insets are in the face set's pixels; the card node is in table units.
    const platform::Vector2 size = Transform().Size();
    // A card node 73 wide against art 146 wide gives 0.5, so an inset of 10 pixels becomes 5
    // units.
    const float sx = artCardSize.x > 0 ? size.x / artCardSize.x : 1;
    const float sy = artCardSize.y > 0 ? size.y / artCardSize.y : 1;
    if (suitMain != nullptr) {
        const ImageVector2* lr = At(f->offsetSuitLarge, suit);
        const ImageVector2* tb = At(f->offsetTopBottomSuitLarge, suit);
        const float left = lr != nullptr ? lr->x * sx : 0;
        const float right = lr != nullptr ? lr->y * sx : 0;
        const float top = tb != nullptr ? tb->x * sy : 0;
        const float bottom = tb != nullptr ? tb->y * sy : 0;
        suitMain->Transform().SetOffsetMin({left, bottom});
        // The upper right corner moves inward with negative offsets, so the right and top insets
        // change sign here.
        suitMain->Transform().SetOffsetMax({-right, -top});
    }
    if (f->useImageTextNumber) {
        if (suitName != nullptr) {
            suitName->SetColor(platform::Color::White());
            suitName->Owner().SetActive(true);
            if (const platform::SpritePtr* pic = At(black ? f->numbersBlack : f->numbersRed, rankIndex)) {
                suitName->SetSprite(*pic);
            }
        }
        if (numberRank != nullptr) {
            numberRank->Owner().SetActive(false);
        }
    } else {
        if (numberRank != nullptr) {
            numberRank->SetFontStyle(f->font.bold ? platform::FontStyle::Bold : platform::FontStyle::Normal);
            if (f->font.size > 0) {
                // The size follows the card's height but never drops below 6: size 9 at scale 0.5
                // rounds to 5 and is raised to 6.
                numberRank->SetFontSize(std::max(6, static_cast<int>(std::lround(f->font.size * sy))));
            }
            numberRank->SetText(RankText(rankIndex));
            numberRank->SetColor(ToColor(black ? f->colorBlack : f->colorRed));
            numberRank->Owner().SetActive(true);
        }
        if (suitName != nullptr) {
            suitName->Owner().SetActive(false);
        }
    }
}

// Tints the pictures of every set, shown or hidden, without changing which one is active.
void CardImage::VisibleJQK(platform::Color color) {
    for (CardJQK& jqk : cardJQKs) {
        for (platform::Image* picture : jqk.cardsObject) {
            picture->SetColor(color);
        }
    }
}
