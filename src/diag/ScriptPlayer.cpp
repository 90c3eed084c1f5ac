/*
 * Plays a text script against the running game by feeding mouse, key and text events through the
 * input queue and stepping the engine frame by frame. Run waits for the table, then hands the
 * script line by line to RunLine, which carries out one command and reports whether it could. Tap,
 * Drag and key presses finish with Settle, so the next command meets a table at rest. TableSettled
 * decides what rest means and is also used by DebugGame. The quit flag ends both the stepping and
 * the script.
 */
#include "diag/ScriptPlayer.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Graphic.h"
#include "platform/InputField.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SmartOrientationStage.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::Vector2;

namespace {

void PushKey(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    // SDL derives the key symbol from the scancode by the current keyboard layout, so handlers
    // that read either field are served.
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

// "ctrl+z", "alt+enter", "space", "f11", "back": the scancodes to hold, modifiers first.
bool KeyChord(const std::string& name, std::vector<SDL_Scancode>& chord) {
    std::string rest = name;
    for (auto& ch : rest) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // Takes modifiers off the front in whatever order they come: "ctrl+alt+z" leaves "z" with two
    // keys held.
    for (;;) {
        if (rest.rfind("ctrl+", 0) == 0) {
            chord.push_back(SDL_SCANCODE_LCTRL);
            rest = rest.substr(5);
        } else if (rest.rfind("alt+", 0) == 0) {
            chord.push_back(SDL_SCANCODE_LALT);
            rest = rest.substr(4);
        } else {
            break;
        }
    }
    // Stays unknown unless a branch below recognises the name, which then makes the whole chord
    // fail.
    SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
    if (rest == "back" || rest == "escape") {
        code = SDL_SCANCODE_ESCAPE;
    } else if (rest == "space") {
        code = SDL_SCANCODE_SPACE;
    } else if (rest == "enter" || rest == "return") {
        code = SDL_SCANCODE_RETURN;
    } else if (rest == "backspace") {
        code = SDL_SCANCODE_BACKSPACE;
    } else if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z') {
        // SDL numbers the letter scancodes in a row, so "c" is A plus 2.
        code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (rest[0] - 'a'));
    } else if (rest.size() >= 2 && rest.size() <= 3 && rest[0] == 'f') {
        // Reads the digits after the "f": "f11" gives 11 and so F1 plus 10. "f13" passes the digit
        // test but leaves the code unknown. A plain "f" was taken as a letter above.
        int n = 0;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(rest[i]))) {
                return false;
            }
            n = n * 10 + (rest[i] - '0');
        }
        if (n >= 1 && n <= 12) {
            code = static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (n - 1));
        }
    }
    if (code == SDL_SCANCODE_UNKNOWN) {
        return false;
    }
    chord.push_back(code);
    return true;
}

// World space has its origin at the lower left; the script's window pixels at the upper left.
Vector2 ToWindow(Vector2 world) {
    // In a window 720 high, a world y of 700 becomes 20.
    return {world.x, static_cast<float>(platform::Screen::Height()) - world.y};
}

}  // namespace

// True when nothing on the table is still under way: dealing, turning, auto-moving, restoring or
// card movement. With no table view there is nothing to wait for, so the answer is true as well.
bool TableSettled() {
    auto* view = SolitaireStageViewHelperClass::instance();
    if (view == nullptr) {
        return true;
    }
    // A new deal empties the table a frame before it lays the next one.
    if (auto* manager = StageManager::instance(); manager != nullptr && !manager->TableInPlay()) {
        return false;
    }
    // The auto-complete loop is busy while it has cards to tap.
    if (view->IsDealing() || view->pendingTurns > 0 || (view->isAutoMoving && !view->autoMoveCards.empty())) {
        return false;
    }
    if (ContinueModeGame::instance != nullptr && !ContinueModeGame::instance->loadSuccess) {
        return false;
    }
    // The loading cover takes input until it goes, a frame after the restore.
    if (platform::GameObject::FindGlobal("LoadingCover") != nullptr) {
        return false;
    }
    for (CardMove* move : view->Owner().GetComponentsInChildren<CardMove>()) {
        if (move->IsMoving()) {
            return false;
        }
    }
    for (CardItem* item : view->Owner().GetComponentsInChildren<CardItem>()) {
        if (item->isFlipping) {
            return false;
        }
    }
    return true;
}

