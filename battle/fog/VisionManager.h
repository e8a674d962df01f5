#pragma once
// Runs the fog once per frame: takes in the observers enabled or disabled since the last frame,
// relights the grid when an observer changed cell, players, range or level (or the grid was
// cleared), then tests every observed object and refreshes the textures. A frame in which nothing
// moved touches no cell and allocates nothing.
#include "engine/core/Behaviour.h"

#include <vector>

namespace Fog::Vision {

class Vision;
class Visible;
class VisionSystem;

class VisionManager : public engine::Behaviour {
public:
    VisionSystem* _visionSystem = nullptr;
    std::vector<Vision*> _visions;
    std::vector<Vision*> _addedVisions;
    std::vector<Vision*> _removedVisions;
    std::vector<Visible*> _visibles;

    // The scene's manager, null when none is awake.
    static VisionManager* Instance() { return instance_; }

    // Observers join and leave at the next update; observed objects at once.
    void Register(Vision* vision);
    void Unregister(Vision* vision);
    void AddVisible(Visible* visible);
    void RemoveVisible(Visible* visible);

    // Lightings of the grid so far (a frame without changes adds none).
    int relightCount() const { return relights_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static VisionManager* instance_;
    int relights_ = 0;
};

}  // namespace Fog::Vision
