/*
 * Paints sprites and whole cards into pixel buffers and judges them by statistics of alpha and
 * colour, not against stored pictures. Sprites come from the shared bundle, and Compose draws a
 * complete card from a face set. Difference tells how far apart two pictures are, and MeanInk
 * gives the average colour of a region. The limits are mostly in channel steps of 0 to 255, loose
 * enough to leave room for changes in the drawing.
 */
#include <gtest/gtest.h>

#include "ArtTestSupport.h"
#include "content/art/Paint.h"
#include "content/windows/HistoryCharts.h"
#include "content/windows/WindowArt.h"

namespace {

using arttest::Bundle;
using arttest::Difference;
using arttest::Straight;

TEST(SpritePainting, EverySpritePaintsVisiblePremultipliedPixelsAtItsDeclaredSize) {
    auto all = arttest::AllSprites(Bundle());
    // Guards the loop: a bundle that came out nearly empty would otherwise pass with little
    // checked.
    ASSERT_GT(all.size(), 250u);
    for (const auto& [name, sprite] : all) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sprite);
        const platform::PixelBuffer& px = sprite->Pixels();  // throws when painted at another size
        ASSERT_FALSE(px.Empty());
        size_t visible = 0, badPremultiplied = 0;
        for (uint32_t p : px.argb) {
            uint32_t a = p >> 24;
            // Alpha of 8 or less is too faint to count as painted.
            visible += a > 8;
            // In premultiplied form no colour channel may exceed alpha. The pixel 0x80FF0000 has
            // red 255 over alpha 128 and is counted as bad.
            badPremultiplied += ((p >> 16) & 0xff) > a || ((p >> 8) & 0xff) > a || (p & 0xff) > a;
        }
        // More than one pixel in a hundred must show, so a sprite of 100 by 100 needs over 100 of
        // them.
        EXPECT_GT(visible, px.argb.size() / 100) << "nearly transparent";
        EXPECT_EQ(badPremultiplied, 0u);
    }
}

TEST(SpritePainting, CardsHaveRoundedTransparentCornersAndOpaqueBodies) {
    // This is a copy of the list, so the blank cards can be added without changing the shared
    // bundle.
    std::vector<platform::SpritePtr> cards = Bundle().images->cardbackHiResolurion;
    for (const auto& g : Bundle().images->cardFaceGroups)
        cards.push_back(g.blankCard);
    for (const auto& card : cards) {
        SCOPED_TRACE(card->Name());
        const platform::PixelBuffer& px = card->Pixels();
        EXPECT_EQ(px.At(0, 0) >> 24, 0u);
        EXPECT_EQ(px.At(px.width - 1, px.height - 1) >> 24, 0u);
        EXPECT_EQ(px.At(px.width / 2, px.height / 2) >> 24, 255u);
        // Three rows below the middle of the top edge the card must already be solid, so its body
        // reaches the border of the sprite and only the corners are cut away.
        EXPECT_EQ(px.At(px.width / 2, 3) >> 24, 255u);
    }
}

TEST(SpritePainting, BackgroundsAreOpaqueEverywhere) {
    const ImageSettings& im = *Bundle().images;
    for (const auto* list : {&im.background, &im.backgroundPortrait}) {
        for (const auto& bg : *list) {
            SCOPED_TRACE(bg->Name());
            const platform::PixelBuffer& px = bg->Pixels();
            // Samples a coarse grid instead of each pixel. A landscape picture of 640 by 360 gets
            // 10 rows of 16 points, 160 in all, and the first failure ends the test.
            for (int y = 0; y < px.height; y += 37) {
                for (int x = 0; x < px.width; x += 41)
                    ASSERT_EQ(px.At(x, y) >> 24, 255u) << x << "," << y;
            }
        }
    }
}

// Paints one whole card at the layout's size times scale. Ranks count from 0, so 11 is the queen
// and 12 the king; suit 1 is hearts and suit 3 spades. The card fills the buffer, so a larger
// scale gives the same arrangement with more pixels.
platform::PixelBuffer Compose(const art::FaceSet& set, int suit, int rank, int scale = 1) {
    const auto& layout = Bundle().cardTemplate->layout;
    return art::PaintPixels(layout.cardWidth * scale, layout.cardHeight * scale,
                            [&](cairo_t* cr, double w, double h) {
                                art::ComposeCard(cr, {0, 0, w, h}, layout, set, suit, rank);
                            });
}

