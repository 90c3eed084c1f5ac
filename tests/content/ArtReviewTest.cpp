/*
 * Runs the two review exports, the card sheet and the sound dump, and checks what they write by
 * reading it back. The sheet is decoded again with cairo, while each wave is parsed at fixed byte
 * offsets. A test that writes gets its own directory from TempDir and removes it in its last step,
 * so a failed ASSERT leaves the output on disk.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "content/art/ArtReview.h"
#include "content/sound/SoundSynth.h"

namespace {

// The process id keeps parallel runs apart. Leftovers under the same name are wiped first, because
// the dump test counts each file it finds.
std::filesystem::path TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("art_tests_" + name + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ArtReview, TheSheetIsAReadablePngTallerThanOneFaceSet) {
    auto dir = TempDir("sheet");
    auto file = dir / "sheet.png";
    ASSERT_TRUE(WriteArtSheet(file.string(), 270, 480));
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // 13 cards across, and at least four face sets of four rows stacked down.
    int cardW = 270 / 7;
    // cardW is 270 / 7 = 38 in whole pixels, so the sheet must be at least 494 wide and 851.2
    // high.
    EXPECT_GE(cairo_image_surface_get_width(png), 13 * cardW);
    EXPECT_GE(cairo_image_surface_get_height(png), 16 * cardW * 1.4);
    cairo_surface_destroy(png);
    std::filesystem::remove_all(dir);
}

TEST(ArtReview, TheSheetReportsAnUnwritablePath) {
    EXPECT_FALSE(WriteArtSheet("/nonexistent-dir/sheet.png", 270, 480));
}

TEST(ArtReview, EveryClipIsDumpedAsAPcmWave) {
    auto dir = TempDir("sounds");
    ASSERT_TRUE(DumpSounds(dir.string()));
    SoundSettings s = sound::BuildSoundSettings();
    // The 10 are the single clips, such as buttonClick and drawCard, next to the four lists of
    // variants.
    size_t expected = s.up.size() + s.down.size() + s.win.size() + s.claps.size() + 10;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        char head[44];
        ASSERT_TRUE(in.read(head, 44));
        EXPECT_EQ(std::string(head, 4), "RIFF");
        EXPECT_EQ(std::string(head + 8, 8), "WAVEfmt ");
        uint32_t rate, bytes;
        // The sample rate sits at byte 24 of the 44-byte header and the size of the sample data at
        // byte 40, both little-endian. They are copied as they stand, so the host must be
        // little-endian too.
        std::memcpy(&rate, head + 24, 4);
        std::memcpy(&bytes, head + 40, 4);
        EXPECT_EQ(rate, 44100u);
        EXPECT_EQ(std::filesystem::file_size(entry.path()), 44u + bytes);
    }
    EXPECT_EQ(files, expected);
    std::filesystem::remove_all(dir);
}

}  // namespace
