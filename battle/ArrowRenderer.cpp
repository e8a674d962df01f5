/*
 * Lays a row of pieces along a circular arc between two points and lets a pointer drag between two
 * tiles steer it. Drag turns the start tile and the goal or pointer into two ends in the arrow's
 * parent space; while the arrow is shown, the renderer's Update measures the arc, makes the pieces
 * still lacking, then places, turns and fades them. Draw and SetPositions write the same two ends,
 * so each first stops a growing routine that would overwrite them. Releasing over a goal leaves a
 * separate line object, and the next idle frame hides the arrow.
 */
#include "battle/ArrowRenderer.h"

#include "battle/HexTile.h"
#include "battle/Line.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <cmath>

namespace battle {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr engine::Vec3 kUp{0, 1, 0};

void SetAlpha(engine::Transform* piece, float alpha) {
    if (auto* g = piece->gameObject()->GetComponent<engine::Graphic>()) {
        engine::Color c = g->color();
        c.a = alpha;
        g->SetColor(c);
    }
}

}  // namespace

// ---------------------------------------------------------------- ArrowRenderer

ArrowRenderer::Arc ArrowRenderer::Measure(float h, float segLength, float d) {
    Arc arc;
    arc.d = d;
    // Count stays 0 here, which makes UpdateSegments leave before it divides by or places
    // anything.
    if (h <= 0 || segLength <= 0) return arc;
    // Radius of the circle with chord d and bulge h. With h 0.5 and d 4 it is 0.25 + 16 / 4 =
    // 4.25; the half angle is acos(3.75 / 4.25) = 0.49 rad, the arc about 4.16 long, and segments
    // of 0.5 give floor(8.33) + 1 = 9.
    arc.radius = h * 0.5f + d * d / (h * 8);
    arc.halfAngle = std::acos(std::clamp((arc.radius - h) / arc.radius, -1.0f, 1.0f));
    arc.stepDegrees = segLength / arc.radius * kDegreesPerRadian;
    arc.count = static_cast<int>(std::floor(arc.radius * 2 * arc.halfAngle / segLength)) + 1;
    return arc;
}

void ArrowRenderer::Draw(engine::Vec3 from, engine::Vec3 to) {
    if (IsRunning(drawing_)) StopRoutine(drawing_);
    start = from;
    // A new arrow grows from its own start, never from the last one's end.
    end = from;
    isPlay = true;
    const engine::Vec3 step = (to - engine::Vec3{0, 0, kDrawLift} - from) / static_cast<float>(kDrawSteps);
    if (gameObject()->activeInHierarchy()) drawing_ = StartRoutine(DrawRoutine(from, step), "ArrowRenderer.Draw");
}

engine::Routine ArrowRenderer::DrawRoutine(engine::Vec3 from, engine::Vec3 step) {
    for (int i = 1; i < kDrawSteps; ++i) {
        co_await engine::NextFixedTick();
        end = from + step * static_cast<float>(i);
    }
}

void ArrowRenderer::SetPositions(engine::Vec3 from, engine::Vec3 to) {
    if (IsRunning(drawing_)) StopRoutine(drawing_);
    start = from;
    end = to;
    isPlay = true;
}

void ArrowRenderer::Dismiss() {
    // Drag calls this on idle frames, so an arrow already hidden costs just this test.
    if (!isPlay) return;
    isPlay = false;
    if (IsRunning(drawing_)) StopRoutine(drawing_);
    if (arrow) arrow->gameObject()->SetActive(false);
    for (engine::Transform* s : segments) s->gameObject()->SetActive(false);
}

engine::Transform* ArrowRenderer::MakePiece(const engine::TemplateBuilder& maker, const char* name) {
    engine::GameObject* piece = maker ? maker(transform()) : engine::GameObject::Create(name, transform());
    return piece ? piece->transform() : nullptr;
}