TEST(SpritePainting, SetsBacksAndCourtPicturesAllLookDifferent) {
    const auto& sets = Bundle().faceSets;
    for (size_t i = 0; i < sets.size(); ++i) {
        for (size_t j = i + 1; j < sets.size(); ++j) {
            SCOPED_TRACE(sets[i].group.nameGroup + " vs " + sets[j].group.nameGroup);
            // Two cards are compared for each pair of sets, a king and a seven, so sets that
            // differ only in their court pictures are caught as well. The mean includes the parts
            // that are equal: if a tenth of the pixels differ by 60 in all four channels, the
            // result is 6.
            EXPECT_GT(Difference(Compose(sets[i], 1, 12), Compose(sets[j], 1, 12)), 6.0);
            EXPECT_GT(Difference(Compose(sets[i], 3, 6), Compose(sets[j], 3, 6)), 2.0);
        }
        for (int a = 0; a < 3; ++a) {
            // Compares the three court pictures of one set in the pairs 0-1, 0-2 and 1-2.
            for (int b = a + 1; b < 3; ++b) {
                SCOPED_TRACE(sets[i].group.nameGroup + " court " + std::to_string(a) + " vs " +
                             std::to_string(b));
                EXPECT_GT(Difference(sets[i].court.cardsObject[a]->Pixels(),
                                     sets[i].court.cardsObject[b]->Pixels()),
                          4.0);
            }
        }
    }
    const auto& backs = Bundle().images->cardbackHiResolurion;
    for (size_t i = 0; i < backs.size(); ++i) {
        for (size_t j = i + 1; j < backs.size(); ++j) {
            SCOPED_TRACE(backs[i]->Name() + " vs " + backs[j]->Name());
            EXPECT_GT(Difference(backs[i]->Pixels(), backs[j]->Pixels()), 10.0);
        }
    }
}

// Mean straight colour of the clearly visible pixels of a box of a buffer.
arttest::Px MeanInk(const platform::PixelBuffer& px, int x0, int y0, int x1, int y1, bool skipLight = false) {
    long r = 0, g = 0, b = 0, n = 0;
    // The upper bounds x1 and y1 are exclusive, so a caller can pass the width and height of a
    // buffer.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            arttest::Px p = Straight(px.At(x, y));
            // Leaves out see-through edge pixels, whose colour is unreliable, and on request light
            // ones too. A near-white 250, 250, 250 sums to 750 and is dropped, while a pure red at
            // 255 stays.
            if (p.a < 200 || (skipLight && p.r + p.g + p.b > 600))
                continue;
            r += p.r, g += p.g, b += p.b, ++n;
        }
    }
    // With nothing to average the result is all zero. Callers can tell this from black ink by the
    // first field.
    if (n == 0)
        return {0, 0, 0, 0};
    // The first field carries the number of pixels averaged, not an alpha value.
    return {static_cast<int>(n), static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST(SpritePainting, RedRankPicturesAreRedAndBlackOnesDark) {
    for (const auto& g : Bundle().images->cardFaceGroups) {
        // Sets that write their ranks as text are passed over, since they do not show these
        // pictures.
        if (!g.useImageTextNumber)
            continue;
        for (int rank = 0; rank < 13; ++rank) {
            SCOPED_TRACE(g.nameGroup + " rank " + std::to_string(rank));
            const auto& red = g.numbersRed[rank]->Pixels();
            const auto& black = g.numbersBlack[rank]->Pixels();
            arttest::Px r = MeanInk(red, 0, 0, red.width, red.height);
            arttest::Px k = MeanInk(black, 0, 0, black.width, black.height);
            // Without this check an empty black picture would average to 0, 0, 0 and pass as dark.
            ASSERT_GT(r.a, 0);
            ASSERT_GT(k.a, 0);
            EXPECT_GT(r.r, r.g + 60);
            // The sum of three channels must stay below 200, which is about 66 for each.
            EXPECT_LT(k.r + k.g + k.b, 200);
        }
    }
}

TEST(SpritePainting, CourtPicturesFollowTheSuitColourOnlyWhenTheSetTintsThem) {
    const auto& layout = Bundle().cardTemplate->layout;
    for (const auto& set : Bundle().faceSets) {
        SCOPED_TRACE(set.group.nameGroup);
        // The same queen in a red and a black suit, so that any difference inside the court
        // picture comes from the suit's colour.
        platform::PixelBuffer heart = Compose(set, 1, 11);
        platform::PixelBuffer spade = Compose(set, 3, 11);
        // The court rectangle is relative to the card. Applied to a box of the card's size it
        // gives pixels, matching the cards composed at scale 1.
        art::Box court = set.court.rect.On({0, 0, double(layout.cardWidth), double(layout.cardHeight)});
        int x0 = static_cast<int>(court.x), y0 = static_cast<int>(court.y);
        int x1 = static_cast<int>(court.x + court.w), y1 = static_cast<int>(court.y + court.h);
        // Light pixels are skipped here because the pale ground around the figure would otherwise
        // wash out the tint being measured.
        arttest::Px h = MeanInk(heart, x0, y0, x1, y1, true);
        arttest::Px s = MeanInk(spade, x0, y0, x1, y1, true);
        // Tinting must show on both cards: red clearly leads green on the heart, and on the spade
        // it leads by less than 25.
        if (set.group.useIconColor) {
            EXPECT_GT(h.r, h.g + 40) << "red queen not tinted red";
            EXPECT_LT(s.r, s.g + 25) << "black queen tinted red";
        } else {
            // Suit-neutral figures: the two queens differ only in their corner index.
            EXPECT_LT(std::abs(h.r - s.r) + std::abs(h.g - s.g) + std::abs(h.b - s.b), 6);
        }
    }
}

TEST(SpritePainting, TheBigIndexSetReadsFromTheTopQuarterOfACard) {
    const auto& layout = Bundle().cardTemplate->layout;
    // These edges are fractions of the card's height, so 0.25 is the bottom of the top quarter.
    EXPECT_LE(layout.rankLabel.y1, 0.25);
    EXPECT_LE(layout.suitIcon.y1, 0.25);
    // Points into the shared bundle, which lives as long as the program. It stays null if no set
    // has that name, and the ASSERT after the loop then stops the test before it is used.
    const art::FaceSet* big = nullptr;
    for (const auto& set : Bundle().faceSets) {
        if (set.group.nameGroup == "Big Index")
            big = &set;
    }
    ASSERT_NE(big, nullptr);
    // Index 9 is the ten, with its two-digit label, and index 11 the queen.
    for (int rank : {0, 9, 11}) {
        SCOPED_TRACE(rank);
        platform::PixelBuffer card = Compose(*big, 2, rank, 2);
        int quarter = card.height / 4, ink = 0;
        for (int y = 0; y < quarter; ++y) {
            for (int x = 0; x < card.width; ++x) {
                arttest::Px p = Straight(card.At(x, y));
                // Counts dark, solid pixels only. Pure red sums to 255 and would not count, so the
                // card composed here has to be of a black suit.
                ink += p.a > 200 && p.r + p.g + p.b < 240;
            }
        }
        // Rank and suit together cover a good share of the visible strip.
        EXPECT_GT(ink, card.width * quarter / 7);
    }
}

}  // namespace

