#pragma once
// A fog system on a small grid for the fog's tests: square cells of a given world size, the
// grid centred on a chosen point.
#include "battle/fog/FogOfWar.h"
#include "battle/fog/VisionSystem.h"
#include "engine/core/GameObject.h"

#include <string>

namespace fogtest {

inline Fog::Vision::VisionSystem* MakeSystem(int width, int height, float cell, engine::Vec2 pivot = {},
                                             bool init = true) {
    Fog::Vision::HiddenLayer();
    engine::GameObject* root = engine::GameObject::Create("VisionSystem");
    auto* system = root->AddComponent<Fog::Vision::VisionSystem>();
    system->width = width;
    system->height = height;
    system->m_Povot = pivot;
    engine::GameObject* camera = engine::GameObject::Create("VisionCamera", root->transform());
    system->_visionCamera = camera->AddComponent<Fog::Vision::VisionCamera>();
    engine::GameObject* sprite = engine::GameObject::Create("FogSprite", camera->transform());
    sprite->transform()->SetLocalScale({cell * static_cast<float>(width), cell * static_cast<float>(height), 1});
    system->_visionCamera->_fogSprite = sprite->transform();
    if (init) system->Init();
    return system;
}

// The cells holding any of the flags, top row first: '#' lit, '.' not.
inline std::string Picture(const Fog::Vision::VisionMatrix& m, int flags) {
    std::string out;
    for (int j = m.height - 1; j >= 0; --j) {
        for (int i = 0; i < m.width; ++i) out += m.IsVisible(flags, i, j) ? '#' : '.';
        out += '\n';
    }
    return out;
}

inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        out += r;
        out += '\n';
    }
    return out;
}

}  // namespace fogtest
