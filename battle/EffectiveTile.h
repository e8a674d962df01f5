#pragma once
// The terrain-effect marker a tile (and the tile popup) shows over its art, and the switch of the
// pause popup that chooses between the terrain-effect art and the tiles' plain art for the whole
// map. The choice is a preference, so the next battle starts with it.
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>

struct TerrainEffect_Info;

namespace engine {
class GameObject;
class Image;
class Sprite;
class Toggle;
class Transform;
}  // namespace engine

namespace battle {

// A switch with the two objects that show its state.
struct OnOffToggle {
    engine::Toggle* _toggle = nullptr;
    engine::GameObject* _on = nullptr;
    engine::GameObject* _off = nullptr;

    // The state objects follow the value.
    void ShowState(bool on) const;
};

class EffectiveTile : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> _TextureBackPos;
    std::shared_ptr<engine::Sprite> _TextureBackNeg;
    engine::Image* _ImageBack = nullptr;
    engine::Image* _ImageIcon = nullptr;

    // A marker `size` across, centred on its parent, hidden until it is given an effect.
    static EffectiveTile* Build(engine::Transform* parent, float size);

    // The favourable or unfavourable backing and the effect's own icon, then shown; nothing
    // without an effect row.
    void SetInfo(const TerrainEffect_Info* effect_info, bool isPositive);
};

class EffectiveTileSetter : public engine::Behaviour {
public:
    OnOffToggle _ToggleShow;

    // Art on: the preference becomes 0 and the map shows the terrain-effect art; off: 1 and the
    // plain art.
    void ShowClick(bool active);

protected:
    // Binds the switch, then sets it from the preference (a change runs ShowClick).
    void Awake() override;
};

}  // namespace battle
