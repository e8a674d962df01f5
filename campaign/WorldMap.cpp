/*
 * Builds the world map in code, opens countries by the player's clears and animates the selection.
 * Awake makes an anchor for each map id and then a marker for each anchor in the same order,
 * countries first and special maps last; several methods rely on that order. A marker's tap
 * reaches SelectItem, which moves the detail box under it and starts the unrolling, scrolling and
 * zooming routines; the box's buttons then act on _CountryID. Zoom resizes the content and scales
 * the map, while the markers are only moved. A touch in Update stops the scripted movement, and
 * OnCancelClick undoes the selection.
 */
#include "campaign/WorldMap.h"

#include "campaign/WorldItem.h"

#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/MultiTouchFinder.h"

#include "data/AmiscAssets.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace {

namespace rules = Define::StageRules;
using engine::Vec2;
using engine::Vec3;

// The map at zoom 1: two views wide, a view and a half high.
constexpr Vec2 kMapSize{1440, 1600};
// Sizes and spots are in map units at zoom 1; for the children of _Map the scale set in ApplyZoom
// does the rest.
constexpr Vec2 kTerritorySize{240, 150};
constexpr float kBoxWidth = 171;
constexpr float kCountryBoxHeight = 310;
constexpr float kEventBoxHeight = 250;
// The crosshair waits outside the map, whose half size is 720 by 800: the vertical line to the
// left at -1500, the horizontal one above at 850. From there the lines slide in at the first
// selection.
constexpr Vec3 kVerticalRest{-1500, 0, 0};
constexpr Vec3 kHorizontalRest{0, 850, 0};
constexpr engine::Color kSea = engine::Color::FromHex(0x1B2B3C);
constexpr engine::Color kCrosshair{1, 0.62f, 0.2f, 0.7f};

// Where the countries lie on the map, from its centre, in number order; countries past the table
// continue on a grid in the map's upper band.
constexpr Vec2 kCountrySpots[] = {
    {-300, -200}, {0, -40},   {300, -190}, {400, 150},  {90, 260},   {-250, 170}, {-500, 380}, {-150, 500},
    {230, 520},   {540, 420}, {560, -330}, {-560, -20}, {-80, 690},  {470, 690},  {-520, 690},
};
// The daily maps and the event groups along the southern coast.
constexpr Vec2 kSpecialSpots[] = {{-520, -560}, {-320, -600}, {-120, -560}, {80, -600}, {280, -560}, {480, -600}};

// Index 15 is the first past the table: k is 0, which gives (-560, 600). Five fit in a row, 280
// apart, so index 19 lies at (560, 600) and index 20 starts the next row at (-560, 540).
Vec2 CountrySpot(size_t i) {
    if (i < std::size(kCountrySpots)) return kCountrySpots[i];
    const size_t k = i - std::size(kCountrySpots);
    return {-560.f + 280.f * static_cast<float>(k % 5), 600.f - 60.f * static_cast<float>(k / 5)};
}

