/*
 * Runs the battle screen around the map: tile selection, sliding popups, the dimming overlay,
 * order lines, alerts, weather and the back key. A tile press enters at SelectTile, which picks
 * the deployment or the battle branch by the controller's step. Both branches share select_tile
 * and target_tile; the battle branch also reads select_skill and asks the controller to make the
 * orders. The overlay works by moving tiles into layers above or below it, and they return to the
 * standard layer when it has faded out, except those still selected.
 */
#include "battle/B_UIManager.h"

#include "battle/ArrowRenderer.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BattleHud.h"
#include "battle/BattlePopups.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "battle/DeployPanel.h"
#include "battle/DeployPop.h"
#include "battle/HexTile.h"
#include "battle/Line.h"
#include "battle/TileSelectPop.h"
#include "battle/Talk.h"
#include "battle/TopInfo.h"
#include "battle/fog/VisionSystem.h"
#include "boot/SceneLoader.h"
#include "data/ServerData.h"
#include "data/StageTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/OneButtonAlert.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemExplainPopup.h"

#include <charconv>
#include <cmath>

namespace battle {

namespace {

constexpr float kOverlayAlpha = 0.55f;
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

B_Controller* Controller() { return B_Controller::instance(); }

bool IsAuto() {
    const B_Controller* c = Controller();
    return c && c->is_auto;
}

// Without a controller the step is None, which SelectTile and DeselectTile both ignore.
B_Controller::Step CurStep() {
    const B_Controller* c = Controller();
    return c ? c->cur_step : B_Controller::Step::None;
}

// False for a missing unit too, so in battle a press on an empty tile of the player's side ends
// the selection.
bool Ordinary(const BattleUnit* unit) { return unit && unit->state == BattleUnit::State::None; }

SkillTargetType TargetTypeOf(const BattleUnit* unit) {
    return unit && unit->skill_info ? Battle_Info::GetSkillTargetType(unit->skill_info->id) : SkillTargetType::NoTarget;
}

// The unit's queued skill order, if any.
std::shared_ptr<Battle_Info> QueuedSkill(const BattleUnit* unit) {
    const B_Controller* c = Controller();
    if (!c || !c->_BattleManager || !unit) return nullptr;
    return c->_BattleManager->GetBattleInfo(Battle_Info::Type::Skill, unit);
}

// The number after a two-letter prefix ("ch1000" → 1000), -1 when there is none.
int IdNumber(const std::string& id, const char* prefix) {
    // The digits are read from the third character on, so the prefix must be two letters long. The
    // rest must be a number to its very end: "ch0999" gives 999, while "ch12a", "ch" alone or a
    // number too large for int gives -1.
    if (id.rfind(prefix, 0) != 0) return -1;
    int n = -1;
    const char* first = id.data() + 2;
    const char* last = id.data() + id.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && end == last ? n : -1;
}

// A key is shown in the player's language; else the message as it came.
void SetAlertText(engine::Text* text, const std::string& phrase, const std::string& msg) {
    if (!text) return;
    text->SetFont(ui::GetFont());
    text->SetText(phrase.empty() ? msg : ui::GetText(phrase));
}

}  // namespace

B_UIManager* BattleUI() {
    B_Controller* c = Controller();
    return c ? c->_UIManager : nullptr;
}

// ---------------------------------------------------------------- life

void B_UIManager::Awake() {
    // The battle's own alerts serve the server client while the scene is loaded; whoever served
    // before (the menu's alerts) serves again once it goes.
    if (_OneButtonAlert || _Obj_Alert.root) {
        previousAlerts_ = net::Service<net::BattleAlerts>::Get();
        net::Service<net::BattleAlerts>::Register(this);
        registered_ = true;
    }
}

// The earlier alerts are put back only if this object is still the registered one; a service
// registered later by someone else stays in place.
void B_UIManager::OnDestroy() {
    if (registered_ && net::Service<net::BattleAlerts>::Get() == this) {
        net::Service<net::BattleAlerts>::Register(previousAlerts_);
    }
    registered_ = false;
}

void B_UIManager::Update() {
    if (engine::Input::backKeyDown() && BackKeyAllowed()) HandleBackKey();
}

// ---------------------------------------------------------------- map and weather

void B_UIManager::SetWeather(const engine::Ref<Weather_Info>& weather_info) {
    // The three ids are handled independently, so one map can have rain and fog together. An id
    // that SetWE does not list changes nothing.
    weather = weather_info;
    if (!weather) return;
    SetWE(weather->wt_id_1);
    SetWE(weather->wt_id_2);
    SetWE(weather->wt_id_3);
}

void B_UIManager::SetWE(const std::string& weather_id) {
    const auto show = [](engine::GameObject* o) {
        if (o) o->SetActive(true);
    };
    if (weather_id == "wt0002") {
        show(_Cloud);
    } else if (weather_id == "wt0004") {
        show(_Rain);
    } else if (weather_id == "wt0005") {
        show(_Snow);
    } else if (weather_id == "wt0006") {
        // The routine starts only while this object is active in the scene, the same test that
        // ends its loop.
        if (gameObject()->activeInHierarchy()) StartRoutine(ThunderRoutine(), "B_UIManager.Thunder");
    } else if (_VisionSystem && weather_id == "wt0003") {
        _VisionSystem->gameObject()->SetActive(true);
        _VisionSystem->SetFog();
    } else if (_VisionSystem && weather_id == "wt0011") {
        _VisionSystem->gameObject()->SetActive(true);
        _VisionSystem->SetNight();
    }
}

engine::Routine B_UIManager::ThunderRoutine() {
    // Presentation only: the strikes themselves are the turn effects' and draw from the battle's
    // own random source.
    while (gameObject()->activeInHierarchy()) {
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(5, 30)));
        const int flashes = engine::Random::Range(1, 3);
        for (int i = 0; i < flashes; ++i) {
            if (_Thunder) {
                // Switched off first because activating an object that is already active changes
                // nothing; each flash needs a fresh activation.
                _Thunder->SetActive(false);
                _Thunder->SetActive(true);
            }
            ++thunderFlashes;
            co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 0.2f));
        }
    }
}

