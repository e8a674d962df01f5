/*
 * Builds the base screen of a country and keeps its boards in step. A country enters through
 * _CountryInfo, which stores it, fills the boards from the store's tables and selects the lowest
 * site. Selections come back from the site row as an event, and OnChangeIndex moves the detail
 * board, the highlights and the word to the new position. Actions on a site or on the headquarters
 * go through Refresh, which draws the boards again without touching the selection. The busy count
 * is read off the site items, so it has to follow the call that fills them. Init must run before
 * the first country is laid out, or the selection is announced with no one listening.
 */
#include "base/HarvestPanel.h"

#include "base/CenterBoard.h"
#include "base/HarvestBoard.h"
#include "base/SectorBoard.h"
#include "base/SectorItem.h"
#include "campaign/CountryInfoBoard.h"
#include "ui/PanelManager.h"
#include "ui/PanelServices.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using Define::BUILDINGSTATE;

// The rows of the screen, top to bottom, as distances of their centres from the screen's centre
// (reference 720 x 1280): the currency bar and the back row above them.
constexpr float kCountryY = 349;
constexpr float kSitesY = 57;
// The headquarters strip ends at -212 - 184 / 2 = -304, which leaves 166 units between its lower
// edge and this centre.
constexpr float kSectorY = -470;

// BaseSites returns a reference, so the case without a site row needs a vector that outlives the
// call.
const std::vector<SectorItem*>& NoSites() {
    static const std::vector<SectorItem*> none;
    return none;
}

}  // namespace

HarvestPanel* HarvestPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("HarvestPanel", parent);
    root->StretchToParent();
    // Switched off before the boards are added, so the half-built screen does not show; Open
    // switches it on.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    auto* p = root->gameObject()->AddComponent<HarvestPanel>();
    Widgets& w = p->widgets;
    w._CountryInfoBoard = CountryInfoBoard::Create(root, {0, kCountryY});
    w._HarvestBoard = HarvestBoard::Create(root, {0, kSitesY});
    w._CenterHolder = screenui::Box("_CenterHolder", root, {0.5f, 0.5f}, {0, kCenterStripY}, kCenterStrip);
    // Drawn at the strip's height, so the site row and the detail board keep their room.
    w._CenterBoard = CenterBoard::Create(w._CenterHolder, {0, 0});
    // One factor for both axes keeps the board's proportions: a board 230 high, for example, would
    // be drawn at 184 / 230 = 0.8.
    const float fit = kCenterStrip.y / CenterBoard::kHeight;
    w._CenterBoard->transform()->SetLocalScale({fit, fit, 1});
    w._SectorBoard = SectorBoard::Create(root, {0, kSectorY});
    w._TopGoods = TopGoods::Create(root);
    w._ButtonBack = screenui::Button("_ButtonBack", root, {0, 1}, {20, -96}, {130, 64}, "뒤로", false);
    w._TextBack = screenui::LabelOf(w._ButtonBack);
    w._ButtonHelp = screenui::Button("_ButtonHelp", root, {1, 1}, {-20, -96}, {64, 64}, "?", false);
    return p;
}

// Adds listeners without clearing earlier ones, so a second run would make a press act twice.
void HarvestPanel::Init() {
    if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
    if (widgets._ButtonHelp) widgets._ButtonHelp->onClick.AddListener([this] { OnHelpClick(); });
    // Presses on a site and selections made by code both arrive here.
    if (widgets._HarvestBoard) widgets._HarvestBoard->_OnChangeIndex.AddListener([this](int index) { OnChangeIndex(index); });
    if (widgets._CenterBoard)
        widgets._CenterBoard->_OnClickUpgrade.AddListener(
            [this](const engine::Ref<Country_Info>& country) { OnClickHarvestCenter(country); });
    if (widgets._SectorBoard)
        widgets._SectorBoard->_OnClickAnyButton.AddListener(
            [this](const engine::Ref<Building_Info>& building) { OnClickSectorButton(building); });
    RegisterHandler("OnBackClick", [this] { OnBackClick(); });
}

