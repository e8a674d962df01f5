/*
 * Runs the deployment screen, either for the whole team or for one tile. One of the two SetInfo
 * calls sets the mode, fills the map, texts and power total, and lists the picker last. The picker
 * answers with OnSelect, and ScrollItemSelect then shows the commander, updates the total and
 * decides which buttons can be pressed. The buttons pass the choice to B_Controller or AutoSetter
 * and hide the panel. The selection relies on m_Type and dic_power, so both must be set before the
 * picker is listed.
 */
#include "battle/DeployPanel.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/CharDeployScroll.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/TopInfo.h"
#include "commanders/CharBotInfo.h"
#include "commanders/CharRules.h"
#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/AmiscVoices.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

namespace battle {

namespace A = Define::Amisc;

namespace {

// Column step of the mini-map; the tile pictures are 3 units smaller, which leaves a gap between
// them.
constexpr float kMiniCell = 32;

B_Controller* Controller() { return B_Controller::instance(); }

// Returns the battle manager's record of deployed power by reference, or a shared empty map when
// there is no battle manager. SetPowerText takes a copy before it changes anything.
const std::map<int, float>& PowerRecord() {
    static const std::map<int, float> none;
    const B_Controller* c = Controller();
    return c && c->_BattleManager ? c->_BattleManager->list_aliance_power : none;
}

float Sum(const std::map<int, float>& m) {
    float s = 0;
    for (const auto& [seq, power] : m) s += power;
    return s;
}

// Gives an empty list when the battle UI or its map is missing, so callers can loop without
// checking.
std::vector<HexTile*> OwnTiles() {
    const B_UIManager* ui = BattleUI();
    return ui && ui->_HexTileMap ? ui->_HexTileMap->GetHexTiles(Side::Alians) : std::vector<HexTile*>{};
}

void ShowTopBar() {
    if (B_UIManager* ui = BattleUI(); ui && ui->_TopInfo) ui->_TopInfo->gameObject()->SetActive(true);
}

// Aligns a label to the left and hands it back, so the call can wrap the label's creation. The
// pointer must not be null.
engine::Text* Left(engine::Text* t) {
    t->SetAlignment(engine::TextAnchor::MiddleLeft);
    return t;
}

}  // namespace

DeployPanel* DeployPanel::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Panel("_DeployPanel", parent, {0.5f, 0.5f}, {0, 0}, {720, 1280},
                                                  engine::Color::FromHex(0x1B2430));
    // Awake binds the widgets: it waits for the first show, after they are made.
    root->gameObject()->SetActive(false);
    // Lets the background take pointer hits, so presses between the widgets do not fall through to
    // what lies behind the panel.
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* panel = root->gameObject()->AddComponent<DeployPanel>();
    Widgets& w = panel->widgets;
    // Boxes are placed by the corner or edge of their anchor.
    w._Button_Back = screenui::Button("_Button_Back", root, {0, 1}, {16, -16}, {120, 64}, "뒤로", false);
    w._TextStageName = screenui::Label("_TextStageName", root, {0.5f, 1}, {0, -20}, {360, 56}, PopupLook::kTitleSize);
    // Counting with 2 - i keeps the icons in reading order from the right edge: icon 2 sits at
    // -16, icon 1 at -68 and icon 0 at -120.
    for (int i = 0; i < 3; ++i)
        w._ImageWeather[static_cast<size_t>(i)] =
            screenui::Picture("_ImageWeather" + std::to_string(i), root, {1, 1}, {-16.0f - 52.0f * static_cast<float>(2 - i), -26}, {44, 44});

    // The chosen commander, left; the mini-map and texts, right; the picker, the board and the
    // buttons below.
    w._Image_CharacterBack = screenui::Picture("_Image_CharacterBack", root, {0, 1}, {16, -100}, {340, 560});
    w._Image_CharacterBack->SetColor({1, 1, 1, 0.35f});
    engine::RectTransform* illu = screenui::Box("_Image_Character", root, {0, 1}, {16, -100}, {340, 560});
    // The illustration is an Image because SetCharacterImage gives it a sprite, while the picture
    // behind it takes a texture.
    w._Image_Character = illu->gameObject()->AddComponent<engine::Image>();
    w._Image_Character->SetRaycastTarget(false);
    w._Image_Grade = screenui::Picture("_Image_Grade", root, {0, 1}, {24, -108}, {48, 48});
    w._Image_Property = screenui::Picture("_Image_Property", root, {0, 1}, {24, -162}, {48, 48});
    w._Text_Lv = Left(screenui::Label("_Text_Lv", root, {0, 1}, {24, -590}, {200, 32}, PopupLook::kBodySize));
    w._Text_name = Left(screenui::Label("_Text_name", root, {0, 1}, {24, -622}, {330, 36}, PopupLook::kBodySize));
    w._Text_Lv->SetColor({1, 1, 0, 1});

