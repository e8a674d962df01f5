/*
 * Draws an order line as a stretched strip with a moving texture and a two-barred head. Build
 * creates the objects inactive and ties them to the component; SetLine then places strip and head
 * and starts the flow, and may be called again to move the line. It does not activate the object,
 * so showing the line is left to the caller.
 */
#include "battle/Line.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace battle {

float Line::AngleInRad(engine::Vec3 a, engine::Vec3 b) { return std::atan2(b.x - a.x, b.z - a.z); }

float Line::AngleInDeg(engine::Vec3 a, engine::Vec3 b) { return AngleInRad(a, b) * 180.0f / engine::kPi; }

// 10 becomes 5 and 3 becomes -2, while 0 becomes 1.
float Line::LineDepth(float z) { return z > 0 ? z - 5 : z + 1; }

void Line::Awake() {
    if (!renderer) renderer = gameObject()->GetComponentInChildren<engine::RawImage>(true);
}

void Line::SetLine(engine::Vec3 a, engine::Vec3 b) {
    // The shifted depths are what points() returns, so passing those points back in would shift
    // them once more.
    a.z = LineDepth(a.z);
    b.z = LineDepth(b.z);
    points_ = {a, b};
    if (renderer) {
        auto* strip = static_cast<engine::RectTransform*>(renderer->transform());
        // Length and turn use x and y only. From (0,0) to (30,40) the strip is centred on (15,20),
        // is 50 long and is turned by about 53 degrees.
        const float dx = b.x - a.x, dy = b.y - a.y;
        strip->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
        strip->SetSizeDelta({std::sqrt(dx * dx + dy * dy), kWidth});
        // Without this, laying the line again would leave two endless tweens writing the same
        // texture offset.
        strip->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.0f / engine::kPi});
        // The texture flows towards the target, a whole texture length per second, for ever.
        engine::tween::Kill(renderer);
        renderer->SetUvRect({0, 0, 1, 1});
        engine::RawImage* image = renderer;
        engine::tween::Value(renderer, 0.0f, -1.0f, kFlowSeconds, [image](float x) { image->SetUvRect({x, 0, 1, 1}); })
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    // The heading grows clockwise from +y while a z rotation runs the other way, hence the minus:
    // a target straight to the right has heading 90 and turns the head by -90.
    if (_arrow) {
        _arrow->SetLocalPosition(b);
        // Seen on the map the layer's y is the heading's forward axis.
        _arrow->SetLocalEulerAngles({0, 0, -AngleInDeg({a.x, 0, a.y}, {b.x, 0, b.y})});
    }
}

Line* Line::Build(engine::Transform* parent, engine::Color color) {
    engine::RectTransform* root = engine::RectTransform::Create("Line", parent);
    root->SetSizeDelta({0, 0});
    root->gameObject()->SetActive(false);
    engine::RectTransform* strip = engine::RectTransform::Create("renderer", root);
    auto* raw = strip->gameObject()->AddComponent<engine::RawImage>();
    raw->SetColor(color);
    raw->SetRaycastTarget(false);
    // The head: a chevron whose point is the target, opening backwards along the heading (+y).
    engine::RectTransform* head = engine::RectTransform::Create("_arrow", root);
    head->SetSizeDelta({0, 0});
    // Equal and opposite turns leave 64 degrees between the bars, each 14 by 36.4 units.
    for (const float turn : {32.0f, -32.0f}) {
        engine::RectTransform* bar = engine::RectTransform::Create("barb", head);
        bar->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {kWidth, kWidth * 2.6f});
        bar->SetLocalEulerAngles({0, 0, turn});
        auto* image = bar->gameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
    }
    auto* line = root->gameObject()->AddComponent<Line>();
    line->_arrow = head;
    // Set directly, so a built line does not need the search in Awake, which keeps a renderer that
    // is already there.
    line->renderer = raw;
    return line;
}

}  // namespace battle