// True at night as well as in fog, since wt0003 and wt0011 both switch on the vision system's
// object.
bool B_UIManager::FogOfWarOn() const { return _VisionSystem && _VisionSystem->gameObject()->activeInHierarchy(); }

void B_UIManager::SetTileMap(const engine::Ref<StageMap_Info>& map_info) {
    if (!_HexTileMap) return;
    _HexTileMap->_StandardTile = _StandardTile;
    _HexTileMap->SetTileMap(map_info);
    // Comes after the map is set because turning the overlay on moves the map's tiles into their
    // side layers.
    ActiveBlock01(true, kOverlaySeconds);
    for (engine::CanvasGroup* g : {_EnemyTileBottom, _AlianceTileBottom}) {
        if (g) engine::tween::Fade(g, 1, 0.1f);
    }
    if (_TopInfo) _TopInfo->SetInfo(map_info);
}

void B_UIManager::RefreshAllTile() {
    if (!_HexTileMap) return;
    for (HexTile* t : _HexTileMap->GetAllHexTiles()) t->RefreshColor();
}

void B_UIManager::MoveTiles(Side side) {
    if (!_HexTileMap) return;
    engine::Transform* layer = side == Side::Enemy ? _EnemyTile : _AlianceTile;
    if (!layer) return;
    for (HexTile* t : _HexTileMap->GetHexTiles(side)) t->transform()->SetParent(layer, true);
}