Vec3 Times(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// The share of the remaining way to cover this frame. The cap keeps a slow frame from
// overshooting: at speed 6, a frame of 0.05 s gives 0.3, but one of 0.25 s would give 1.5 and is
// held to 1.
float Step(float speed) { return std::min(1.0f, speed * engine::Time::deltaTime()); }

void KillTweens(engine::Object* target) {
    if (engine::TweenManager* tweens = engine::TweenManager::Find()) tweens->Kill(target, false);
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Asks for the object's own flag, so a box counts as shown even when a parent is hidden.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

// A detail box: its frame (moved under the marker), the mask that unrolls it and the panel inside.
engine::RectTransform* DetailBox(const std::string& name, engine::Transform* parent, float height,
                                 engine::RectTransform*& mask, engine::RectTransform*& panel) {
    // Both the box and its mask start with no height. DetailEffect grows the mask alone, and the
    // panel inside already has its full height, so its content is uncovered rather than stretched.
    engine::RectTransform* box = screenui::Box(name, parent, {0.5f, 0.5f}, {0, 0}, {kBoxWidth, 0});
    // It unrolls downward from under the marker's caption.
    mask = screenui::Box(name == "_RectDetail" ? "_Rect_NomalMask" : "_Rect_EventMask", box, {0.5f, 0.5f}, {0, -58},
                         {kBoxWidth, 0});
    // With the pivot at the top edge, added height extends downward only.
    mask->SetPivot({0.5f, 1});
    mask->gameObject()->AddComponent<engine::RectMask2D>();
    panel = screenui::Panel("Panel", mask, {0.5f, 1}, {0, 0}, {kBoxWidth, height}, PopupLook::kPanel);
    box->gameObject()->SetActive(false);
    return box;
}

engine::Button* BoxButton(const std::string& name, engine::Transform* panel, float y, const char* label, bool primary) {
    engine::Button* b = screenui::Button(name, panel, {0.5f, 1}, {0, y}, {150, 72}, label, primary);
    // The rounded picture's transparent corners let taps through to the map.
    if (auto* image = b->GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0.1f);
    return b;
}

}  // namespace

WorldMap* WorldMap::Create(engine::Transform* region) {
    engine::RectTransform* root = engine::RectTransform::Create("WorldMap", region);
    root->StretchToParent();
    root->gameObject()->AddComponent<engine::RectMask2D>();
    auto* map = root->gameObject()->AddComponent<WorldMap>();
    map->_Viewport = root;
    // Later siblings draw over earlier ones, so the order here is the order of the layers: the
    // map, the shade over it, the highlighted shapes above the shade, then the markers. Moving one
    // changes what the shade covers during a selection.
    map->_Content = screenui::Box("_Content", root, {0.5f, 0.5f}, {0, 0}, kMapSize);
    map->_Map = screenui::Panel("_Map", map->_Content, {0.5f, 0.5f}, {0, 0}, kMapSize, kSea);
    // The bare map takes the press that clears a selection.
    map->_Map->GetComponent<engine::Image>()->SetRaycastTarget(true);
    map->_BackParentObj = screenui::Panel("_BackParentObj", map->_Content, {0.5f, 0.5f}, {0, 0}, kMapSize,
                                          engine::Color{0, 0, 0, 0.3f});
    map->_BackParentObj->StretchToParent();
    map->_BackParentObj->gameObject()->SetActive(false);
    map->_SelectMap = screenui::Box("_SelectMap", map->_Content, {0.5f, 0.5f}, {0, 0}, kMapSize);
    map->_ItemParent = screenui::Box("_ItemParent", map->_Content, {0.5f, 0.5f}, {0, 0}, {0, 0});
    map->_Rect_Vertical = screenui::Panel("_Rect_Vertical", map->_Map, {0.5f, 0.5f}, {0, 0}, {3, kMapSize.y}, kCrosshair);
    map->_Rect_Horizontal = screenui::Panel("_Rect_Horizontal", map->_Map, {0.5f, 0.5f}, {0, 0}, {kMapSize.x, 3}, kCrosshair);

    // Filled by each DetailBox call in turn, so a button has to be made before the next call
    // replaces the panel it belongs to.
    engine::RectTransform* panel = nullptr;
    map->_RectDetail = DetailBox("_RectDetail", root, kCountryBoxHeight, map->_Rect_NomalMask, panel);
    map->_ButtonEnter = BoxButton("_ButtonEnter", panel, -120, "기지", false);
    map->_ButtonBattle = BoxButton("_ButtonBattle", panel, -212, "전투", true);
    map->_Rect_EventDetail = DetailBox("_Rect_EventDetail", root, kEventBoxHeight, map->_Rect_EventMask, panel);
    map->_Button_EventBattle = BoxButton("_Button_EventBattle", panel, -150, "전투", true);

    map->_ScrollRect = root->gameObject()->AddComponent<engine::ScrollRect>();
    map->_ScrollRect->SetContent(map->_Content);
    map->_ScrollRect->SetViewport(root);
    map->_MultiTouchFinder = root->gameObject()->AddComponent<MultiTouchFinder>();
    // The pinch ratio is used directly as the zoom, so these bounds are also the limits of the
    // player's zoom.
    map->_MultiTouchFinder->_minRatio = 1;
    map->_MultiTouchFinder->_MaxRatio = 2.5f;
    return map;
}

void WorldMap::RegisterTemplate() {
    // May be called repeatedly; only the first call registers.
    if (engine::Templates::Has(MainPanel::kWorldMapTemplate)) return;
    engine::Templates::Register(MainPanel::kWorldMapTemplate,
                                [](engine::Transform* parent) { return Create(parent)->gameObject(); });
}

// Fills _CountryHolder with the countries by number, then the special maps. _SelectParent gets an
// entry per country only, so the same index means the same country in both. The object's name
// carries the map id, which Anchor, Shape and MakeItems read back. Without a store just the
// special maps are made.
void WorldMap::MakeAnchors() {
    const ServerData* store = ServerData::Instance;
    std::vector<std::string> ids;
    if (store) {
        std::vector<std::pair<int, std::string>> countries;
        for (const auto& c : store->List_Country) {
            // A null row becomes -1 and is dropped by the range check, as are numbers of 100 and
            // above, which come from kSpecialMaps instead.
            const int n = c ? rules::MapNumber(c->id.view()) : -1;
            if (n >= 0 && n < 100) countries.emplace_back(n, c->id.str());
        }
        std::stable_sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [n, id] : countries) ids.push_back(std::move(id));
    }
    const size_t countries = ids.size();
    for (const char* id : kSpecialMaps) ids.emplace_back(id);
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool country = i < countries;
        // Spots go by place in the sorted list, not by map number. kSpecialSpots is indexed
        // without a bound check, so it needs an entry for every id in kSpecialMaps.
        const Vec2 at = country ? CountrySpot(i) : kSpecialSpots[i - countries];
        engine::RectTransform* anchor = nullptr;
        if (country) {
            engine::RawImage* land = screenui::Picture(ids[i], _Map, {0.5f, 0.5f}, at, kTerritorySize);
            land->SetTexture(Define::Amisc::GetCountryMapSmallTexture(ids[i]));
            anchor = engine::RectTransform::Of(land->gameObject());
            // The highlight is 24 larger than the land both ways and centred on it, so it stands
            // out 12 on each side.
            engine::RectTransform* shape = screenui::Panel(ids[i], _SelectMap, {0.5f, 0.5f}, at, kTerritorySize + Vec2{24, 24},
                                                           engine::Color{1, 0.62f, 0.2f, 0.35f});
            shape->gameObject()->SetActive(false);
            _SelectParent.push_back(shape);
        } else {
            // Nothing to draw here: special maps need an anchor only for their marker and the
            // crosshair.
            anchor = screenui::Box(ids[i], _Map, {0.5f, 0.5f}, at, {10, 10});
        }
        _CountryHolder.push_back(anchor);
    }
    // The crosshair draws over the countries.
    if (_Rect_Vertical) _Rect_Vertical->SetAsLastSibling();
    if (_Rect_Horizontal) _Rect_Horizontal->SetAsLastSibling();
}

