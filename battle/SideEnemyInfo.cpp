#include "battle/SideEnemyInfo.h"

#include "battle/B_DataManager.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace battle {

void SideEnemyInfo::SetInit(const B_DataManager& data) {
    _TotalCount = data.EnemyTotal();
    _ComingCount = _TotalCount;
    _DeathCount = 0;
}

int SideEnemyInfo::ReduceComing() {
    _ComingCount = std::clamp(_ComingCount - 1, 0, _TotalCount);
    return _ComingCount;
}

void SideEnemyInfo::InCreaseDeath() { _DeathCount = std::min(_DeathCount + 1, _TotalCount); }

void SideEnemyInfo::SetInfo() {
    engine::Text* text = widgets._TextTotalCount;
    if (!text) return;
    text->SetText(fmt::format("<size={0}><i>{1}</i></size>/{2}", text->fontSize() + 2, _DeathCount, _TotalCount));
}

}  // namespace battle