    engine::RectTransform* mini = screenui::Panel("_Image_Tile_Parent", root, {1, 1}, {-16, -100}, {332, 200}, PopupLook::kPanel);
    w._Image_Tile_Parent = mini;
    w._Text_Tile = Left(screenui::Label("_Text_Tile", root, {1, 1}, {-16, -316}, {332, 32}, PopupLook::kSmallSize));
    w._Text_Feature = Left(screenui::Label("_Text_Feature", root, {1, 1}, {-28, -352}, {320, 96}, PopupLook::kSmallSize));
    w._Text_Feature->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    Left(screenui::Label("PowerLabel", root, {1, 1}, {-16, -460}, {332, 32}, PopupLook::kSmallSize))->SetText("전투력");
    w._Text_Power = Left(screenui::Label("_Text_Power", root, {1, 1}, {-16, -494}, {332, 48}, PopupLook::kTitleSize));
    w._Text_Power->SetColor(PopupLook::kAccent);

    w._ScrollController = CharDeployScrollController::Build(root);
    engine::RectTransform* empty = screenui::Box("_EmptyText", root, {0.5f, 0}, {0, 400}, {600, 60});
    w._EmptyText = empty->gameObject();
    screenui::Label("Text", empty, {0.5f, 0.5f}, {0, 0}, {600, 60}, PopupLook::kBodySize)->SetText("배치할 수 있는 지휘관이 없습니다");
    w._CharBotInfo = CharBotInfo::Build(root);
    if (auto* rt = engine::RectTransform::Of(w._CharBotInfo->gameObject())) rt->SetAnchoredPosition({0, 104});
    // The two automatic buttons share one place. SetInfo shows the first for the whole team and
    // the second for a single tile, so they must never be active together.
    w._Button_AutoMulti = screenui::Button("_Button_AutoMulti", root, {0.5f, 0}, {-180, 12}, {300, 80}, "자동 배치", false);
    w._Button_AutoOne = screenui::Button("_Button_AutoOne", root, {0.5f, 0}, {-180, 12}, {300, 80}, "자동 선택", false);
    w._Button_Deploy = screenui::Button("_Button_Deploy", root, {0.5f, 0}, {180, 12}, {300, 80}, "배치", true);
    root->gameObject()->SetActive(false);
    return panel;
}

// Joins the buttons and the picker to their handlers. Until this has run, a listing raised by
// SetInfo does not reach ScrollItemSelect, so the panel has to be shown before it is filled.
void DeployPanel::Awake() {
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    if (widgets._Button_AutoMulti) widgets._Button_AutoMulti->onClick.AddListener([this] { AutoMultiClick(); });
    if (widgets._Button_AutoOne) widgets._Button_AutoOne->onClick.AddListener([this] { AutoOneClick(); });
    if (widgets._Button_Deploy) widgets._Button_Deploy->onClick.AddListener([this] { DeployClick(); });
    if (widgets._ScrollController)
        widgets._ScrollController->OnSelect.AddListener([this](const CharDeployCellDto* cell) { ScrollItemSelect(cell); });
    RegisterHandler("BackClick", [this] { BackClick(); });
    RegisterHandler("DeployClick", [this] { DeployClick(); });
}

void DeployPanel::OnEnable() {
    // Battle effects stay off while the panel is open; OnDisable turns them on again.
    if (B_UIManager* ui = BattleUI()) ui->SetEffectActive(false);
}

void DeployPanel::OnDisable() {
    if (Cur_Tile) {
        // The chosen tile blinks in an endless fade, which has to be killed when the panel closes.
        // Setting the colour as well means the tile is not left half faded.
        if (engine::Image* image = SetImageTile(Cur_Tile->X, Cur_Tile->Y, color_now)) engine::tween::Kill(image);
    }
    if (B_UIManager* ui = BattleUI()) ui->SetEffectActive(true);
}

// ---------------------------------------------------------------- openings

