#pragma once

#include <filesystem>
#include <string>

// One test's own world: a fresh data folder named after the running test, its preference store, and
// every piece of process-wide state the game keeps (the settings object, today's date, the ads SDK and
// its banner, the registered templates and window settings), put back when the world goes. Fixtures hold
// one instead of resetting those by hand.
class TestWorld {
public:
    // Starts from a clean process state; the folder is <temp>/<prefix>_<pid>_<suite>_<test>, emptied; the
    // store is not opened yet.
    explicit TestWorld(const std::string& prefix);
    // Closes the store, forgets the process-wide state and removes the folder. Destroy the engine first.
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path StorePath() const { return folder_ / "prefs.sqlite"; }
    // Makes the folder the program's data folder and opens the store in it.
    void OpenStore();
    void CloseStore();

    // What a process starting afresh would find: no store open, no settings loaded, today from the clock,
    // the ads SDK as new with no banner, no templates and no window settings.
    static void ForgetProcessState();

private:
    std::filesystem::path folder_;
};