void WorldMap::MakeItems() {
    for (engine::RectTransform* anchor : _CountryHolder) {
        WorldItem* item = WorldItem::Create(_ItemParent);
        item->map_id = anchor->gameObject()->name();
        // The id, position and lock are set before activation. The marker's Awake stores the
        // position as its origin, and its OnEnable reads the id and may unlock a daily or event
        // map, which a later SetInteractable(false) would lock again.
        item->transform()->SetLocalPosition(Times(anchor->localPosition() * m_ZoomSize, m_MapOriginScale));
        item->SetInteractable(false);
        item->_Parent->SetActive(true);
        m_Items.push_back(item);
    }
    for (size_t i = 0; i < _CountryHolder.size(); ++i) m_Items[i]->SetInfo(_CountryHolder[i]->gameObject()->name());
}

// The original size and scale are read before anything zooms, as every later zoom multiplies them.
// MakeAnchors has to precede MakeItems, which walks the anchors.
void WorldMap::Awake() {
    m_ZoomSize = 1;
    if (_Content) m_ContentOriginSize = _Content->sizeDelta();
    if (_Map) m_MapOriginScale = _Map->localScale();
    MakeAnchors();
    MakeItems();
    if (_ButtonEnter) _ButtonEnter->onClick.AddListener([this] { HarvestClick(); });
    if (_ButtonBattle) _ButtonBattle->onClick.AddListener([this] { BattleClick(); });
    if (_Button_EventBattle) _Button_EventBattle->onClick.AddListener([this] { BattleClick(); });
    // The same actions are also registered by name, beside the button listeners.
    RegisterHandler("HarvestClick", [this] { HarvestClick(); });
    RegisterHandler("BattleClick", [this] { BattleClick(); });
}

void WorldMap::Start() {
    if (_MultiTouchFinder) {
        pinchListener_ = _MultiTouchFinder->OnChangeDistance.AddListener([this](float r, float d) { OnChangeDistance(r, d); });
    }
    if (_ScrollRect) _ScrollRect->SetMovementType(engine::ScrollRect::MovementType::Elastic);
}

