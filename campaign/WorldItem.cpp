/*
 * Builds a world map marker and keeps its look, lock and countdown in step with the number in its
 * map id: up to 100 it is treated as a country, 101 to 103 as a daily map, above that as an event
 * group. Enabling the marker runs SetEvenetItem, which refreshes the lock through CheckEvent and,
 * on a visible special marker, restarts the countdown routine. Country locks, zoom positions and
 * the selected look are driven by WorldMap. A tap goes to WorldMap::SelectItem or, on a locked
 * marker, to the alert worded by LockedAlert.
 */
#include "campaign/WorldItem.h"

#include "campaign/EventDays.h"
#include "campaign/WorldMap.h"

#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/DisableButton.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

namespace rules = Define::StageRules;

constexpr engine::Color kNameBox{0.08f, 0.1f, 0.13f, 0.85f};

// The presence of a row counts as the clear; its other fields are not looked at. Without a store
// the answer is false, so daily and event markers stay locked.
bool Holds(const char* stage_id) {
    const ServerData* store = ServerData::Instance;
    if (!store) return false;
    for (const auto& row : store->List_User_Stage) {
        if (row && row->stage_id == stage_id) return true;
    }
    return false;
}

// The store's clock decides both the open weekday and the countdown, so the two agree on when the
// day ends.
engine::DateTime Now() { return ServerData::Instance ? ServerData::Instance->curTime : engine::DateTime{}; }

// The title key of an event group's marker, or null for a map named by the map table.
const char* GroupKey(const std::string& id) {
    if (id == "mp0104") return "채석장";
    if (id == "mp0107") return "신비의 섬";
    if (id == "mp0110") return "연구소";
    return nullptr;
}

}  // namespace

WorldItem* WorldItem::Create(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("WorldItem", parent, {0.5f, 0.5f}, {0, 0}, {120, 120});
    // Hidden before the component is added, so that Awake and OnEnable wait for the caller to set
    // map_id and the position; Awake also needs _Button, which is assigned further down.
    root->gameObject()->SetActive(false);
    auto* item = root->gameObject()->AddComponent<WorldItem>();
    // The marker's own object: switching _Parent off hides the whole marker, not a part of it.
    item->_Parent = root->gameObject();
    item->_ImageFlag = screenui::Picture("_ImageFlag", root, {0.5f, 0.5f}, {0, 0}, {48, 48});
    item->_ImageFlag->SetRaycastTarget(true);
    item->_Button = item->_ImageFlag->gameObject()->AddComponent<DisableButton>();
    item->_Button->SetTargetGraphic(item->_ImageFlag);
    // A thin frame over a country's flag.
    engine::RectTransform* cover = screenui::Panel("_Obj_CoverImage", item->_ImageFlag->transform(), {0.5f, 0}, {0, -3},
                                                   {52, 4}, PopupLook::kAccent);
    item->_Obj_CoverImage = cover->gameObject();
    item->_Text_Stage = screenui::Label("_Text_Stage", root, {0.5f, 0.5f}, {0, -40}, {140, 26}, PopupLook::kSmallSize);
    engine::RectTransform* box = screenui::Panel("_Obj_TextBox", root, {0.5f, 0.5f}, {0, 60}, {170, 34}, kNameBox);
    item->_Obj_TextBox = box->gameObject();
    item->_Text_Name = screenui::Label("_Text_Name", box, {0.5f, 0.5f}, {0, 0}, {166, 32}, PopupLook::kBodySize);
    box->gameObject()->SetActive(false);
    engine::RectTransform* timer = screenui::Panel("_Timer", root, {0.5f, 0.5f}, {0, -66}, {120, 26}, kNameBox);
    item->_Timer = timer->gameObject();
    item->_Text_Time = screenui::Label("_Text_Time", timer, {0.5f, 0.5f}, {0, 0}, {118, 26}, PopupLook::kSmallSize);
    item->_Text_Time->SetColor(PopupLook::kAccent);
    timer->gameObject()->SetActive(false);
    return item;
}

void WorldItem::Awake() {
    m_WorldMap = gameObject()->GetComponentInParent<WorldMap>();
    if (_Button) {
        _Button->onClick.AddListener([this] { ButtonClick(); });
        _Button->onDisableClick.AddListener([this] { DisableClick(); });
    }
    // Taken once, while the map is still at zoom 1; SetPosition multiplies this value on every
    // later zoom.
    m_OriginPos = transform()->localPosition();
}

void WorldItem::OnEnable() { SetEvenetItem(); }

bool WorldItem::Interactable() const { return _Button && _Button->interactable(); }

void WorldItem::SetInteractable(bool on) {
    if (_Button) _Button->SetInteractable(on);
}

