#pragma once
// The parts the armory screens' grids share: the four branch toggles, the sort drop-down and a
// recycling grid in a masked, vertically scrolling view.
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

class QuadInfiniteScroll;
class QuadItemControllerLimited;
class StateDropDown;

namespace gridlook {

struct BranchToggles {
    engine::Toggle* all = nullptr;
    engine::Toggle* ground = nullptr;
    engine::Toggle* navy = nullptr;
    engine::Toggle* air = nullptr;
};
// One toggle of an exclusive row, `x` from the parent's top-left, labelled with the phrase's text;
// off.
engine::Toggle* FilterToggle(const std::string& name, engine::Transform* parent, float x, const std::string& key,
                             engine::ToggleGroup* group, float width);
// One exclusive row along the parent's top-left, "all" on.
BranchToggles MakeBranchToggles(engine::Transform* parent);

// At the parent's top-right; one entry per phrase key, states "▼" and "▲".
StateDropDown* SortDropDown(engine::Transform* parent, const std::vector<const char*>& keys);

struct Grid {
    QuadInfiniteScroll* scroll = nullptr;
    QuadItemControllerLimited* feeder = nullptr;
};
// A view `size` large whose bottom centre sits `bottom` above the parent's bottom; rows of
// `perRow` cells of the template, spaced as the armory list's.
Grid MakeGrid(engine::Transform* parent, float bottom, engine::Vec2 size, int perRow, const char* itemTemplate, float leftPadding);

}  // namespace gridlook
