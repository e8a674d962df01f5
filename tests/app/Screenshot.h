#pragma once
// Reading a screenshot back and looking at its pixels in the canvas's own coordinates.
#include "engine/render/Texture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace apptest {

class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        png_ = engine::Texture2D::Decode(bytes, file.string());
    }
    bool ok() const { return png_ != nullptr; }
    int width() const { return png_->width(); }
    int height() const { return png_->height(); }
    // Pixels per canvas unit (the picture covers the 720 × 1280 canvas at output resolution).
    float scale() const { return static_cast<float>(png_->width()) / 720.0f; }

    // The pixel under a canvas point (lower-left origin, y up).
    engine::Color At(engine::Vec2 canvas) const {
        return png_->GetPixel(static_cast<int>(canvas.x * scale()), static_cast<int>(canvas.y * scale()));
    }
    // Pixels inside a canvas rectangle for which `pred` holds.
    int Count(engine::Rect r, const std::function<bool(engine::Color)>& pred) const {
        const float s = scale();
        int n = 0;
        for (int y = static_cast<int>(r.y * s); y < static_cast<int>((r.y + r.height) * s); ++y) {
            for (int x = static_cast<int>(r.x * s); x < static_cast<int>((r.x + r.width) * s); ++x) {
                if (pred(png_->GetPixel(x, y))) ++n;
            }
        }
        return n;
    }

private:
    std::shared_ptr<engine::Texture2D> png_;
};

}  // namespace apptest