// Refreshes the locks, centres the current country and drops any selection left from before.
// Centring ahead of OnCancelClick works even if the map was left zoomed: the return to zoom 1 goes
// through ApplyZoom, which keeps the point in the view's centre.
void WorldMap::OnEnable() {
    SetClickAbleItem();
    if (const ServerData* store = ServerData::Instance) HoldByItem(FindItem(CurrentMap(*store)));
    OnCancelClick();
    PanelManager* panels = PanelManager::Instance;
    if (auto* home = dynamic_cast<MainPanel*>(panels ? panels->GetPanel() : nullptr)) home->ResetEventItem();
}

std::string WorldMap::CurrentMap(const ServerData& store) {
    const engine::Ref<Stage_Info> current = rules::CurrentStage(store);
    // With no current stage the map centres on the first country.
    return current ? current->map_id.str() : std::string("mp0001");
}

WorldItem* WorldMap::FindItem(const std::string& name) const {
    for (WorldItem* item : m_Items) {
        if (item->map_id == name) return item;
    }
    return nullptr;
}

void WorldMap::SetEvenetItem(const std::string& map_id) {
    if (WorldItem* item = FindItem(map_id)) item->SetEvenetItem();
}

// ---- the unlock rule and the tint ----

void WorldMap::SetClickAbleItem() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    size_t countries = 0;
    // Countries fill the front of _CountryHolder, so their count is also the end of the index
    // range below.
    for (engine::RectTransform* anchor : _CountryHolder) {
        if (rules::MapNumber(anchor->gameObject()->name()) < 100) ++countries;
    }
    int changed = 0;
    for (size_t i = 0; i < countries; ++i) {
        const std::string& name = _CountryHolder[i]->gameObject()->name();
        const auto cleared = rules::ClearedStages(*store, name, "df0001");
        if (cleared.empty()) continue;
        if (i + 1 < _CountryHolder.size() && cleared.size() >= 10) {
            const std::string& next = _CountryHolder[i + 1]->gameObject()->name();
            // The first stage listed for the next map stands for the whole country: its hexes and
            // enemies must exist, and the country needs an upgrade row. If one is missing the
            // country stays locked even after ten clears.
            engine::Ref<Stage_Info> stage;
            for (const auto& s : store->List_Stage) {
                if (s && s->map_id == next) {
                    stage = s;
                    break;
                }
            }
            const bool upgrade = std::any_of(store->List_CountryUp.begin(), store->List_CountryUp.end(),
                                             [&](const auto& u) { return u && u->map_id == next; });
            bool hexMap = false;
            bool enemies = false;
            if (stage) {
                hexMap = std::any_of(store->List_StageMap.begin(), store->List_StageMap.end(),
                                     [&](const auto& m) { return m && m->stage_id == stage->id; });
                enemies = std::any_of(store->List_StageEnemyLocation.begin(), store->List_StageEnemyLocation.end(),
                                      [&](const auto& e) { return e && e->stage_id == stage->id; });
            }
            if (stage && upgrade && hexMap && enemies) {
                if (WorldItem* item = FindItem(next)) item->SetInteractable(true);
                ++changed;
            }
        }
        WorldItem* item = FindItem(name);
        if (item && !item->Interactable()) {
            item->SetInteractable(true);
            ++changed;
        }
    }
    // A new player has no clears, so nothing was opened above and the first country is opened
    // here. A later pass without changes also gets here and merely repeats it.
    if (changed == 0) {
        if (WorldItem* first = FindItem("mp0001")) first->SetInteractable(true);
    }
    SetClearStage();
}

// Colours the land of open countries, so it has to run after the locks are settled. Index 0 is
// paired with "mp0001", which needs the countries to be numbered from 1 without gaps. The size of
// _SelectParent keeps the loop off the special maps, whose anchors have no picture.
void WorldMap::SetClearStage() {
    for (size_t i = 0; i < _SelectParent.size() && i < _CountryHolder.size(); ++i) {
        const WorldItem* item = FindItem(engine::Composite("mp00{0:00}", {static_cast<int>(i) + 1}));
        auto* land = _CountryHolder[i]->GetComponent<engine::RawImage>();
        if (land) land->SetColor(item && item->Interactable() ? clearColor : engine::Color{1, 1, 1, 1});
    }
}

// ---- zoom and scrolling ----

