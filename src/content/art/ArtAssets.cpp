/*
 * Works out card and interface sizes from the window, gathers the game's pictures into one bundle
 * and registers them with the sounds and figures under the names the game loads them by.
 * MetricsFor supplies the sizes that BuildArt passes to each builder, and RegisterArtAssets
 * publishes the result. Face sets, their court pictures and their tiles share one index, so their
 * order must stay the same. Sounds are made on another thread; the other assets are assembled on
 * the caller's.
 */
#include "content/art/ArtAssets.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "content/art/Backgrounds.h"
#include "content/art/CardBacks.h"
#include "content/figures/DanceFigures.h"
#include "content/sound/SoundSynth.h"
#include "table/AnimationSettings.h"
#include "table/SoundSettings.h"

namespace art {

// Sizes below 1 are raised to 1. A 1080 x 1920 window gives unit 1 and cards of 146 x 204; at 1920
// x 1080 the width alone would allow 259, but the height limits the card to 208 x 291.
ArtMetrics MetricsFor(int windowWidth, int windowHeight) {
    ArtMetrics m;
    m.windowWidth = std::max(1, windowWidth);
    m.windowHeight = std::max(1, windowHeight);
    int shortSide = std::min(m.windowWidth, m.windowHeight);
    m.unit = shortSide / 1080.0;
    // Seven columns with gaps across the width; in landscape the height also limits the card.
    double width = m.windowWidth / 7.4;
    if (m.windowWidth > m.windowHeight) {
        width = std::min(width, m.windowHeight / 5.2);
    }
    // The height follows from the rounded width, so the smallest card is 16 x 22.
    m.cardWidth = std::max(16, static_cast<int>(std::lround(width)));
    m.cardHeight = static_cast<int>(std::lround(m.cardWidth * 1.4));
    return m;
}

namespace {

// A collection tile per face set: the set's ace of spades over its king of hearts on a soft plate.
platform::SpritePtr FaceTile(const FaceSet& set, const CardTemplateLayout& layout, double unit) {
    int w = static_cast<int>(std::lround(200 * unit)), h = static_cast<int>(std::lround(200 * unit));
    // The set and layout are captured by copy because painting waits until the tile is first used,
    // when the references passed in may be gone.
    return MakeSprite("Faces " + set.group.nameGroup, w, h, [set, layout](cairo_t* cr, double pw, double ph) {
        RoundedRect(cr, {0, 0, pw, ph}, pw * 0.1);
        FillVertical(cr, {0, 0, pw, ph}, Hex(0x2e8f5c), Hex(0x135e3a));
        cairo_new_path(cr);
        double cw = pw * 0.46, ch = cw * 1.4;
        struct Placed {
            double x, angle;
            int suit, rank;
        };
        // Drawing order decides the overlap: the king (suit 1, rank 12) goes first, so the ace
        // (suit 3, rank 0) lies on top.
        for (Placed p : {Placed{0.36, -0.16, 1, 12}, Placed{0.62, 0.14, 3, 0}}) {
            cairo_save(cr);
            cairo_translate(cr, pw * p.x, ph * 0.52);
            cairo_rotate(cr, p.angle);
            RoundedRect(cr, {-cw / 2 + 1, -ch / 2 + 3, cw, ch}, cw * 0.07);
            SetColor(cr, Rgb{0, 0, 0, 0.3});
            cairo_fill(cr);
            ComposeCard(cr, {-cw / 2, -ch / 2, cw, ch}, layout, set, p.suit, p.rank);
            cairo_restore(cr);
        }
    });
}

}  // namespace

ArtBundle BuildArt(int windowWidth, int windowHeight) {
    ArtBundle bundle;
    bundle.metrics = MetricsFor(windowWidth, windowHeight);
    const ArtMetrics& m = bundle.metrics;
    auto images = std::make_shared<ImageSettings>();
    auto cardTemplate = std::make_shared<CardTemplateArt>();
    // The layout has to exist before the face sets, which are built from it.
    cardTemplate->layout = MakeCardLayout(m.cardWidth);
    bundle.faceSets = BuildFaceSets(cardTemplate->layout);
    // One loop fills both lists, so entry i of each belongs to face set i.
    for (const FaceSet& set : bundle.faceSets) {
        images->cardFaceGroups.push_back(set.group);
        cardTemplate->cardJQKs.push_back(set.court);
    }
    for (const FaceSet& set : bundle.faceSets) {
        images->cardFacesIcon.push_back(FaceTile(set, cardTemplate->layout, m.unit));
    }
    images->cardbackHiResolurion = BuildCardBacks(m.cardWidth, m.cardHeight);
    // The longer side is passed first whichever way the window is turned, so 1080 x 1920 and 1920
    // x 1080 ask for the same backgrounds.
    BackgroundArt backgrounds =
        BuildBackgrounds(std::max(m.windowWidth, m.windowHeight), std::min(m.windowWidth, m.windowHeight));
    images->background = backgrounds.landscape;
    images->backgroundPortrait = backgrounds.portrait;
    images->backGroundDefaultLockData = backgrounds.lockData;
    images->spBackGround = backgrounds.overlayLandscape;
    images->spBackGroundPortrait = backgrounds.overlayPortrait;
    images->medal = BuildMedals(m.unit);
    bundle.images = images;
    bundle.cardTemplate = cardTemplate;
    bundle.ui = std::make_shared<UiSprites>(BuildUiSprites(m.unit, m.cardWidth, m.cardHeight));
    return bundle;
}

}  // namespace art

void RegisterArtAssets(int windowWidth, int windowHeight) {
    art::ArtBundle bundle = art::BuildArt(windowWidth, windowHeight);
    platform::Resources::Register<ImageSettings>("ImageSettings", bundle.images);
    platform::Resources::Register<CardTemplateArt>("CardTemplateArt", bundle.cardTemplate);
    platform::Resources::Register<UiSprites>("UiSprites", bundle.ui);
    // The sounds are first wanted well after the first frame: they are made beside it.
    std::shared_future<std::shared_ptr<SoundSettings>> sounds =
        std::async(std::launch::async, [] { return std::make_shared<SoundSettings>(sound::BuildSoundSettings()); })
            .share();
    // The last future of a std::async job waits for it when destroyed. Moving it into the registry
    // keeps this function from blocking until the sounds are done.
    platform::Resources::RegisterLater<SoundSettings>("SoundSettings", std::move(sounds));
    platform::Resources::Register<AnimationSettings>(
        "AnimationSettings", std::make_shared<AnimationSettings>(figures::BuildAnimationSettings()));
}