ScriptPlayer::ScriptPlayer(platform::Engine& engine, std::ostream& out)
    : engine(engine), out(out), frameSeconds(1.0 / std::max(1, platform::Application::TargetFrameRate())) {}

// Runs up to the given number of frames at a fixed time step. Once quit is set no more frames run,
// so the commands built on this finish quickly.
void ScriptPlayer::Step(int frames) {
    for (int i = 0; i < frames && !quit; ++i) {
        // SIGTERM and SIGINT reach the engine as a quit request: the run ends at this frame.
        if (platform::Application::IsQuitting()) {
            quit = true;
            // Tells Run that the end came from outside and not from a quit command in the script.
            stopped = true;
            break;
        }
        engine.Step(frameSeconds);
    }
}

void ScriptPlayer::StepSeconds(double seconds) {
    // Rounds up to whole frames; the small subtraction keeps a rounding error from adding one, so
    // half a second at 60 frames a second is 30 frames and not 31.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9));
    Step(std::max(0, frames));
}

// Two frames run first, so that a move set off by the last input has begun before the table is
// tested. The wait ends after about 5 seconds of frames even if the table is still busy, and the
// caller is not told.
void ScriptPlayer::Settle() {
    Step(2);
    int limit = static_cast<int>(5.0 / frameSeconds);
    for (int i = 0; i < limit && !TableSettled(); ++i) {
        Step();
    }
}

void ScriptPlayer::PushMouse(int type, Vector2 p) {
    platform::Input::PushMouseEvent(static_cast<uint32_t>(type), static_cast<int>(std::lround(p.x)),
                                    static_cast<int>(std::lround(p.y)));
}

// Press and release fall in separate frames, so the game sees the button held for a frame.
void ScriptPlayer::Tap(Vector2 p) {
    PushMouse(SDL_MOUSEMOTION, p);
    PushMouse(SDL_MOUSEBUTTONDOWN, p);
    Step();
    PushMouse(SDL_MOUSEBUTTONUP, p);
    Step();
    Settle();
}

void ScriptPlayer::Drag(Vector2 from, Vector2 to) {
    PushMouse(SDL_MOUSEMOTION, from);
    PushMouse(SDL_MOUSEBUTTONDOWN, from);
    Step();
    // Twenty equal steps, a frame each: a drag from x 100 to x 300 moves 10 pixels a frame, so the
    // game follows a path and not a jump.
    for (int i = 1; i <= 20; ++i) {
        PushMouse(SDL_MOUSEMOTION, Vector2::Lerp(from, to, static_cast<float>(i) / 20.0f));
        Step();
    }
    // Holds still over the target for 20 frames before the release, which gives a card that trails
    // the pointer time to catch up.
    for (int i = 0; i < 20; ++i) {
        PushMouse(SDL_MOUSEMOTION, to);
        Step();
    }
    PushMouse(SDL_MOUSEBUTTONUP, to);
    Step();
    Settle();
}

// Writes the cards as the view and as the logic hold them, then the score line, so a reader of the
// output can compare the two.
void ScriptPlayer::Dump() {
    auto* view = SolitaireStageViewHelperClass::instance();
    StageManager* manager = StageManager::instance();
    if (view == nullptr || manager == nullptr || !manager->gameLogic) {
        out << "no table\n";
        return;
    }
    out << "view\n";
    for (const CardInfo& card : view->GetCardInfos()) {
        out << card.ToString() << "\n";
    }
    out << "logic\n";
    for (const CardInfo& card : manager->gameLogic->GetCardInfos()) {
        out << card.ToString() << "\n";
    }
    const ScoreKeeper& keeper = *manager->scoreKeeper;
    out << "score " << keeper.score << " moves " << keeper.moves << " time " << keeper.ElapsedSeconds()
        << "\n";
    out.flush();
}

