/*
 * Builds what draws the orders and their playback and hands it to the battle UI manager. Order
 * lines are handed over as functions that make one line per call, while the two arrows, the flow
 * strip and the cut-in are made at once. Both arrows use the same segment and head makers and
 * share one scaled space under the line layer.
 */
#include "battle/ArrowRenderer.h"
#include "battle/AttackCutscene.h"
#include "battle/B_UIManager.h"
#include "battle/BattleFlow.h"
#include "battle/BattleScreen.h"
#include "battle/Line.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace battle {

namespace {

constexpr engine::Color kArrowColor{1, 0.86f, 0.35f, 1};
// Sizes in the arrow space's units.
constexpr float kSegmentSize = 0.3f;
constexpr float kHeadSize = 0.8f;

engine::GameObject* MakeSegment(engine::Transform* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create("segment", parent);
    rt->SetSizeDelta({kSegmentSize, kSegmentSize});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(kArrowColor);
    image->SetRaycastTarget(false);
    return rt->gameObject();
}

// A chevron whose point is the arc's end; its local up runs along the arc's radius there.
engine::GameObject* MakeHead(engine::Transform* parent) {
    // The head has no size or picture of its own: it is the joint of the two barbs, so placing or
    // turning it carries both along.
    engine::RectTransform* head = engine::RectTransform::Create("arrow", parent);
    head->SetSizeDelta({0, 0});
    for (const float turn : {-35.0f, 35.0f}) {
        engine::RectTransform* barb = engine::RectTransform::Create("barb", head);
        // The pivot is the middle of the barb's top edge and sits on the head's origin. Both barbs
        // thus turn about their tips and meet in one point, 35 degrees to either side, 70 degrees
        // apart.
        barb->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {kSegmentSize, kHeadSize});
        // Turned about the radius so the barbs open backwards along the arc.
        barb->SetLocalEulerAngles({90, 0, turn});
        auto* image = barb->gameObject()->AddComponent<engine::Image>();
        image->SetColor(kArrowColor);
        image->SetRaycastTarget(false);
    }
    return head->gameObject();
}

ArrowRenderer* MakeArrow(const char* name, engine::Transform* space) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, space);
    rt->SetSizeDelta({0, 0});
    auto* arrow = rt->gameObject()->AddComponent<ArrowRenderer>();
    arrow->segmentTemplate = &MakeSegment;
    arrow->arrowTemplate = &MakeHead;
    return arrow;
}

engine::GameObject* MakeRedLine(engine::Transform* parent) { return Line::Build(parent, Line::kRed)->gameObject(); }
engine::GameObject* MakeYellowLine(engine::Transform* parent) { return Line::Build(parent, Line::kYellow)->gameObject(); }

}  // namespace

void BuildPlaybackWidgets(B_UIManager& ui, engine::Transform* canvas) {
    ui._LineTemplate = &MakeRedLine;
    ui._YellowLineTemplate = &MakeYellowLine;
    // Without a line layer no arrow is made and the manager's arrow pointer stays as it was, so
    // the layer has to be set before this call.
    if (engine::Transform* lines = ui._Line_Layer) {
        engine::RectTransform* space = engine::RectTransform::Create("_ArrowSpace", lines);
        space->SetSizeDelta({0, 0});
        // Arrow sizes are multiples of this scale: a segment of 0.3 comes out 0.3 * kArrowUnit
        // wide in the layer.
        space->SetLocalScale({B_UIManager::kArrowUnit, B_UIManager::kArrowUnit, B_UIManager::kArrowUnit});
        ui._ArrowRenderer = MakeArrow("_ArrowRenderer", space);
        // The drag arrow keeps its own arrow: it dismisses it whenever no drag is under way.
        engine::RectTransform* drag = engine::RectTransform::Create("ArrowController", lines);
        drag->SetSizeDelta({0, 0});
        auto* controller = drag->gameObject()->AddComponent<ArrowController>();
        controller->_arrowRenderer = MakeArrow("_DragArrow", space);
        controller->_line = &MakeRedLine;
    }
    ui._BattleFlow = BattleFlow::Build(canvas);
    ui._AttackCutscene = AttackCutscene::Build(canvas);
}

}  // namespace battle
