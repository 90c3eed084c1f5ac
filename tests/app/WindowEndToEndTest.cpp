#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Bool
#undef Status

namespace {

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

bool NearWhite(const unsigned char* pixel) {
    // ARGB32 little-endian: B G R A.
    return pixel[0] > 215 && pixel[1] > 215 && pixel[2] > 215;
}

bool HasXvfbAndXdotool() {
    return Shell("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") == 0;
}

// One test's own X server, work folder and program: whatever the test's end (an assertion included), the
// program and the server are ended, and the folder goes unless something failed.
class XSession {
public:
    XSession(const std::string& name, int displayBase, const std::string& screen)
        : folder(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))),
          display(":" + std::to_string(displayBase + getpid() % 250)) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        started = Shell("Xvfb " + display + " -screen 0 " + screen + " -nolisten tcp >/dev/null 2>&1 & echo $! > " +
                        Path("xvfb.pid")) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    ~XSession() {
        EndProgram();
        Shell("kill $(cat " + Path("xvfb.pid") + ") >/dev/null 2>&1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (!::testing::Test::HasFailure() && std::getenv("SOLITAIRE_KEEP_SHOTS") == nullptr) {
            std::filesystem::remove_all(folder);
        }
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    std::string Path(const std::string& file) const { return (folder / file).string(); }
    // Starts the program on this display (the test run may ask SDL for its offscreen driver; this
    // program needs the X display), its output appended to program.log.
    bool StartProgram(const std::string& commandLine) const {
        return Shell("DISPLAY=" + display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                     commandLine + " >>" + Path("program.log") + " 2>&1 & echo $! > " + Path("program.pid")) == 0;
    }
    void EndProgram() const { Shell("kill $(cat " + Path("program.pid") + ") >/dev/null 2>&1"); }
    // Waits (up to a minute) for the file the program writes once its table takes input.
    bool WaitReady() const {
        for (int i = 0; i < 600 && !std::filesystem::exists(folder / "ready"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return std::filesystem::exists(folder / "ready");
    }

    const std::filesystem::path folder;
    const std::string display;
    bool started = false;
};

// Waits (up to 20 s) for the program's screenshot, ends the program, and says whether the waste, left of the
// stock, shows a face-up card: a white face over most of its lower part.
::testing::AssertionResult WasteShowsACard(const XSession& x, const std::string& shot) {
    for (int i = 0; i < 200 && !std::filesystem::exists(shot); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.EndProgram();
    if (!std::filesystem::exists(shot)) {
        return ::testing::AssertionFailure() << "no screenshot; see " << (x.folder / "program.log");
    }
    cairo_surface_t* image = cairo_image_surface_create_from_png(shot.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return ::testing::AssertionFailure() << "unreadable screenshot " << shot;
    }
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    // Points of the 720 x 1280 layout, scaled to the window as it came.
    auto at = [&](int px, int py) { return data + (py * height / 1280) * stride + (px * width / 720) * 4; };
    int white = 0;
    int samples = 0;
    for (int py = 250; py <= 270; py += 5) {
        for (int px = 420; px <= 500; px += 10) {
            ++samples;
            white += NearWhite(at(px, py)) ? 1 : 0;
        }
    }
    cairo_surface_destroy(image);
    if (white > samples / 2) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << white << " of " << samples << " waste samples are card white; see "
                                         << shot;
}

// The real program in a real window under Xvfb: a click on the stock with xdotool turns a card face up
// onto the waste, as a screenshot of the window shows.
TEST(WindowEndToEndTest, AClickOnTheStockLaysAFaceUpCardOnTheWaste) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    XSession x("control_e2e", 90, "1000x1400x24");
    ASSERT_TRUE(x.started);
    const std::string& display = x.display;
    const std::filesystem::path& folder = x.folder;
    const std::string shot = x.Path("window.png");
    ASSERT_TRUE(x.StartProgram(std::string(SOLITAIRE_STAGE_PROGRAM) + " --data-dir " + folder.string() +
                               " --size 720x1280 --ready-file " + x.Path("ready") + " --shot-after-click 1.5 " +
                               shot));
    // The window, then the deal and the loading cover's two seconds.
    int found =
        Shell("DISPLAY=" + display + " timeout 20 xdotool search --sync --name Solitaire >/dev/null 2>&1");
    EXPECT_EQ(found, 0) << "no window appeared";
    ASSERT_TRUE(x.WaitReady()) << "the table never took input";
    // The stock: the top row's right end in a 720 x 1280 window.
    EXPECT_EQ(
        Shell("DISPLAY=" + display +
              " sh -c 'W=$(timeout 5 xdotool search --name Solitaire | head -1); xdotool windowfocus $W; "
              "eval $(xdotool getwindowgeometry --shell $W); "
              "xdotool mousemove --window $W $((WIDTH * 660 / 720)) $((HEIGHT * 215 / 1280)) click 1'"),
        0);
    EXPECT_TRUE(WasteShowsACard(x, shot));
}

// A hidden window holds the game still, and shown again it plays on: the real program, its window taken off
// the screen and put back (for less than the second after which the game greets a return with an ad),
// takes a click on the stock as before.
TEST(WindowEndToEndTest, AWindowHiddenAndShownAgainPlaysOn) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    XSession x("hidden_e2e", 100, "1000x1400x24");
    ASSERT_TRUE(x.started);
    const std::string shot = x.Path("window.png");
    ASSERT_TRUE(x.StartProgram(std::string(SOLITAIRE_STAGE_PROGRAM) + " --data-dir " + x.folder.string() +
                               " --size 720x1280 --ready-file " + x.Path("ready") + " --shot-after-click 1.5 " +
                               shot));
    EXPECT_EQ(Shell("DISPLAY=" + x.display + " timeout 20 xdotool search --sync --name Solitaire >/dev/null 2>&1"), 0);
    ASSERT_TRUE(x.WaitReady()) << "the table never took input";
    EXPECT_EQ(Shell("DISPLAY=" + x.display +
                    " sh -c 'W=$(timeout 5 xdotool search --name Solitaire | head -1); xdotool windowunmap $W; "
                    "sleep 0.6; xdotool windowmap $W; sleep 1; "
                    "eval $(xdotool getwindowgeometry --shell $W); "
                    "xdotool mousemove --window $W $((WIDTH * 660 / 720)) $((HEIGHT * 215 / 1280)) click 1'"),
              0);
    EXPECT_TRUE(WasteShowsACard(x, shot)) << "the game did not come back to take the click";
}

// Reads "WIDTH HEIGHT" of the program's window through xdotool; 0 0 when there is none.
std::pair<int, int> WindowSize(const std::string& display, const std::filesystem::path& out) {
    Shell("DISPLAY=" + display +
          " sh -c 'W=$(timeout 5 xdotool search --name Solitaire | head -1); eval $(xdotool getwindowgeometry "
          "--shell $W); echo $WIDTH $HEIGHT' > " +
          out.string() + " 2>/dev/null");
    std::ifstream in(out);
    int w = 0, h = 0;
    in >> w >> h;
    return {w, h};
}

// The window takes the size it is given (no snapping back to a portrait one) and F11 fills the screen,
// drawn at the screen's full size.
TEST(WindowEndToEndTest, AResizedWindowKeepsItsSizeAndF11FillsTheScreen) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    XSession x("control_e2e_full", 600, "1600x1000x24");
    ASSERT_TRUE(x.started);
    const std::string& display = x.display;
    const std::filesystem::path& folder = x.folder;
    const std::string shot = x.Path("window.png");
    ASSERT_TRUE(x.StartProgram(std::string(SOLITAIRE_STAGE_PROGRAM) + " --data-dir " + folder.string() +
                               " --size 540x900 --ready-file " + x.Path("ready") + " --shot-after-click 1.5 " +
                               shot));
    EXPECT_EQ(Shell("DISPLAY=" + display + " timeout 20 xdotool search --sync --name Solitaire >/dev/null 2>&1"), 0);
    ASSERT_TRUE(x.WaitReady()) << "the table never took input";
    const std::string onWindow =
        "DISPLAY=" + display + " sh -c 'W=$(timeout 5 xdotool search --name Solitaire | head -1); ";
    Shell(onWindow + "xdotool windowsize $W 1200 700' >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(WindowSize(display, folder / "size.txt"), (std::pair<int, int>{1200, 700}))
        << "the window keeps the shape it was given";
    Shell(onWindow + "xdotool windowfocus $W; xdotool key --window $W F11' >/dev/null 2>&1");
    // Without a window manager xdotool goes on reporting the old geometry; the picture tells.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Shell(onWindow + "xdotool mousemove --window $W 800 500 click 1' >/dev/null 2>&1");
    for (int i = 0; i < 200 && !std::filesystem::exists(shot); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x.EndProgram();
    ASSERT_TRUE(std::filesystem::exists(shot)) << "no screenshot; see " << (folder / "program.log");
    cairo_surface_t* image = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 1600) << "drawn at the full screen's size";
    EXPECT_EQ(cairo_image_surface_get_height(image), 1000);
    cairo_surface_destroy(image);
}

// What the X server shows of a window (the root: the whole screen), as the player sees it, written
// to a PNG beside for a look; empty when the window cannot be read.
struct Grab {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Grab GrabWindow(const std::string& display, unsigned long window, const std::filesystem::path& png) {
    Grab grab;
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) {
        return grab;
    }
    // A window that cannot be read leaves the grab empty instead of ending the test program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window target = window != 0 ? window : DefaultRootWindow(x);
    XWindowAttributes about{};
    if (XGetWindowAttributes(x, target, &about) != 0) {
        if (XImage* image = XGetImage(x, target, 0, 0, about.width, about.height, AllPlanes, ZPixmap)) {
            grab.width = about.width;
            grab.height = about.height;
            grab.pixels.resize(static_cast<size_t>(grab.width) * grab.height);
            for (int y = 0; y < grab.height; ++y) {
                for (int col = 0; col < grab.width; ++col) {
                    grab.pixels[static_cast<size_t>(y) * grab.width + col] =
                        static_cast<uint32_t>(XGetPixel(image, col, y)) & 0xFFFFFFu;
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(x);
    if (grab.width > 0) {
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, grab.width, grab.height);
        cairo_surface_flush(out);
        unsigned char* data = cairo_image_surface_get_data(out);
        const int stride = cairo_image_surface_get_stride(out);
        for (int y = 0; y < grab.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int col = 0; col < grab.width; ++col) {
                row[col] = grab.At(col, y);
            }
        }
        cairo_surface_mark_dirty(out);
        cairo_surface_write_to_png(out, png.c_str());
        cairo_surface_destroy(out);
    }
    return grab;
}

// The corners of a picture that are black: parts of the window the game left undrawn (the table
// is never black there).
std::string BlackCorners(const Grab& grab) {
    std::string black;
    const int inset = 3;
    const std::pair<int, int> corners[] = {{inset, inset},
                                           {grab.width - 1 - inset, inset},
                                           {inset, grab.height - 1 - inset},
                                           {grab.width - 1 - inset, grab.height - 1 - inset}};
    const char* names[] = {"top left ", "top right ", "bottom left ", "bottom right "};
    for (int i = 0; i < 4; ++i) {
        const uint32_t p = grab.At(corners[i].first, corners[i].second);
        if (((p >> 16) & 0xFF) < 24 && ((p >> 8) & 0xFF) < 24 && (p & 0xFF) < 24) {
            black += names[i];
        }
    }
    return black;
}

// After a resize and after F11 the whole window shows the game, whichever way it draws: a window
// drawn in software must take the new window surface, and one drawn on the graphics card the new
// drawable size.
class WindowRedrawTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowRedrawTest, TheWholeWindowShowsTheGameAfterAResizeAndF11) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    const std::string renderer = GetParam();
    XSession x("control_e2e_redraw_" + renderer, renderer == "software" ? 1000 : 1300, "1600x1000x24");
    ASSERT_TRUE(x.started);
    const std::string& display = x.display;
    const std::filesystem::path& folder = x.folder;
    ASSERT_TRUE(x.StartProgram(std::string(SOLITAIRE_STAGE_PROGRAM) + " --renderer " + renderer + " --data-dir " +
                               folder.string() + " --size 540x900 --ready-file " + x.Path("ready")));
    Shell("DISPLAY=" + display + " timeout 20 xdotool search --sync --name Solitaire 2>/dev/null | head -1 > " +
          (folder / "window.txt").string());
    unsigned long window = 0;
    std::ifstream(folder / "window.txt") >> window;
    EXPECT_NE(window, 0u) << "no window appeared";
    const bool ready = x.WaitReady();
    EXPECT_TRUE(ready) << "the table never took input; see " << (folder / "program.log");
    if (ready && window != 0) {
        const std::string onWindow = "DISPLAY=" + display + " sh -c 'W=" + std::to_string(window) + "; ";
        // At the screen's corner, so the whole window is on screen to be read.
        Shell(onWindow + "xdotool windowmove $W 0 0; xdotool windowsize $W 1200 700' >/dev/null 2>&1");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const Grab resized = GrabWindow(display, window, folder / "resized.png");
        ASSERT_EQ(resized.width, 1200);
        ASSERT_EQ(resized.height, 700);
        EXPECT_EQ(BlackCorners(resized), "") << "after the resize; see " << (folder / "resized.png");

        Shell(onWindow + "xdotool windowfocus $W; xdotool key --window $W F11' >/dev/null 2>&1");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // Without a window manager the full-screen window covers the screen; the screen is what shows.
        const Grab full = GrabWindow(display, 0, folder / "full.png");
        ASSERT_EQ(full.width, 1600);
        EXPECT_EQ(BlackCorners(full), "") << "after F11; see " << (folder / "full.png");

        // F11 again: the window is back at its windowed size, drawn whole.
        Shell(onWindow + "xdotool key --window $W F11' >/dev/null 2>&1");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const Grab back = GrabWindow(display, window, folder / "back.png");
        EXPECT_EQ(back.width, 1200);
        EXPECT_EQ(back.height, 700);
        if (back.width > 0) {
            EXPECT_EQ(BlackCorners(back), "") << "out of full screen; see " << (folder / "back.png");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWaysOfDrawing, WindowRedrawTest, ::testing::Values("software", "accelerated"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A window resized while the game rests, its clock running, plays on. The loop asleep took the X server's
// news of the size; the next frame was drawn and sent at the old size before its events were read, and the
// X server refused the picture and ended the program.
TEST(WindowEndToEndTest, AWindowResizedWhileTheClockRunsPlaysOn) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    XSession x("control_e2e_rest_resize", 1400, "1600x1400x24");
    ASSERT_TRUE(x.started);
    // The program itself: it sleeps while nothing moves, as the test stage does not.
    ASSERT_TRUE(x.StartProgram(std::string(SOLITAIRE_PROGRAM) + " --renderer software --data-dir " + x.Path("data") +
                               " --size 720x1280"));
    ASSERT_EQ(Shell("DISPLAY=" + x.display + " timeout 20 xdotool search --sync --name Solitaire >/dev/null 2>&1"), 0);
    std::this_thread::sleep_for(std::chrono::seconds(4));  // the deal and the loading cover
    const std::string onWindow =
        "DISPLAY=" + x.display + " sh -c 'W=$(timeout 5 xdotool search --name Solitaire | head -1); ";
    // A draw from the stock starts the clock; then each size is given while the loop sleeps.
    Shell(onWindow + "xdotool windowmove $W 0 0; xdotool mousemove --window $W 660 215 click 1' >/dev/null 2>&1");
    for (int i = 0; i < 3; ++i) {
        for (const char* size : {"1280 720", "720 1280"}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1300));
            Shell(onWindow + "xdotool windowsize $W " + size + "' >/dev/null 2>&1");
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The window is there as long as the program is (an ended one may linger as a zombie for kill -0).
    EXPECT_EQ(Shell("DISPLAY=" + x.display + " xdotool search --name Solitaire >/dev/null 2>&1"), 0)
        << "the program ended; see " << x.Path("program.log");
    std::ifstream log(x.Path("program.log"));
    std::ostringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str().find("X Error"), std::string::npos) << text.str();
}

// The program remembers where its window was left: a window moved and resized, then closed, opens
// there again.
TEST(WindowEndToEndTest, TheWindowOpensAgainWhereItWasLeft) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    XSession session("control_e2e_place", 350, "1600x1000x24");
    ASSERT_TRUE(session.started);
    const std::string& display = session.display;
    const std::filesystem::path& folder = session.folder;
    const std::string start = std::string(SOLITAIRE_PROGRAM) + " --data-dir " + session.Path("data");
    const std::string onWindow =
        "DISPLAY=" + display + " sh -c 'W=$(timeout 20 xdotool search --sync --name Solitaire | head -1); ";
    ASSERT_TRUE(session.StartProgram(start));
    Shell(onWindow + "xdotool windowsize $W 900 640; xdotool windowmove $W 100 50' >/dev/null 2>&1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    session.EndProgram();
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    ASSERT_TRUE(session.StartProgram(start));
    Shell(onWindow + "eval $(xdotool getwindowgeometry --shell $W); echo $X $Y $WIDTH $HEIGHT' > " +
          (folder / "place.txt").string() + " 2>/dev/null");
    session.EndProgram();
    std::ifstream in(folder / "place.txt");
    int x = 0, y = 0, w = 0, h = 0;
    in >> x >> y >> w >> h;
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 640);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
}

// The renderer question cost the first start on a display the child's answer before its first frame.
// That start now draws in software at once and keeps the answer it gets beside the game, which the
// next start uses.
TEST(WindowEndToEndTest, TheFirstStartOnADisplayDrawsAtOnceAndTheNextUsesTheKeptAnswer) {
    if (!HasXvfbAndXdotool()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    XSession session("control_e2e_probe", 600, "800x900x24");
    ASSERT_TRUE(session.started);
    std::ofstream(session.Path("program.pid"));  // nothing runs in the background to end
    auto run = [&](const std::string& log) {
        return Shell("DISPLAY=" + session.display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
                     "ASAN_OPTIONS=detect_leaks=0 timeout 60 " + SOLITAIRE_PROGRAM + " --data-dir " +
                     session.Path("data") + " --size 360x640 --frames 20 >" + session.Path(log) + " 2>&1");
    };
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(run("first.log"), 0);
    EXPECT_NE(read(session.folder / "first.log").find("Renderer: software into the window surface, presenting "
                                                      "changed rectangles (what OpenGL draws with on this display "
                                                      "is not known yet)"),
              std::string::npos)
        << read(session.folder / "first.log");
    const std::string kept = read(session.folder / "data" / "renderer-probe");
    EXPECT_EQ(kept.rfind("x11|" + session.display + "|", 0), 0u) << kept;  // the answer, for this display

    ASSERT_EQ(run("second.log"), 0);
    const std::string second = read(session.folder / "second.log");
    EXPECT_EQ(second.find("not known yet"), std::string::npos) << second;
    EXPECT_NE(second.find("Renderer: "), std::string::npos) << second;
}

// The scripted mode from a file: a stock tap counts a move and the dump lists both card lists.
TEST(ScriptFileTest, AScriptFileRunsHeadlessAndDumpsBothCardLists) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("control_script_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream script(folder / "play.txt");
        script << "# one draw\ncard -100\nwait 0.5\ndump\nquit\ntap 1 1\n";
    }
    const std::string out = (folder / "out.txt").string();
    int code = Shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                     std::string(SOLITAIRE_STAGE_PROGRAM) + " --headless --data-dir " + folder.string() +
                     " --script " + (folder / "play.txt").string() + " >" + out + " 2>&1");
    EXPECT_EQ(code, 0);
    std::ifstream in(out);
    std::string line;
    int cards = 0;
    std::string status;
    while (std::getline(in, line)) {
        cards += line.rfind("Card Id:", 0) == 0 ? 1 : 0;
        if (line.rfind("score ", 0) == 0) {
            status = line;
        }
    }
    EXPECT_EQ(cards, 104);
    EXPECT_NE(status.find("moves 1"), std::string::npos) << status;
    {
        std::ofstream script(folder / "bad.txt");
        script << "press NoSuchButton\n";
    }
    EXPECT_NE(Shell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                    std::string(SOLITAIRE_STAGE_PROGRAM) + " --headless --data-dir " + folder.string() +
                    " --script " + (folder / "bad.txt").string() + " >/dev/null 2>&1"),
              0);
    std::filesystem::remove_all(folder);
}

}  // namespace
