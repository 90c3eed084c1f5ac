#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The running program: frame rate, quitting, its data folder, the device identifier, pausing and the
// system's address opener and activity bridge.
class Application {
public:
    // Frames per second the loop aims at; -1 or 0: as fast as the display allows (60).
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static void Quit();
    // The window fills its screen (a desktop's full screen, no mode change); headless it is only noted.
    static void SetFullScreen(bool on);
    static bool IsFullScreen() { return fullScreen_; }
    static bool IsQuitting() { return quitRequested_; }
    static bool IsPaused() { return paused_; }
    static bool IsFocused() { return focused_; }
    static bool IsHeadless() { return headless_; }

    // The player's data folder (SDL_GetPrefPath, or --data-dir); created when needed.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path dir);
    // Claims the data folder for this process (a lock on a file in it, which the kernel drops when the
    // process ends, however it ends): two copies on one folder would each save their own records over
    // the other's. False, with the reason in `refusal`, when another process holds it. A folder where
    // the lock file can be neither made nor opened is used without one (nothing can be written there).
    static bool ClaimDataFolder(std::string& refusal);
    // Generated once per data folder and kept there.
    static std::string DeviceUniqueIdentifier();

    // Opens an address through the system when it starts with an allowed prefix; refuses others
    // with a log line. Returns whether it was handed to the system.
    static bool OpenURL(const std::string& url);
    static void SetAllowedUrlPrefixes(std::vector<std::string> prefixes);
    // The last address handed to the system, for tests.
    static const std::string& LastOpenedUrl() { return lastOpenedUrl_; }
    // When false (the default in headless runs) OpenURL records the address without opening it.
    static void SetOpenUrlForReal(bool onSystem) { openForReal_ = onSystem; }
    // The activity bridge's moveTaskToBack: on the desktop the window is minimised.
    static void MoveTaskToBack();
    static int MoveTaskToBackCount() { return moveToBackCount_; }

    // Keeps the main loop running frames (it would otherwise sleep once nothing moves for a second).
    // Call it every frame something moves that the engine cannot see (a hand-made animation).
    static void RequestFrame();

private:
    friend class Engine;
    static inline int targetFrameRate_ = 60;
    static inline bool quitRequested_ = false;
    static inline bool fullScreen_ = false;
    static inline bool paused_ = false;
    static inline bool focused_ = true;
    static inline bool headless_ = true;
    static inline bool openForReal_ = false;
    static inline int moveToBackCount_ = 0;
    static inline std::filesystem::path dataPath_;
    static inline std::string deviceId_;
    static inline int folderLock_ = -1;
    static inline std::vector<std::string> allowedPrefixes_;
    static inline std::string lastOpenedUrl_;
    static inline bool frameRequested_ = false;
};

}  // namespace platform