// The thresholds differ slightly: the big emblem starts above 100, while the event caption starts
// at 100. For "mp0104" n is 104, which gives a 100-unit emblem, no cover line, the name from
// GroupKey and "Event Stage"; "mp0003" gives a 48-unit flag, the cover line, the name from the map
// table and "Stage 3".
void WorldItem::SetInfo(const std::string& id) {
    const int n = rules::MapNumber(id);
    if (_ImageFlag) {
        _ImageFlag->SetTexture(Define::Amisc::GetCountryFlagTexture(id));
        const float side = n > 100 ? 100.f : 48.f;
        engine::RectTransform::Of(_ImageFlag->gameObject())->SetSizeDelta({side, side});
    }
    if (_Obj_CoverImage) _Obj_CoverImage->SetActive(n < 101);
    if (const char* key = GroupKey(id)) {
        Define::Amisc::SetLocalizedText(_Text_Name, ui::GetText(key));
    } else {
        Define::Amisc::SetLocalizedText(_Text_Name, Define::Localized::MAP, id, false);
    }
    if (_Text_Stage) _Text_Stage->SetText(n > 99 ? std::string("Event Stage") : engine::Composite("Stage {0}", {n}));
    // Bigger emblems sit lower captions.
    if (n > 100) {
        // A 100-unit emblem reaches 50 below the centre, where the default caption at -40 would
        // cover it. At -62 the caption, 26 high, spans -49 to -75, and the timer at -88 begins
        // where it ends.
        if (_Text_Stage) engine::RectTransform::Of(_Text_Stage->gameObject())->SetAnchoredPosition({0, -62});
        if (_Timer) engine::RectTransform::Of(_Timer)->SetAnchoredPosition({0, -88});
    }
}

// Scales from the stored origin, not from the current position, so repeated zooms do not add up:
// an origin of (-300, -200) at zoom 2 gives (-600, -400), and zoom 1 restores it exactly.
void WorldItem::SetPosition(float zoomSize) { transform()->SetLocalPosition(m_OriginPos * zoomSize); }

void WorldItem::SetSelectScale() {
    // Only the flag grows. Scaling the root would also enlarge the captions and the detail box
    // that WorldMap parents to the marker.
    if (_ImageFlag) _ImageFlag->transform()->SetLocalScale({1.5f, 1.5f, 1});
    if (_Obj_TextBox) _Obj_TextBox->SetActive(true);
}

void WorldItem::ResetScale() {
    if (_ImageFlag) _ImageFlag->transform()->SetLocalScale({1, 1, 1});
    if (_Obj_TextBox) _Obj_TextBox->SetActive(false);
}

void WorldItem::SetEvenetItem() {
    const int n = rules::MapNumber(map_id);
    // Must come before `shown` is read, because CheckDays may switch the marker off or on.
    CheckEvent();
    const bool shown = _Parent && _Parent->activeInHierarchy();
    if (n > 100) {
        transform()->SetLocalScale({1, 1, 1});
        if (!shown) return;
        if (_Timer) _Timer->SetActive(true);
        // This runs on each enable and on request from WorldMap, so a countdown still running is
        // replaced; otherwise two routines would write the same text.
        if (IsRunning(EventTimer)) StopRoutine(EventTimer);
        EventTimer = StartRoutine(CalculateTime(), "EventTimer");
    } else if (shown && _Timer) {
        _Timer->SetActive(false);
    }
}

// Leaves numbers up to 100 untouched, since WorldMap::SetClickAbleItem unlocks the countries. A
// daily map needs both its weekday, which decides whether it is visible, and its stage, which
// decides whether it can be tapped.
void WorldItem::CheckEvent() {
    const int n = rules::MapNumber(map_id);
    if (n <= 100) return;
    if (n <= 103) {
        CheckDays();
        SetInteractable(Holds(kDailyStage));
        return;
    }
    SetInteractable(Holds(kEventStage));
}

void WorldItem::CheckDays() {
    const int n = rules::MapNumber(map_id);
    if (n < 101 || n > 103 || !_Parent) return;
    // The day index starts at 0: map 101 asks for 0, map 103 for 2.
    _Parent->SetActive(campaign::OpenOnDay(n - 101, Now().DayOfWeek()));
}

engine::Routine WorldItem::CalculateTime() {
    // Fixed once, before the loop, so that the countdown runs out instead of moving on to the next
    // day's end. When nothing is left the routine ends, and the next SetEvenetItem on a visible
    // marker starts a new one.
    const engine::DateTime closing = campaign::ClosingTime(Now());
    for (;;) {
        const auto text = campaign::Countdown(closing, Now());
        if (!text) co_return;
        if (_Text_Time) _Text_Time->SetText(*text);
        co_await engine::WaitForSeconds(0.1);
    }
}

void WorldItem::ButtonClick() {
    B_SoundManager::PlayClick();
    if (m_WorldMap) m_WorldMap->SelectItem(this);
}

// Countries below 16 name the map before them: for "mp0005" the message asks for 10 stages of
// "mp0004". Higher countries show a fixed text by key. Daily and event maps ask for 10 or 5 stages
// of "mp0002"; these counts must be kept in step with kDailyStage and kEventStage, which
// CheckEvent tests.
WorldItem::Alert WorldItem::LockedAlert() const {
    const int n = rules::MapNumber(map_id);
    auto missing = [](const std::string& previous, int stages) {
        return engine::Tolerant(ui::GetText("이전 스테이지 안깸"),
                                {Define::Amisc::GetLocalizedString(Define::Localized::MAP, previous, false), stages});
    };
    if (n < 16) return {"", missing(engine::Composite("mp{0:0000}", {n - 1}), 10)};
    if (n <= 100) return {"준비중", ""};
    return {"", missing("mp0002", n <= 103 ? 10 : 5)};
}

void WorldItem::DisableClick() {
    B_SoundManager::PlayClick();
    const Alert alert = LockedAlert();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenAlert(alert.key, alert.message);
}
