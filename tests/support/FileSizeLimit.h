#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

// A full disk for this process while it lives, with no mount and no privilege (root included): a file-size
// limit of 0 refuses every write to every file (EFBIG; SIGXFSZ, which would end the process, is ignored),
// as a disk with no free block refuses to grow a file. Pipes and the terminal are not files: the test's
// output still gets through. The old limit comes back with space.
class FileSizeLimit {
public:
    FileSizeLimit() {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &before_), 0);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        EXPECT_EQ(::sigaction(SIGXFSZ, &ignore, &oldAction_), 0);
        rlimit none = before_;
        none.rlim_cur = 0;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    ~FileSizeLimit() { SpaceReturns(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void SpaceReturns() {
        if (restored_) {
            return;
        }
        restored_ = true;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &before_), 0);
        ::sigaction(SIGXFSZ, &oldAction_, nullptr);
    }

private:
    rlimit before_{};
    struct sigaction oldAction_ {};
    bool restored_ = false;
};
