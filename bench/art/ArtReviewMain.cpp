/*
 * Writes the art sheet and the sound files in one run, trying the sounds even when the sheet has
 * failed.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/art/ArtReview.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SHEET.png SOUND_DIR [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    int w = argc > 4 ? std::atoi(argv[3]) : 1080;
    int h = argc > 4 ? std::atoi(argv[4]) : 1920;
    bool ok = WriteArtSheet(argv[1], w, h);
    ok = DumpSounds(argv[2]) && ok;
    return ok ? 0 : 1;
}
