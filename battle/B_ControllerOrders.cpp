// What the player does with units: placing and taking back commanders during the deployment, and
// previewing, confirming and replacing attack and skill orders during the targeting step.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/PlaybackView.h"
#include "battle/TileSelectPop.h"
#include "data/AmiscStats.h"
#include "data/AmiscVoices.h"
#include "engine/core/GameObject.h"
#include "ui/B_SoundManager.h"

#include <algorithm>

namespace battle {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

// Gives -1 when the unit, its command info or its inventory entry is null, so the searches below
// can compare list entries without testing each pointer themselves.
int SeqOf(const BattleUnit* unit) {
    return unit && unit->command_info && unit->command_info->char_inven ? unit->command_info->char_inven->seq : -1;
}

void PlayVoice(const std::string& char_id, Define::VoiceType type) {
    if (B_SoundManager::Instance && !char_id.empty()) B_SoundManager::Instance->PlayVoice(char_id, type, 0);
}

}  // namespace

// ---------------------------------------------------------------- deployment

void B_Controller::DeployChar(HexTile* tile, const engine::Ref<UserCharInven_Info>& char_inven) {
    if (!tile || !char_inven || !_BattleManager) return;
    const auto& own = _BattleManager->list_aliance_cmd;
    // The commander is recognised by seq, not by pointer, so a second reference to the same
    // inventory entry still counts as already placed.
    if (std::any_of(own.begin(), own.end(), [&](const BattleUnit* u) { return SeqOf(u) == char_inven->seq; })) return;
    // The occupant goes before the newcomer is tried, so when Deploy fails below the tile is left
    // empty rather than given back to it.
    if (tile->_command) ReleaseChar(tile);
    // The power is entered before the unit exists, which is why the failure branch has to erase it
    // again.
    _BattleManager->list_aliance_power[char_inven->seq] = Define::Amisc::CalcPower(char_inven);
    if (!tile->Deploy(char_inven, true)) {
        // The unit could not be made (its rows are missing): nothing stands, nothing is counted.
        _BattleManager->list_aliance_power.erase(char_inven->seq);
        return;
    }
    if (_UIManager) _UIManager->DeselectTile();
    PlayVoice(char_inven->cha_id, Define::VoiceType::Deploy);
}

// A placed commander is known in three places: the own unit list, the power table and the tile.
// All three are cleared here, and seq is read first because it comes from the unit being removed.
void B_Controller::ReleaseChar(HexTile* tile) {
    if (!tile || !tile->_command || !_BattleManager) return;
    const int seq = SeqOf(tile->_command);
    auto& own = _BattleManager->list_aliance_cmd;
    const auto it = std::find_if(own.begin(), own.end(), [&](const BattleUnit* u) { return SeqOf(u) == seq; });
    if (it != own.end()) _BattleManager->RemoveUnit(*it);
    _BattleManager->list_aliance_power.erase(seq);
    tile->Release();
}

// Works through ReleaseChar tile by tile, so the unit list and the power table are cleared along
// with the tiles.
void B_Controller::ReleaseCharAll() {
    if (!_UIManager || !_UIManager->_HexTileMap) return;
    for (HexTile* tile : _UIManager->_HexTileMap->GetHexTiles(Side::Alians)) {
        if (tile->_command) ReleaseChar(tile);
    }
}

// ---------------------------------------------------------------- orders

void B_Controller::SetAttack() {
    B_UIManager* ui = _UIManager;
    if (!ui || !_BattleManager) return;
    HexTile* acting = ui->select_tile;
    HexTile* target = ui->target_tile;
    if (!acting || !target || acting->_Side == target->_Side || !acting->_command) return;
    // The old preview must leave the queue before cur_battle_info is overwritten; otherwise it
    // would stay queued as an order nobody confirmed. This call also recolours the enemy tiles, so
    // it has to run before the new targets turn red.
    if (cur_battle_info) ClearBattleInfoUI();
    cur_battle_info = _BattleManager->MakeBattleAttackInfo(*acting->_command, ui->select_weapon_idx, target, false);
    // The queue and cur_battle_info share one object. That shared pointer is how ClearBattleInfoUI
    // later finds the preview in the queue and how ApplyAttack tells it from an older order.
    _BattleManager->list_battle.push_back(cur_battle_info);
    if (ui->_TileSelectPop) ui->_TileSelectPop->Refresh();
    for (HexTile* t : cur_battle_info->List_Target_Tile) {
        if (!t) continue;
        t->SetColor(kRed);
        if (t->_command) t->_command->SetPreDamage();
    }
}

// Confirming adds nothing to the queue, since SetAttack has already put the preview there. It
// removes the older order if there is one, draws the new line and lets go of the preview.
void B_Controller::ApplyAttack() {
    if (!cur_battle_info || !_BattleManager) return;
    BattleUnit* attacker = cur_battle_info->Attacker;
    PlaySetAttackVoice(attacker ? attacker->CharId() : std::string());
    const auto first = _BattleManager->GetBattleInfo(*cur_battle_info);
    // The preview is itself in the queue, so the lookup can return it. Only a different object is
    // an older order to be removed. The local shared pointer keeps that order alive after the
    // erase, for RemoveBattleLine.
    if (first && first != cur_battle_info) {
        auto& queue = _BattleManager->list_battle;
        queue.erase(std::remove(queue.begin(), queue.end(), first), queue.end());
        if (_UIManager) {
            _UIManager->RemoveBattleLine(*first);
            _UIManager->RefreshAllTile();
        }
    }
    if (_UIManager) {
        _UIManager->AddBattleLine(*cur_battle_info);
        _UIManager->DeselectTargetTile();
        if (attacker && attacker->tile) attacker->tile->RefreshColor();
        _UIManager->ColorTargetTile(attacker);
    }
    // From here on the order is fixed: with no preview set, ClearBattleInfoUI no longer takes it
    // out of the queue.
    cur_battle_info = nullptr;
}

