/*
 * Drives the fog: Start prepares the grid and its obstacles, then Update merges the queued
 * observers, decides whether to relight, tests the observed objects and refreshes the textures.
 * Cells hold ORed player flags, so one observer's light cannot be taken out alone; one change
 * clears the grid and lights it again from the whole list.
 */
#include "battle/fog/VisionManager.h"

#include "battle/fog/Vision.h"
#include "battle/fog/VisionObstacle.h"
#include "battle/fog/VisionSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Fog::Vision {

VisionManager* VisionManager::instance_ = nullptr;

void VisionManager::Register(Vision* vision) { _addedVisions.push_back(vision); }

void VisionManager::Unregister(Vision* vision) { _removedVisions.push_back(vision); }

void VisionManager::AddVisible(Visible* visible) { _visibles.push_back(visible); }

void VisionManager::RemoveVisible(Visible* visible) {
    auto it = std::find(_visibles.begin(), _visibles.end(), visible);
    if (it != _visibles.end()) _visibles.erase(it);
}

void VisionManager::Awake() {
    if (instance_ && instance_ != this) engine::Log::Warning("a second fog manager replaces the first");
    instance_ = this;
    if (!_visionSystem) _visionSystem = GetComponent<VisionSystem>();
}

// Init must come before the obstacles, since RegisterObstacle does nothing without a grid.
void VisionManager::Start() {
    if (!_visionSystem) {
        engine::Log::Error("the fog manager has no fog system: the fog stays off");
        return;
    }
    _visionSystem->Init();
    if (engine::Scene* scene = gameObject()->scene()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            for (VisionObstacle* o : root->GetComponentsInChildren<VisionObstacle>()) _visionSystem->RegisterObstacle(*o);
        }
    }
    // The grid is now made: any object seen before is tested against it at once.
    _visionSystem->SetDirty();
}

void VisionManager::Update() {
    if (!_visionSystem || !_visionSystem->initialised()) return;
    VisionSystem& system = *_visionSystem;
    // Refreshed before positions are converted, so a moved or scaled parent counts in this frame.
    system.CacheGridSpace();
    bool relight = system.TakeDirty();
    if (!_addedVisions.empty()) {
        _visions.insert(_visions.end(), _addedVisions.begin(), _addedVisions.end());
        _addedVisions.clear();
        relight = true;
    }
    // Runs after the additions are merged, so an observer enabled and then disabled between two
    // updates is still found and dropped.
    for (Vision* gone : _removedVisions) {
        auto it = std::find(_visions.begin(), _visions.end(), gone);
        if (it != _visions.end()) _visions.erase(it);
        relight = true;
    }
    _removedVisions.clear();
    // Stops at the first change, since a relight covers the whole list anyway.
    for (size_t n = 0; n < _visions.size() && !relight; ++n) {
        Vision& v = *_visions[n];
        relight = v.Changed(system.GetMatrixPosition(system.ToGrid(v.worldPosition())));
    }
    if (relight) {
        system.ClearVision();
        for (Vision* v : _visions) {
            system.UpdateVision(*v);
            v->MarkLit();
        }
        // ClearVision marked the system dirty; without taking that mark back, the next frame would
        // relight too.
        system.TakeDirty();
        ++relights_;
    }
    // Runs even without a relight, because observed objects may have moved over unchanged cells.
    for (Visible* v : _visibles) system.UpdateVisible(*v);
    if (relight) system.UpdateTextures();
}

void VisionManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Fog::Vision
