/*
 * Runs the build's install step into a throwaway prefix, then checks the result from outside
 * through shell commands, exit statuses and log files. The fixture installs afresh before each
 * test, so the tests share no state and can run in any order. One test starts the installed
 * program twice, first without a display and then on a virtual X server. The other reads the
 * desktop entry and follows the names in it to the program and to the icon images.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

// The program as `cmake --install` lays it out in a prefix of its own: the program, its assets, the
// desktop entry and the icons; the installed program finds its assets and runs.

namespace {

// Gives back the raw status from std::system: 0 means the command ran and succeeded, anything else
// counts as failure.
int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// A file that cannot be opened gives an empty string, not an error, so it can be used freely in
// failure messages.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class InstallTest : public ::testing::Test {
protected:
    // Holds all that a test writes: the prefix, the logs, the data folders and the screenshot.
    std::filesystem::path folder;
    std::filesystem::path prefix;

    void SetUp() override {
        // The process id and the test name keep tests running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("app_install_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        prefix = folder / "prefix";
        // Needed before the install, because the shell opens install.log here before it starts the
        // command.
        std::filesystem::create_directories(folder);
        // The build's own output, installed as it is: nothing is compiled again.
        ASSERT_EQ(Shell("\"" + std::string(CMAKE_PROGRAM) + "\" --install \"" + SOLITAIRE_BUILD_DIR +
                        "\" --prefix \"" + prefix.string() + "\" >" + (folder / "install.log").string() + " 2>&1"),
                  0)
            << ReadAll(folder / "install.log");
    }
    void TearDown() override {
        // A failed test leaves its folder behind so that the logs and installed files can be
        // looked at; a skipped one is cleaned up.
        if (!HasFailure()) {
            std::filesystem::remove_all(folder);
        }
    }
};

TEST_F(InstallTest, TheInstalledProgramFindsItsAssetsAndRunsHeadlessAndInAWindow) {
    const std::filesystem::path program = prefix / "bin" / "solitaire";
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    EXPECT_EQ(::access(program.c_str(), X_OK), 0);
    EXPECT_TRUE(std::filesystem::is_directory(prefix / "share" / "solitaire" / "assets" / "deals"));
    // Assets beside the program could be picked up instead, and the runs below would then prove
    // nothing about the share folder.
    EXPECT_FALSE(std::filesystem::exists(prefix / "bin" / "assets")) << "the installed lookup is the one tried";
    // Started from elsewhere, so nothing of the build folder is at hand.
    const std::string shot = (folder / "shot.png").string();
    const std::string headless = "cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \"" +
                                 program.string() + "\" --headless --frames 5 --size 360x640 --data-dir \"" +
                                 (folder / "data").string() + "\" --screenshot \"" + shot + "\" >" +
                                 (folder / "headless.log").string() + " 2>&1";
    EXPECT_EQ(Shell(headless), 0) << ReadAll(folder / "headless.log");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(ReadAll(folder / "headless.log").find("is missing"), std::string::npos)
        << ReadAll(folder / "headless.log");

    // Checked after the headless run, whose results therefore count even where the window run is
    // skipped.
    if (Shell("command -v Xvfb >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Xvfb is not installed: the window run is left out";
    }
    // Spreads parallel runs over displays 1700 to 1949: process id 4321 leaves 71, giving ":1771".
    const std::string display = ":" + std::to_string(1700 + getpid() % 250);
    // The server goes to the background and its process id to a file for the later kill. The
    // status is that of echo, so it does not tell whether the server is ready.
    ASSERT_EQ(Shell("Xvfb " + display + " -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & echo $! > " +
                    (folder / "xvfb.pid").string()),
              0);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // A hung program is ended by timeout with a non-zero status. The result is only stored here,
    // so that the server is stopped before a check can fail.
    const int windowed = Shell("cd / && DISPLAY=" + display +
                               " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 60 \"" +
                               program.string() + "\" --frames 20 --size 360x640 --data-dir \"" +
                               (folder / "window-data").string() + "\" >" + (folder / "window.log").string() +
                               " 2>&1");
    Shell("kill $(cat " + (folder / "xvfb.pid").string() + ") >/dev/null 2>&1");
    EXPECT_EQ(windowed, 0) << ReadAll(folder / "window.log");
    EXPECT_EQ(ReadAll(folder / "window.log").find("is missing"), std::string::npos) << ReadAll(folder / "window.log");
}

// The desktop entry's required keys, and the program and icon it names are where it says.
TEST_F(InstallTest, TheDesktopEntryNamesTheInstalledProgramAndIcon) {
    const std::filesystem::path entry = prefix / "share" / "applications" / "solitaire.desktop";
    std::ifstream in(entry);
    ASSERT_TRUE(in) << entry;
    std::string line;
    std::string group;
    std::map<std::string, std::string> keys;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[') {
            EXPECT_EQ(line.back(), ']') << line;
            if (group.empty()) {
                group = line;
            }
            continue;
        }
        ASSERT_FALSE(group.empty()) << "a key before the first group: " << line;
        // The first equals sign splits the line, so a value may hold more of them: "A=b=c" gives
        // key "A" and value "b=c".
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << "not a key: " << line;
        ASSERT_GT(equals, 0u) << line;
        if (group == "[Desktop Entry]") {
            // emplace leaves an existing key alone and reports false, which is how a duplicate
            // shows up.
            EXPECT_TRUE(keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
                << "key twice: " << line;
        }
    }
    EXPECT_EQ(group, "[Desktop Entry]") << "the first group";
    // A missing key reads as an empty string through operator[], so it fails the comparison.
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Solitaire");
    // Drops arguments after the program name; without a space, find gives npos and the whole value
    // is kept.
    const std::string exec = keys["Exec"].substr(0, keys["Exec"].find(' '));
    ASSERT_FALSE(exec.empty());
    EXPECT_EQ(exec.find('/'), std::string::npos) << "found on the PATH, wherever the prefix lies";
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "bin" / exec)) << exec;
    const std::string icon = keys["Icon"];
    ASSERT_FALSE(icon.empty());
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path png = prefix / "share" / "icons" / "hicolor" / sized / "apps" / (icon + ".png");
        // cairo returns an error surface, not null, when loading fails, so the status must be
        // checked before the pixels are read.
        cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
        EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << png;
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            EXPECT_EQ(cairo_image_surface_get_width(image), size) << png;
            EXPECT_EQ(cairo_image_surface_get_height(image), size) << png;
            // Painted, not blank: the centre is opaque and the corners outside the rounded square are clear.
            cairo_surface_flush(image);
            const unsigned char* data = cairo_image_surface_get_data(image);
            const int stride = cairo_image_surface_get_stride(image);
            // Byte 3 of a four-byte pixel is its alpha on a little-endian machine. For size 16
            // with a stride of 64 the centre is at 8 * 64 + 8 * 4 + 3 = 547; data[3] below is the
            // top-left pixel.
            EXPECT_EQ(data[(size / 2) * stride + (size / 2) * 4 + 3], 255) << png;
            EXPECT_EQ(data[3], 0) << png;
        }
        // Outside the status check because an error surface may be destroyed too.
        cairo_surface_destroy(image);
    }
}

}  // namespace
