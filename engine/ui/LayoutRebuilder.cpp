/*
 * Queues layouts that are out of date and recomputes them. Mark climbs to the outermost group
 * whose layout the change can affect and queues that root once; RebuildDirty works through the
 * queue, and ForceRebuildLayoutImmediate bypasses it. A rebuild finishes widths before it starts
 * on heights, and for each it gathers sizes from the children up and then places from the root
 * down.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

void Calculate(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    // Only a group's children feed its sizes; anything deeper is laid out as its own root.
    if (rect->ui().HasEnabledLayoutGroup()) {
        for (size_t i = 0; i < rect->children().size(); ++i) {
            if (auto* child = RectTransform::Cast(rect->children()[i])) Calculate(child, axis);
        }
    }
    // Runs after the children, because a group's totals are built from their sizes.
    for (size_t i = 0; i < rect->ui().layoutElements.size(); ++i) {
        auto entry = rect->ui().layoutElements[i];
        if (!entry.enabled()) continue;
        ILayoutElement* e = entry.item;
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    bool any = false;
    // Self controllers go first, so that a group divides up the size they have just set.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < rect->ui().controllers.size(); ++i) {
            auto entry = rect->ui().controllers[i];
            if (!entry.enabled() || entry.self != (pass == 0)) continue;
            ILayoutController* c = entry.controller;
            any = true;
            if (axis == 0) {
                c->SetLayoutHorizontal();
            } else {
                c->SetLayoutVertical();
            }
        }
    }
    // Without an enabled controller nothing here placed the children, so the walk stops.
    if (!any) return;
    for (size_t i = 0; i < rect->children().size(); ++i) {
        if (auto* child = RectTransform::Cast(rect->children()[i])) Control(child, axis);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !App::Current()) return;
    UiSystem::Get().layout().Mark(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !App::Current()) return;
    UiSystem::Get().layout().Rebuild(rect);
}

void LayoutRebuilder::Mark(RectTransform* rect) {
    // Placing children can resize groups, which then mark themselves; without this test a rebuild
    // would keep queuing further ones.
    if (rebuilding_) return;
    RectTransform* root = rect;
    for (RectTransform* p = rect->parentRect(); p && p->ui().HasEnabledLayoutGroup(); p = p->parentRect()) {
        root = p;
    }
    // No group above and no controller here means that nothing would be placed.
    if (root == rect && !rect->ui().HasEnabledController()) return;
    for (const auto& h : dirty_) {
        if (h.Get() == root) return;
    }
    dirty_.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    if (dirty_.empty()) return;
    work_.clear();
    for (auto& h : dirty_) {
        if (RectTransform* r = h.Get()) work_.emplace_back(Depth(r), h);
    }
    dirty_.clear();
    // Outer roots go before inner ones, which may depend on the sizes they set; equal depths keep
    // the order in which they were marked.
    std::stable_sort(work_.begin(), work_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, h] : work_) {
        // Fetched again, since an earlier rebuild in this loop may have changed or removed the
        // object.
        RectTransform* r = h.Get();
        if (r && r->gameObject()->activeInHierarchy() && !r->gameObject()->isDestroyPending()) Rebuild(r);
    }
    work_.clear();
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    // In a nested call the flag stays set until the outermost rebuild is done.
    bool outer = !rebuilding_;
    rebuilding_ = true;
    UiComponentCache::TrustScope trust;
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
    if (outer) rebuilding_ = false;
    ++passes_;
}

}  // namespace engine
