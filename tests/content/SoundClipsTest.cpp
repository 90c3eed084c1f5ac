/*
 * Measures the synthesised clips sample by sample: format, peak, loudness, fades, length and a
 * rough pitch. Sounds builds the whole set once and the tests share it. AllClips flattens that set
 * into named entries, so the same checks run over the variants and the single clips alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/sound/SoundSynth.h"

namespace {

struct Named {
    std::string field;
    platform::AudioClipPtr clip;
};

std::vector<Named> AllClips(const SoundSettings& s) {
    std::vector<Named> all;
    // Takes pointers to the lists to avoid copying them. The first pair names its type so that the
    // braces after it can be converted to the same one.
    for (auto [field, list] :
         {std::pair{"up", &s.up}, {"down", &s.down}, {"win", &s.win}, {"claps", &s.claps}}) {
        for (const auto& c : *list)
            all.push_back({field, c});
    }
    // A missing clip is still listed, so the test can report it by its field name.
    for (auto [field, clip] : {std::pair{"buttonClick", s.buttonClick},
                               {"destroyTwoCard", s.destroyTwoCard},
                               {"destroyKCard", s.destroyKCard},
                               {"missCard", s.missCard},
                               {"clearRowCard", s.clearRowCard},
                               {"startNew", s.startNew},
                               {"touchCard", s.touchCard},
                               {"undoCard", s.undoCard},
                               {"drawCard", s.drawCard},
                               {"hintCard", s.hintCard}}) {
        all.push_back({field, clip});
    }
    return all;
}

const SoundSettings& Sounds() {
    static const SoundSettings s = sound::BuildSoundSettings();
    return s;
}

TEST(SoundClips, EveryClipIsAudibleAtTheCommonPeakAndStartsAndEndsQuietly) {
    auto all = AllClips(Sounds());
    ASSERT_EQ(all.size(),
              Sounds().up.size() + Sounds().down.size() + Sounds().win.size() + Sounds().claps.size() + 10);
    for (const auto& [field, clip] : all) {
        SCOPED_TRACE(field);
        ASSERT_TRUE(clip);
        // Variants of one list share a field name, so the clip's own name is needed to tell which
        // of them failed. It can be read only after the null check above.
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_EQ(clip->channels, 1);
        // 441 samples are a hundredth of a second at 44100 Hz. The check also guarantees that the
        // second to last sample, read below, exists.
        ASSERT_GT(clip->samples.size(), 441u);
        int peak = 0;
        double energy = 0;
        for (int16_t v : clip->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_NEAR(peak, sound::PeakLevel, 1);
        // The peak alone would accept silence with a single spike. One full sample among 44100 has
        // a root mean square of 1/210 of the peak, about 0.005, and fails the limit of 0.02.
        EXPECT_GT(std::sqrt(energy / clip->samples.size()), sound::PeakLevel * 0.02) << "nearly silent";
        // Fades: the first and last samples are close to zero, so nothing clicks.
        EXPECT_LT(std::abs(clip->samples.front()), 200);
        EXPECT_LT(std::abs(clip->samples.back()), 200);
        // The sample before the last may be twice as loud, but no more, so zeroing only the final
        // sample would not pass for a fade.
        EXPECT_LT(std::abs(clip->samples[clip->samples.size() - 2]), 400);
    }
}

TEST(SoundClips, VariantsDifferAndEachArrayCanBePickedFrom) {
    const SoundSettings& s = Sounds();
    for (const auto* list : {&s.up, &s.down, &s.win, &s.claps}) {
        // With fewer than two entries the comparisons below would not run at all and the test
        // would pass without checking anything.
        ASSERT_GE(list->size(), 2u);
        for (size_t i = 0; i < list->size(); ++i) {
            for (size_t j = i + 1; j < list->size(); ++j)
                EXPECT_NE((*list)[i]->samples, (*list)[j]->samples);
        }
    }
}

TEST(SoundClips, TicksAreShortAndCelebrationsLong) {
    const SoundSettings& s = Sounds();
    struct Case {
        const char* name;
        platform::AudioClipPtr clip;
        float minSeconds, maxSeconds;
    };
    // The limits are in seconds and wide enough to tell a tick from a celebration without fixing
    // exact lengths. Of win and claps only the first variant is timed.
    for (const Case& c :
         {Case{"touchCard", s.touchCard, 0.01f, 0.1f}, Case{"buttonClick", s.buttonClick, 0.01f, 0.1f},
          Case{"missCard", s.missCard, 0.05f, 0.4f}, Case{"drawCard", s.drawCard, 0.05f, 0.4f},
          Case{"win", s.win[0], 0.8f, 3.0f}, Case{"claps", s.claps[0], 1.0f, 4.0f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.clip->Length(), c.minSeconds);
        EXPECT_LE(c.clip->Length(), c.maxSeconds);
    }
}

// The thud sits low and the tick high: compare how often each crosses zero.
double CrossingsPerSecond(const platform::AudioClip& clip) {
    int crossings = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i) {
        // Counts changes of sign, with zero taken as positive. A pure tone crosses twice in each
        // cycle, so 440 Hz gives about 880 crossings a second.
        crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    }
    return crossings / clip.Length();
}

TEST(SoundClips, TheMissIsALowThudAndTheTouchABrightTick) {
    // By that measure the thud stays below a 400 Hz tone and the tick above a 1000 Hz one.
    EXPECT_LT(CrossingsPerSecond(*Sounds().missCard), 800);
    EXPECT_GT(CrossingsPerSecond(*Sounds().touchCard), 2000);
}

}  // namespace
