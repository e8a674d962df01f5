#pragma once
// The two kinds of fog participants, added to any object at run time: an observer (Vision)
// lights the cells around it for its players; an observed object (Visible) is shown, and kept on
// the visible drawing layer, only while a cell under its footprint is seen by one of its players.
#include "battle/fog/VisionMatrix.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Fog::Vision {

class VisionManager;

class Vision : public engine::Behaviour {
public:
    int player = 0;
    // In world units.
    float range = 100;
    int16_t groundLevel = 0;
    // Its cell at the last update.
    VisionPosition position;

    void SetVision(int playerFlags, float visionRange) {
        player = playerFlags;
        range = visionRange;
    }
    engine::Vec3 worldPosition() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VisionManager;
    // What the grid was last lit with, so the manager relights only after a change.
    bool Changed(VisionPosition cell) const {
        return !lit_ || cell != litCell_ || player != litPlayer_ || range != litRange_ || groundLevel != litGround_;
    }
    void MarkLit() {
        lit_ = true;
        litCell_ = position;
        litPlayer_ = player;
        litRange_ = range;
        litGround_ = groundLevel;
    }
    engine::Handle<VisionManager> _visionSystem;
    bool lit_ = false;
    VisionPosition litCell_;
    int litPlayer_ = 0;
    float litRange_ = 0;
    int16_t litGround_ = 0;
};

class Visible : public engine::Behaviour {
public:
    int player = 0;
    // Footprint in world units: x across, y along the field's depth.
    engine::Vec2 bounds{1, 1};
    // From the object's position to its footprint's centre, in the grid's units (x and y; z is
    // not used by a grid in the xy plane).
    engine::Vec3 _Pivot{};
    VisionPosition matrixPosition;
    // The result of the last update.
    bool visible = false;

    // Shows or hides every UI graphic under the object at once (inactive ones included, so a part
    // switched on later does not pop out of the fog).
    void SetVisible(bool isSet);
    // What SetVisible last applied, and on which layer the fog last put the object.
    bool shownNow() const { return shown_; }
    int appliedLayer() const { return appliedLayer_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VisionSystem;
    engine::Handle<VisionManager> _visionSystem;
    bool shown_ = true;
    bool applied_ = false;
    int appliedLayer_ = -1;
};

}  // namespace Fog::Vision
