/*
 * Keeps the state of the map's cells: a tint for each cell and, for playable tiles, terrain,
 * neighbours and at most one unit. SetInfo finds the terrain and picks the art, and Start links
 * the neighbours a second later, since the area queries only read those links. Both sides'
 * deployments end in Place, which creates the unit, stores it on the tile and registers it with
 * the battle manager. Pointer presses go on to the long-press handler, while plain clicks change
 * the UI manager's selection unless its isLong flag is set.
 */
#include "battle/HexTile.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/DeployPop.h"
#include "battle/EffectiveTile.h"
#include "battle/HexTileMap.h"
#include "battle/LongPressManager.h"
#include "data/AmiscAssets.h"
#include "data/Command_Info.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace battle {

namespace {

// Null when there is no controller or it has no UI manager yet, so callers test the result first.
B_UIManager* UIManager() {
    B_Controller* c = B_Controller::instance();
    return c ? c->_UIManager : nullptr;
}

// The deployment popup's count follows every placement and removal of an own unit.
void ResetDeployPop() {
    B_UIManager* ui = UIManager();
    if (ui && ui->_DeployPop) ui->_DeployPop->Reset();
}

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

// ---------------------------------------------------------------- BaseHexTile

void BaseHexTile::SetColor(engine::Color colour) {
    tintColor = colour;
    tintFactor = kTintFactor;
}

// The test is on tintFactor because ClearColor leaves the old tintColor in place; the colour alone
// does not tell whether a tint is showing.
void BaseHexTile::AddColor(engine::Color colour) { SetColor(tintFactor == 0 ? colour : kGreen); }

// The long-press handler clears isLong only at the end of the frame, so the click that ends a long
// press is still ignored here.
void BaseHexTile::Click(engine::PointerEventData&) {
    B_UIManager* ui = UIManager();
    if (ui && !ui->isLong) ui->DeselectTile();
}

// The long press on tiles owns these; until it is built they change nothing.
// Presses, releases and the finger passing over cells belong to the long-press handler.
void BaseHexTile::OnPointerEnter(engine::PointerEventData&) {
    // With no handler present the event is simply dropped; the same holds for the three events
    // below.
    if (LongPressManager* m = LongPressManager::Instance()) m->PointerEnter(this);
}
void BaseHexTile::OnPointerExit(engine::PointerEventData&) {
    if (LongPressManager* m = LongPressManager::Instance()) m->PointerExit(this);
}
void BaseHexTile::OnPointerDown(engine::PointerEventData&) {
    if (LongPressManager* m = LongPressManager::Instance()) m->PointerDown(this);
}
void BaseHexTile::OnPointerUp(engine::PointerEventData&) {
    if (LongPressManager* m = LongPressManager::Instance()) m->PointerUp(this);
}

// ---------------------------------------------------------------- HexTile

void HexTile::SetInfo(HexTileMap* map, const HexTileInfo& tileInfo, const std::string& terrain_id) {
    X = tileInfo.x;
    Y = tileInfo.y;
    _Side = tileInfo.side;
    Map = map;
    // Cleared first so that a repeated call with an unknown terrain id, or without a data store,
    // cannot keep the previous terrain.
    info = nullptr;
    effect_info = nullptr;
    if (ServerData* store = ServerData::Instance) {
        for (const auto& t : store->List_Terrain) {
            if (t && t->id == terrain_id) {
                info = t;
                break;
            }
        }
        if (info) {
            // The effect is reached through the terrain's fde_id, so a tile without a terrain
            // record has no effect either. In both searches null entries are skipped and the first
            // match wins.
            for (const auto& e : store->List_TerrainEffect) {
                if (e && e->id == info->fde_id) {
                    effect_info = e;
                    break;
                }
            }
        }
    }
    // An unset preference reads as 0 and shows the effect art; only 1 shows the plain art. This
    // has to follow the searches, as both calls use their results.
    if (engine::Prefs::GetInt(Define::PlayerPrefsKey::EffectiveTile, 0) == 1) {
        SetImageToOrigin();
    } else {
        SetImageToEffective();
    }
}

void HexTile::Start() {
    // Remembered for Back, which returns the tile to this parent and this place among its
    // siblings.
    parent = transform()->parent();
    siblingindex = transform()->GetSiblingIndex();
    engine::Handle<HexTile> self(this);
    // The callback holds a handle instead of a bare pointer because the tile may be destroyed
    // during the delay. Until the links are made, the area queries find no neighbours and
    // GetRowTile is empty.
    Invoke("LinkNeighbours", kLinkDelay, [self] {
        if (HexTile* tile = self.Get()) tile->LinkNeighbours(tile->_Side);
    });
}

HexTile* HexTile::Neighbour(HexDir dir) const {
    switch (dir) {
        case HexDir::Left: return left_tile;
        case HexDir::Right: return right_tile;
        case HexDir::FwdLeft: return fwd_left_tile;
        case HexDir::FwdRight: return fwd_right_tile;
        case HexDir::BackLeft: return back_left_tile;
        case HexDir::BackRight: return back_right_tile;
        case HexDir::BackBack: return back_back_tile;
    }
    return nullptr;
}

// Replaces all seven links and the row list. The directions follow `as`, which need not be the
// tile's own side: SetAllyNeighbours and SetEnemyNeighbours can turn the view round.
void HexTile::LinkNeighbours(Side as) {
    if (!Map) return;
    const int width = Map->Width, height = Map->Height;
    const auto at = [&](HexDir dir) -> HexTile* {
        // For an own tile at (3,2) the two forward cells are (2,1) and (3,1); from the odd row at
        // (3,3) they are (3,2) and (4,2). A link is null outside the grid and also for decoration
        // or empty cells inside it. It may lead to a tile of the other side.
        const HexLoc l = loc().Neighbour(dir, as);
        return l.InGrid(width, height) ? Map->GetHexTile(l) : nullptr;
    };
    left_tile = at(HexDir::Left);
    right_tile = at(HexDir::Right);
    fwd_left_tile = at(HexDir::FwdLeft);
    fwd_right_tile = at(HexDir::FwdRight);
    back_left_tile = at(HexDir::BackLeft);
    back_right_tile = at(HexDir::BackRight);
    back_back_tile = at(HexDir::BackBack);
    row_list_tile.clear();
    // With a width of 9, even rows have 9 columns and odd rows 8. The row list runs by rising
    // column and includes this tile and playable tiles of either side.
    const int columns = (Y & 1) ? width - 1 : width;
    for (int i = 0; i < columns; ++i) {
        if (HexTile* t = Map->GetHexTile(i, Y)) row_list_tile.push_back(t);
    }
    linked_ = true;
}

namespace {
// Null links are skipped, so tiles at an edge give shorter lists and callers cannot rely on a
// fixed position in them.
void AddSome(std::vector<HexTile*>& out, std::initializer_list<HexTile*> tiles) {
    for (HexTile* t : tiles) {
        if (t) out.push_back(t);
    }
}
}  // namespace

std::vector<HexTile*> HexTile::GetSideTile(bool me) {
    std::vector<HexTile*> out;
    AddSome(out, {left_tile, right_tile});
    if (me) out.push_back(this);
    return out;
}

std::vector<HexTile*> HexTile::GetFwdTile(bool me) {
    std::vector<HexTile*> out;
    AddSome(out, {fwd_left_tile, fwd_right_tile});
    if (me) out.push_back(this);
    return out;
}

std::vector<HexTile*> HexTile::GetBackTile(bool me) {
    std::vector<HexTile*> out;
    AddSome(out, {back_left_tile, back_right_tile});
    if (me) out.push_back(this);
    return out;
}

std::vector<HexTile*> HexTile::GetRoundTile(bool me) {
    std::vector<HexTile*> out;
    AddSome(out, {left_tile, right_tile, back_left_tile, back_right_tile, fwd_left_tile, fwd_right_tile});
    if (me) out.push_back(this);
    return out;
}

// Type 1 is the tile alone, type 2 adds up to three tiles behind it, and type 3 adds up to six
// around it. The tile itself comes last; an unknown type gives an empty list.
std::vector<HexTile*> HexTile::GetTileByAttackType(int attack_type) {
    std::vector<HexTile*> out;
    switch (attack_type) {
        case 1: out.push_back(this); break;
        case 2:
            AddSome(out, {back_left_tile, back_right_tile, back_back_tile});
            out.push_back(this);
            break;
        case 3:
            AddSome(out, {left_tile, right_tile, back_left_tile, back_right_tile, fwd_left_tile, fwd_right_tile});
            out.push_back(this);
            break;
        default: break;
    }
    return out;
}

// Shared by all deployments; callers make sure the tile is free. Without a UI manager the unit is
// made under the tile itself. If the unit refuses its info, it is destroyed and null is returned,
// and the battle manager never hears of it.
BattleUnit* HexTile::Place(Side side, std::shared_ptr<Command_Info> unitInfo, bool isSelect) {
    B_UIManager* ui = UIManager();
    BattleUnit* unit = ui ? ui->InstantiateCommand(side) : BattleUnit::Make(side, transform());
    if (!unit) return nullptr;
    unit->transform()->SetPosition(transform()->position());
    if (!unit->SetInfo(this, std::move(unitInfo), side, isSelect)) {
        // The unit said why; the tile stays free.
        if (_command == unit) _command = nullptr;
        engine::Destroy(unit->gameObject());
        return nullptr;
    }
    // Set before AddUnit, so that code reached from there already finds the unit on its tile.
    _command = unit;
    isSet = true;
    if (B_BattleManager* bm = BattleManager()) bm->AddUnit(unit);
    return unit;
}

BattleUnit* HexTile::Deploy(const engine::Ref<UserCharInven_Info>& char_inven, bool isSelect) {
    // Checked before the occupant is touched, so a null record leaves the present unit where it
    // is.
    if (!char_inven) return nullptr;
    if (_command) {
        // Callers release an occupied tile first; a unit still here is dropped whole.
        BattleUnit* old = _command;
        // The manager has to let go of the old unit before it is destroyed, or its lists would
        // keep a dead pointer.
        if (B_BattleManager* bm = BattleManager()) bm->RemoveUnit(old);
        old->Remove();
        engine::Destroy(old->gameObject());
        _command = nullptr;
    }
    BattleUnit* unit = Place(Side::Alians, std::make_shared<Command_Info>(char_inven), isSelect);
    // Runs even when Place fails, since an earlier unit may have been removed just above.
    ResetDeployPop();
    return unit;
}

BattleUnit* HexTile::DeployEnemy(const engine::Ref<Enemy_Info>& enemy) {
    // Unlike Deploy, this refuses an occupied tile instead of replacing its unit.
    if (!enemy || _command) return nullptr;
    return Place(Side::Enemy, std::make_shared<Command_Info>(enemy), false);
}

BattleUnit* HexTile::DeployPVPEnemy(const engine::Ref<PvpEnemy_Info>& pvp_enemy) {
    if (!pvp_enemy || _command) return nullptr;
    return Place(Side::Enemy, std::make_shared<Command_Info>(pvp_enemy), false);
}

// May be called on an empty tile: the fields are reset and, on the own side, the popup is still
// refreshed.
void HexTile::Release() {
    if (BattleUnit* unit = _command) {
        unit->Remove();
        engine::Destroy(unit->gameObject());
    }
    _command = nullptr;
    isSet = false;
    if (_Side == Side::Alians) ResetDeployPop();
}

void HexTile::RefreshColor() {
    B_Controller* c = B_Controller::instance();
    B_UIManager* ui = UIManager();
    if (!c || c->cur_step != B_Controller::Step::Targeting) {
        ClearColor();
        return;
    }
    // Selection outranks a pending order, so a selected tile is green even if its unit has an
    // attack queued. Red is given to own tiles only, and outside the targeting step no tint
    // remains.
    if (ui && ui->select_tile == this) {
        SetColor(kGreen);
    } else if (_Side == Side::Alians && _command && _command->CheckAttackOrdered()) {
        SetColor(kRed);
    } else {
        ClearColor();
    }
}

void HexTile::SetImageToOrigin() {
    if (!info) return;
    if (_Image) _Image->SetSprite(Define::Amisc::GetTileSprite(info->tile_img_name));
    if (_Effective) _Effective->gameObject()->SetActive(false);
}

void HexTile::SetImageToEffective() {
    if (info && _Image) _Image->SetSprite(Define::Amisc::GetTileSprite(info->tile_img_name));
    // No marker is made for add type 0 or for a status id that is empty or "0"; the terrain
    // picture set above stays as it is.
    if (!effect_info || effect_info->is_add_type == 0 || effect_info->st_id.empty() || effect_info->st_id == "0") return;
    // Types 1 and 3 count as positive; every other non-zero type is passed on as negative.
    const bool positive = effect_info->is_add_type == 1 || effect_info->is_add_type == 3;
    // Built once and then reused, as SetImageToOrigin only hides it.
    if (!_Effective) _Effective = EffectiveTile::Build(transform(), kEffectiveSize);
    _Effective->SetInfo(effect_info.get(), positive);
}

void HexTile::MoveParent(engine::Transform* to, engine::Transform* unitParent) {
    transform()->SetParent(to, true);
    // A dead unit is left under its old parent. Without a separate unitParent the unit goes to the
    // same parent as the tile.
    if (_command && !_command->IsDead()) _command->transform()->SetParent(unitParent ? unitParent : to, true);
}

// Does nothing before Start has stored a parent. Only the tile returns; a unit moved along by
// MoveParent is not brought back here.
void HexTile::Back() {
    if (!parent) return;
    transform()->SetParent(parent, true);
    // The index counts within a parent, so it can be restored only after the parent is.
    transform()->SetSiblingIndex(siblingindex);
}

void HexTile::Click(engine::PointerEventData&) {
    B_UIManager* ui = UIManager();
    if (ui && !ui->isLong) ui->SelectTile(this);
}

}  // namespace battle