void HarvestPanel::Open() { gameObject()->SetActive(true); }
void HarvestPanel::Dismiss() { gameObject()->SetActive(false); }

engine::Routine HarvestPanel::BackKey() {
    OnBackClick();
    co_return;
}

void HarvestPanel::OnBackClick() {
    PlayClickSound();
    if (PanelManager* panels = PanelManager::Instance) panels->OpenMain(0);
}

void HarvestPanel::OnHelpClick() {
    PlayClickSound();
    // As a click: shown again even when the player has seen the page.
    if (IPanelPopups* popups = engine::Service<IPanelPopups>::Get()) popups->OpenHelp(kHelpPage, true, false);
}

// A null country returns before anything is stored, so the country laid out earlier stays current.
void HarvestPanel::_CountryInfo(const engine::Ref<Country_Info>& country) {
    if (!country) {
        // The opener found no such country in the table: nothing to lay out.
        engine::Log::Warning("HarvestPanel: no country to show");
        return;
    }
    // Stored before the selection below, because that leads into OnChangeIndex and BuildingAt,
    // which read this field. Set later, they would look up the previous country's building.
    m_CountryInfo = country;
    if (widgets._CountryInfoBoard) widgets._CountryInfoBoard->CountryInfo(country);
    HarvestBoard* board = widgets._HarvestBoard;
    if (board) {
        board->m_CountryID = country->id.str();
        board->SetSectorItem();
    }
    SetCenterCountry(country);
    // The lowest-numbered site of the country; a country always has one, but a table without any
    // leaves the detail board and the selection as they were.
    engine::Ref<Building_Info> first;
    if (const ServerData* store = ServerData::Instance) {
        // Keeps the smallest site number met so far: for sites 3, 1, 2 it takes 3, then 1, and
        // stays there. The strict comparison keeps the earlier row when two share a number.
        for (const auto& b : store->List_Building)
            if (b && b->map_id == country->id && (!first || b->soket_id < first->soket_id)) first = b;
    }
    // OnChangeIndex hands over the same building again during the selection below; this call also
    // covers a position that holds no item, where nothing gets selected.
    if (first && widgets._SectorBoard) widgets._SectorBoard->_BuildingInfo(first);
    if (board) {
        for (size_t i = 0; i < board->_SectorItem.size(); ++i) {
            SectorItem* item = board->_SectorItem[i];
            if (!item) continue;
            const bool selected = first && first->soket_id == static_cast<int>(i) + 1;
            if (item->widgets._Image_Select) item->widgets._Image_Select->gameObject()->SetActive(selected);
            if (!selected) continue;
            // Announced even if the index is unchanged, so OnChangeIndex runs and uses up the
            // silent first selection.
            board->_SelectIndex(static_cast<int>(i));
            if (widgets._CountryInfoBoard) widgets._CountryInfoBoard->SetWord(item->_State);
        }
    }
    // Comes last because it counts the item states that SetSectorItem derived above.
    SetCenterFactoryCount();
}

void HarvestPanel::SetSelectIndex(int index) {
    if (widgets._HarvestBoard) widgets._HarvestBoard->_SelectIndex(index);
}

// Position 2 looks for site number 3. Without a store, a country or a matching row the result is
// null, which callers have to test.
engine::Ref<Building_Info> HarvestPanel::BuildingAt(int position) const {
    const ServerData* store = ServerData::Instance;
    if (!store || !m_CountryInfo) return nullptr;
    for (const auto& b : store->List_Building)
        if (b && b->map_id == m_CountryInfo->id && b->soket_id == position + 1) return b;
    return nullptr;
}

// The range is tested before the index is converted to unsigned, where a negative position would
// become a huge one. An empty position leaves the word as it was.
void HarvestPanel::SetWordOf(int position) {
    const std::vector<SectorItem*>& sites = BaseSites();
    if (position < 0 || position >= static_cast<int>(sites.size()) || !sites[static_cast<size_t>(position)]) return;
    if (widgets._CountryInfoBoard) widgets._CountryInfoBoard->SetWord(sites[static_cast<size_t>(position)]->_State);
}

