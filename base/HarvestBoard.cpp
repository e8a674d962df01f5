/*
 * Lays out a country's building sites as a grid and shows on each position either its building's
 * item or an empty plot. Create makes the holders and plots, then MakeSites adds the items; the
 * three lists share one index. _CountryID picks the country and refills the grid from the store,
 * while a press on a site goes through _SelectIndex to the listeners.
 */
#include "base/HarvestBoard.h"

#include "base/SectorItem.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kCellWidth = SectorItem::kWidth * HarvestBoard::kItemScale;
constexpr float kCellHeight = SectorItem::kHeight * HarvestBoard::kItemScale;
// Division rounded up, so a part-filled last row still counts: 5 positions in 2 columns would give
// (5 + 1) / 2 = 3 rows.
constexpr int kRows = (HarvestBoard::kPositions + HarvestBoard::kColumns - 1) / HarvestBoard::kColumns;

// The building on a site of a country (the first, should the table list two), or null.
engine::Ref<Building_Info> OnSite(const ServerData& store, const std::string& countryID, int soket) {
    for (const auto& b : store.List_Building)
        if (b && b->map_id == countryID && b->soket_id == soket) return b;
    return nullptr;
}

}  // namespace

engine::Vec2 HarvestBoard::Size() {
    // Gaps lie only between cells, hence one fewer than the columns or rows.
    return {kColumns * kCellWidth + (kColumns - 1) * kGap, kRows * kCellHeight + (kRows - 1) * kGap};
}

HarvestBoard* HarvestBoard::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* root = screenui::Box("HarvestBoard", parent, {0.5f, 0.5f}, pos, Size());
    auto* board = root->gameObject()->AddComponent<HarvestBoard>();
    for (int i = 0; i < kPositions; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        // Positions fill row by row from the top left, with y falling for each row. With 3
        // columns, position 4 would land in column 1, row 1.
        const engine::Vec2 at{column * (kCellWidth + kGap), -row * (kCellHeight + kGap)};
        engine::RectTransform* holder =
            screenui::Box("Sector0" + std::to_string(i + 1), root, {0, 1}, at, {kCellWidth, kCellHeight});
        board->_SectorHolder.push_back(holder);
        // What a position without a building shows: an empty, dimmed plot.
        engine::RectTransform* none = screenui::Panel("_None", holder, {0.5f, 0.5f}, {0, 0}, {kCellWidth, kCellHeight},
                                                      engine::Color{0.18f, 0.23f, 0.29f, 0.6f});
        engine::Text* dash = screenui::Label("Empty", none, {0.5f, 0.5f}, {0, 0}, {kCellWidth, 40}, PopupLook::kTitleSize);
        dash->SetText("-");
        dash->SetColor(PopupLook::kMuted);
        none->gameObject()->SetActive(false);
        board->_None.push_back(none->gameObject());
    }
    board->MakeSites();
    return board;
}

// Existing items are kept, but the second loop adds a listener on each call, so this should run
// once per board.
void HarvestBoard::MakeSites() {
    _SectorItem.resize(_SectorHolder.size(), nullptr);
    for (size_t i = 0; i < _SectorHolder.size(); ++i) {
        if (_SectorItem[i]) continue;
        SectorItem* item = SectorItem::Create(_SectorHolder[i], {0, 0});
        item->transform()->SetLocalScale({kItemScale, kItemScale, 1});
        // The number grows with the position: at 3 stars per site, the third site would show 9.
        if (item->widgets._TextStar)
            item->widgets._TextStar->SetText(engine::Composite("{0}", {static_cast<int>(kStarsPerSite) * static_cast<int>(i + 1)}));
        _SectorItem[i] = item;
    }
    for (size_t i = 0; i < _SectorItem.size(); ++i) {
        SectorItem* item = _SectorItem[i];
        if (!item) continue;
        const int position = static_cast<int>(i);
        // The position is captured by value, as the loop variable is gone by the time of a press.
        if (item->widgets._ButtonSector) item->widgets._ButtonSector->onClick.AddListener([this, position] { _SelectIndex(position); });
        if (item->widgets._ImageButton) item->widgets._ImageButton->SetAlphaHitTestMinimumThreshold(kTouchAlpha);
    }
}

void HarvestBoard::_SelectIndex(int index) {
    // Stored before the event, so listeners reading m_SelectIndex see the new value. Pressing the
    // selected site again fires the event too.
    m_SelectIndex = index;
    _OnChangeIndex.Invoke(index);
}

// Setting the same country again is not skipped, so it also serves to refresh after the building
// list changes.
void HarvestBoard::_CountryID(const std::string& countryID) {
    m_CountryID = countryID;
    SetSectorItem();
}

void HarvestBoard::SetSectorItem() {
    const ServerData* store = ServerData::Instance;
    for (size_t i = 0; i < _SectorItem.size(); ++i) {
        SectorItem* item = _SectorItem[i];
        engine::GameObject* none = i < _None.size() ? _None[i] : nullptr;
        // Site numbers in the table start at 1 and positions at 0, so position 0 looks for
        // soket_id 1. Without a store every position turns into an empty plot.
        engine::Ref<Building_Info> building = store ? OnSite(*store, m_CountryID, static_cast<int>(i) + 1) : nullptr;
        if (!item) continue;
        if (building) {
            // The item gets its building before it is switched on, so it doesn't appear with the
            // last country's data.
            item->_BuildingInfo(building);
            item->gameObject()->SetActive(true);
            if (none) none->SetActive(false);
        } else {
            // Reset by hand, because the hidden item would otherwise keep the state of the
            // building it showed before.
            item->_State = SectorItem::BUILDINGSTATE::none;
            item->gameObject()->SetActive(false);
            if (none) none->SetActive(true);
        }
    }
}