void DeployPanel::SetInfo() {
    // Whole-team mode: no tile is marked, the texts show a dash, and the total covers everyone on
    // the field. There is no single target, so the deploy button is hidden.
    m_Type = TYPE::multi;
    SetTileImages(nullptr);
    const B_Controller* c = Controller();
    const B_DataManager* data = c ? c->_DataManager : nullptr;
    if (data && data->map_info) A::SetLocalizedText(widgets._TextStageName, Define::Localized::MST, data->map_info->stage_id.str(), false);
    SetWeatherImage(data ? data->weather_info.get() : nullptr);
    SetTileText(nullptr);
    SetFeatureText(nullptr);
    SetPowerText(nullptr);
    if (widgets._Button_AutoMulti) widgets._Button_AutoMulti->gameObject()->SetActive(true);
    if (widgets._Button_AutoOne) widgets._Button_AutoOne->gameObject()->SetActive(false);
    if (widgets._Button_Deploy) widgets._Button_Deploy->gameObject()->SetActive(false);
    // Lists the tab that was last used, without a terrain. This comes last because it raises the
    // selection event, which reads the mode and the power record set above.
    if (widgets._ScrollController) widgets._ScrollController->SetList(widgets._ScrollController->_ToggleIndex);
}

void DeployPanel::SetInfo(HexTile* tile) {
    m_Type = TYPE::single;
    // Kept for the deploy buttons, which send the commander to this tile, and for OnDisable, which
    // stops its blinking.
    Cur_Tile = tile;
    SetTileImages(tile);
    const B_Controller* c = Controller();
    const B_DataManager* data = c ? c->_DataManager : nullptr;
    if (data && data->map_info) A::SetLocalizedText(widgets._TextStageName, Define::Localized::MST, data->map_info->stage_id.str(), false);
    SetWeatherImage(data ? data->weather_info.get() : nullptr);
    SetTileText(tile ? tile->info.get() : nullptr);
    SetFeatureText(tile);
    // Has to come before the listing below: ScrollItemSelect adds the selected commander's power
    // to the dic_power prepared here.
    SetPowerText(tile);
    if (widgets._Button_AutoMulti) widgets._Button_AutoMulti->gameObject()->SetActive(false);
    if (widgets._Button_AutoOne) widgets._Button_AutoOne->gameObject()->SetActive(true);
    if (widgets._Button_Deploy) widgets._Button_Deploy->gameObject()->SetActive(true);
    // The tile's terrain makes the picker grey out whoever cannot go there. Without a tile the
    // terrain is null and everyone is enabled.
    if (widgets._ScrollController) widgets._ScrollController->SetList(widgets._ScrollController->_ToggleIndex, tile ? tile->info : nullptr);
}

// ---------------------------------------------------------------- fillers

void DeployPanel::BuildMiniMap() {
    // The map is built once and reused. The flag is set only at the end, so if no own tiles exist
    // yet, a later call tries again.
    if (miniMapBuilt_ || !widgets._Image_Tile_Parent) return;
    const std::vector<HexTile*> own = OwnTiles();
    if (own.empty()) return;
    int minY = own.front()->Y;
    for (const HexTile* t : own) minY = std::min(minY, t->Y);
    for (const HexTile* t : own) {
        // Odd rows are shifted by half a cell, 16, to give the hexagon pattern. A tile at X 2, Y 5
        // with minY 3 lands at x = 10 + 64 + 16 = 90 and y = -16 - 27.52 * 2 = -71.04. Rows count
        // from the topmost own tile, while columns use X as it is.
        const float x = 10.0f + kMiniCell * static_cast<float>(t->X) + ((t->Y & 1) ? kMiniCell / 2 : 0);
        const float y = -16.0f - kMiniCell * 0.86f * static_cast<float>(t->Y - minY);
        // The name is the lookup key: SetImageTile finds the cell by the same pattern, so both
        // must change together.
        engine::RectTransform* cell = screenui::Box(engine::Composite("tile_{0}_{1}", {t->X, t->Y}), widgets._Image_Tile_Parent,
                                                    {0, 1}, {x, y}, {kMiniCell - 3, kMiniCell - 3});
        auto* image = cell->gameObject()->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        image->SetSprite(A::GetTileSprite(t->info ? t->info->tile_img_name.str() : std::string()));
    }
    miniMapBuilt_ = true;
}

// Colours one mini-map cell, building the map first if needed, and returns its image so the caller
// can start or stop a tween on it. Returns null when no own tile has these coordinates.
engine::Image* DeployPanel::SetImageTile(int x, int y, engine::Color color) {
    BuildMiniMap();
    if (!widgets._Image_Tile_Parent) return nullptr;
    engine::Transform* child = widgets._Image_Tile_Parent->Find(engine::Composite("tile_{0}_{1}", {x, y}));
    engine::Image* image = child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetColor(color);
    return image;
}