Vec2 WorldMap::ItemUV(const WorldItem* item) const {
    const Vec2 size = _Content->size();
    const Vec3 parent = _ItemParent->localPosition();
    const Vec3 at = item->transform()->localPosition();
    return {(parent.x + at.x) / size.x, (parent.y + at.y) / size.y};
}

// The same fraction for the point at the view's centre. The sign turns because the content moves
// against the view: content at x -360 of 1440 shows the point at 0.25.
void WorldMap::SetCurrUV() {
    const Vec2 size = _Content->size();
    const Vec3 at = _Content->localPosition();
    m_CurrForcusUV = {-at.x / size.x, -at.y / size.y};
}

// The inverse of SetCurrUV at the present size: 0.25 of a width of 2880 puts the content at x
// -720.
void WorldMap::SetContentPosToUV() {
    const Vec2 size = _Content->size();
    _Content->SetAnchoredPosition({-(size.x * m_CurrForcusUV.x), -(size.y * m_CurrForcusUV.y)});
}

void WorldMap::ApplyZoom() {
    // Must be taken at the old size. Resizing first would divide the old position by the new size
    // and the view would drift from the point it was centred on.
    SetCurrUV();
    _Content->SetSizeDelta(m_ContentOriginSize * m_ZoomSize);
    _Map->SetLocalScale(m_MapOriginScale * m_ZoomSize);
    if (_SelectMap) _SelectMap->SetLocalScale(m_MapOriginScale * m_ZoomSize);
    SetContentPosToUV();
    // _ItemParent is not scaled, so the markers move apart with the map but flags and captions
    // keep their size.
    for (WorldItem* item : m_Items) item->SetPosition(m_ZoomSize);
}

void WorldMap::OnChangeDistance(float ratio, float /*delta*/) {
    const ServerData* store = ServerData::Instance;
    // The tutorial keeps the map at its own zoom.
    if (!store || !store->User || store->User->is_tuto != 1) return;
    m_ZoomSize = ratio;
    ApplyZoom();
}

// One zoom runs at a time and the latest request wins. The frame is noted so that Update can tell
// a zoom begun in this frame from an older one.
void WorldMap::SetSizeToZoom(float zoomTo, float speed) {
    if (IsRunning(m_ZoomRoutine)) StopRoutine(m_ZoomRoutine);
    m_ZoomRoutine = StartRoutine(ZoomRoutine(zoomTo, speed), "Zoom");
    zoomFrame_ = engine::Time::frameCount();
}

engine::Routine WorldMap::ZoomRoutine(float zoomTo, float speed) {
    // A target above m_ZoomMax is ignored, not clamped.
    if (m_ZoomSize == zoomTo || zoomTo > static_cast<float>(m_ZoomMax)) co_return;
    // Each frame covers a share of what is left, so the zoom slows toward its end and stops within
    // 0.01 without snapping. A return to 1 may thus rest at about 1.009; asking for 1 again then
    // passes the equality check above but ends at this condition.
    while (std::fabs(m_ZoomSize - zoomTo) > 0.01f) {
        m_ZoomSize = engine::Lerp(m_ZoomSize, zoomTo, Step(speed));
        ApplyZoom();
        co_await engine::EndOfFrame();
    }
}

// Jumps at once, in contrast to GoToRoutine, which eases to the marker and adds kGoToRise.
void WorldMap::HoldByItem(WorldItem* item) {
    if (!item || !_Content) return;
    const Vec2 uv = ItemUV(item);
    const Vec2 size = _Content->size();
    _Content->SetAnchoredPosition({-(size.x * uv.x), -(size.y * uv.y)});
}

void WorldMap::GoToItem(WorldItem* item) {
    // Accepts a marker only if it is the one this map holds under that id; null or a foreign
    // marker is ignored.
    if (item && FindItem(item->map_id) == item) HoldByItem(item);
}

engine::Routine WorldMap::GoToRoutine(WorldItem* item, float speed) {
    if (!item) co_return;
    if (_ScrollRect) {
        // Elastic movement would pull the content back when a country near the edge is centred.
        // OnCancelClick restores it, also when a touch cut this routine short. StopMovement keeps
        // leftover scrolling from working against the steps.
        _ScrollRect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        _ScrollRect->StopMovement();
    }
    // The fraction is read once, but the size anew each frame, because the zoom started with this
    // routine changes the content while it runs. A goal computed once in units would miss the
    // marker.
    const Vec2 uv = ItemUV(item);
    for (;;) {
        const Vec2 size = _Content->size();
        const Vec2 goal = Vec2{-(size.x * uv.x), -(size.y * uv.y)} + Vec2{0, kGoToRise};
        const Vec2 at = _Content->anchoredPosition();
        if (Vec2::Distance(at, goal) <= 0.01f) break;
        _Content->SetAnchoredPosition(Vec2::Lerp(at, goal, Step(speed)));
        co_await engine::EndOfFrame();
    }
}