// Returns false for an unknown command or bad arguments, which makes Run stop the script. Blank
// lines and lines starting with # count as done.
bool ScriptPlayer::RunLine(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command[0] == '#') {
        return true;
    }
    if (command == "tap") {
        float x = 0;
        float y = 0;
        if (!(words >> x >> y)) {
            return false;
        }
        Tap({x, y});
    } else if (command == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!(words >> x1 >> y1 >> x2 >> y2)) {
            return false;
        }
        Drag({x1, y1}, {x2, y2});
    } else if (command == "press") {
        std::string name;
        // Takes the rest of the line, so object names may contain spaces.
        std::getline(words >> std::ws, name);
        platform::GameObject* node = platform::GameObject::FindGlobal(name);
        if (node == nullptr) {
            platform::Log::Error("Script: no active object named " + name);
            return false;
        }
        const platform::RectTransform& rt = node->Transform();
        // The centre goes from the object's own space to world space and then to window pixels,
        // the space Tap expects.
        Tap(ToWindow(rt.TransformPoint(rt.GetRect().Center())));
    } else if (command == "card") {
        int id = 0;
        auto* view = SolitaireStageViewHelperClass::instance();
        if (!(words >> id) || view == nullptr || view->FindItem(id) == nullptr) {
            platform::Log::Error("Script: no card item " + std::to_string(id));
            return false;
        }
        const platform::RectTransform& rt = view->FindItem(id)->Owner().Transform();
        // Local y grows upward, so y plus height is the top edge: a covered card whose rectangle
        // starts at -60 and is 120 high is tapped at 48, 12 below its top.
        platform::Rect r = rt.GetRect();
        // A card with another on it shows only its top strip.
        Vector2 local =
            view->FindItem(id)->hasChildCard() ? Vector2{r.x + r.width / 2, r.y + r.height - 12} : r.Center();
        Tap(ToWindow(rt.TransformPoint(local)));
    } else if (command == "key") {
        std::string name;
        words >> name;
        std::vector<SDL_Scancode> chord;
        // On failure the chord may already hold modifiers, but no key has been pressed yet, so
        // nothing is left held down.
        if (!KeyChord(name, chord)) {
            platform::Log::Error("Script: no key named " + name);
            return false;
        }
        // Down in order, a frame each, then up in reverse, as fingers on a keyboard do.
        for (SDL_Scancode code : chord) {
            PushKey(code, true);
            Step();
        }
        for (auto it = chord.rbegin(); it != chord.rend(); ++it) {
            PushKey(*it, false);
            Step();
        }
        Settle();
    } else if (command == "orientation" || command == "hand") {
        // What the settings screen's choices do: store the choice; the layout follows within a second.
        std::string value;
        words >> value;
        GameSettings& settings = GameSettings::Instance();
        // The value is checked together with its command, so "hand auto" ends in the error below
        // and changes no setting.
        if (command == "orientation" && (value == "auto" || value == "portrait" || value == "landscape")) {
            settings.orientationType = value == "auto"       ? OrientationType::Auto
                                       : value == "portrait" ? OrientationType::Portrait
                                                             : OrientationType::LandSpace;
        } else if (command == "hand" && (value == "left" || value == "right")) {
            // True stands for the left hand.
            settings.isHandSet = value == "left";
            platform::GameObject* table = platform::GameObject::FindGlobal("Table");
            if (auto* stage = table != nullptr ? table->GetComponent<SmartOrientationStage>() : nullptr) {
                stage->Refresh();
            }
        } else {
            platform::Log::Error("Script: " + command + " takes " +
                                 (command == "hand" ? "left or right" : "auto, portrait or landscape"));
            return false;
        }
        PrefsStore::Save();
        // Longer than the second the layout may take to follow the stored choice.
        StepSeconds(1.5);
        Settle();
    } else if (command == "wait") {
        double seconds = 0;
        // NaN would pass both range comparisons, hence the separate finite test. The upper bound
        // also limits the frame count that StepSeconds converts to an int.
        if (!(words >> seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > MaxWaitSeconds) {
            platform::Log::Error("Script: a wait takes 0 to " + std::to_string(static_cast<int>(MaxWaitSeconds)) +
                                 " seconds");
            return false;
        }
        StepSeconds(seconds);
    } else if (command == "shot") {
        std::string file;
        std::getline(words >> std::ws, file);
        platform::Renderer* renderer = engine.GetRenderer();
        if (renderer == nullptr || file.empty()) {
            return false;
        }
        // Asked for before the step, because the picture is taken from the frame that step draws.
        renderer->CaptureNextFrame();
        Step();
        if (!renderer->SavePng(file)) {
            return false;
        }
        out << "shot " << file << "\n";
    } else if (command == "dump") {
        Dump();
    } else if (command == "complete80") {
        // Lets a script finish a game with a few taps of its own.
        StageManager* manager = StageManager::instance();
        if (manager == nullptr) {
            platform::Log::Error("Script: no stage manager for complete80");
            return false;
        }
        manager->OnComplete80();
        Settle();
    } else if (command == "winnable") {
        // The indicator's answer once the search of the settled table has ended.
        StageManager* manager = StageManager::instance();
        if (manager == nullptr) {
            platform::Log::Error("Script: no stage manager for winnable");
            return false;
        }
        // Frames run on both sides of the wait, so per-frame work can start the search before it
        // and take up the answer after it.
        Settle();
        Step();
        manager->WaitForWinnable();
        Step();
        const solver::Winnable answer = manager->WinnableAnswer();
        out << "winnable "
            << (answer == solver::Winnable::Yes  ? "yes"
                : answer == solver::Winnable::No ? "no"
                                                 : "unknown")
            << "\n";
        out.flush();
    } else if (command == "type") {
        std::string text;
        std::getline(words >> std::ws, text);
        // SDL's text event holds 32 bytes with the closing zero, which leaves 31. The size counts
        // bytes, so an accented letter in UTF-8 uses two or more.
        if (platform::InputField::Focused() == nullptr || text.empty() || text.size() >= 32) {
            platform::Log::Error("Script: type needs an input field being edited and 1 to 31 characters");
            return false;
        }
        // As the keyboard types: one text event through the engine's queue.
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // copy writes no closing zero; the event was zeroed when declared, so the text still ends
        // properly.
        text.copy(event.text.text, text.size());
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&event);
        Step();
    } else if (command == "log") {
        for (const std::string& logLine : logged.TakeNew()) {
            out << "log " << logLine << "\n";
        }
        out.flush();
    } else if (command == "quit") {
        // The rest of the script is skipped and Run returns 0, since this is a normal end.
        quit = true;
    } else {
        return false;
    }
    return true;
}

