#pragma once
// One stage's marker on a stage map: a billboard with the marker body, its label "{map}-{n}", up
// to three stars of the stage's missions and a glow that pulses while it is selected. The marker's
// own object carries the collider the map's picking ray hits.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

class StageItem : public engine::Behaviour {
public:
    // A marker built under `holder` (its own object sits at the holder's origin).
    static StageItem* Create(engine::Transform* holder, const std::string& name);

    struct Widgets {
        engine::GameObject* _Parent = nullptr;  // the billboard; turned to face the camera
        engine::SpriteRenderer* _MainSprite = nullptr;
        engine::WorldText* _TextStage = nullptr;
        engine::GameObject* _Star = nullptr;
        std::array<engine::SpriteRenderer*, 3> _SpriteStarOn{};
        engine::Transform* _BaseHolder = nullptr;  // where the path line passes
        engine::SpriteRenderer* _SpriteEffect = nullptr;
        engine::BoxCollider* _Collider = nullptr;
    };
    Widgets widgets;

    std::shared_ptr<engine::Sprite> _Sprite_Normal, _Sprite_Hard;
    std::shared_ptr<engine::Sprite> _Sprite_SelectNormal, _Sprite_SelectHard;
    std::shared_ptr<engine::Sprite> _Sprite_NomalStar, _Sprite_HardStar;

    // The stage takes a tap: cleared, or the next to play.
    bool _IsActive = false;

    // The selected body: the event maps always use the normal one, the campaign map the
    // difficulty the player last chose ("PP_SELECTDIFF").
    void SetSelectActive(bool isEvnet);
    // The unselected body, chosen the same way.
    void SetNormalActive(bool isEvnet);
    // Normal stars for "df0001", hard ones for anything else.
    void SetStarSprite(const std::string& diff);

    // Body and label in one colour (locked markers are greyed, pressed ones dimmed).
    void SetColor(engine::Color color);

private:
    static bool NormalLook(bool isEvnet);
};