// ---- selection ----

engine::RectTransform* WorldMap::Anchor(const std::string& name) const {
    for (engine::RectTransform* a : _CountryHolder) {
        if (a->gameObject()->name() == name) return a;
    }
    return nullptr;
}

// Special maps have no shape, so null is a normal answer, and Show ignores it.
engine::RectTransform* WorldMap::Shape(const std::string& name) const {
    for (engine::RectTransform* s : _SelectParent) {
        if (s->gameObject()->name() == name) return s;
    }
    return nullptr;
}

// Finds the shape through m_SelectedItem, so it must run before the selection is changed or
// cleared; otherwise the old country stays highlighted.
void WorldMap::ResetSelectEffect() {
    Show(_BackParentObj, false);
    if (m_SelectedItem && rules::MapNumber(m_SelectedItem->map_id) <= 99) Show(Shape(m_SelectedItem->map_id), false);
}

// The counterpart runs after m_SelectedItem holds the new marker.
void WorldMap::SetSelectEffect() {
    Show(_BackParentObj, true);
    if (m_SelectedItem && rules::MapNumber(m_SelectedItem->map_id) <= 99) Show(Shape(m_SelectedItem->map_id), true);
}

void WorldMap::ResetDetailEffect() {
    if (IsRunning(detailCoroutin)) StopRoutine(detailCoroutin);
    for (engine::RectTransform* mask : {_Rect_NomalMask, _Rect_EventMask}) {
        if (!mask) continue;
        // The tween goes first, or it would write its height back after the reset. From zero the
        // next selection unrolls in full, since DetailEffect grows the mask from its present size.
        KillTweens(mask);
        mask->SetSizeDelta({kBoxWidth, 0});
    }
}

// Leaves the marker's scale, the highlight and the boxes as they are; callers that need those
// undone do it beforehand, while m_SelectedItem still points to the old marker.
void WorldMap::CancelCountry() {
    SetSizeToZoom(1, 5);
    m_SelectedItem = nullptr;
}

void WorldMap::SelectDirect(WorldItem* item, float speed) {
    // The return to zoom 1 begun here is replaced by the SetSizeToZoom at the end, so the two do
    // not compete.
    CancelCountry();
    m_SelectedItem = item;
    if (IsRunning(m_GoToRoutine)) StopRoutine(m_GoToRoutine);
    m_GoToRoutine = StartRoutine(GoToRoutine(item, speed), "GoTo");
    goToFrame_ = engine::Time::frameCount();
    SetSizeToZoom(kSelectZoom, speed);
}

// Notes the selection and zooms out, without scrolling to the marker or opening its box.
void WorldMap::SelectCountry(WorldItem* item) {
    CancelCountry();
    m_SelectedItem = item;
}

// The order matters: the old highlight is removed through m_SelectedItem, SelectDirect then
// replaces it, and SetSelectEffect lights the new one. Tapping the selected marker again does
// nothing, so its box does not unroll twice.
void WorldMap::SelectItem(WorldItem* item) {
    if (!item || item == m_SelectedItem) return;
    ResetSelectEffect();
    ResetDetailEffect();
    preItem = m_SelectedItem;
    if (preItem) preItem->ResetScale();
    item->SetSelectScale();
    _CountryID = item->map_id;
    engine::RectTransform* box = rules::MapNumber(_CountryID) < 100 ? _RectDetail : _Rect_EventDetail;
    if (box) {
        // As a child of the marker the box follows it through zoom and scrolling without further
        // code. First sibling puts it beneath the marker's flag and captions.
        box->SetParent(item->transform(), false);
        box->SetAnchoredPosition({0, 0});
        box->SetAsFirstSibling();
    }
    detailCoroutin = StartRoutine(DetailEffect(_CountryID), "Detail");
    // Draws the marker and its box over its neighbours. Only the sibling order changes; m_Items
    // keeps its own.
    item->transform()->SetAsLastSibling();
    SelectDirect(item, 6);
    SetSelectEffect();
}