void B_UIManager::MoveTilesToInit() {
    if (!_HexTileMap || !_StandardTile) return;
    for (Side side : {Side::Alians, Side::Enemy}) {
        for (HexTile* t : _HexTileMap->GetHexTiles(side)) {
            // A lifted tile stays with the selection until it is put back.
            if (t == select_tile || t == target_tile) continue;
            t->transform()->SetParent(_StandardTile, true);
        }
    }
    // The tiles came back one side after the other, so their order among siblings is set again
    // from the map's own list. Objects that are still in another layer, such as a selected tile,
    // are passed over.
    const auto& objects = _HexTileMap->GetAllTileObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->transform()->parent() == _StandardTile) objects[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void B_UIManager::ActiveBlock01(bool active, float seconds) {
    if (!_Block01) return;
    // A running fade is stopped before a new one starts. Otherwise a fade-out overtaken by a new
    // selection could still finish and send the tiles home while the overlay is up.
    engine::tween::Kill(_Block01);
    if (active) {
        MoveTiles(Side::Enemy);
        MoveTiles(Side::Alians);
        engine::tween::Fade(_Block01, kOverlayAlpha, seconds);
        return;
    }
    // Tiles go home only once the overlay is clear, so they do not change layers while it still
    // dims them. The handle covers the manager being destroyed during the fade.
    engine::Handle<B_UIManager> self(this);
    engine::tween::Fade(_Block01, 0, seconds).OnComplete([self] {
        if (B_UIManager* ui = self.Get()) ui->MoveTilesToInit();
    });
    for (engine::CanvasGroup* g : {_EnemyTileBottom, _AlianceTileBottom}) {
        if (g) engine::tween::Fade(g, 0, 0.1f);
    }
}

void B_UIManager::SetBlockSibling(int type) {
    // Later siblings are drawn over earlier ones, so what follows the block stays bright and what
    // precedes it is dimmed. Type 1 dims the enemy's tiles, type 2 the player's, type 3 neither;
    // other values change nothing. The three objects are placed as siblings 2, 3 and 4: for type 2
    // the player's tiles go to 2, the block to 3 and the enemy's tiles to 4.
    if (!_Block01 || !_EnemyTile || !_AlianceTile) return;
    engine::Transform* block = _Block01->transform();
    engine::Transform* order[3] = {nullptr, nullptr, nullptr};
    float enemyAlpha = 1, ownAlpha = 1;
    float enemySeconds = 0.1f, ownSeconds = 0.1f;
    switch (type) {
        case 1:
            order[0] = _EnemyTile, order[1] = block, order[2] = _AlianceTile;
            enemyAlpha = 0, enemySeconds = 0;
            break;
        case 2:
            order[0] = _AlianceTile, order[1] = block, order[2] = _EnemyTile;
            ownAlpha = 0, ownSeconds = 0;
            break;
        case 3: order[0] = block, order[1] = _EnemyTile, order[2] = _AlianceTile; break;
        default: return;
    }
    for (int i = 0; i < 3; ++i) order[i]->SetSiblingIndex(2 + i);
    if (_EnemyTileBottom) engine::tween::Fade(_EnemyTileBottom, enemyAlpha, enemySeconds);
    if (_AlianceTileBottom) engine::tween::Fade(_AlianceTileBottom, ownAlpha, ownSeconds);
}

// Units go under this object itself when no unit layer is set.
BattleUnit* B_UIManager::InstantiateCommand(Side side) { return BattleUnit::Make(side, _UnitLayer ? _UnitLayer : transform()); }

// ---------------------------------------------------------------- popup slides

bool B_UIManager::Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

// Showing slides the popup to x after the delay. Hiding ignores both values, slides it to kHiddenX
// and then deactivates it. The after callback belongs to hiding only: it runs at the end of the
// slide, or at once if the popup was already inactive.
void B_UIManager::Slide(engine::GameObject* popup, bool show, float x, float delay, std::function<void()> after) {
    if (!popup) return;
    engine::RectTransform* rt = engine::RectTransform::Of(popup);
    // Stops a slide-out still under way, whose end would deactivate the popup that is now being
    // shown.
    if (rt) engine::tween::Kill(rt);
    if (show) {
        popup->SetActive(true);
        if (rt) engine::tween::AnchorPosX(rt, x, kSlideSeconds).SetDelay(delay);
        return;
    }
    if (!popup->activeSelf()) {
        if (after) after();
        return;
    }
    engine::Handle<engine::GameObject> target(popup);
    auto done = [target, after] {
        if (engine::GameObject* o = target.Get()) o->SetActive(false);
        if (after) after();
    };
    if (rt) {
        engine::tween::AnchorPosX(rt, kHiddenX, kSlideSeconds).OnComplete(done);
    } else {
        done();
    }
}

void B_UIManager::ShowDeployPop(float delay) {
    if (!_DeployPop) return;
    Slide(_DeployPop->gameObject(), true, kDeployPopX, delay);
}

void B_UIManager::HideDeployPop() {
    if (_DeployPop) Slide(_DeployPop->gameObject(), false, 0, 0);
}

void B_UIManager::ShowTileSelectPop(HexTile* tile, float delay) {
    if (!_TileSelectPop) return;
    // Filled before it is activated, so the popup never appears with the previous tile's contents.
    _TileSelectPop->SetInit(tile);
    Slide(_TileSelectPop->gameObject(), true, kTileSelectPopX, delay);
}

void B_UIManager::HideTileSelectPop() {
    if (!_TileSelectPop) return;
    // Dismiss waits for the end of the slide, so the popup keeps its contents while it is still
    // visible. If it is already hidden, Dismiss runs immediately.
    engine::Handle<TileSelectPop> pop(_TileSelectPop);
    Slide(_TileSelectPop->gameObject(), false, 0, 0, [pop] {
        if (TileSelectPop* p = pop.Get()) p->Dismiss();
    });
}

void B_UIManager::ShowBattleReadyPop(float delay) {
    if (!_BattleReadyPop) return;
    // Showing it wakes it, which recounts; one still sliding out is awake and recounts here, and
    // one already standing shown is no new showing.
    engine::GameObject* pop = _BattleReadyPop->gameObject();
    const engine::RectTransform* rt = engine::RectTransform::Of(pop);
    // Must be read before Slide, which activates the popup: a hidden one would then pass for one
    // sliding out and be recounted a second time.
    const bool leaving = pop->activeSelf() && rt && rt->anchoredPosition().x != kBattleReadyPopX;
    Slide(pop, true, kBattleReadyPopX, delay);
    if (leaving) _BattleReadyPop->SetInfo();
}

void B_UIManager::HideBattleReadyPop() {
    if (_BattleReadyPop) Slide(_BattleReadyPop->gameObject(), false, 0, 0);
}

void B_UIManager::OpenDeployPanel(HexTile* tile) {
    if (_TopInfo) _TopInfo->gameObject()->SetActive(false);
    if (!_DeployPanel) return;
    _DeployPanel->gameObject()->SetActive(true);
    _DeployPanel->SetInfo(tile);
}

// ---------------------------------------------------------------- selection

void B_UIManager::SelectTile(HexTile* tile) {
    // Auto battle takes no tile presses, and neither does a step other than deployment or
    // targeting; such presses make no sound either.
    if (IsAuto() || !tile) return;
    const B_Controller::Step step = CurStep();
    if (step != B_Controller::Step::SetCharacter && step != B_Controller::Step::Targeting) return;
    B_SoundManager::PlayClick();
    if (step == B_Controller::Step::SetCharacter) {
        SelectTile_Deploy(tile);
    } else {
        FixedSelectTile_Battle(tile);
    }
}

void B_UIManager::DeselectTile() {
    switch (CurStep()) {
        case B_Controller::Step::SetCharacter: DeselectTile_Deploy(); break;
        case B_Controller::Step::Targeting: DeselectTile_Battle(); break;
        default: break;
    }
}

void B_UIManager::Deselect(HexTile* tile) {
    // The whole map is recoloured even when tile is null. Callers that drop a selection empty
    // their field first, so whatever reads it during the recolouring finds it gone.
    RefreshAllTile();
    if (!tile) return;
    tile->Back();
    if (tile->_command) tile->_command->Back();
}

void B_UIManager::SelectTile_Deploy(HexTile* tile) {
    // During deployment only one of select_tile and target_tile is held: an enemy tile clears the
    // player's tile, and the reverse. Pressing a tile that is already held does nothing.
    if (IsAuto() || !tile || tile == select_tile || tile == target_tile) return;
    if (_Block02) _Block02->SetActive(true);
    if (tile->_Side == Side::Enemy) {
        if (_DeployTilePop) _DeployTilePop->gameObject()->SetActive(false);
        HideTileSelectPop();
        HexTile* old = select_tile;
        select_tile = nullptr;
        Deselect(old);
        Deselect(target_tile);
        target_tile = tile;
    } else {
        if (target_tile) {
            HexTile* old = target_tile;
            target_tile = nullptr;
            Deselect(old);
            HideTileSelectPop();
        }
        Deselect(select_tile);
        select_tile = tile;
    }
    if (_TopTileLayer) tile->MoveParent(_TopTileLayer, _TopTileLayer);
    // If the popup was just told to slide out above, this stops that slide and brings it back with
    // the new tile.
    ShowTileSelectPop(tile, 0);
    HideDeployPop();
}

void B_UIManager::DeselectTile_Deploy() {
    // Both fields are emptied before either tile goes back, so the recolouring in the first
    // Deselect sees neither as selected.
    HexTile* own = select_tile;
    HexTile* enemy = target_tile;
    select_tile = nullptr;
    target_tile = nullptr;
    Deselect(own);
    Deselect(enemy);
    if (_Block02) _Block02->SetActive(false);
    HideTileSelectPop();
    if (!IsAuto()) ShowDeployPop(0);
    if (_DeployTilePop) _DeployTilePop->gameObject()->SetActive(false);
}

void B_UIManager::FixedSelectTile_Battle(HexTile* tile) {
    // A press on the player's side picks the acting unit, or the target of a skill aimed at
    // allies. A press on the enemy's side picks a skill's target or aims an attack, and a second
    // press on the same enemy tile confirms that attack.
    if (IsAuto() || !tile) return;
    B_Controller* c = Controller();
    if (tile->_Side == Side::Alians) {
        BattleUnit* unit = tile->_command;
        if (!Ordinary(unit)) {
            DeselectTile_Battle();
            return;
        }
        BattleUnit* selected = select_tile ? select_tile->_command : nullptr;
        if (selected && select_skill && TargetTypeOf(selected) == SkillTargetType::Aliance) {
            // Pressing the tile that the queued skill already targets closes the selection instead
            // of giving the same order again.
            const auto queued = QueuedSkill(selected);
            if (queued && queued->Target_Tile == tile) {
                DeselectTile_Battle();
                return;
            }
            // SetSkill is told only the kind of target, not the tile, so target_tile has to be set
            // before the call.
            target_tile = tile;
            if (c) c->SetSkill(SkillTargetType::Aliance);
            return;
        }
        if (target_tile) {
            HexTile* old = target_tile;
            target_tile = nullptr;
            Deselect(old);
            ActiveBlock01(false, kOverlaySeconds);
            DismissAimArrow();
        }
        if (c) c->ClearBattleInfoUI();
        select_skill = nullptr;
        // select_tile is replaced before the previous tile goes back. Pressing the selected tile
        // again keeps it lifted and only refreshes its display.
        HexTile* previous = select_tile;
        select_tile = tile;
        if (previous != tile) Deselect(previous);
        // Turns the overlay on again, which stops the fade-out begun above if an enemy had been
        // targeted, so the tiles are not sent home in between.
        SetSelectAliansTile(tile);
        HideTileSelectPop();
        return;
    }

    BattleUnit* selected = select_tile ? select_tile->_command : nullptr;
    if (selected && select_skill) {
        switch (Battle_Info::GetSkillTargetType(select_skill->id)) {
            // A skill meant for allies is dropped when an enemy tile is pressed, and the press
            // goes on as an ordinary attack. A skill without a target also goes on to the attack
            // but stays selected.
            case SkillTargetType::Aliance: select_skill = nullptr; break;
            case SkillTargetType::Enemy: {
                const auto queued = QueuedSkill(selected);
                if (queued && queued->Target_Tile == tile) {
                    DeselectTile_Battle();
                    return;
                }
                target_tile = tile;
                if (c) c->SetSkill(SkillTargetType::Enemy);
                ShowTileSelectPop(tile, 0);
                return;
            }
            case SkillTargetType::NoTarget: break;
        }
    }
    if (selected) {
        DrawAimArrow(select_tile, tile);
        // target_tile still holds the tile of the previous press here. The first press on an enemy
        // finds another tile or null, falls through and only aims; the second finds the same tile
        // and applies the attack, provided the chosen weapon is available. If it is not, the press
        // just aims again.
        if (tile == target_tile && selected->AvailableWeapon(select_weapon_idx)) {
            B_SoundManager::PlayClick();
            if (c) c->ApplyAttack();
            DeselectTile_Battle();
            return;
        }
    }
    ShowTileSelectPop(tile, 0);
    // The new target is stored before the old tile goes back, so the recolouring already works
    // with the new one.
    HexTile* old = target_tile;
    target_tile = tile;
    if (old && old != tile) Deselect(old);
    SetSelectEnemyTile(tile);
    if (c) c->SetAttack();
}

void B_UIManager::SetSelectAliansTile(HexTile* tile) {
    if (!tile) return;
    ActiveBlock01(true, kOverlaySeconds);
    // A unit whose skill targets allies leaves both sides bright, since the player's own tiles can
    // be picked next. For other units the player's side is dimmed and only the enemy's stands
    // above the overlay.
    SetBlockSibling(TargetTypeOf(tile->_command) == SkillTargetType::Aliance ? 3 : 2);
    // Has to follow ActiveBlock01, which moves all tiles into their side layers, this one
    // included; lifted earlier, it would be pulled down again.
    if (_TopTileLayer) tile->MoveParent(_TopTileLayer, _TopTileLayer);
    tile->RefreshColor();
    if (_BottomInfo) _BottomInfo->SetInfo(tile);
    HideBattleReadyPop();
    // Order marks go on last, because RefreshColor above repaints the tile and would come after
    // them otherwise.
    ColorTargetTile(tile->_command);
}

void B_UIManager::SetSelectEnemyTile(HexTile* tile) {
    if (!tile) return;
    tile->RefreshColor();
    ActiveBlock01(true, kOverlaySeconds);
    SetBlockSibling(2);
    HideBattleReadyPop();
}

void B_UIManager::DeselectTile_Battle() {
    B_Controller* c = Controller();
    // Tested before the fields are emptied below; afterwards there would be no sign that the
    // overlay needs to fade out.
    if (select_tile || target_tile) ActiveBlock01(false, kOverlaySeconds);
    HexTile* formerly = select_tile;
    if (select_tile) {
        select_tile = nullptr;
        Deselect(formerly);
        if (_BottomInfo) _BottomInfo->Hide();
        if (c && c->_BattleManager) c->_BattleManager->HideAccuracy();
    }
    if (target_tile) {
        HexTile* old = target_tile;
        target_tile = nullptr;
        Deselect(old);
    }
    select_skill = nullptr;
    HideTileSelectPop();
    if (c) c->ClearBattleInfoUI();
    DismissAimArrow();
    // The tile was already recoloured in Deselect, but the controller has cleared its order
    // display since, so it is painted once more.
    if (formerly) formerly->RefreshColor();
    if (!IsAuto()) ShowBattleReadyPop(0);
}

void B_UIManager::DeselectTargetTile() {
    // Drops the target alone: the acting unit, its skill and the overlay stay, so another target
    // can be chosen straight away.
    if (target_tile) {
        HexTile* old = target_tile;
        target_tile = nullptr;
        Deselect(old);
        HideTileSelectPop();
    }
    if (B_Controller* c = Controller()) c->RefreshCommandUI();
}

void B_UIManager::ColorTargetTile(BattleUnit* unit) {
    B_Controller* c = Controller();
    if (!unit || !c || !c->_BattleManager) return;
    // The attack's cells are painted first and the skill's yellow is added after them. A unit may
    // have both orders queued, and each is marked from its own entry.
    if (const auto attack = c->_BattleManager->GetBattleInfo(Battle_Info::Type::Attack, unit)) {
        for (HexTile* t : attack->List_Target_Tile) {
            if (t) t->SetColor(kRed);
        }
    }
    const auto skill = QueuedSkill(unit);
    if (!skill || !skill->skill_info) return;
    const std::vector<HexTile*> cells = Battle_Info::GetSkillTargetDisplay(unit->tile, skill->skill_info->id, skill->Target_Tile);
    // With the vision system on, the cells of skills that CheckNotTargetingSkill picks out are
    // left unmarked. Through FogOfWarOn this holds at night too.
    if (cells.empty() || (FogOfWarOn() && Battle_Info::CheckNotTargetingSkill(skill->skill_info->id))) return;
    for (HexTile* t : cells) {
        if (t) t->AddColor(kYellow);
    }
}

// ---------------------------------------------------------------- order lines

void B_UIManager::DrawAimArrow(HexTile* from, HexTile* to) {
    // Tiles can sit in different layers, so both ends are converted from world positions into the
    // space of the arrow's parent before drawing.
    if (!_ArrowRenderer || !from || !to) return;
    engine::Transform* space = _ArrowRenderer->transform()->parent();
    const auto at = [space](HexTile* t) {
        return space ? space->InverseTransformPoint(t->transform()->position()) : t->transform()->position();
    };
    _ArrowRenderer->Draw(at(from), at(to));
}

void B_UIManager::DismissAimArrow() {
    if (_ArrowRenderer) _ArrowRenderer->Dismiss();
}

// Uses the current target, so target_tile must be set before the call; with none, no line is
// drawn.
void B_UIManager::AddBattleLine(const Battle_Info& order) { AddBattleLine(order, target_tile); }

void B_UIManager::AddBattleLine(const Battle_Info& order, HexTile* target) {
    // The line starts at the attacker's own tile. The selected tile is only a substitute for an
    // order whose attacker or its tile is missing.
    HexTile* from = order.Attacker && order.Attacker->tile ? order.Attacker->tile : select_tile;
    if (!from || !target) return;
    // Each order index has one line. Without this removal the new entry would replace the old one
    // in the map and leave the old line on screen with nothing to remove it.
    RemoveBattleLine(order);
    engine::Transform* layer = _Line_Layer ? _Line_Layer : transform();
    const bool skill = order.type == Battle_Info::Type::Skill;
    const engine::TemplateBuilder& maker = skill ? _YellowLineTemplate : _LineTemplate;
    // The template set for the kind of order is used if there is one; otherwise a plain line is
    // built, yellow for a skill and red for an attack.
    engine::GameObject* made = maker ? maker(layer) : nullptr;
    Line* line = made ? made->GetComponent<Line>() : Line::Build(layer, skill ? Line::kYellow : Line::kRed);
    if (!line) return;
    line->gameObject()->SetName("line_" + std::to_string(order.idx));
    line->gameObject()->SetActive(true);
    line->SetLine(layer->InverseTransformPoint(from->transform()->position()),
                  layer->InverseTransformPoint(target->transform()->position()));
    list_Battleline[order.idx] = line->gameObject();
}

void B_UIManager::RemoveBattleLine(const Battle_Info& order) {
    const auto it = list_Battleline.find(order.idx);
    if (it == list_Battleline.end()) return;
    if (it->second) engine::Destroy(it->second);
    list_Battleline.erase(it);
}

void B_UIManager::ClearBattleLine() {
    for (auto& [idx, line] : list_Battleline) {
        if (line) engine::Destroy(line);
    }
    list_Battleline.clear();
}

// ---------------------------------------------------------------- alerts and effects

void B_UIManager::OpenAlert(const std::string& phrase, const std::string& msg) {
    // Without an alert panel of its own the battle passes the message to whoever served alerts
    // before it.
    if (!_Obj_Alert.root) {
        if (previousAlerts_) previousAlerts_->OpenAlert(phrase, msg);
        return;
    }
    _Obj_Alert.root->SetActive(true);
    alertKey = phrase;
    SetAlertText(_Obj_Alert.text, phrase, msg);
}

void B_UIManager::OpenOneButtonAlert(const std::string& phrase, const std::string& msg) {
    if (!_OneButtonAlert) {
        // If this object registered itself, the service would lead back here, so the earlier
        // alerts are used instead. The comparison with this below keeps the call from repeating
        // endlessly.
        net::BattleAlerts* other = registered_ ? previousAlerts_ : net::Service<net::BattleAlerts>::Require("the battle's alert");
        if (other && other != this) other->OpenOneButtonAlert(phrase, msg);
        return;
    }
    _OneButtonAlert->Open();
    // The answer to the previous alert is wiped, or AlertClosed could take it for the answer to
    // this one.
    _OneButtonAlert->isAgree = OneButtonAlert::Check::None;
    oneButtonAlertKey = phrase;
    SetAlertText(_OneButtonAlert->widgets._Text, phrase, msg);
}

int B_UIManager::OneButtonAlertAnswer() const {
    if (_OneButtonAlert) return static_cast<int>(_OneButtonAlert->isAgree);
    const net::BattleAlerts* other = registered_ ? previousAlerts_ : net::Service<net::BattleAlerts>::Get();
    return other && other != this ? other->OneButtonAlertAnswer() : -1;
}

void B_UIManager::SetAlertToSession() {
    // Only stored here; the restart happens when the player presses the alert's button.
    alertAction_ = [] {
        // The bundles are unloaded and the server object destroyed by the restart itself.
        Server::RestartGame();
    };
}

void B_UIManager::AlertButtonClick() {
    B_SoundManager::PlayClick();
    if (_Obj_Alert.root) _Obj_Alert.root->SetActive(false);
    // The action is taken out and the field emptied before it runs, so it runs once and may itself
    // store a new one. The explicit nullptr is needed because a moved-from std::function is not
    // guaranteed to be empty.
    if (auto action = std::move(alertAction_)) {
        alertAction_ = nullptr;
        action();
    }
}

bool B_UIManager::CanAlert() const {
    return _OneButtonAlert || net::Service<net::BattleAlerts>::Require("the battle's alert") != nullptr;
}

// An answer of -1, when there is no alert to ask, counts as closed too, so code waiting for the
// answer is not held up forever.
bool B_UIManager::AlertClosed() const { return OneButtonAlertAnswer() != 0; }

void B_UIManager::SetEffectActive(bool active) {
    if (_EffectGroup.empty()) return;
    // Counts the requests to hide, so that nested ones do not bring the effects back too soon. Two
    // hides make 2; the first show makes 1 and the effects stay off, the second makes 0 and they
    // return.
    m_StackCount += active ? -1 : 1;
    if (!active) {
        for (engine::GameObject* g : _EffectGroup) g->SetActive(false);
    } else if (m_StackCount < 1) {
        for (engine::GameObject* g : _EffectGroup) g->SetActive(true);
    }
}

void B_UIManager::OpenItemExplainPopup(const std::string& id) {
    const int commander = IdNumber(id, "ch");
    const int armory = IdNumber(id, "ar");
    // Effects stay on for commander numbers up to 999 and for armory numbers below 5000 or from
    // 9000 on: "ch0999" and "ar9000" keep them, "ch1000" and "ar5000" hide them. An id with
    // neither prefix gives -1 twice and hides them as well.
    const bool keepEffects = (commander >= 0 && commander <= 999) || (armory >= 0 && (armory < 5000 || armory >= 9000));
    if (!keepEffects) SetEffectActive(false);
    if (!_ItemExplainPopup) return;
    _ItemExplainPopup->Open();
    _ItemExplainPopup->SetInfo(id);
}

// ---------------------------------------------------------------- the back key

bool B_UIManager::BackKeyAllowed() {
    const ServerData* store = ServerData::Instance;
    // The key is dead until the user's data is loaded, is_tuto is set and tuto_num has reached 8.
    // After that only a guide that is both going and triggered blocks it; a missing guide service
    // does not.
    if (!store || !store->User || store->User->is_tuto == 0 || store->User->tuto_num < 8) return false;
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    return !(guides && guides->IsGoToIng() && guides->IsTriggerIng());
}

B_UIManager::BackCase B_UIManager::CurrentBackCase() const {
    // The order is the priority: the first popup found open takes the key. With an alert open over
    // the deploy panel, one press closes the alert and the next one the panel.
    if (_AutoPop && Shown(_AutoPop->gameObject())) return BackCase::AutoPop;
    if (Shown(_Obj_Alert.root)) return BackCase::PlainAlert;
    if (_OneButtonAlert && Shown(_OneButtonAlert->gameObject())) return BackCase::OneButtonAlert;
    if (_ItemExplainPopup && Shown(_ItemExplainPopup->gameObject())) return BackCase::ItemPopup;
    if (_DeployPanel && Shown(_DeployPanel->gameObject())) return BackCase::DeployPanel;
    if (_PausePop && Shown(_PausePop->gameObject())) return BackCase::PausePop;
    return BackCase::Pause;
}

void B_UIManager::HandleBackKey() {
    // The popups are used without null checks because CurrentBackCase names one only after finding
    // it present and shown. Most are closed through their own click handlers, so the key does the
    // same as their buttons.
    switch (CurrentBackCase()) {
        case BackCase::AutoPop: _AutoPop->gameObject()->SendMessage("CancelClick"); break;
        case BackCase::PlainAlert: _Obj_Alert.root->SetActive(false); break;
        case BackCase::OneButtonAlert: _OneButtonAlert->gameObject()->SendMessage("OKClick"); break;
        case BackCase::ItemPopup: _ItemExplainPopup->gameObject()->SendMessage("CloseClick"); break;
        case BackCase::DeployPanel: _DeployPanel->gameObject()->SendMessage("BackClick"); break;
        case BackCase::PausePop: _PausePop->gameObject()->SendMessage("ResumeClick"); break;
        case BackCase::Pause:
            // Showing the pause popup pauses the battle (its own show does that).
            if (_PausePop) _PausePop->gameObject()->SetActive(true);
            break;
    }
}

// ---------------------------------------------------------------- speech bubbles

std::string B_UIManager::TalkName(const BattleUnit& unit) {
    // The instance id keeps the names of different units' bubbles apart.
    return std::to_string(unit.gameObject()->GetInstanceID()) + "_talk";
}

Talk* B_UIManager::MakeTalk(BattleUnit* unit, const std::string& text) {
    if (!unit || !_Talk_Layer) return nullptr;
    // The template must be registered before it can be instantiated by name on the next line.
    Talk::RegisterTemplate();
    engine::GameObject* made = engine::Templates::Instantiate(Talk::kTemplate, _Talk_Layer);
    Talk* talk = made ? made->GetComponent<Talk>() : nullptr;
    if (!talk) return nullptr;
    made->SetName(TalkName(*unit));
    // The bubble lives in the talk layer, not under the unit, so it takes the unit's world
    // position. That is done once, here; this code does not make it follow a unit that moves on.
    made->transform()->SetPosition(unit->transform()->position());
    made->SetActive(true);
    talk->SetInfo(unit->side, text);
    return talk;
}

}  // namespace battle
