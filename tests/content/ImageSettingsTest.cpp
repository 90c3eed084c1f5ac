/*
 * Checks the art settings against what the code that indexes them relies on: parallel lists of
 * equal length, ids within range, and sizes that suit the window. The ImageSettings tests read the
 * shared bundle, and the metrics test asks for other window sizes. The registration test fills the
 * global resource registry, so it clears it before and after to stay independent of the other
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ArtTestSupport.h"
#include "platform/Resources.h"
#include "table/AnimationSettings.h"
#include "table/SoundSettings.h"

namespace {

using arttest::Bundle;

TEST(ImageSettings, EveryFaceSetHoldsWhatTheCardsIndex) {
    const ImageSettings& im = *Bundle().images;
    ASSERT_GE(im.cardFaceGroups.size(), 4u);
    // Court pictures are matched to face groups by index alone, so the two lists must be equally
    // long before the loop reads cardJQKs[i].
    ASSERT_EQ(Bundle().cardTemplate->cardJQKs.size(), im.cardFaceGroups.size());
    std::set<std::string> names;
    for (size_t i = 0; i < im.cardFaceGroups.size(); ++i) {
        const CardFaceGroup& g = im.cardFaceGroups[i];
        SCOPED_TRACE(g.nameGroup);
        names.insert(g.nameGroup);
        EXPECT_TRUE(g.blankCard);
        // Per-suit lists hold one entry for each of the four suits, and the rank lists below one
        // for each of the 13 ranks.
        EXPECT_EQ(g.suitLarge.size(), 4u);
        EXPECT_EQ(g.rotationZSuit.size(), 4u);
        EXPECT_EQ(g.offsetSuitLarge.size(), 4u);
        EXPECT_EQ(g.offsetTopBottomSuitLarge.size(), 4u);
        EXPECT_EQ(g.numbersRed.size(), 13u);
        EXPECT_EQ(g.numbersBlack.size(), 13u);
        EXPECT_EQ(g.numbers.size(), 13u);
        // Picture object (rank index - 10) is shown for each entry, so only J, Q and K may appear.
        EXPECT_EQ(g.cardsRankHasIcon, (std::vector<int>{10, 11, 12}));
        for (const auto& pic : Bundle().cardTemplate->cardJQKs[i].cardsObject)
            EXPECT_TRUE(pic);
        // Only a set that writes its ranks as text needs a font; one that uses pictures may leave
        // it empty.
        if (!g.useImageTextNumber) {
            EXPECT_FALSE(g.font.fileName.empty());
            EXPECT_GT(g.font.size, 0.0f);
        }
        // The large suit, inset from the card's edges, stays on the card and keeps its own aspect.
        for (int s = 0; s < 4; ++s) {
            // The two components of an offset are the insets from opposite edges, not a position.
            // A card 100 wide with insets 30 and 20 leaves 50 for the suit.
            float w = g.blankCard->Width() - g.offsetSuitLarge[s].x - g.offsetSuitLarge[s].y;
            float h =
                g.blankCard->Height() - g.offsetTopBottomSuitLarge[s].x - g.offsetTopBottomSuitLarge[s].y;
            EXPECT_GT(g.offsetSuitLarge[s].x, 0);
            EXPECT_GT(g.offsetTopBottomSuitLarge[s].y, 0);
            // The box left between the insets must have nearly the picture's own proportions, or
            // the suit would look stretched. The tolerance applies to the ratio, not to pixels.
            EXPECT_NEAR(w / h, static_cast<float>(g.suitLarge[s]->Width()) / g.suitLarge[s]->Height(), 0.05);
        }
    }
    // Fewer names than groups would mean that two sets share a name.
    EXPECT_EQ(names.size(), im.cardFaceGroups.size());
    // At least one set draws its ranks as pictures and one as text; one tints its court pictures.
    int pictures = 0, tinted = 0;
    for (const auto& g : im.cardFaceGroups) {
        pictures += g.useImageTextNumber;
        tinted += g.useIconColor;
    }
    EXPECT_GT(pictures, 0);
    // Strictly fewer than all sets, so at least one is left that draws its ranks as text.
    EXPECT_LT(pictures, static_cast<int>(im.cardFaceGroups.size()));
    EXPECT_GT(tinted, 0);
}

TEST(ImageSettings, CollectionsHaveTheLengthsTheScreensIndexBy) {
    const ImageSettings& im = *Bundle().images;
    EXPECT_GE(im.cardbackHiResolurion.size(), 8u);
    // One icon per face set, paired by index, as the portrait backgrounds and the lock data are
    // with the backgrounds below.
    EXPECT_EQ(im.cardFacesIcon.size(), im.cardFaceGroups.size());
    EXPECT_EQ(im.medal.size(), 4u);
    ASSERT_GE(im.background.size(), 6u);
    EXPECT_EQ(im.backgroundPortrait.size(), im.background.size());
    EXPECT_EQ(im.backGroundDefaultLockData.size(), im.background.size());
    EXPECT_EQ(im.spBackGround.size(), im.spBackGroundPortrait.size());
    EXPECT_FLOAT_EQ(im.spAlphaAddVal, 0.01f);
    EXPECT_FLOAT_EQ(im.spAlphaMaxVal, 0.5f);
}

TEST(ImageSettings, ThreeBackgroundsLockBehindOneTwoAndThreeAdsAndTwoCarryAnOverlay) {
    const ImageSettings& im = *Bundle().images;
    // A multiset keeps repeats, so locks of 1, 2, 2 and 3 would fail the comparison below where a
    // plain set would hide the second 2.
    std::multiset<int> locks;
    std::set<int> overlays;
    for (const auto& d : im.backGroundDefaultLockData) {
        if (d.needADCount > 0)
            locks.insert(d.needADCount);
        // Zero means no overlay and real ids start at 1, so id 1 picks entry 0 of the overlay
        // arrays.
        if (d.spId != 0) {
            overlays.insert(d.spId);
            // spId - 1 indexes both overlay arrays.
            EXPECT_GE(d.spId, 1);
            EXPECT_LE(d.spId, static_cast<int>(im.spBackGround.size()));
        }
    }
    EXPECT_EQ(locks, (std::multiset<int>{1, 2, 3}));
    EXPECT_EQ(overlays.size(), 2u);
    // The first background, shown with the title, is free.
    EXPECT_EQ(im.backGroundDefaultLockData[0].needADCount, 0);
}

TEST(ImageSettings, LandscapeAndPortraitBackgroundsFillTheWindowEitherWay) {
    const ImageSettings& im = *Bundle().images;
    for (size_t i = 0; i < im.background.size(); ++i) {
        // The landscape picture swaps the window's sides: for the 360 by 640 window it is 640 by
        // 360, and the portrait one 360 by 640.
        EXPECT_EQ(im.background[i]->Width(), arttest::kWindowH);
        EXPECT_EQ(im.background[i]->Height(), arttest::kWindowW);
        EXPECT_EQ(im.backgroundPortrait[i]->Width(), arttest::kWindowW);
        EXPECT_EQ(im.backgroundPortrait[i]->Height(), arttest::kWindowH);
    }
}

TEST(ArtMetrics, CardsFitSevenColumnsAndScaleWithTheWindow) {
    struct Case {
        int w, h, cardWidth;
    };
    for (Case c : {Case{1080, 1920, 146}, Case{720, 1280, 97}, Case{1920, 1080, 208}, Case{2048, 1536, 277},
                   Case{1536, 2048, 208}}) {
        art::ArtMetrics m = art::MetricsFor(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(m.cardWidth, c.cardWidth);
        // The height is rounded, not cut: a width of 97 gives 135.8 and so 136, a width of 146
        // gives 204.4 and so 204.
        EXPECT_EQ(m.cardHeight, static_cast<int>(std::lround(c.cardWidth * 1.4)));
        // Seven columns must fit side by side: at 1080 wide, seven cards of 146 take 1022 and
        // leave 58 for the gaps.
        EXPECT_LE(7 * m.cardWidth, c.w);
    }
}

TEST(RegisterArtAssets, RegistersEveryAssetByItsName) {
    // Starts from an empty registry, so that the load below has to throw and the later loads can
    // only succeed through the registration under test.
    platform::Resources::Clear();
    EXPECT_THROW(platform::Resources::Load<ImageSettings>("ImageSettings"), std::runtime_error);
    RegisterArtAssets(arttest::kWindowW, arttest::kWindowH);
    // The registered settings are built apart from the shared bundle but for the same window, so
    // the counts must agree.
    EXPECT_EQ(ImageSettings::instance()->cardFaceGroups.size(), Bundle().images->cardFaceGroups.size());
    EXPECT_FALSE(SoundSettings::Load()->up.empty());
    EXPECT_FALSE(AnimationSettings::Load()->Star.empty());
    EXPECT_TRUE(UiSprites::Load()->iconUndo);
    EXPECT_EQ(CardTemplateArt::Load()->layout.cardWidth,
              art::MetricsFor(arttest::kWindowW, arttest::kWindowH).cardWidth);
    // Leaves nothing registered for whichever test runs next in this process.
    platform::Resources::Clear();
}

}  // namespace