// The id is taken by value, because the routine outlives the call that started it and a reference
// could dangle after the wait.
engine::Routine WorldMap::DetailEffect(std::string map_id) {
    const bool country = rules::MapNumber(map_id) < 100;
    engine::RectTransform* mask = country ? _Rect_NomalMask : _Rect_EventMask;
    Show(_RectDetail, country);
    Show(_Rect_EventDetail, !country);
    if (mask) {
        KillTweens(mask);
        // Only the height changes, from 0 to 310 for a country or 250 for a special map; the width
        // stays at 171.
        engine::tween::SizeDelta(mask, {mask->sizeDelta().x, country ? kCountryBoxHeight : kEventBoxHeight}, 0.4f)
            .SetEase(engine::Ease::InOutCubic);
    }
    Show(_Rect_Vertical, true);
    Show(_Rect_Horizontal, true);
    KillTweens(_Rect_Vertical);
    KillTweens(_Rect_Horizontal);
    // The lines and the anchors are both children of _Map, so the anchor's position fits the lines
    // at every zoom. A further selection slides them on from the previous country instead of from
    // their rest.
    if (engine::RectTransform* anchor = Anchor(map_id)) {
        engine::tween::AnchorPosX(_Rect_Vertical, anchor->anchoredPosition().x, 0.3f);
        engine::tween::AnchorPosY(_Rect_Horizontal, anchor->anchoredPosition().y, 0.3f);
    }
    co_await engine::WaitForSeconds(0.4);
}

// The boxes are just hidden; their masks keep their height until SelectItem resets them.
// CancelCountry comes last because the steps before it still need m_SelectedItem.
void WorldMap::OnCancelClick() {
    for (engine::RectTransform* line : {_Rect_Vertical, _Rect_Horizontal}) {
        if (!line) continue;
        line->gameObject()->SetActive(false);
        // A slide still running would carry the line away from the rest position set below.
        KillTweens(line);
    }
    if (_Rect_Vertical) _Rect_Vertical->SetLocalPosition(kVerticalRest);
    if (_Rect_Horizontal) _Rect_Horizontal->SetLocalPosition(kHorizontalRest);
    if (m_SelectedItem) m_SelectedItem->ResetScale();
    ResetSelectEffect();
    if (_ScrollRect) _ScrollRect->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    Show(_RectDetail, false);
    Show(_Rect_EventDetail, false);
    CancelCountry();
}

void WorldMap::OnPointerDown(engine::PointerEventData& e) {
    // The hit must be the bare map itself, so a press on a marker or a box button keeps the
    // selection.
    if (m_SelectedItem && _Map && e.pointerCurrentRaycast.gameObject == _Map->gameObject()) OnCancelClick();
}

// ---- the buttons ----

void WorldMap::BattleClick() {
    B_SoundManager::PlayClick();
    const ServerData* store = ServerData::Instance;
    PanelManager* panels = PanelManager::Instance;
    if (!store || !panels) return;
    std::string country = _CountryID;
    for (const auto& c : store->List_Country) {
        if (c && c->id == _CountryID) {
            country = c->id.str();
            break;
        }
    }
    if (store->List_User_Stage.empty()) {
        panels->OpenStage(country, nullptr);
        return;
    }
    const int n = rules::MapNumber(_CountryID);
    if (n >= 104 && n <= 112) {
        panels->OpenEventStage(_CountryID);
        return;
    }
    engine::Ref<Stage_Info> stage;
    for (const auto& row : store->List_User_Stage) {
        if (!row || row->current_stage != 1) continue;
        for (const auto& s : store->List_Stage) {
            if (s && s->id == row->stage_id && s->map_id == country) {
                stage = s;
                break;
            }
        }
        // Ends at the first row marked current, found on this map or not. If the current stage
        // lies in another country, `stage` stays null and the fallback below decides.
        break;
    }
    if (!stage) {
        // Special maps take the last clear without a chosen difficulty, countries the last one on
        // the saved difficulty. Without such a clear the result is null and is passed on as it is.
        stage = n > 99 ? GetLastStage(country)
                       : GetLastStage(country, engine::Prefs::GetString(Define::PlayerPrefsKey::SelectDiff,
                                                                         Define::PlayerPrefsKey::SelectDiffDefault));
    }
    panels->OpenStage(country, stage);
}

