// A bare SDL2 window presenting one frame, the way any SDL2 program starts: the yardstick for the
// game's start-up. Prints "first frame" once it is shown, then its resident memory, and exits
// (or, with --stay, waits for its input to close). With --textured the frame also blends one
// card-sized picture, which on a software rasterizer behind OpenGL is the first to compile a
// shader: the floor of any program that draws a picture that way.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    bool stay = false, textured = false;
    for (int i = 1; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "--stay") == 0;
        textured = textured || std::strcmp(argv[i], "--textured") == 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 13, 64, 31, 255);
    SDL_RenderClear(renderer);
    if (textured) {
        static Uint32 pixels[97 * 136];
        for (Uint32& p : pixels) {
            p = 0xC0F0F0F0u;
        }
        SDL_Texture* picture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 97, 136);
        SDL_UpdateTexture(picture, nullptr, pixels, 97 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_Rect place{40, 40, 97, 136};
        SDL_RenderCopy(renderer, picture, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("first frame (%s)\n", info.name);
    std::printf("resident memory: %.1f MiB\n", static_cast<double>(ResidentKiB()) / 1024.0);
    std::fflush(stdout);
    if (stay) {
        char buffer[64];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
