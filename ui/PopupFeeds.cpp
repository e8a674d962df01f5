/*
 * Tracks which help pages were seen by turning a page's position among the stored rows into a bit
 * of one saved integer. Reordering the rows would therefore change which pages count as seen.
 */
#include "ui/PopupFeeds.h"

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/prefs/Prefs.h"

#include <climits>

namespace ui::feed {

int HelpPopup::FindIndex(const std::string& id) {
    const ServerData* store = ServerData::Instance;
    if (!store) return -1;
    auto it = store->Dic_LocalizeInfo.find(kPageKind);
    if (it == store->Dic_LocalizeInfo.end()) return -1;
    int index = 0;
    for (const auto& row : it->second) {
        // A null row never matches but still takes up an index, so later pages keep their bits.
        if (row && row->key == id) return index;
        ++index;
    }
    return -1;
}

int HelpPopup::SaveMask(int idx) {
    if (idx < 0) return 0;
    // 1 << 31 does not fit a signed int. Index 3 gives 8, index 30 the highest single bit.
    if (idx >= 31) return INT_MAX;
    return 1 << idx;
}

bool HelpPopup::CheckSave(int idx) {
    const int bits = engine::Prefs::GetInt(Define::PlayerPrefsKey::Help, 0);
    return (bits & SaveMask(idx)) != 0;
}

void HelpPopup::Save(int idx) {
    const int mask = SaveMask(idx);
    // An unknown page has an empty mask and writes nothing.
    if (mask == 0) return;
    const int bits = engine::Prefs::GetInt(Define::PlayerPrefsKey::Help, 0);
    if ((bits & mask) == 0) engine::Prefs::SetInt(Define::PlayerPrefsKey::Help, bits | mask);
}

}  // namespace ui::feed