void ArrowRenderer::UpdateSegments() {
    if (start == end) return;
    const float d = (end - start).magnitude();
    const Arc arc = Measure(height, segmentLength, d);
    if (arc.count <= 0) return;
    // The centre lies on the normal through the chord's middle, so turning the origin about it
    // climbs over the bulge and comes down at (0, 0, d).
    const engine::Vec3 centre{0, -(arc.radius - height), d * 0.5f};
    const auto turn = [&centre](engine::Vec3 p, float degrees) {
        return centre + engine::Quat::AngleAxis(degrees, {1, 0, 0}) * (p - centre);
    };
    // The pool only grows; a shorter arc hides its surplus pieces in the loop below.
    while (static_cast<int>(segments.size()) < arc.count) {
        engine::Transform* piece = MakePiece(segmentTemplate, "segment");
        if (!piece) return;
        segments.push_back(piece);
    }
    const float beta = arc.stepDegrees;
    // The phase runs from 0 to one step and wraps. At the wrap, piece i + 1 stands where piece i
    // had just arrived, so the crawl looks unbroken.
    const engine::Vec3 first = turn({0, 0, 0}, engine::Repeat(beta * engine::Time::time() * speed, beta));
    const float m = turn({0, 0, 0}, beta * 0.5f).z;
    for (size_t i = 0; i < segments.size(); ++i) {
        engine::Transform* s = segments[i];
        const bool shown = static_cast<int>(i) < arc.count;
        s->gameObject()->SetActive(shown);
        if (!shown) continue;
        const engine::Vec3 p = turn(first, beta * static_cast<float>(i));
        s->SetLocalPosition(p);
        s->SetLocalRotation(engine::Quat::FromToRotation(kUp, p - centre));
        // Alpha climbs from 0 to 1 over the first m of depth and is back at 0 where z reaches d -
        // fadeDistance. With d 4 and fadeDistance 0.35, a piece at z 3.65 or beyond is clear,
        // which also hides the last segment when it runs past the end.
        const float z1 = d - fadeDistance - p.z;
        SetAlpha(s, m > 0 ? engine::Clamp01(p.z / m) + engine::Clamp01(z1 / m) - 1 : 0);
    }
    if (!arrow) arrow = MakePiece(arrowTemplate, "arrow");
    if (arrow) {
        arrow->gameObject()->SetActive(true);
        const engine::Vec3 tip{0, 0, d};
        arrow->SetLocalPosition(tip);
        arrow->SetLocalRotation(engine::Quat::FromToRotation(kUp, tip - centre));
    }
    transform()->SetLocalPosition(start);
    transform()->SetLocalRotation(engine::Quat::LookRotation(end - start, upwards));
}

void ArrowRenderer::Update() {
    if (isPlay) UpdateSegments();
}

// ---------------------------------------------------------------- ArrowController

void ArrowController::Awake() { Instance = this; }

void ArrowController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ArrowController::SetStartTile(HexTile* tile) { StartTile = tile; }

void ArrowController::SetGoalTile(HexTile* tile) {
    // A refused tile leaves an earlier goal in place.
    if (!StartTile || !tile || tile == StartTile || tile->_Side == StartTile->_Side) return;
    GoalTile = tile;
}

void ArrowController::ReleaseGoalTile(HexTile* tile) {
    // Comparing first keeps a late release of the old tile from clearing a goal set since.
    if (GoalTile == tile) GoalTile = nullptr;
}

engine::Vec3 ArrowController::ArrowPoint(engine::Vec3 world) const {
    // The renderer writes start as its local position, so both ends must be in its parent's space.
    engine::Transform* parent = _arrowRenderer ? _arrowRenderer->transform()->parent() : nullptr;
    return parent ? parent->InverseTransformPoint(world) : world;
}

Line* ArrowController::SetLine(engine::Transform* from, engine::Transform* to) {
    if (!from || !to || !_line) return nullptr;
    engine::GameObject* copy = _line(transform());
    if (!copy) return nullptr;
    copy->SetActive(true);
    Line* line = copy->GetComponent<Line>();
    if (line) line->SetLine(transform()->InverseTransformPoint(from->position()), transform()->InverseTransformPoint(to->position()));
    return line;
}

void ArrowController::Drag(bool held, bool released, engine::Vec2 pointer) {
    if (held && StartTile) {
        if (!_arrowRenderer) return;
        // On the overlay canvas a screen point is the world point.
        const engine::Vec3 goal = GoalTile ? GoalTile->transform()->position() : engine::Vec3{pointer.x, pointer.y, 0};
        _arrowRenderer->SetPositions(ArrowPoint(StartTile->transform()->position()), ArrowPoint(goal));
        return;
    }
    // Both tiles are cleared even without a goal, so the next drag starts afresh.
    if (released) {
        if (StartTile && GoalTile) SetLine(StartTile->transform(), GoalTile->transform());
        StartTile = nullptr;
        GoalTile = nullptr;
        return;
    }
    if (_arrowRenderer) _arrowRenderer->Dismiss();
}

void ArrowController::Update() {
    Drag(engine::Input::GetMouseButton(0), engine::Input::GetMouseButtonUp(0), engine::Input::mousePosition());
}

}  // namespace battle