namespace {

TEST(SpritePainting, SlicedSpritesLeaveAStretchableMiddle) {
    int sliced = 0;
    for (const auto& [name, sprite] : Bundle().ui->All()) {
        const auto& b = sprite->border;  // left, bottom, right, top
        // Four zero borders mark a sprite that is not sliced, so there is nothing to check.
        if (b[0] + b[1] + b[2] + b[3] == 0)
            continue;
        SCOPED_TRACE(name);
        ++sliced;
        // The two side borders together must be narrower than the sprite, or no middle would be
        // left to stretch: borders of 12 and 12 fail on a width of 24.
        EXPECT_LT(b[0] + b[2], sprite->Width());
        EXPECT_LT(b[1] + b[3], sprite->Height());
        // Once one side is sliced all four must be, so a sprite with a border on the left alone
        // fails.
        for (float v : b)
            EXPECT_GT(v, 0.0f);
    }
    // Every button skin, the panels, the bars and the tile frame slice.
    EXPECT_GE(sliced, static_cast<int>(Bundle().ui->skin.size()) + 5);
}

}  // namespace

// The best time's star sits on the line of won games, clear of the time labels left of the plot, whether
// the best is the first game or the last.
TEST(SpritePainting, TheBestTimesStarStaysClearOfTheAxisLabels) {
    // Turns layout units into pixels of the painted chart, so the limits below hold at whatever
    // scale the sprite is painted.
    const float u = window_art::PixelsPerUnit();
    HistoryCharts charts;
    // Games 0 and 2 are the two ends of the line, where the star comes closest to the labels and
    // to the card's edge. Both took 40, so it is the index passed in that decides where the star
    // goes.
    for (int best : {0, 2}) {
        SCOPED_TRACE(best);
        const platform::SpritePtr chart = charts.Times({40, 55, 40}, best, {600, 160});
        const platform::PixelBuffer& px = chart->Pixels();
        // Picks out the star by colour: solid, red above 224, green from 177 to 215 and blue below
        // 112. Anything else on the chart painted in that range would be counted as star too.
        auto gold = [&](int x, int y) {
            const uint32_t p = px.At(x, y);
            return (p >> 24) == 255 && ((p >> 16) & 0xff) > 0xe0 && ((p >> 8) & 0xff) > 0xb0 &&
                   ((p >> 8) & 0xff) < 0xd8 && (p & 0xff) < 0x70;
        };
        // The labels end 10 units left of the plot, which begins 84 units in; the card ends 2 units in.
        const int labelsEnd = static_cast<int>(74 * u);
        const int cardEnd = px.width - static_cast<int>(2 * u);
        int star = 0, overLabels = 0, outside = 0;
        for (int y = 0; y < px.height; ++y) {
            for (int x = 0; x < px.width; ++x) {
                if (gold(x, y)) {
                    ++star;
                    overLabels += x < labelsEnd;
                    outside += x >= cardEnd;
                }
            }
        }
        // Asks for more than a few stray pixels. Without it the two zero counts below would also
        // hold for a chart with no star.
        EXPECT_GT(star, 20) << "the star is drawn";
        EXPECT_EQ(overLabels, 0);
        EXPECT_EQ(outside, 0);
    }
}