void B_Controller::SetSkill(SkillTargetType target_type) {
    B_UIManager* ui = _UIManager;
    if (!ui || !_BattleManager) return;
    HexTile* acting = ui->select_tile;
    BattleUnit* unit = acting ? acting->_command : nullptr;
    // A skill picked in the UI wins over the unit's own. The local reference also keeps it usable
    // after select_skill is cleared below.
    const engine::Ref<Skill_Info> skill = ui->select_skill ? ui->select_skill : unit ? unit->skill_info : nullptr;
    if (!unit || !skill) return;
    // A target tile may still be selected from before, so a skill without a target drops it
    // explicitly and gets no battle line.
    HexTile* target = target_type == SkillTargetType::NoTarget ? nullptr : ui->target_tile;
    PlaySetAttackVoice(unit->CharId());
    if (cur_battle_info) ClearBattleInfoUI();
    // Back first, unbounded for a moment: the new cost is taken off below, within 0..100.
    if (const auto old = _BattleManager->GetBattleInfo(Battle_Info::Type::Skill, unit)) WithdrawOrder(old);
    // With 40 points left after a queued skill that cost 30, the withdrawal above brings the gauge
    // to 70, and a new skill costing 50 then leaves 20.
    auto order = _BattleManager->MakeBattleSkillInfo(acting, skill, target, false);
    // Without a marker the order is still queued; WithdrawOrder tests SkillSelectEff before
    // handing one back.
    if (engine::GameObject* marker = PlaybackView::Get().TakeSkillMarker(*acting)) {
        marker->transform()->SetPosition(acting->transform()->position());
        marker->SetActive(true);
        order->SkillSelectEff = marker;
    }
    _BattleManager->list_battle.push_back(order);
    if (target) ui->AddBattleLine(*order, target);
    BottomInfo* bar = ui->_BottomInfo && ui->_BottomInfo->gameObject()->activeSelf() ? ui->_BottomInfo : nullptr;
    if (bar) bar->SetInfo(acting);
    ui->DeselectTargetTile();
    acting->RefreshColor();
    ui->ColorTargetTile(unit);
    ui->select_skill = nullptr;
    _BattleManager->DownSkillPoint(Side::Alians, skill->need_gage);
    // The gauge is drawn only after DownSkillPoint, so that it shows what is left once the new
    // skill is paid.
    if (bar) {
        bar->battle_info = order;
        bar->SetSkillGauge(_BattleManager->SkillPoint_Aliance);
    }
    Ticker("no0007");
}

void B_Controller::WithdrawOrder(const std::shared_ptr<Battle_Info>& order) {
    if (!order || !_BattleManager) return;
    if (order->type == Battle_Info::Type::Skill) {
        if (order->skill_info) _BattleManager->SkillPoint_Aliance += order->skill_info->need_gage;
        if (order->SkillSelectEff) {
            PlaybackView::Get().ReleaseSkillMarker(*order);
            order->SkillSelectEff = nullptr;
        }
    }
    auto& queue = _BattleManager->list_battle;
    // The order is matched by pointer and read once more after the erase, so a caller passes a
    // shared pointer of its own, as SetSkill does, and not a reference to the queue's element.
    queue.erase(std::remove(queue.begin(), queue.end(), order), queue.end());
    if (_UIManager) _UIManager->RemoveBattleLine(*order);
}

// Drops the unconfirmed preview, if any, and then refreshes the enemy tiles in either case. The
// queue is cleaned first, so the refresh runs without the preview in it.
void B_Controller::ClearBattleInfoUI() {
    if (cur_battle_info && _BattleManager) {
        auto& queue = _BattleManager->list_battle;
        queue.erase(std::remove(queue.begin(), queue.end(), cur_battle_info), queue.end());
        cur_battle_info = nullptr;
    }
    RefreshCommandUI();
}

void B_Controller::RefreshCommandUI() {
    if (!_UIManager || !_UIManager->_HexTileMap) return;
    // Covers the whole enemy zone instead of the preview's targets, because ClearBattleInfoUI has
    // already forgotten the preview when it calls this.
    for (HexTile* tile : _UIManager->_HexTileMap->GetHexTiles(Side::Enemy)) {
        tile->RefreshColor();
        if (tile->_command) tile->_command->SetPreDamage();
    }
}

void B_Controller::PlaySetAttackVoice(const std::string& char_id) {
    // Without a battle manager the turn counts as 1. Turns 1 and 2 have their own line, and turn 3
    // and later share the third, so turn 7 plays SetAttack3.
    const int turn = _BattleManager ? _BattleManager->battle_turn : 1;
    PlayVoice(char_id, turn <= 1   ? Define::VoiceType::SetAttack1
                       : turn == 2 ? Define::VoiceType::SetAttack2
                                   : Define::VoiceType::SetAttack3);
}

// ---------------------------------------------------------------- speech

void B_Controller::SetTalk(BattleUnit& unit, Define::SpeechType type) {
    B_UIManager* ui = _UIManager;
    if (!ui) return;
    // Under the fog an enemy not yet revealed (seen by its own side only) keeps quiet.
    if (ui->FogOfWarOn() && unit.fog_player % 2 == 0) return;
    // The bubble's object name is the only record that the unit is speaking: as long as an object
    // of that name is found, no second bubble is made.
    if (engine::GameObject::Find(B_UIManager::TalkName(unit))) return;
    const std::string text = Define::Amisc::GetSpeech(unit.CharId().view(), type);
    if (text.empty() || text == Define::Amisc::kNoSpeech) return;
    ui->MakeTalk(&unit, text);
}

}  // namespace battle