void WorldMap::HarvestClick() {
    B_SoundManager::PlayClick();
    PanelManager* panels = PanelManager::Instance;
    const ServerData* store = ServerData::Instance;
    if (!panels || !store) return;
    // Stays null when the id matches no country, and the panel is then opened with null.
    engine::Ref<Country_Info> country;
    for (const auto& c : store->List_Country) {
        if (c && c->id == _CountryID) {
            country = c;
            break;
        }
    }
    panels->OpenHarvest(country, -1);
}

// ---- the stage-progress queries ----

std::vector<engine::Ref<UserStage_Info>> WorldMap::GetUserStageList(const std::string& mapID, const std::string& difficulty) {
    const ServerData* store = ServerData::Instance;
    if (!store) return {};
    return rules::ClearedStages(*store, mapID, difficulty);
}

engine::Ref<Stage_Info> WorldMap::GetLastStage(const std::string& mapID) { return GetLastStage(mapID, ""); }

// The last cleared stage in the order MapStages returns, not the most recent clear: with the
// first, second and fourth stages cleared it is the fourth, whichever was won last.
engine::Ref<Stage_Info> WorldMap::GetLastStage(const std::string& mapID, const std::string& diff) {
    const ServerData* store = ServerData::Instance;
    if (!store || mapID.empty()) return nullptr;
    engine::Ref<Stage_Info> last;
    for (const auto& stage : rules::MapStages(*store, mapID, diff)) {
        const bool cleared = std::any_of(store->List_User_Stage.begin(), store->List_User_Stage.end(),
                                         [&](const auto& row) { return row && row->stage_id == stage->id; });
        if (cleared) last = stage;
    }
    return last;
}

int WorldMap::GetStageIndex(const engine::Ref<Stage_Info>& stageInfo) {
    const ServerData* store = ServerData::Instance;
    // -1 means no index, for a missing store as well as a null stage.
    if (!store || !stageInfo) return -1;
    return rules::StageIndex(*store, *stageInfo);
}

// ---- every frame ----

void WorldMap::Update() {
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    // While a tutorial guide is being triggered, touches do not interrupt the scripted movement.
    if (engine::Input::primaryDown() && (!guides || !guides->IsTriggerIng())) {
        // The player's touch takes over from the scripted movement.
        const int frame = engine::Time::frameCount();
        // The press that leads to a selection may fall in the same frame as its routines;
        // comparing frames keeps it from stopping what it has just started.
        if (IsRunning(m_GoToRoutine) && goToFrame_ != frame) StopRoutine(m_GoToRoutine);
        if (IsRunning(m_ZoomRoutine) && zoomFrame_ != frame) StopRoutine(m_ZoomRoutine);
    }
    if (_ScrollRect) {
        const bool pinching = _MultiTouchFinder && _MultiTouchFinder->_IsMultiTouch;
        // Scrolling is off during a pinch, where it would fight the zoom, and while a box is open,
        // so the selected marker stays in place.
        _ScrollRect->SetEnabled(!pinching && !Shown(_RectDetail) && !Shown(_Rect_EventDetail));
    }
    SetActiveItem();
}

// Switches off country markers outside the view, widened by kCullMargin. The special markers at
// the end of m_Items are left out, because CheckDays controls whether those are active, and
// switching them on here would show a daily map on a closed day.
void WorldMap::SetActiveItem() {
    if (!_Viewport || !_Content || !_ItemParent || m_Items.size() <= std::size(kSpecialMaps)) return;
    const engine::Rect view = _Viewport->rect();
    const Vec3 content = _Content->localPosition();
    const Vec3 parent = _ItemParent->localPosition();
    for (size_t i = 0; i + std::size(kSpecialMaps) < m_Items.size(); ++i) {
        WorldItem* item = m_Items[i];
        const Vec3 at = item->transform()->localPosition();
        // Adding the offsets gives the marker's place in the viewport's coordinates, comparable
        // with its rect: content at -360 and a marker at 500 give 140.
        const float x = content.x + parent.x + at.x;
        const float y = content.y + parent.y + at.y;
        const bool inside = view.x - kCullMargin < x && x < view.x + view.width + kCullMargin && view.y - kCullMargin < y &&
                            y < view.y + view.height + kCullMargin;
        // Switched only on a change, since each activation runs the marker's OnEnable again.
        if (item->gameObject()->activeSelf() != inside) item->gameObject()->SetActive(inside);
    }
}