// The first selection after creation, Pause or ResetData clears isInit instead of clicking; later
// ones click.
void HarvestPanel::OnChangeIndex(int index) {
    if (isInit)
        isInit = false;
    else
        PlayClickSound();
    // A position without a building leaves the detail board on the previous one, although the
    // highlight below still moves.
    if (engine::Ref<Building_Info> building = BuildingAt(index); building && widgets._SectorBoard)
        widgets._SectorBoard->_BuildingInfo(building);
    const std::vector<SectorItem*>& sites = BaseSites();
    for (size_t i = 0; i < sites.size(); ++i) {
        // Writes both states, so the old highlight goes out in the same pass; an index outside the
        // row turns them all off.
        if (sites[i] && sites[i]->widgets._Image_Select)
            sites[i]->widgets._Image_Select->gameObject()->SetActive(static_cast<int>(i) == index);
    }
    SetWordOf(index);
}

// Reads the country without a null test, so callers check it first. The stored country and the
// selection stay untouched, and callers update the factory count afterwards.
void HarvestPanel::Refresh(const engine::Ref<Country_Info>& country) {
    if (HarvestBoard* board = widgets._HarvestBoard) {
        board->m_CountryID = country->id.str();
        board->SetSectorItem();
    }
    if (widgets._CountryInfoBoard) widgets._CountryInfoBoard->CountryInfo(country);
    SetCenterCountry(country);
}

// Redraws the country laid out, not one taken from the building. A null building still refreshes
// the boards but leaves the detail board alone.
void HarvestPanel::OnClickSectorButton(const engine::Ref<Building_Info>& building) {
    if (!m_CountryInfo) return;
    Refresh(m_CountryInfo);
    if (building && widgets._SectorBoard) widgets._SectorBoard->_BuildingInfo(building);
    SetCenterFactoryCount();
    // The word depends on the item's state, so it is read after Refresh has derived the states
    // again.
    SetWordOf(BaseSelectIndex());
}

void HarvestPanel::OnClickHarvestCenter(const engine::Ref<Country_Info>& country) {
    if (!country) return;
    Refresh(country);
    SetCenterFactoryCount();
}

// Items that are switched off do not count. With three shown, one harvesting, one harvested and
// one in another state, the result is 2 busy of 3.
HarvestPanel::FactoryCount HarvestPanel::CountFactories() const {
    FactoryCount count;
    for (const SectorItem* item : BaseSites()) {
        if (!item || !item->gameObject()->activeSelf()) continue;
        ++count.total;
        if (item->_State == BUILDINGSTATE::harvesting || item->_State == BUILDINGSTATE::harvested) ++count.busy;
    }
    return count;
}

void HarvestPanel::SetCenterFactoryCount() {
    const FactoryCount count = CountFactories();
    if (widgets._CenterBoard) widgets._CenterBoard->SetFactoryCount(count.busy, count.total);
}

void HarvestPanel::SetCenterCountry(const engine::Ref<Country_Info>& country) {
    if (widgets._CenterBoard) widgets._CenterBoard->_CountryInfo(country);
}

// Hands out the row's own vector rather than a copy, so callers see later changes to it.
const std::vector<SectorItem*>& HarvestPanel::BaseSites() const {
    return widgets._HarvestBoard ? widgets._HarvestBoard->_SectorItem : NoSites();
}

int HarvestPanel::BaseSelectIndex() const { return widgets._HarvestBoard ? widgets._HarvestBoard->_SelectIndex() : 0; }

// Goes through the row's setter and leaves m_CountryInfo as it is.
void HarvestPanel::BaseSetCountryID(const std::string& countryID) {
    if (widgets._HarvestBoard) widgets._HarvestBoard->_CountryID(countryID);
}
