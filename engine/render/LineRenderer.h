#pragma once
// A strip through a list of points, with a width and colour at each end.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    // Points are world positions, or local to the transform when false.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // The back end looks the material up by name; the offset scrolls its texture along the line.
    std::string materialName;
    Vec2 textureOffset{};
    Vec2 textureScale{1, 1};

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return points_; }
    Vec3 WorldPosition(int index) const;
    float WidthAt(float t) const { return Lerp(startWidth, endWidth, t); }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

protected:
    bool HasContent() const override { return points_.size() >= 2; }

private:
    std::vector<Vec3> points_;
};

}  // namespace engine
