/*
 * Gives the content tests one shared set of painted art and the tools to walk and measure it.
 * Bundle builds the art on its first call, AllSprites flattens a bundle into a labelled list, and
 * Straight and Difference turn raw pixels into numbers that a test can put a limit on.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/art/ArtAssets.h"

namespace arttest {

// A phone-sized window kept small so painting stays quick under the sanitizers.
constexpr int kWindowW = 360;
constexpr int kWindowH = 640;

// Built once per test program and handed out as const, so the tests share the cost and cannot
// change the art for one another.
inline const art::ArtBundle& Bundle() {
    static const art::ArtBundle bundle = art::BuildArt(kWindowW, kWindowH);
    return bundle;
}

// Every sprite of every set, labelled.
inline std::vector<std::pair<std::string, platform::SpritePtr>> AllSprites(const art::ArtBundle& b) {
    std::vector<std::pair<std::string, platform::SpritePtr>> all;
    const ImageSettings& im = *b.images;
    for (size_t i = 0; i < b.faceSets.size(); ++i) {
        const auto& set = b.faceSets[i];
        const CardFaceGroup& g = set.group;
        std::string tag = g.nameGroup + " ";
        // Sprites of one list share a label, the set's name plus the kind, so a failure points to
        // the list and not to the index.
        all.emplace_back(tag + "blankCard", g.blankCard);
        for (const auto& s : g.suitLarge)
            all.emplace_back(tag + "suitLarge", s);
        for (const auto& s : g.numbers)
            all.emplace_back(tag + "numbers", s);
        for (const auto& s : g.numbersRed)
            all.emplace_back(tag + "numbersRed", s);
        for (const auto& s : g.numbersBlack)
            all.emplace_back(tag + "numbersBlack", s);
        for (const auto& s : set.court.cardsObject)
            all.emplace_back(tag + "court", s);
    }
    for (const auto* list : {&im.background, &im.backgroundPortrait, &im.cardbackHiResolurion,
                             &im.cardFacesIcon, &im.medal, &im.spBackGround, &im.spBackGroundPortrait}) {
        // A null sprite stays in the list under the label "null", so the caller's own check
        // reports it.
        for (const auto& s : *list)
            all.emplace_back(s ? s->Name() : "null", s);
    }
    for (const auto& entry : b.ui->All())
        all.push_back(entry);
    return all;
}

// Premultiplied ARGB to straight channels, 0..255.
struct Px {
    int a, r, g, b;
};
inline Px Straight(uint32_t p) {
    int a = static_cast<int>(p >> 24);
    // A fully transparent pixel has no colour to recover, and the division below needs a non-zero
    // alpha.
    if (a == 0)
        return {0, 0, 0, 0};
    // Undoes the premultiplication, rounding down: alpha 128 with a stored red of 64 gives 64 *
    // 255 / 128 = 127.
    return {a, static_cast<int>(((p >> 16) & 0xff) * 255 / a), static_cast<int>(((p >> 8) & 0xff) * 255 / a),
            static_cast<int>((p & 0xff) * 255 / a)};
}

// Mean absolute channel difference of two same-sized buffers, 0..255.
inline double Difference(const platform::PixelBuffer& x, const platform::PixelBuffer& y) {
    // Different sizes count as the greatest possible difference, which also keeps the loop from
    // reading past the end of the smaller buffer.
    if (x.width != y.width || x.height != y.height)
        return 255.0;
    double sum = 0;
    for (size_t i = 0; i < x.argb.size(); ++i) {
        // Alpha is one of the four channels compared. A pixel that differs by 40 in red alone
        // therefore adds only 10 to the mean.
        for (int shift = 0; shift < 32; shift += 8) {
            sum += std::abs(static_cast<int>((x.argb[i] >> shift) & 0xff) -
                            static_cast<int>((y.argb[i] >> shift) & 0xff));
        }
    }
    return sum / (x.argb.size() * 4.0);
}

}  // namespace arttest
