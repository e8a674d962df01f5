#pragma once
// Draws the UI: every canvas that sorts on its own, back to front, each in its draw-list order,
// cut by the rectangular clips and masks above each graphic.
#include "engine/sdl/ImageShapes.h"
#include "engine/sdl/Painter.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Image;
class Mask;
class RawImage;
class TextBase;
}  // namespace engine

namespace engine::sdl {

class TextCache;
class TextureCache;

// World matrices along the path to the last transform asked for. A draw list walks the tree in
// order, so each graphic shares most of its path with the one before and costs a matrix or two.
// Valid while no transform changes: reset before every frame.
class MatrixPath {
public:
    void Reset() { path_.clear(); }
    const Mat4& WorldOf(const Transform* t);

private:
    struct Node {
        const Transform* transform;
        Mat4 world;
    };
    std::vector<Node> path_;
    std::vector<const Transform*> chain_;
};

class UiPainter {
public:
    UiPainter(Painter& painter, TextureCache& textures, TextCache& texts);

    // Output pixels per screen pixel for this frame (sharp text on a scaled or HiDPI output).
    void SetOutputScale(float s) { outputScale_ = s; }

    void DrawAll();
    void DrawCanvas(Canvas& canvas);
    // Who draws the scene of a camera image, cut to the image's clip.
    void SetCameraDrawer(std::function<void(const Camera&, const Rect* clip)> drawer) { drawCamera_ = std::move(drawer); }

    // Graphics of the last frame drawn, and those skipped (invisible, or outside their clip).
    struct Counts {
        long drawn = 0, culled = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    // False when the clip leaves nothing of the canvas.
    bool ClipOf(const Canvas::DrawItem& item, Rect* out);
    Rect MaskRect(const Mask* mask);
    void DrawImage(const Image& image, const Affine& m, Rect local, Color color, float unitPixels);
    void DrawRawImage(const RawImage& image, const Affine& m, Rect local, Color color, float unitPixels);
    void DrawText(const TextBase& text, const Affine& m, Rect local, Color color);
    void DrawPatch(const Affine& m, Rect local, const Patch& p, const TextureRef& tex, UvRect sprite, Color color);

    Painter& painter_;
    TextureCache& textures_;
    TextCache& texts_;
    float outputScale_ = 1;
    MatrixPath matrices_;
    std::vector<Patch> patches_;
    std::vector<std::pair<const Mask*, Rect>> maskRects_;  // this frame's, by mask
    Counts counts_;
    std::function<void(const Camera&, const Rect* clip)> drawCamera_;
};

}  // namespace engine::sdl
