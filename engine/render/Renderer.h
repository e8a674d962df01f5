#pragma once
// Base of everything a camera draws: sorting and the list of renderers currently shown.
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

class Camera;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerValue() const;
    int sortingOrder = 0;

    // Back to front: sorting layer, then order in layer, then farther along +z first, then
    // creation order.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);
    // Enabled renderers on active objects, in no particular order.
    static const std::vector<Renderer*>& shown();
    // What `camera` draws, back to front: shown renderers whose object's layer it culls in and
    // that have something to draw. A perspective camera puts the ones farther from it first
    // (after layer and order).
    static void CollectDrawList(const Camera& camera, std::vector<Renderer*>& out);

    // Derived renderers that override these call them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Whether there is anything to draw (a sprite, points, live particles).
    virtual bool HasContent() const { return true; }

private:
    std::string sortingLayerName_ = "Default";
    bool listed_ = false;
};

}  // namespace engine
