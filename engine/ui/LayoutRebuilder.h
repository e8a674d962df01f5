#pragma once
// Layout is recomputed only where something changed: changes mark a layout root dirty, and the
// layout phase of the frame lays out each dirty root once.
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Marks the layout that `rect` takes part in (the topmost enclosing chain of layout groups, or
    // the rect itself when it controls its own size). Ignored while a layout pass runs: the pass
    // is what changes the sizes. A no-op when no layout depends on the rect.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `rect` and everything below it now, whether marked or not.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    void Mark(RectTransform* rect);
    // Lays out every marked root, shallowest first.
    void RebuildDirty();
    bool isRebuilding() const { return rebuilding_; }
    bool hasDirty() const { return !dirty_.empty(); }
    // Layout passes (one per root laid out) since the App started.
    long passCount() const { return passes_; }

private:
    void Rebuild(RectTransform* root);
    std::vector<Handle<RectTransform>> dirty_;
    std::vector<std::pair<int, Handle<RectTransform>>> work_;
    bool rebuilding_ = false;
    long passes_ = 0;
};

}  // namespace engine
