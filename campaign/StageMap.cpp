/*
 * Fills the shared stage map with one campaign country: labels, stars, body sprites and the locked
 * or open state come from the cleared rows, then one marker is selected. SetItemOn does the whole
 * refresh and leans on the base class for locking (MarkCleared) and selection (ItemClick). Create
 * takes the two body sprites from the first marker, so SetDiff has them before the first refresh.
 */
#include "campaign/StageMap.h"

#include "campaign/StageItem.h"

#include "data/ServerData.h"
#include "data/StageRules.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace rules = Define::StageRules;

StageMap* StageMap::Create(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size) {
    StageMap* map = Build<StageMap>(parent, anchoredPos, size, "StageMap");
    if (!map->m_StageItems.empty()) {
        map->_TextureNormal = map->m_StageItems.front()->_Sprite_Normal;
        map->_TextureHard = map->m_StageItems.front()->_Sprite_Hard;
    }
    return map;
}

void StageMap::SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& stageInfoList, const std::string& diff,
                         const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo) {
    const int country = rules::MapNumber(countryID);
    const int c = static_cast<int>(stageInfoList.size());
    MarkCleared(c);
    for (size_t i = 0; i < m_StageItems.size(); ++i) {
        StageItem* item = m_StageItems[i];
        item->widgets._TextStage->text = engine::Composite("{0}-{1}", {country, static_cast<int>(i) + 1});
        // Rows pair with markers by position: with 3 rows, markers 0 to 2 read their own and
        // marker 3 onwards gets null, which hides its stars.
        const UserStage_Info* row = i < stageInfoList.size() ? stageInfoList[i].get() : nullptr;
        const int flags[3] = {row ? row->is_mission_1 : 0, row ? row->is_mission_2 : 0, row ? row->is_mission_3 : 0};
        for (size_t j = 0; j < 3; ++j) item->widgets._SpriteStarOn[j]->gameObject()->SetActive(flags[j] == 1);
        if (row) item->SetStarSprite(diff);
    }
    // Bodies come before the click, since SetDiff puts one sprite on each marker and would replace
    // the selected look.
    SetDiff(diff);
    const int index = stageInfo && c > 0 ? rules::StageIndex(Define::TableRows::Store(), *stageInfo) : 0;
    ItemClick(index);
}

void StageMap::SetDiff(const std::string& difficulty) {
    const std::shared_ptr<engine::Sprite> body =
        difficulty == "df0001" ? _TextureNormal : difficulty == "df0002" ? _TextureHard : nullptr;
    for (StageItem* item : m_StageItems) item->widgets._MainSprite->sprite = body;
}
