/*
 * Builds and drives the bar along the top of the battle screen, and carries the player's choice of
 * speed and automatic play to the engine's time scale, the controller and the preferences. Build
 * fills the widgets, Awake connects them, and SetInfo then shows a map's details and applies the
 * stored speed. The mark on the speed button follows the chosen index in every step, while the
 * time scale follows it only during StartBattle. Turning automatic play on also fills in the
 * placement or targeting step under way and moves the battle on. The saturation pulse highlights
 * the chosen speed mark.
 */
#include "battle/TopInfo.h"

#include "battle/AutoSetter.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattlePopups.h"
#include "battle/HexTileMap.h"
#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/StageTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

namespace battle {

using Key = Define::PlayerPrefsKey;

namespace {

constexpr float kBarHeight = 84;
constexpr float kIconSize = 44;
constexpr float kButtonSize = 64;
constexpr float kPulseLow = 0.5f;
constexpr float kPulseSeconds = 0.5f;
// Upper end of the speed mark's swing: its saturation runs from 0.5 to 3, on both sides of the
// material's default of 1.
constexpr float kSpeedPulse = 3;
constexpr std::string_view kArenaAutoKey = "대전자동안내";

// Null when there is no controller, so each caller tests the result before using it.
B_Controller* Controller() { return B_Controller::instance(); }

// A speed mark: an accent plate with its label, over the speed button.
engine::Image* SpeedMark(const char* name, engine::Transform* button, const char* label) {
    // At 56 on a button of 64 the plate leaves a rim of 4 on each side.
    engine::RectTransform* rt = screenui::Panel(name, button, {0.5f, 0.5f}, {0, 0}, {kButtonSize - 8, kButtonSize - 8},
                                                PopupLook::kAccent);
    screenui::Label("Text", rt, {0.5f, 0.5f}, {0, 0}, {kButtonSize - 8, kButtonSize - 8}, PopupLook::kBodySize)
        ->SetText(label);
    // The label is a child of the plate, so switching this image's object on or off shows or hides
    // both.
    return rt->gameObject()->GetComponent<engine::Image>();
}

}  // namespace

// ---------------------------------------------------------------- the saturation pulse

void StartSaturationPulse(engine::Graphic* image, float maxVal) {
    B_UIManager* ui = BattleUI();
    if (!image || !ui || !ui->_HSBCMat) return;
    // A restart must end the earlier swing first, or two endless tweens would run on the same
    // picture.
    engine::tween::Kill(image);
    auto* holder = image->gameObject()->GetComponent<MaterialCopy>();
    if (!holder) holder = image->gameObject()->AddComponent<MaterialCopy>();
    // Copied afresh from the battle's material on each start, so the swing never writes into the
    // shared one; the holder component itself is reused.
    holder->material = std::make_shared<ColorAdjustMaterial>(*ui->_HSBCMat);
    image->SetMaterialName(holder->material->name);
    std::shared_ptr<ColorAdjustMaterial> copy = holder->material;
    // The tween shares ownership of the copy, so its callback stays valid even after the holder
    // lets go of the material. Each leg takes 0.5 s and Yoyo runs the next one backwards, so a
    // full swing lasts one second.
    engine::tween::Value(image, kPulseLow, maxVal, kPulseSeconds, [copy](float v) { copy->floats["_Saturation"] = v; })
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// Works on a picture that never pulsed as well: the material name is cleared, and a missing holder
// is passed over. The holder stays on the object for the next start; only its copy is dropped.
void StopSaturationPulse(engine::Graphic* image) {
    if (!image) return;
    engine::tween::Kill(image);
    image->SetMaterialName("");
    if (auto* holder = image->gameObject()->GetComponent<MaterialCopy>()) holder->material.reset();
}

// ---------------------------------------------------------------- building

TopInfo* TopInfo::Build(engine::Transform* canvas) {
    engine::RectTransform* root = screenui::Panel("_TopInfo", canvas, {0.5f, 1}, {0, 0}, {720, kBarHeight}, PopupLook::kPanel);
    // Touches on the bar never reach the field beneath.
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // The bar is off while it is being put together and goes on at the end, when the widgets are
    // filled. Awake skips a null widget without a word, so one that is not set by then would stay
    // dead to clicks.
    root->gameObject()->SetActive(false);
    auto* bar = root->gameObject()->AddComponent<TopInfo>();
    Widgets& w = bar->widgets;
    for (size_t i = 0; i < w._Image_Weather.size(); ++i) {
        // Steps of 50 put the icons at 12, 62 and 112; the last one, 44 wide, ends at 156, short
        // of the texts at 168.
        w._Image_Weather[i] = screenui::Picture(fmt::format("_Image_Weather{}", i + 1), root, {0, 0.5f},
                                                {12 + static_cast<float>(i) * (kIconSize + 6), 0}, {kIconSize, kIconSize});
    }
    w._Text_MapName = screenui::Label("_Text_MapName", root, {0, 1}, {168, -8}, {200, 36}, PopupLook::kSmallSize);
    w._Text_MapName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Turn = screenui::Label("_Text_Turn", root, {0, 0}, {168, 8}, {200, 36}, PopupLook::kBodySize);
    w._Text_Turn->SetAlignment(engine::TextAnchor::MiddleLeft);

    // Right edge, from the outside in: speed, pause, then the automatic toggle with its cover.
    w._ButtonMultiSpeed = screenui::Button("_ButtonMultiSpeed", root, {1, 0.5f}, {-10, 0}, {kButtonSize, kButtonSize}, "", false);
    w._ImageOne = SpeedMark("_ImageOne", w._ButtonMultiSpeed->transform(), "x1");
    w._ImageDouble = SpeedMark("_ImageDouble", w._ButtonMultiSpeed->transform(), "x1.5");
    w._ImageTriple = SpeedMark("_ImageTriple", w._ButtonMultiSpeed->transform(), "x2");
    w._Button_Pause = screenui::Button("_Button_Pause", root, {1, 0.5f}, {-84, 0}, {kButtonSize, kButtonSize}, "II", false);

    engine::RectTransform* toggle = AutoToggleUI::Build(root, {-158, 0}, {132, kButtonSize});
    w._Toggle_Auto = toggle->gameObject()->GetComponent<engine::Toggle>();
    // The cover and the blocker below take exactly the toggle's place and size and are added after
    // it, so they lie over it. The cover is a button, so that a touch on it can explain why the
    // toggle is locked.
    w._ButtonAutoUnAble = screenui::Button("_ButtonAutoUnAble", root, {1, 0.5f}, {-158, 0}, {132, kButtonSize}, "", false);
    // The cover greys the toggle out while it stays readable.
    w._ButtonAutoUnAble->gameObject()->GetComponent<engine::Image>()->SetColor({0.1f, 0.12f, 0.15f, 0.55f});
    w._ButtonAutoUnAble->gameObject()->SetActive(false);
    engine::RectTransform* block = screenui::Box("_Auto_Block", root, {1, 0.5f}, {-158, 0}, {132, kButtonSize});
    // Invisible, yet it takes the touches meant for the toggle.
    block->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    block->gameObject()->SetActive(false);
    w._Auto_Block = block->gameObject();
    root->gameObject()->SetActive(true);
    return bar;
}

// The toggle's listener also hears changes made through SetAuto, not just the player's touches.
void TopInfo::Awake() {
    if (widgets._Toggle_Auto) widgets._Toggle_Auto->onValueChanged.AddListener([this](bool on) { AutoClick(on); });
    if (widgets._ButtonAutoUnAble) widgets._ButtonAutoUnAble->onClick.AddListener([this] { AutoUnAbleClick(); });
    if (widgets._Button_Pause) widgets._Button_Pause->onClick.AddListener([this] { PauseClick(); });
    if (widgets._ButtonMultiSpeed) widgets._ButtonMultiSpeed->onClick.AddListener([this] { SpeedClick(); });
}

// ---------------------------------------------------------------- the map and the turn

void TopInfo::SetInfo(const engine::Ref<StageMap_Info>& map_info) {
    // Without a map the bar keeps what it showed before.
    if (!map_info) return;
    SetWeatherInfo(*map_info);
    if (widgets._Text_MapName) {
        Define::Amisc::SetLocalizedText(widgets._Text_MapName, Define::Localized::MST, map_info->stage_id.view(), false);
    }
    SetTurn(1);
    SetSpeedWithImage(engine::Prefs::GetInt(Key::BattleSpeed, 0));
    // Reads the battle's type from the controller, so the type has to be set before SetInfo runs.
    SetAutoUnAble();
    if (gameObject()->activeInHierarchy()) block_ = StartRoutine(DelayBlock(), "TopInfo.DelayBlock");
}

// Finds the weather row whose id is the map's wtt_id, the first match counting, and shows one icon
// for each of its three ids. An id of "0" means no weather in that place: a row with one real id
// followed by two "0" shows the first icon alone.
void TopInfo::SetWeatherInfo(const StageMap_Info& map_info) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    engine::Ref<Weather_Info> row;
    for (const auto& w : store->List_Weather) {
        if (w && w->id == map_info.wtt_id) {
            row = w;
            break;
        }
    }
    // Without its row the icons stay as they are.
    if (!row) return;
    const engine::Str* ids[3] = {&row->wt_id_1, &row->wt_id_2, &row->wt_id_3};
    for (size_t i = 0; i < 3; ++i) {
        engine::RawImage* icon = widgets._Image_Weather[i];
        if (!icon) continue;
        if (*ids[i] == "0") {
            icon->gameObject()->SetActive(false);
            continue;
        }
        // Switched on again explicitly, since an earlier map may have hidden this icon.
        icon->gameObject()->SetActive(true);
        icon->SetTexture(Define::Amisc::GetWeatherTexture(ids[i]->view()));
    }
}

void TopInfo::SetTurn(int turn) {
    engine::Text* text = widgets._Text_Turn;
    if (!text) return;
    text->SetText(engine::Composite("TURN {0}", {turn}));
    // Turn 1 is set while the map is being set up, so it appears without the pop.
    if (turn < 2) return;
    engine::Transform* t = text->transform();
    engine::tween::Kill(t);
    // A pop cut short by the kill would leave the text enlarged; the new one starts from normal
    // size, doubles in 0.1 s and shrinks back in 0.2 s.
    t->SetLocalScale({1, 1, 1});
    engine::tween::NewSequence(t).Append(engine::tween::Scale(t, 2.0f, 0.1f)).Append(engine::tween::Scale(t, 1.0f, 0.2f));
}

// ---------------------------------------------------------------- speed

void TopInfo::SetSpeedWithImage(int speedIdx) {
    engine::Image* marks[3] = {widgets._ImageOne, widgets._ImageDouble, widgets._ImageTriple};
    // An index outside 0 to 2 leaves the marks as they are but still reaches SetSpeed, which can
    // put the time scale back to 1.
    if (speedIdx >= 0 && speedIdx < 3) {
        for (int i = 0; i < 3; ++i) {
            if (!marks[i]) continue;
            marks[i]->gameObject()->SetActive(i == speedIdx);
            // A hidden mark must lose its pulse, as the tween would otherwise loop on unseen.
            if (i != speedIdx) ResetSaturationEffect(marks[i]);
        }
        SetSaturationEffect(marks[speedIdx], kSpeedPulse);
    }
    SetSpeed(speedIdx);
}

// The step is read at the moment of the call, so the controller must already be in StartBattle for
// the index to count. An index of 2 then gives a time scale of 2, and 1 gives 1.5.
void TopInfo::SetSpeed(int speedIdx) {
    const B_Controller* c = Controller();
    if (!c || c->cur_step != B_Controller::Step::StartBattle) {
        engine::Time::SetTimeScale(1);
        return;
    }
    if (speedIdx >= 0 && speedIdx < 3) engine::Time::SetTimeScale(kSpeeds[speedIdx]);
}

void TopInfo::SpeedClick() {
    B_SoundManager::PlayClick();
    const int index = engine::Prefs::GetInt(Key::BattleSpeed, 0);
    // Goes round 0, 1, 2, 0; a stored value above 2 also comes back to 0.
    const int next = index < 2 ? index + 1 : 0;
    engine::Prefs::SetInt(Key::BattleSpeed, next);
    SetSpeedWithImage(next);
}

// ---------------------------------------------------------------- automatic play

void TopInfo::SetAutoUnAble() {
    // Without a controller the cover stays off and the toggle is left open.
    const B_Controller* c = Controller();
    if (widgets._ButtonAutoUnAble) {
        widgets._ButtonAutoUnAble->gameObject()->SetActive(c && c->cur_type == B_Controller::Type::PVP);
    }
}

void TopInfo::AutoUnAbleClick() {
    const B_Controller* c = Controller();
    if (!c || c->cur_type != B_Controller::Type::PVP) return;
    if (B_UIManager* ui = BattleUI()) ui->OpenAlert(std::string(kArenaAutoKey), "");
}

// Holds the blocker over the toggle for kBlockSeconds. A stop during the wait skips the last line,
// so the blocker then stays on until a newer run reaches its end.
engine::Routine TopInfo::DelayBlock() {
    if (widgets._Auto_Block) widgets._Auto_Block->SetActive(true);
    auto blocked = engine::WaitForSeconds(kBlockSeconds);
    co_await blocked;
    if (widgets._Auto_Block) widgets._Auto_Block->SetActive(false);
}

void TopInfo::AutoClick(bool active) {
    B_Controller* c = Controller();
    // In the arena play is always automatic.
    if (!c || c->cur_type == B_Controller::Type::PVP) return;
    // A newer change keeps the toggle blocked for its own full time (a hidden bar needs none).
    if (IsRunning(block_)) StopRoutine(block_);
    if (gameObject()->activeInHierarchy()) block_ = StartRoutine(DelayBlock(), "TopInfo.DelayBlock");
    B_SoundManager::PlayClick();
    c->is_auto = active;
    engine::Prefs::SetInt(Key::BattleAuto, active ? 1 : 0);
    // Switching off only records the choice; placements and attacks already set automatically are
    // not undone.
    if (!active) return;
    B_UIManager* ui = c->_UIManager;
    // Only these two steps wait for the player, so they are filled in and closed here. In any
    // other step the flag and the preference are all that change.
    if (c->cur_step == B_Controller::Step::SetCharacter) {
        if (c->_AutoSetter && ui && ui->_HexTileMap) c->_AutoSetter->SetAutoToTiles(ui->_HexTileMap->GetHexTiles(Side::Alians));
        if (ui) {
            ui->DeselectTile();
            ui->HideDeployPop();
        }
        c->Next(B_Controller::kAutoDelay, B_Controller::Step::SetCharacter);
    } else if (c->cur_step == B_Controller::Step::Targeting) {
        if (c->_AutoSetter) c->_AutoSetter->SetAutoAttack();
        if (ui) {
            ui->DeselectTile();
            ui->HideBattleReadyPop();
        }
        c->Next(B_Controller::kAutoDelay, B_Controller::Step::Targeting);
    }
}

// In the arena AutoClick returns at once, so there this moves the toggle and nothing else.
void TopInfo::SetAuto(bool on) {
    if (widgets._Toggle_Auto) widgets._Toggle_Auto->SetIsOn(on);
}

// Only shows the popup; the time scale is not touched here.
void TopInfo::PauseClick() {
    B_SoundManager::PlayClick();
    if (B_UIManager* ui = BattleUI(); ui && ui->_PausePop) ui->_PausePop->gameObject()->SetActive(true);
}

}  // namespace battle
