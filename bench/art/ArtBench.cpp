/*
 * Measures the cost of building the game's art, sounds and dance figures from nothing. Each
 * benchmark builds its subject anew in every iteration, so nothing made in an earlier round is
 * reused, and hands part of the result to DoNotOptimize so that the compiler cannot drop the work.
 * Reading a sprite's pixels is part of the measured time.
 */
#include <benchmark/benchmark.h>

#include "content/art/ArtAssets.h"
#include "content/figures/DanceFigures.h"
#include "content/sound/SoundSynth.h"

namespace {

// Everything the game paints up front for a 1080 x 1920 window: every face set piece, court picture,
// card back, face tile, medal and interface sprite. Backgrounds are painted when first shown.
void BM_PaintAllSpritesPortraitPhone(benchmark::State& state) {
    for (auto _ : state) {
        art::ArtBundle bundle = art::BuildArt(1080, 1920);
        size_t pixels = 0;
        // Asks the sprite for its pixels, so that their painting is counted. The sum only gives
        // the loop a result to keep.
        auto touch = [&](const platform::SpritePtr& s) { pixels += s->Pixels().argb.size(); };
        for (const art::FaceSet& set : bundle.faceSets) {
            const CardFaceGroup& g = set.group;
            touch(g.blankCard);
            for (const auto& s : g.suitLarge)
                touch(s);
            for (const auto& s : g.numbers)
                touch(s);
            for (const auto& s : g.numbersRed)
                touch(s);
            for (const auto& s : g.numbersBlack)
                touch(s);
            for (const auto& s : set.court.cardsObject)
                touch(s);
        }
        for (const auto& s : bundle.images->cardbackHiResolurion)
            touch(s);
        for (const auto& s : bundle.images->cardFacesIcon)
            touch(s);
        for (const auto& s : bundle.images->medal)
            touch(s);
        for (const auto& [name, s] : bundle.ui->All())
            touch(s);
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_PaintAllSpritesPortraitPhone)->Unit(benchmark::kMillisecond);

// One table background and its portrait twin, as painted on first show.
void BM_PaintBackgroundPair(benchmark::State& state) {
    // The argument runs from 0 to 7, both included, so the two background lists need at least
    // eight entries.
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A fresh bundle each round keeps the pair from being already painted; the reported time
        // therefore includes BuildArt as well as the two backgrounds.
        art::ArtBundle bundle = art::BuildArt(1080, 1920);
        benchmark::DoNotOptimize(bundle.images->background[index]->Pixels().argb.data());
        benchmark::DoNotOptimize(bundle.images->backgroundPortrait[index]->Pixels().argb.data());
    }
}
BENCHMARK(BM_PaintBackgroundPair)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_SynthesizeAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        SoundSettings s = sound::BuildSoundSettings();
        // Needs at least one win sound. Reading one sample buffer is enough to keep the result in
        // use.
        benchmark::DoNotOptimize(s.win[0]->samples.data());
    }
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

void BM_BuildDanceFigures(benchmark::State& state) {
    for (auto _ : state) {
        AnimationSettings a = figures::BuildAnimationSettings();
        benchmark::DoNotOptimize(a.Star.data());
    }
}
// Reported in microseconds, unlike the milliseconds of the others.
BENCHMARK(BM_BuildDanceFigures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
