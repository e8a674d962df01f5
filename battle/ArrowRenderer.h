#pragma once
// The aiming arrow: an arc of small segments crawling from the selected unit's tile towards the
// tile aimed at, with an arrow head at its end, and the drag controller that draws it while a
// pointer is held on a tile.
//
// The arc is laid in the arrow's own space (start at the origin, end at (0, 0, d), the bulge
// along +y) and the arrow's object is turned from `start` towards `end` with `upwards` as up, so
// the pieces are 3-D transforms; the battle canvas draws them projected onto the screen. Its
// units are the arrow space's (see `BattleScreen`), where the path is pulled 4 units towards the
// viewer so it draws in front of the field.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace battle {

class HexTile;
class Line;

class ArrowRenderer : public engine::Behaviour {
public:
    // The path of Draw ends this far nearer the viewer than the target, and grows in this many
    // fixed ticks, stopping one step short of the end.
    static constexpr float kDrawLift = 4;
    static constexpr int kDrawSteps = 25;

    float height = 0.5f;
    float segmentLength = 0.5f;
    float fadeDistance = 0.35f;
    float speed = 1;
    engine::Vec3 start{};
    engine::Vec3 end{};
    engine::Vec3 upwards{0, 1, 0};
    // Made from their templates on first need and reused for the rest of the battle.
    engine::Transform* arrow = nullptr;
    std::vector<engine::Transform*> segments;
    bool isPlay = false;

    // Each piece carries an image whose colour's alpha the arc sets.
    engine::TemplateBuilder arrowTemplate;
    engine::TemplateBuilder segmentTemplate;

    // The arc over a chord of `d`: its radius, half angle (radians), step angle (degrees) and the
    // number of segments that fill it.
    struct Arc {
        float d = 0;
        float radius = 0;
        float halfAngle = 0;
        float stepDegrees = 0;
        int count = 0;
    };
    static Arc Measure(float height, float segmentLength, float d);

    // Grows the arrow from `from` towards `to` over fixed ticks.
    void Draw(engine::Vec3 from, engine::Vec3 to);
    void SetPositions(engine::Vec3 from, engine::Vec3 to);
    void Dismiss();
    // Lays the arc for the current ends and time; Update does it every frame while shown.
    void UpdateSegments();

    void Update() override;

private:
    engine::Routine DrawRoutine(engine::Vec3 from, engine::Vec3 step);
    engine::Transform* MakePiece(const engine::TemplateBuilder& maker, const char* name);
    engine::RoutineHandle drawing_;
};

// The drag arrow between two tiles. Only where the scene binds the tiles' pointer events to its
// three entry points does it draw; a pointer released over a goal leaves an order line there.
class ArrowController : public engine::Behaviour {
public:
    static inline ArrowController* Instance = nullptr;

    ArrowRenderer* _arrowRenderer = nullptr;
    // Makes the line left between the two tiles.
    engine::TemplateBuilder _line;
    HexTile* StartTile = nullptr;
    HexTile* GoalTile = nullptr;

    void SetStartTile(HexTile* tile);
    // Taken only while a start is set, for a tile of the other side.
    void SetGoalTile(HexTile* tile);
    void ReleaseGoalTile(HexTile* tile);
    Line* SetLine(engine::Transform* from, engine::Transform* to);

    // One frame of the drag, given the pointer's state (Update passes the primary pointer's).
    void Drag(bool held, bool released, engine::Vec2 pointer);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // A world point in the arrow renderer's parent space.
    engine::Vec3 ArrowPoint(engine::Vec3 world) const;
};

}  // namespace battle
