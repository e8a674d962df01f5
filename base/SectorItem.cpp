/*
 * Builds and refreshes the tile of one building site on the base map, which shows one of three
 * faces: locked, free to build on, or built with its material, yield, countdown and gauge. SetInfo
 * is the full redraw: it looks up the player's row in the store, derives _State, and only then
 * writes the yield, the face and the gauge, the last two of which depend on that state. Update
 * repeats just the gauge step between full redraws. When a running job's finish has passed, the
 * gauge step itself goes back to SetInfo, which closes the loop.
 */
#include "base/SectorItem.h"

#include "base/BuildingEff.h"
#include "boot/LocalizedLabel.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace {

using Define::BUILDINGSTATE;

// None stands only in rows without the built face, where the paint is never read.
enum class Paint { None, Harvest, Wait };
// -1 leaves the widget as it is.
struct Face {
    // At most one of the three is true in a row; the first row has none, so the tile shows no face
    // at all.
    bool unlock, lock, buildAble;
    // Null only where unlock is false; SetStateShow reads it for the built face alone, so SetKey
    // never receives a null from this table.
    const char* phrase;
    Paint paint;
    // 1 shows, 0 hides. The -1 rows can leave these widgets alone because all three sit under
    // _UnlockParent, which those rows hide.
    int deco, effect, time;
};

// From none (-1) to harvested (7).
constexpr std::array<Face, 9> kFaces = {{
    {false, false, false, nullptr, Paint::None, -1, -1, -1},
    {false, true, false, nullptr, Paint::None, -1, -1, -1},
    {false, false, true, nullptr, Paint::None, -1, -1, 0},
    {true, false, false, "건설중", Paint::Harvest, 0, 1, 1},
    {true, false, false, "건설완료", Paint::Harvest, 1, 0, 0},
    {true, false, false, "대기중", Paint::Wait, 1, 0, 0},
    {true, false, false, "대기중", Paint::Wait, 1, 0, 0},
    {true, false, false, "생산중", Paint::Harvest, 0, 1, 1},
    {true, false, false, "생산완료", Paint::Harvest, 1, 0, 0},
}};

// Tolerates a widget that was never set, and a negative value changes nothing.
void Show(engine::Component* widget, int on) {
    if (widget && on >= 0) widget->gameObject()->SetActive(on == 1);
}

void Show(engine::Component* widget, bool on) { Show(widget, on ? 1 : 0); }

}  // namespace

