#pragma once

#include <memory>
#include <vector>

#include "content/art/CardFaces.h"
#include "content/art/UiSprites.h"
#include "table/ImageSettings.h"

// The card template's share of the art: where the rank label and suit icon sit, and each face set's
// Jack, Queen and King picture objects (one entry per face set, in the order of `cardFaceGroups`).
struct CardTemplateArt {
    art::CardTemplateLayout layout;
    std::vector<art::CourtArt> cardJQKs;

    static std::shared_ptr<CardTemplateArt> Load() {
        return platform::Resources::Load<CardTemplateArt>("CardTemplateArt");
    }
};

namespace art {

// Pixel sizes for a window: cards fit seven columns across the short side (and five rows down the
// short side in landscape), interface sprites scale with the short side.
struct ArtMetrics {
    int windowWidth = 0;
    int windowHeight = 0;
    int cardWidth = 0;
    int cardHeight = 0;
    double unit = 1.0;  // short side / 1080
};
ArtMetrics MetricsFor(int windowWidth, int windowHeight);

struct ArtBundle {
    ArtMetrics metrics;
    std::shared_ptr<ImageSettings> images;
    std::shared_ptr<CardTemplateArt> cardTemplate;
    std::shared_ptr<UiSprites> ui;
    std::vector<FaceSet> faceSets;  // the groups of `images` with their court pictures, for composing
};

// Every picture for the window; nothing is painted until a sprite is first used.
ArtBundle BuildArt(int windowWidth, int windowHeight);

}  // namespace art

// Builds and registers "ImageSettings", "SoundSettings", "AnimationSettings", "UiSprites" and
// "CardTemplateArt" for a window of this size.
void RegisterArtAssets(int windowWidth, int windowHeight);
