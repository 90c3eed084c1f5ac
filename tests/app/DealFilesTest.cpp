// The program started with one of its two deal files missing: the missing one is named in the log at
// start-up, before any game of its draw mode needs it. The program is a subprocess: a copy of it (a hard
// link) beside an assets folder of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

struct Case {
    const char* missing;
    const char* kept;
    const char* purpose;
};

TEST(DealFilesTest, AMissingDealFileIsNamedAtStartUpWhateverTheDrawModePlayed) {
    // The copy must sit on the program's own file system to be a hard link; the build folder is.
    const fs::path program = SOLITAIRE_PROGRAM;
    for (const Case& c : {Case{"draw1.txt", "draw3.txt", "a draw-one game cannot be played"},
                          Case{"draw3.txt", "draw1.txt", "a draw-three game cannot be played"}}) {
        SCOPED_TRACE(std::string("missing ") + c.missing);
        const fs::path folder = program.parent_path() / ("deal-files-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "assets" / "deals");
        std::error_code error;
        fs::create_hard_link(program, folder / "solitaire", error);
        ASSERT_FALSE(error) << "cannot link the program: " << error.message();
        fs::copy_file(fs::path(DEAL_FILES_DIR) / c.kept, folder / "assets" / "deals" / c.kept);
        TempDir data("deal-files");

        const std::string command = "'" + (folder / "solitaire").string() + "' --headless --frames 10 --data-dir '" +
                                    data.Path().string() + "' 2>&1";
        std::string log;
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[4096];
        for (size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            log.append(buffer, n);
        }
        ::pclose(pipe);
        fs::remove_all(folder);

        EXPECT_EQ(CountOf(log, std::string("Data file deals/") + c.missing + " is missing: it is looked for in "
                                   "assets/ next to the program and in ../share/solitaire/assets/; " + c.purpose),
                  1)
            << log;
        EXPECT_EQ(CountOf(log, c.kept), 0) << log;
    }
}

}  // namespace
