/*
 * Renders frames into an offscreen target and answers questions about their pixels. Draw has to
 * come first: it copies the target into pixels_, which At reads and Count samples through At.
 * Screen points have y going up while the stored rows run from the top down, so At does the flip.
 */
#include "engine/testing/OffscreenFrame.h"

#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderTarget.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::testing {

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
    std::string error;
    target_ = sdl::RenderTarget::Offscreen(width, height, &error);
    if (!target_) throw std::runtime_error(error);
    // The renderer works on *target_; target_ is declared before frame_, so it is destroyed after
    // it.
    frame_ = std::make_unique<sdl::FrameRenderer>(*target_);
}

// Defined here because unique_ptr needs the complete renderer and target types to delete them.
OffscreenFrame::~OffscreenFrame() = default;

void OffscreenFrame::Draw() {
    frame_->Draw();
    int w = 0, h = 0;
    if (!target_->ReadPixels(pixels_, &w, &h) || w != width_ || h != height_) {
        throw std::runtime_error("reading the offscreen frame failed");
    }
}

Color OffscreenFrame::At(Vec2 p) const {
    const int x = static_cast<int>(std::floor(p.x));
    // In a frame 1280 high, y = 0.5 falls in row 1279, the last one stored.
    const int row = height_ - 1 - static_cast<int>(std::floor(p.y));
    if (x < 0 || x >= width_ || row < 0 || row >= height_ || pixels_.empty()) return Color::clear();
    const unsigned char* px = &pixels_[(static_cast<size_t>(row) * width_ + x) * 4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

int OffscreenFrame::Count(Rect r, const std::function<bool(Color)>& pred) const {
    int n = 0;
    // Starts at the first pixel centre inside the rectangle and excludes the far edge, so
    // rectangles that touch never count a pixel twice. With r.y = 10.6 the first row is 11, as the
    // centre 10.5 lies outside.
    for (int y = static_cast<int>(std::ceil(r.y - 0.5f)); y + 0.5f < r.y + r.height; ++y) {
        for (int x = static_cast<int>(std::ceil(r.x - 0.5f)); x + 0.5f < r.x + r.width; ++x) {
            if (pred(At({x + 0.5f, y + 0.5f}))) ++n;
        }
    }
    return n;
}

bool OffscreenFrame::Save(const std::filesystem::path& file) const { return target_->SavePng(file); }

bool Near(Color a, Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace engine::testing
