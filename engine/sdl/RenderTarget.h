#pragma once
// Where frames are drawn: a window's renderer, or a software renderer on a surface in memory
// (headless screenshots, tests, benchmarks). Drawing happens in logical pixels of the game's
// canvas; the renderer scales them to its output and letterboxes the rest.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine::sdl {

class RenderTarget {
public:
    // A software renderer drawing into a surface of width × height (logical size the same).
    static std::unique_ptr<RenderTarget> Offscreen(int width, int height, std::string* error);
    // The window's renderer (accelerated when there is one, else software) with a logical size.
    static std::unique_ptr<RenderTarget> ForWindow(SDL_Window* window, int logicalWidth, int logicalHeight,
                                                   std::string* error);
    ~RenderTarget();

    // Where SDL puts a logical canvas in an output of outW × outH pixels: scaled to fit, centred,
    // the spare room left as bars. {x, y, width, height}, y from the top.
    struct Area {
        int x, y, width, height;
    };
    static Area Letterbox(int outW, int outH, int logicalW, int logicalH);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    const std::string& driverName() const { return driver_; }
    // Output pixels per logical pixel (the window's letterbox scale, HiDPI included).
    float outputScale() const;

    // The canvas as drawn so far this frame, at output resolution, RGBA rows top to bottom.
    bool ReadPixels(std::vector<unsigned char>& rgba, int* width, int* height) const;
    bool SavePng(const std::filesystem::path& file) const;
    void Present();

private:
    RenderTarget() = default;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    int logicalWidth_ = 0, logicalHeight_ = 0;
    std::string driver_;
};

}  // namespace engine::sdl
