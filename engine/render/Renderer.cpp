/*
 * Keeps one program-wide list of shown renderers and builds sorted draw lists from it. OnEnable
 * and OnDisable add and remove entries, with listed_ recording membership, and CollectDrawList
 * filters the list for a camera and sorts the result back to front.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Renderer*>& Shown() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::~Renderer() {
    // A renderer destroyed without OnDisable would otherwise leave a dangling pointer in the
    // shared list.
    if (listed_) {
        auto& list = Shown();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

int Renderer::sortingLayerValue() const { return SortingLayer::ValueOf(sortingLayerName_); }

void Renderer::OnEnable() {
    // A repeated OnEnable must not add a second entry, or the renderer would be collected twice.
    if (!listed_) {
        Shown().push_back(this);
        listed_ = true;
    }
}

void Renderer::OnDisable() {
    if (listed_) {
        auto& list = Shown();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        listed_ = false;
    }
}

const std::vector<Renderer*>& Renderer::shown() { return Shown(); }

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
    const int la = a.sortingLayerValue(), lb = b.sortingLayerValue();
    // Layer outranks order: order 9 in layer value 0 draws before order 0 in layer value 1.
    if (la != lb) return la < lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    const float za = a.transform()->position().z, zb = b.transform()->position().z;
    if (za != zb) return za > zb;
    return a.GetInstanceID() < b.GetInstanceID();
}

void Renderer::CollectDrawList(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    for (Renderer* r : Shown()) {
        if (!r->HasContent() || !camera.DrawsLayer(GetLayer(r->gameObject()))) continue;
        out.push_back(r);
    }
    if (camera.orthographic) {
        std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) { return DrawsBefore(*a, *b); });
        return;
    }
    // With perspective "farther" is the distance from the eye, not the world's z.
    const Vec3 eye = camera.transform()->position();
    // Squared distances rank the same as real ones without a square root. The instance ID settles
    // full ties, since std::sort promises no particular arrangement of equal items.
    std::sort(out.begin(), out.end(), [eye](const Renderer* a, const Renderer* b) {
        const int la = a->sortingLayerValue(), lb = b->sortingLayerValue();
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        const float da = (a->transform()->position() - eye).sqrMagnitude();
        const float db = (b->transform()->position() - eye).sqrMagnitude();
        if (da != db) return da > db;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

}  // namespace engine