// Returns 0 when the script ends, by its last line or by a quit, and 2 at the first line that
// cannot be run. The wait for the stage manager is limited to about 10 seconds of frames, after
// which the script starts regardless.
int ScriptPlayer::Run(std::istream& script) {
    // Let the start-up scene hand over to the table and the first deal settle.
    for (int i = 0; i < static_cast<int>(10.0 / frameSeconds) && StageManager::instance() == nullptr; ++i) {
        Step();
    }
    Settle();
    std::string line;
    int number = 0;
    while (!quit && std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the script
        // file.
        ++number;
        // Scripts written on another system end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!RunLine(line)) {
            platform::Log::Error("Script line " + std::to_string(number) + " cannot be run: " + line);
            return 2;
        }
    }
    if (stopped) {
        platform::Log::Info("Script ended early: the program was asked to quit");
    }
    return 0;
}

int ScriptPlayer::RunFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file);
    // On some systems a directory opens as a stream, so the file type is tested as well. The
    // overload with an error code reports failure without throwing.
    if (!in || !std::filesystem::is_regular_file(file, error)) {
        platform::Log::Error("Script " + file.string() + " cannot be read");
        return 2;
    }
    return Run(in);
}

// Sends the script's output to standard output and hands back the result of the run: 0 for a
// finished script, 2 for one that could not be read or carried out.
int RunScriptFile(platform::Engine& engine, const std::filesystem::path& file) {
    ScriptPlayer player(engine, std::cout);
    return player.RunFile(file);
}
