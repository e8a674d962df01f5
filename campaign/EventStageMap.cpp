#include "campaign/EventStageMap.h"

#include "campaign/StageItem.h"

#include "data/ServerData.h"
#include "data/StageRules.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/render/WorldText.h"

namespace {
constexpr engine::Color kPressed{0.8f, 0.8f, 0.8f, 1};
}

EventStageMap* EventStageMap::Create(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size) {
    return Build<EventStageMap>(parent, anchoredPos, size, "EventStageMap");
}

void EventStageMap::SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& stageInfoList,
                              const engine::Ref<Stage_Info>& stageInfo) {
    MarkCleared(static_cast<int>(stageInfoList.size()));
    for (size_t i = 0; i < m_StageItems.size(); ++i) {
        StageItem* item = m_StageItems[i];
        item->widgets._Star->SetActive(false);
        item->widgets._TextStage->text = engine::Composite("1-{0}", {static_cast<int>(i) + 1});
    }
    ItemClick(stageInfo ? StageIndexOf(*stageInfo) : 0);
}

int EventStageMap::StageIndexOf(const Stage_Info& stage) {
    // These maps list every difficulty together (as their board does), so a marker's index is the
    // stage's place among all of the map's stages, not among those of its own difficulty.
    namespace rules = Define::StageRules;
    return rules::PlaceIn(rules::MapStages(Define::TableRows::Store(), stage.map_id.view(), {}), stage);
}

void EventStageMap::OnPointerDown(engine::PointerEventData& e) {
    // The press is not remembered: the release alone decides.
    const int under = GetPointerItem(e.position);
    if (under >= 0 && m_StageItems[static_cast<size_t>(under)]->_IsActive) SetItemColor(under, kPressed);
}

void EventStageMap::OnPointerUp(engine::PointerEventData& e) {
    m_IsDrag = false;
    const int under = GetPointerItem(e.position);
    if (under >= 0 && m_StageItems[static_cast<size_t>(under)]->_IsActive) OnClickFunc(under);
}