void DeployPanel::SetTileImages(HexTile* tile) {
    for (const HexTile* t : OwnTiles()) {
        // Resets every own tile by whether it is occupied and stops a blink left from an earlier
        // choice. The chosen tile has to come after this loop, or its new fade would be killed as
        // well.
        if (engine::Image* image = SetImageTile(t->X, t->Y, t->isSet ? color_deployed : color_none)) engine::tween::Kill(image);
    }
    if (!tile) return;
    if (engine::Image* image = SetImageTile(tile->X, tile->Y, color_now)) {
        // Fades out in 0.5 seconds and back in the next 0.5, a full blink each second, and repeats
        // until killed.
        engine::tween::Fade(image, 0, 0.5f).SetEase(engine::Ease::InQuint).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void DeployPanel::SetWeatherImage(const Weather_Info* weather) {
    // Without weather data the icons stay as they are.
    if (!weather) return;
    const std::string ids[] = {weather->wt_id_1.str(), weather->wt_id_2.str(), weather->wt_id_3.str()};
    for (size_t i = 0; i < 3; ++i) {
        engine::RawImage* icon = widgets._ImageWeather[i];
        if (!icon) continue;
        // An id of "0" or an empty one marks an unused slot, so its icon is hidden.
        if (ids[i] == "0" || ids[i].empty()) {
            icon->gameObject()->SetActive(false);
        } else {
            icon->SetTexture(A::GetWeatherTexture(ids[i]));
        }
    }
}

void DeployPanel::SetTileText(const Terrain_Info* terrain) {
    const std::string label = ui::GetText("지형 :");
    // Without a terrain the label is followed by a dash, so no earlier tile's name stays on
    // screen.
    if (!terrain) {
        A::SetLocalizedText(widgets._Text_Tile, engine::Composite("{0} -", {label}));
        return;
    }
    A::SetLocalizedText(widgets._Text_Tile,
                        engine::Composite("{0}{1}", {label, A::GetLocalizedString(Define::Localized::TERRAIN_NAME, terrain->id.str(), false)}));
}

void DeployPanel::SetFeatureText(HexTile* tile) {
    const std::string label = ui::GetText("특성 :");
    if (!tile || !tile->info) {
        A::SetLocalizedText(widgets._Text_Feature, engine::Composite("{0} -", {label}));
        return;
    }
    // Joins two texts behind the label: one made from the terrain alone, the other from the
    // terrain and the tile's own effect.
    A::SetLocalizedText(widgets._Text_Feature, engine::Composite("{0}{1}{2}", {label, A::MakeTileDeployText(*tile->info),
                                                                              A::MakeTileEffectText(*tile->info, tile->effect_info.get())}));
}

void DeployPanel::SetPowerText(HexTile* tile) {
    // Works on a copy, so the erase below leaves the battle manager's record alone. A commander
    // already on the tile is taken out because a new one would replace him: with 1000 for seq 3
    // and 700 for seq 8, opening the tile of seq 8 shows 1,000.
    dic_power = PowerRecord();
    if (tile && tile->_command && tile->_command->command_info && tile->_command->command_info->char_inven)
        dic_power.erase(tile->_command->command_info->char_inven->seq);
    if (widgets._Text_Power) widgets._Text_Power->SetText(engine::Composite("{0:N0}", {Sum(dic_power)}));
}

// Answers each selection in the picker. The pointer leads into the picker's list, which the next
// listing refills, so the commander's reference is kept and the pointer is not.
void DeployPanel::ScrollItemSelect(const CharDeployCellDto* cell) {
    Widgets& w = widgets;
    engine::GameObject* commanderWidgets[] = {
        w._Image_Character ? w._Image_Character->gameObject() : nullptr, w._Image_CharacterBack ? w._Image_CharacterBack->gameObject() : nullptr,
        w._Image_Grade ? w._Image_Grade->gameObject() : nullptr, w._Image_Property ? w._Image_Property->gameObject() : nullptr,
        w._Text_Lv ? w._Text_Lv->gameObject() : nullptr, w._Text_name ? w._Text_name->gameObject() : nullptr};
    // An empty listing arrives as null. The commander's widgets are hidden, the current choice is
    // cleared and all three action buttons are locked, so nothing can be deployed until a later
    // selection unlocks them.
    if (!cell || !cell->char_inven) {
        if (w._EmptyText) w._EmptyText->SetActive(true);
        cur_char_inven = nullptr;
        cur_char_info = nullptr;
        for (engine::GameObject* o : commanderWidgets)
            if (o) o->SetActive(false);
        for (engine::Button* b : {w._Button_Deploy, w._Button_AutoMulti, w._Button_AutoOne})
            if (b) b->SetInteractable(false);
        SetCharInfo(nullptr);
        return;
    }
    if (w._EmptyText) w._EmptyText->SetActive(false);
    for (engine::GameObject* o : commanderWidgets)
        if (o) o->SetActive(true);
    cur_char_inven = cell->char_inven;
    // Cleared before the search, so a commander without static info does not keep the previous
    // one's.
    cur_char_info = nullptr;
    if (const ServerData* store = ServerData::Instance) {
        for (const auto& info : store->List_CharacterInfo) {
            if (info && info->id == cur_char_inven->cha_id) cur_char_info = info;
        }
    }
    if (cur_char_info) CharacterEffect(*cur_char_info);
    SetCharInfo(cur_char_inven);
    if (m_Type == TYPE::single && w._Text_Power) {
        // Previews the total with this commander on the tile: with 1000 left in dic_power and a
        // power of 900 it shows 1,900. A refused commander adds 0, so the total stays at 1,000.
        const float power = Sum(dic_power) + (cell->enable ? A::CalcPower(cur_char_inven) : 0);
        w._Text_Power->SetText(engine::Composite("{0:N0}", {power}));
    }
    // The automatic buttons need at least one enabled commander in the list, while the deploy
    // button depends on the selected one alone. A refused commander can therefore be looked at but
    // not deployed.
    const int enabled = w._ScrollController ? w._ScrollController->EnabledCount() : 0;
    if (w._Button_AutoMulti) w._Button_AutoMulti->SetInteractable(enabled > 0);
    if (w._Button_AutoOne) w._Button_AutoOne->SetInteractable(enabled > 0);
    if (w._Button_Deploy) w._Button_Deploy->SetInteractable(cell->enable);
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlayVoice(cur_char_inven->cha_id, Define::VoiceType::Select, 0);
}

// Fills the commander's texts and icons when his static row is found and otherwise leaves them
// unchanged. The bot info is told either way, and gets null when nobody is selected.
void DeployPanel::SetCharInfo(const engine::Ref<UserCharInven_Info>& commander) {
    const ServerData* store = ServerData::Instance;
    const Character_Info* info = store && commander ? commanders::CharacterOf(*store, commander->cha_id) : nullptr;
    if (info) {
        if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
        if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
        if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {commander->level}));
        std::string name = A::GetLocalizedString(Define::Localized::CHA, info->id.str(), false);
        if (Define::Localizing::IsJapanese()) {
            static const std::string kLong = "ー", kBar = "丨";
            // Replaces each long-vowel mark in a Japanese name with an upright stroke, so "スー"
            // becomes "ス丨". The search resumes after the inserted character, which keeps the loop
            // moving forward.
            for (size_t at = name.find(kLong); at != std::string::npos; at = name.find(kLong, at + kBar.size()))
                name.replace(at, kLong.size(), kBar);
        }
        A::SetLocalizedText(widgets._Text_name, name);
    }
    if (widgets._CharBotInfo) widgets._CharBotInfo->SetInfo(commander);
}

