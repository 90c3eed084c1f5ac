#pragma once

#include <string>

// One PNG with every sprite of every set laid out and labelled, every face set shown as its 52 composed
// cards, and the dance figures drawn small; built for a window of the given size.
bool WriteArtSheet(const std::string& pngPath, int windowWidth, int windowHeight);

// Every sound clip as a WAV file in dir (created when missing).
bool DumpSounds(const std::string& dir);
