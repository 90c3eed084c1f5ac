/*
 * Ties a uniquely named scratch folder to one object's lifetime; copying is disabled so that two
 * objects never remove the same folder.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh folder of its own under the system's temporary folder (<temp>/solitaire-<name>-XXXXXX), removed with
// everything in it.
class TempDir {
public:
    explicit TempDir(const std::string& name = "test") {
        std::string pattern = (std::filesystem::temp_directory_path() / ("solitaire-" + name + "-XXXXXX")).string();
        // mkdtemp overwrites the six X's in the buffer itself, so pattern afterwards holds the
        // real path.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        }
        path_ = pattern;
    }
    ~TempDir() {
        // With an error code the removal reports failure instead of throwing, which would end the
        // process from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