void DeployPanel::CharacterEffect(const Character_Info& info) {
    // A quick change of selection can arrive while the last entrance is still playing. It is
    // stopped first, as two routines would otherwise fight over the same image.
    if (IsRunning(m_CharRoutine)) StopRoutine(m_CharRoutine);
    m_CharRoutine = StartRoutine(SetCharacterImage(info.id.str()), "DeployPanel.SetCharacterImage");
}

// The id is taken by value because the routine outlives the call that started it; the coroutine
// keeps its own copy across the waits.
engine::Routine DeployPanel::SetCharacterImage(std::string id) {
    engine::Image* character = widgets._Image_Character;
    engine::RawImage* back = widgets._Image_CharacterBack;
    if (!character || !back) co_return;
    // The fade runs on the image and the move and scale run on its transform, so both targets are
    // cleared. The endless pulse may have stopped at any size, which is why the scale goes back to
    // 1.
    engine::tween::Kill(character);
    engine::tween::Kill(character->transform());
    character->transform()->SetLocalScale({1, 1, 1});
    character->SetSprite(A::GetCharacterIlluSprite(id));
    back->SetTexture(A::GetCharacterIlluTexture(std::string_view(id)));
    character->gameObject()->SetActive(false);
    engine::Color c = character->color();
    // Alpha 0 and position 0 are the starting points for the fade and the slide that follow the
    // first wait.
    c.a = 0;
    character->SetColor(c);
    character->transform()->SetLocalPosition({0, 0, 0});
    // The callbacks below run later, when the picture may already be gone. The handle lets them
    // check for that, which a raw pointer could not.
    engine::Handle<engine::RawImage> backHandle(back);
    engine::tween::Fade(back, 0.5f, 0.2f).OnComplete([backHandle] {
        if (engine::RawImage* b = backHandle.Get()) engine::tween::Fade(b, 1, 0.2f);
    });
    // Matches the two background fades of 0.2 seconds each, so the illustration appears just as
    // they end.
    co_await engine::WaitForSeconds(0.4f);
    character->gameObject()->SetActive(true);
    engine::tween::Fade(character, 1, 0.15f);
    // Starts after 0.1 seconds and takes 0.05, so the slide to -13 ends together with the 0.15
    // second fade-in.
    engine::tween::LocalMoveX(character->transform(), -13, 0.05f).SetDelay(0.1f);
    engine::tween::Fade(back, 0, 0.2f).OnComplete([backHandle] {
        if (engine::RawImage* b = backHandle.Get()) engine::tween::Fade(b, 1, 0.3f);
    });
    // Covers the background's fade out and back in, 0.2 plus 0.3 seconds, before the slow pulse
    // begins.
    co_await engine::WaitForSeconds(0.5f);
    engine::tween::Scale(character->transform(), 1.02f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::NextFrame();
}

// ---------------------------------------------------------------- buttons

void DeployPanel::Close() {
    // The top bar is brought back before the panel is hidden; hiding it also triggers OnDisable.
    ShowTopBar();
    gameObject()->SetActive(false);
}

void DeployPanel::BackClick() {
    B_SoundManager::PlayClick();
    Close();
}

void DeployPanel::DeployClick() {
    B_SoundManager::PlayClick();
    ShowTopBar();
    // Deploys the selected commander to the tile SetInfo remembered. The panel is hidden
    // afterwards, so the effects come back on only once the deployment call has returned.
    if (B_Controller* c = Controller()) c->DeployChar(Cur_Tile, cur_char_inven);
    gameObject()->SetActive(false);
}

void DeployPanel::AutoOneClick() {
    // Leaves without a click sound and with the panel still open when no automatic choice can be
    // made, as it does further down when no commander is picked.
    if (!AutoSetter::_Instance || !widgets._ScrollController) return;
    std::vector<engine::Ref<UserCharInven_Info>> candidates;
    // The pool is what the picker lists at the moment: only the open tab, in sorted order and
    // without the refused commanders.
    for (const CharDeployCellDto& d : widgets._ScrollController->list_cell_data) {
        if (d.enable) candidates.push_back(d.char_inven);
    }
    const auto pick = AutoSetter::_Instance->GetCharInvenAutoToTile(Cur_Tile, candidates);
    if (!pick) return;
    B_SoundManager::PlayClick();
    ShowTopBar();
    if (B_Controller* c = Controller()) c->DeployChar(Cur_Tile, pick);
    gameObject()->SetActive(false);
}

void DeployPanel::AutoMultiClick() {
    B_SoundManager::PlayClick();
    B_Controller* c = Controller();
    // Releasing comes before the tiles are gathered, so the isSet test below sees the field as the
    // release left it.
    if (c) c->ReleaseCharAll();
    if (AutoSetter::_Instance && widgets._ScrollController) {
        std::vector<HexTile*> free;
        for (HexTile* t : OwnTiles()) {
            if (!t->isSet) free.push_back(t);
        }
        std::vector<engine::Ref<UserCharInven_Info>> candidates;
        // This button belongs to whole-team mode, where every listed commander is enabled, so the
        // open tab alone sets the pool.
        for (const CharDeployCellDto& d : widgets._ScrollController->list_cell_data) {
            if (d.enable) candidates.push_back(d.char_inven);
        }
        AutoSetter::_Instance->SetAutoToTiles(free, candidates);
    }
    // The panel closes even when there was no AutoSetter to place anyone.
    Close();
}

}  // namespace battle