// Only builds the widgets. No building is bound yet, so Update returns early until _BuildingInfo
// is called, and the choice between the three faces is left to the first SetInfo.
SectorItem* SectorItem::Create(engine::Transform* parent, engine::Vec2 pos) {
    engine::RectTransform* root = screenui::Box("SectorItem", parent, {0.5f, 0.5f}, pos, {kWidth, kHeight});
    auto* item = root->gameObject()->AddComponent<SectorItem>();
    Widgets& w = item->widgets;
    w._ButtonSector = screenui::Button("_ButtonSector", root, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}, "", false);
    w._ImageButton = w._ButtonSector->GetComponent<engine::Image>();
    w._ImageButton->SetColor(PopupLook::kPanel);
    engine::Transform* site = w._ButtonSector->transform();
    // Eight units larger than the tile both ways, so it shows as a rim around it; hidden until the
    // site is selected.
    w._Image_Select = screenui::Picture("_Image_Select", site, {0.5f, 0.5f}, {0, 0}, {kWidth + 8, kHeight + 8});
    w._Image_Select->SetColor(engine::Color{1, 0.8f, 0.2f, 0.45f});
    w._Image_Select->gameObject()->SetActive(false);

    // The built face, top to bottom: the material with the busy rings round it, the yield, the
    // countdown, the state label over its underline, the gauge.
    w._UnlockParent = screenui::Box("_UnlockParent", site, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    w._Effect = screenui::Box("_Effect", w._UnlockParent, {0.5f, 1}, {0, -2}, {88, 88})
                    ->gameObject()->AddComponent<BuildingEff>();
    // Two rings, one each way: every ring is a tween turning all the time on a busy site.
    const std::array<float, 2> rings = {88, 62};
    for (float size : rings) {
        engine::RectTransform* ring =
            screenui::Panel("Circle", w._Effect->transform(), {0.5f, 0.5f}, {0, 0}, {size, size}, engine::Color{1, 0.55f, 0.16f, 0.3f});
        w._Effect->_Circles.push_back(ring);
    }
    w._ImageItem = screenui::Picture("_ImageItem", w._UnlockParent, {0.5f, 1}, {0, -10}, {72, 72});
    w._textCount = screenui::Label("_textCount", w._UnlockParent, {0.5f, 1}, {0, -86}, {kWidth, 24}, PopupLook::kSmallSize);
    w._TextTime = screenui::Label("_TextTime", w._UnlockParent, {0.5f, 1}, {0, -110}, {kWidth, 24}, PopupLook::kSmallSize);
    w._ImageDeco = screenui::Panel("_ImageDeco", w._UnlockParent, {0.5f, 0}, {0, 24}, {kWidth - 36, 3}, engine::Color{1, 1, 1, 1})
                       ->GetComponent<engine::Image>();
    w._TextState = screenui::Label("_TextState", w._UnlockParent, {0.5f, 0}, {0, 28}, {kWidth - 12, 28}, PopupLook::kSmallSize);
    // Sits on the same object as _TextState, so the phrase set through the key and the colour set
    // in SetColor land on one label.
    w._LocalState = w._TextState->gameObject()->AddComponent<LocalizedText>();
    engine::RectTransform* gauge =
        screenui::Panel("Gage", w._UnlockParent, {0.5f, 0}, {0, 10}, {kWidth - 20, 10}, engine::Color{0, 0, 0, 0.5f});
    w._ImageFill = screenui::Panel("_ImageFill", gauge, {0.5f, 0.5f}, {0, 0}, {kWidth - 20, 10}, PopupLook::kAccent)
                       ->GetComponent<engine::Image>();
    // The fill amount, from 0 to 1, cuts the bar horizontally; the rect keeps its full width.
    w._ImageFill->SetType(engine::Image::Type::Filled);
    w._ImageFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    w._ImageFill->SetFillAmount(0);

    w._LockParent = screenui::Box("_LockParent", site, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    screenui::Panel("Shade", w._LockParent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}, engine::Color{0, 0, 0, 0.55f});
    // The stars that open the site, under a star.
    engine::Text* star = screenui::Label("Star", w._LockParent, {0.5f, 0.5f}, {0, 24}, {kWidth, 48}, 40);
    star->SetText("★");
    star->SetColor(engine::Color{1, 0.8f, 0.2f, 1});
    w._TextStar = screenui::Label("_TextStar", w._LockParent, {0.5f, 0.5f}, {0, -24}, {kWidth, 40}, PopupLook::kTitleSize);
    w._TextStar->SetColor(engine::Color{1, 0.8f, 0.2f, 1});

    w._RectBuildAbleParent = screenui::Box("_RectBuildAbleParent", site, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    engine::Text* plus = screenui::Label("Plus", w._RectBuildAbleParent, {0.5f, 0.5f}, {0, 0}, {kWidth, 80}, 56);
    plus->SetText("+");
    plus->SetColor(PopupLook::kMuted);
    return item;
}

void SectorItem::_BuildingInfo(engine::Ref<Building_Info> info) {
    m_BuildingInfo = std::move(info);
    SetInfo(m_BuildingInfo);
}

int SectorItem::GetStarCount(const std::string& countryID, const std::string& diff) {
    const ServerData* store = ServerData::Instance;
    return store ? Define::StageRules::StarCount(*store, countryID, diff) : 0;
}

// The order matters: SetStateShow and SetGage work from the _State that SetState has just derived.
// The row is null when the store, the building or the player's entry is missing, and each step
// handles that itself.
void SectorItem::SetInfo(const engine::Ref<Building_Info>& info) {
    redraw_.Reset();
    const ServerData* store = ServerData::Instance;
    const UserBuilding_Info* user = store && info ? base::UserRow(*store, info->id.view()) : nullptr;
    SetState(info.get(), user);
    SetItemCount(info.get(), user);
    SetStateShow(info.get());
    SetGage(info.get(), user, _State);
}

// Without a building or a store _State keeps its last value. FinishSecond::Running counts the
// finish second as still busy, which matches the strict comparison in SetGateData: a job due at
// 12:00:00 shows zero left during that second and is derived again from 12:00:01.
void SectorItem::SetState(const Building_Info* building, const UserBuilding_Info* user) {
    const ServerData* store = ServerData::Instance;
    if (!building || !store) return;
    _State = base::DeriveState(*building, user, GetStarCount(building->map_id.str(), "df0001"), store->curTime,
                               base::FinishSecond::Running);
}

// Without a player's row the label shows the bare base yield and keeps its colour.
void SectorItem::SetItemCount(const Building_Info* building, const UserBuilding_Info* user) {
    engine::Text* label = widgets._textCount;
    if (!building || !label) return;
    if (!user) {
        label->SetText(engine::Composite("{0}", {building->ea}));
        return;
    }
    const ServerData* store = ServerData::Instance;
    int count = building->ea;
    int smt = 0;
    if (store) {
        count += base::HeadquartersBonus(*store, *building);
        smt = base::CommanderSmt(*store, user->cha_seq);
    }
    // The colour compares against the count that already holds the headquarters bonus, so only the
    // commander's share can turn it to kMore. With a base of 100 and a bonus of 20, an amount of
    // 120 stays kPlain and 132 becomes kMore.
    const int amount = base::SmtAmount(count, smt);
    label->SetColor(amount > count ? kMore : kPlain);
    label->SetText(engine::Composite("{0:N0}", {amount}));
}

// The table starts at none, which is -1, so the state is shifted by one: harvested, 7, reads slot
// 8, the last of nine. The rows must therefore stay in the order of the enum; a state outside the
// table leaves the tile as it is.
void SectorItem::SetStateShow(const Building_Info* building) {
    const int slot = static_cast<int>(_State) + 1;
    if (slot < 0 || slot >= static_cast<int>(kFaces.size())) return;
    const Face& face = kFaces[static_cast<size_t>(slot)];
    Show(widgets._UnlockParent, face.unlock);
    Show(widgets._LockParent, face.lock);
    Show(widgets._RectBuildAbleParent, face.buildAble);
    if (face.unlock) {
        if (widgets._ImageItem && building)
            widgets._ImageItem->SetTexture(Define::Amisc::GetMaterialIconTexture(building->m_id.view()));
        if (widgets._LocalState) widgets._LocalState->SetKey(face.phrase);
        SetColor(face.paint == Paint::Wait ? _ColorWait : _ColorHarvest);
    }
    Show(widgets._ImageDeco, face.deco);
    Show(widgets._Effect, face.effect);
    Show(widgets._TextTime, face.time);
}

void SectorItem::SetColor(engine::Color color) {
    if (widgets._ImageDeco) widgets._ImageDeco->SetColor(color);
    if (widgets._TextState) widgets._TextState->SetColor(color);
}

// The two running states need the player's row for their finish time and leave the gauge untouched
// without it. Finished states show a full bar, the remaining ones an empty bar.
void SectorItem::SetGage(const Building_Info* building, const UserBuilding_Info* user, BUILDINGSTATE state) {
    if (!building) return;
    switch (state) {
        case BUILDINGSTATE::constructing:
            // create_time is passed as the moment construction ends, not the moment it began;
            // production_time below is used the same way.
            if (user) SetGateData(static_cast<float>(building->build_time), user->create_time.view());
            break;
        case BUILDINGSTATE::harvesting:
            if (user) SetGateData(base::ProductionTotal(*building, user), user->production_time.view());
            break;
        case BUILDINGSTATE::constructed:
        case BUILDINGSTATE::harvested:
            if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(1);
            if (widgets._TextTime) widgets._TextTime->SetText(base::Countdown(0));
            break;
        default:
            if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(0);
            break;
    }
}

void SectorItem::SetGateData(float totalTime, std::string_view finishTime) {
    const ServerData* store = ServerData::Instance;
    const std::optional<engine::DateTime> finish = base::FinishTime(finishTime);
    // A site whose finish is unknown or past is derived again; the rule counts both as reached, so
    // this happens once and not on every frame.
    if (!store || !finish || *finish < store->curTime) {
        // SetInfo leads back here through SetGage, hence the deriving_ flag handed along with the
        // call.
        if (store) base::DeriveOnce(deriving_, [this] { SetInfo(m_BuildingInfo); });
        return;
    }
    // Never negative, since an earlier finish has returned above; it is zero during the finish
    // second.
    const int64_t remaining = finish->ToSeconds() - store->curTime.ToSeconds();
    if (widgets._TextTime) widgets._TextTime->SetText(base::Countdown(remaining));
    if (widgets._ImageFill) widgets._ImageFill->SetFillAmount(base::Progress(static_cast<double>(remaining), totalTime));
}

// The row is looked up again each frame, so a changed row is noticed without a call from outside.
// Frames with the same second, row and state stop at the gate. Only the gauge is redrawn here: a
// locked or waiting site keeps its face and yield until SetInfo is called.
void SectorItem::Update() {
    const ServerData* store = ServerData::Instance;
    if (!m_BuildingInfo || !store) return;
    const UserBuilding_Info* user = base::UserRow(*store, m_BuildingInfo->id.view());
    if (!redraw_.Changed(store->curTime.ToSeconds(), user, static_cast<int>(_State))) return;
    SetGage(m_BuildingInfo.get(), user, _State);
}
