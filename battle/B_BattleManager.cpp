/*
 * Plays out a battle turn and works out what each shot does. Orders are built from a unit, a
 * weapon or skill and a target tile, then read from list_battle; StartBattle sets the clock from
 * their times and starts PlayTurn. That routine moves battle_time on frame by frame, ticks buffs
 * and lightning, and hands due orders to the attack, counterattack and skill steps until the clock
 * runs out; EndTurn then clears the leftovers and the controller gets the next step. cur_step is
 * the shared gate: a skill holds the playback until it is back at Play. MakeDamage takes an order
 * and a target and rolls hit, spread and critical from one random source.
 */
#include "battle/B_BattleManager.h"

#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "data/AmiscStats.h"
#include "data/AmiscVoices.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "ui/B_SoundManager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace battle {

using Type = Battle_Info::Type;
using BuffType1 = Define::BuffType1;

namespace {

Side Opposite(Side side) { return side == Side::Alians ? Side::Enemy : Side::Alians; }

// A unit in another state, such as Stun, has its orders dropped by PlayTurn and does not hold up
// the end of the turn.
bool MayAct(const BattleUnit& u) { return u.state == BattleUnit::State::None || u.state == BattleUnit::State::Spy; }

// The share of a shot's accuracy against the target's evasion. With neither (a sum of 0 or less)
// the weapon has no accuracy to share: 0, so such a shot deals nothing (and is never a NaN).
float HitShare(float hit, float avoid) { return hit + avoid > 0 ? hit / (hit + avoid) : 0.0f; }

// What the defence lets through; a sum that is not above 0 (a defence lowered to -100 or below)
// takes nothing off rather than dividing by 0.
float AfterDefence(float damage, float def) { return def + 100 > 0 ? damage - damage * def / (def + 100) : damage; }

// A clamp that keeps its lower bound when the bounds cross (a critical above the cap keeps the
// normal damage).
float ClampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A unit without command_info counts as having learnt nothing.
bool Learnt(const BattleUnit& u, const std::string& skill_id) {
    if (!u.command_info) return false;
    for (const auto& tta : u.command_info->list_tta_info)
        if (tta && tta->skill_id == skill_id) return true;
    return false;
}

// Compares the buff's id, not its type01 as the damage loops do.
bool HasBuffId(const BattleUnit& u, const std::string& id) {
    return std::any_of(u.list_buff.begin(), u.list_buff.end(), [&](const auto& b) { return b && b->id == id; });
}

// The amount a subtracting ability takes off a value: a flat or percentage parameter, never
// below 0 and never more than the value itself.
float AbilityCut(const ArmorySA_Info& sa, float x) {
    // The sign is turned so that a negative result becomes a positive amount to subtract. With x
    // at 50, an amount of 80 is cut to 50; with x below 0 the upper bound becomes 0, which keeps
    // the bounds in the order std::clamp requires.
    const float amount = -Define::Amisc::CalcValue(2, sa.is_percent_1, sa.param1, x);
    return std::clamp(amount, 0.0f, std::max(x, 0.0f));
}

}  // namespace

// Null while no controller exists, so callers must test the result.
B_BattleManager* BattleManager() {
    B_Controller* c = B_Controller::instance();
    return c ? c->_BattleManager : nullptr;
}

// ---------------------------------------------------------------- units and end tests

void B_BattleManager::AddUnit(BattleUnit* unit) {
    if (!unit) return;
    (unit->side == Side::Alians ? list_aliance_cmd : list_enemy_cmd).push_back(unit);
    // A unit stands in its side's list and in the common one. Nothing here looks for duplicates,
    // so add a unit once.
    list_all_cmd.push_back(unit);
}

// Takes the pointer out of all three lists and leaves the unit itself alone. Loops that call into
// units walk a copy of list_all_cmd, so a removal during them does not break the iteration.
void B_BattleManager::RemoveUnit(BattleUnit* unit) {
    for (auto* list : {&list_aliance_cmd, &list_enemy_cmd, &list_all_cmd}) {
        list->erase(std::remove(list->begin(), list->end(), unit), list->end());
    }
}

// An empty list also counts as all dead.
bool B_BattleManager::IsAlianceAllDead() const {
    return std::all_of(list_aliance_cmd.begin(), list_aliance_cmd.end(), [](const BattleUnit* u) { return u->IsDead(); });
}

// Besides having no living unit, the enemy must have nothing waiting in _QueRefugee. Without a
// controller or data manager that queue counts as empty.
bool B_BattleManager::IsEnemyAllDead() const {
    const bool alive =
        std::any_of(list_enemy_cmd.begin(), list_enemy_cmd.end(), [](const BattleUnit* u) { return !u->IsDead(); });
    if (alive) return false;
    const B_Controller* c = B_Controller::instance();
    const B_DataManager* data = c ? c->_DataManager : nullptr;
    return !(data && data->_QueRefugee && !data->_QueRefugee->empty());
}

// The state is tested along with the flags, so a unit stunned in the middle of an attack cannot
// keep PlayTurn waiting on a flag that stays set.
bool B_BattleManager::IsStillBattle() const {
    return std::any_of(list_all_cmd.begin(), list_all_cmd.end(),
                       [](const BattleUnit* u) { return MayAct(*u) && (u->NowAttack || u->NowSkill); });
}

// ---------------------------------------------------------------- orders

std::shared_ptr<Battle_Info> B_BattleManager::MakeBattleAttackInfo(BattleUnit& attacker, int weapon_idx,
                                                                   HexTile* target_tile, bool is_auto) {
    // A weapon type without its row aims at the target tile alone rather than at nothing, which
    // would drop the order unplayed.
    int attack_type = 1;
    if (const auto weapon = attacker.GetWeaponInfo(weapon_idx); weapon && ServerData::Instance) {
        for (const auto& row : ServerData::Instance->List_WeaponType) {
            if (row && row->id == weapon->wp_type_id) {
                attack_type = row->atk_type;
                break;
            }
        }
    }
    auto order = std::make_shared<Battle_Info>();
    order->idx = Battle_Info::num++;
    order->type = Type::Attack;
    const Weapon_Stat* stat = attacker.GetWeaponStat(weapon_idx);
    // Without a weapon stat the time is 0, which makes the order due at once.
    order->time = stat ? stat->speed : 0;
    order->Attacker = &attacker;
    order->Target_Tile = target_tile;
    order->Weapon_Idx = weapon_idx;
    // This is whoever stands on the tile when the order is made. CheckSkip looks at the cells
    // again at play time, since units may have moved or died.
    order->Target = target_tile ? target_tile->_command : nullptr;
    if (target_tile) order->List_Target_Tile = target_tile->GetTileByAttackType(attack_type);
    order->is_auto = is_auto;
    return order;
}

std::shared_ptr<Battle_Info> B_BattleManager::MakeBattleCounterAttackInfo(BattleUnit& attacker, int weapon_idx,
                                                                          HexTile* target_tile) {
    // Built like an attack and then retyped. The type changes how it is treated: PlayTurn ignores
    // its time, and MakeDamage makes it a sure hit and marks it isCA.
    auto order = MakeBattleAttackInfo(attacker, weapon_idx, target_tile, true);
    order->type = Type::CounterAttack;
    return order;
}

std::shared_ptr<Battle_Info> B_BattleManager::MakeBattleSkillInfo(HexTile* attacker_tile,
                                                                  const engine::Ref<Skill_Info>& skill_info,
                                                                  HexTile* target_tile, bool is_auto) {
    auto order = std::make_shared<Battle_Info>();
    order->idx = Battle_Info::num++;
    order->type = Type::Skill;
    order->time = skill_info ? static_cast<float>(skill_info->speed) : 0;
    // The attacker is read from its tile; with no tile or an empty one the order has no attacker,
    // and PlayTurn drops it.
    order->Attacker = attacker_tile ? attacker_tile->_command : nullptr;
    order->skill_info = skill_info;
    order->Target_Tile = target_tile;
    order->Target = target_tile ? target_tile->_command : nullptr;
    if (skill_info) order->List_Target_Tile = Battle_Info::GetSkillTarget(attacker_tile, skill_info->id, target_tile);
    order->is_auto = is_auto;
    return order;
}

std::shared_ptr<Battle_Info> B_BattleManager::GetBattleInfo(const Battle_Info& like) const {
    return GetBattleInfo(like.type, like.Attacker);
}

// Gives the first match in queue order, or null when the attacker has no order of that type.
std::shared_ptr<Battle_Info> B_BattleManager::GetBattleInfo(Type type, const BattleUnit* attacker) const {
    for (const auto& order : list_battle)
        if (order && order->type == type && order->Attacker == attacker) return order;
    return nullptr;
}

// The value is the positive cost to take off.
void B_BattleManager::DownSkillPoint(Side side, int value) { ChangeSkillPoint(side, -value); }

void B_BattleManager::ChangeSkillPoint(Side side, int delta) {
    int& gauge = SkillPoint(side);
    // Gain above kGaugeMax is lost, and a cost larger than the gauge empties it instead of making
    // it negative.
    gauge = std::clamp(gauge + delta, 0, kGaugeMax);
}

// ---------------------------------------------------------------- playback

void B_BattleManager::StartBattle() {
    // A call during playback is ignored; PlayTurn clears the flag when it is done.
    if (playing_) return;
    playing_ = true;
    cur_step = Step::Ready;
    if (list_battle.empty()) {
        // A turn without orders still runs the clock for a while, so buffs and lightning get their
        // time.
        battle_time = 0;
        battle_max_time = kEmptyTurnEnd;
    } else {
        float first = list_battle.front()->time;
        float last = first;
        for (const auto& order : list_battle) {
            first = std::min(first, order->time);
            last = std::max(last, order->time);
        }
        // The clock starts kLeadTime before the earliest order, but not below 0, and runs to the
        // latest. Orders at 3 and 8 give a turn from 3 - kLeadTime to 8.
        battle_time = std::max(0.0f, first - kLeadTime);
        battle_max_time = last;
    }
    StartRoutine(PlayTurn(), "B_BattleManager.PlayTurn");
}

// Matches the very same order object; one already gone is no error.
void B_BattleManager::RemoveOrder(const std::shared_ptr<Battle_Info>& order) {
    const auto it = std::find(list_battle.begin(), list_battle.end(), order);
    if (it != list_battle.end()) list_battle.erase(it);
}

// Clearing the pointer makes a second call harmless, which matters because the skill, skip, drop
// and end-of-turn paths can each call this.
void B_BattleManager::ReturnSkillMarker(Battle_Info& order) {
    if (!order.SkillSelectEff) return;
    PlaybackView::Get().ReleaseSkillMarker(order);
    order.SkillSelectEff = nullptr;
}

engine::Routine B_BattleManager::PlayTurn() {
    PlaybackView& view = PlaybackView::Get();
    // Ordinary attackers are readied before the clock moves. Counterattacks are queued later and
    // readied in CounterAttackProccess. The copy keeps the loop valid if the queue changes
    // meanwhile.
    for (const auto& order : std::vector(list_battle)) {
        if (order->type == Type::Attack && order->Attacker) order->Attacker->ReadyAttack(order);
    }
    view.UpdateFlow();
    co_await engine::WaitForSeconds(kReadyWait);
    cur_step = Step::Play;
    while (!list_battle.empty() && battle_time < battle_max_time) {
        view.UpdateFlow();
        co_await engine::NextFrame();
        // The clock moves after the loop test, so the frame that passes battle_max_time still
        // plays its pass and the latest orders come due. It moves once per pass and therefore
        // stands still while a skill is awaited below.
        battle_time += engine::Time::deltaTime();
        // Buffs and lightning are brought up to the new time first, so a unit they kill or stun is
        // already out when its order comes up.
        PlayBuffCheck();
        PlayTVCheck();
        // The orders queued when the pass began, in queue order; one queued during the pass (a
        // counterattack) waits for the next pass.
        const std::vector<std::shared_ptr<Battle_Info>> pass = list_battle;
        for (const auto& order : pass) {
            // The pass is a snapshot: an order may have left the queue since, for instance while a
            // skill was being awaited.
            if (std::find(list_battle.begin(), list_battle.end(), order) == list_battle.end()) continue;
            BattleUnit* a = order->Attacker;
            if (!a || !MayAct(*a)) {
                ReturnSkillMarker(*order);
                // The flag stands for this queued counterattack and must fall with it.
                if (a && order->type == Type::CounterAttack) a->WillCA = false;
                RemoveOrder(order);
                continue;
            }
            switch (order->type) {
                case Type::Attack: {
                    const Weapon_Stat* stat = a->GetWeaponStat(order->Weapon_Idx);
                    // The weapon's present speed goes before the time stored in the order, so a
                    // change of speed during the turn shifts the shot.
                    const float due = stat ? stat->speed : order->time;
                    if (due <= battle_time) {
                        // This leaves the switch only. The order stays queued and is tried again
                        // next frame while the previous attack is still running.
                        if (a->NowAttack) break;
                        if (!CheckSkip(*order)) AttackProccess(order);
                        RemoveOrder(order);
                    } else if (CheckSkip(*order)) {
                        // A shot with nothing left to hit is dropped before its time, without
                        // using ammo or filling the gauge.
                        RemoveOrder(order);
                    }
                    break;
                }
                case Type::CounterAttack:
                    // No due time is tested: a counterattack goes off in the first pass that finds
                    // its unit not attacking.
                    if (a->NowAttack) break;
                    if (!CheckSkip(*order)) {
                        CounterAttackProccess(order);
                    } else {
                        a->WillCA = false;
                    }
                    RemoveOrder(order);
                    break;
                case Type::Skill: {
                    const float due = order->skill_info ? static_cast<float>(order->skill_info->speed) : order->time;
                    if (due <= battle_time) {
                        // Set before the skill runs, because the wait after SkillProccess ends
                        // when the step is Play again.
                        cur_step = Step::Skill;
                        if (B_SoundManager* sound = B_SoundManager::Instance) {
                            sound->StopSE();
                            sound->PlayVoice(a->CharId(), Define::VoiceType::Skill, 0);
                        }
                        // With the preference unset or 0 the cut is shown.
                        if (engine::Prefs::GetInt(Define::PlayerPrefsKey::SkillSkip, 0) == 0) {
                            view.PlaySkillCut(a->CharId());
                            // A time limit beside the view's own signal, so a cut that never
                            // reports its end cannot stall the turn.
                            const float until = engine::Time::time() + view.SkillCutLength();
                            auto cut = engine::WaitUntil(
                                [&view, until] { return view.SkillCutEnded() || engine::Time::time() >= until; });
                            co_await cut;
                        }
                        SkillProccess(order);
                        RemoveOrder(order);
                        // Holds the whole playback, including the rest of this pass, until the
                        // skill puts the step back to Play.
                        auto played = engine::WaitUntil([this] { return cur_step == Step::Play; });
                        co_await played;
                        if (B_SoundManager* sound = B_SoundManager::Instance) sound->ReleaseBGMLowpass();
                    } else if (CheckSkip(*order)) {
                        ReturnSkillMarker(*order);
                        // A skill dropped before its time gives its gauge cost back to the side.
                        if (order->skill_info) ChangeSkillPoint(a->side, order->skill_info->need_gage);
                        RemoveOrder(order);
                    }
                    break;
                }
            }
        }
    }
    while (IsStillBattle()) co_await engine::NextFixedTick();
    // Called once no unit able to act is still attacking or using a skill, so running actions
    // finish before the turn is closed.
    EndTurn();
    co_await engine::WaitForSeconds(kTurnEndWait);
    // Cleared before the controller moves on, otherwise a StartBattle reached from that step would
    // be refused.
    playing_ = false;
    if (B_Controller* c = B_Controller::instance()) c->Next(B_Controller::Step::StartBattle);
}

void B_BattleManager::EndTurn() {
    // Orders left unplayed are dropped with the turn, and with them the counterattacks they held.
    for (const auto& order : list_battle) {
        if (!order) continue;
        if (order->Attacker) order->Attacker->WillCA = false;
        ReturnSkillMarker(*order);
    }
    list_battle.clear();
    // Runs before the turn number goes up, so buffs are finished within the turn that is ending.
    BuffFinish();
    // A strike whose second the clock did not reach belongs to this turn's weather only.
    list_tv.clear();
    ++battle_turn;
    cur_step = Step::End;
    // The units see the new battle_turn and Step::End here. The copy allows the roster to change
    // during the calls.
    for (BattleUnit* u : std::vector(list_all_cmd)) u->BattleEnd();
}

// True when none of the order's cells is worth acting on, which includes an order without cells.
// An attack on a single empty cell is skipped in clear view but played under fog, where the cell
// cannot be known to be empty.
bool B_BattleManager::CheckSkip(const Battle_Info& order) const {
    std::vector<HexTile*> cells;
    if (order.type == Type::Skill) {
        const std::string id = order.skill_info ? order.skill_info->id : std::string();
        // A skill's cells are worked out anew from where the attacker stands now; an attack keeps
        // the cells fixed when it was ordered.
        cells = Battle_Info::GetSkillTargetDisplay(order.Attacker ? order.Attacker->tile : nullptr, id, order.Target_Tile);
    } else {
        cells = order.List_Target_Tile;
    }
    const B_Controller* c = B_Controller::instance();
    const bool fog = c && c->_UIManager && c->_UIManager->FogOfWarOn();
    for (const HexTile* cell : cells) {
        const BattleUnit* u = cell ? cell->_command : nullptr;
        // Under fog only a dead unit both sides can see tells that nothing is left to act on.
        const bool qualifies = fog ? (!u || u->fog_player != 3 || !u->IsDead()) : (u && !u->IsDead());
        if (qualifies) return false;
    }
    return true;
}

void B_BattleManager::AttackProccess(const std::shared_ptr<Battle_Info>& order) {
    BattleUnit& a = *order->Attacker;
    a.NowAttack = true;
    a.StartAttack(order);
    a.AttackTalk();
    a.attack_count += 1;
    a.attack_pileup_turn = BattleUnit::s1002_param2;
    // Climbs by one per attack up to the cap: with a cap of 3 it goes 1, 2, 3, 3. MakeDamage
    // multiplies the sk1002 defence cut by it. The std::max keeps the clamp's bounds in order
    // should the cap be negative.
    a.attack_pileup_count = std::clamp(a.attack_pileup_count + 1, 0, std::max(BattleUnit::s1002_param3, 0));
    if (Weapon_Stat* w = a.GetWeaponStat(order->Weapon_Idx)) {
        // Counted from the present turn: fired in turn 4 with a turn value of 2, this becomes 6.
        w->cur_turn = static_cast<float>(battle_turn) + w->turn;
        w->ammo = std::clamp(w->ammo - 1, 0.0f, 99.0f);
    }
    // The gauge goes to the side facing the attacker's own, whomever the shot was aimed at.
    ChangeSkillPoint(Opposite(a.side), kGaugePerAttack);
}

// Unlike an ordinary attack this uses no ammo, sets no weapon turn, adds to no attack count and
// fills no gauge.
void B_BattleManager::CounterAttackProccess(const std::shared_ptr<Battle_Info>& order) {
    BattleUnit& a = *order->Attacker;
    a.NowAttack = true;
    a.WillCA = false;
    a.ReadyAttack(order);
    a.StartAttack(order);
}

void B_BattleManager::SkillProccess(const std::shared_ptr<Battle_Info>& order) {
    BattleUnit& a = *order->Attacker;
    a.NowSkill = true;
    ReturnSkillMarker(*order);
    // On success the step stays at Skill, and whatever runs the skill must set it back to Play.
    if (!a.ExecuteSkill(order)) {
        // Nothing will end it: the playback must not wait for it.
        engine::Log::Warning("skill {} of {} has nothing to run; the turn goes on",
                             order->skill_info ? order->skill_info->id : std::string("?"), a.CharId());
        a.NowSkill = false;
        cur_step = Step::Play;
    }
    // The turn mark and the count are set even when the skill had nothing to run.
    if (order->skill_info) a.cur_skill_turn = battle_turn + order->skill_info->turn;
    a.skill_Count += 1;
}

// Dead units are left out, and the copy lets a tick add or remove units.
void B_BattleManager::PlayBuffCheck() {
    for (BattleUnit* u : std::vector(list_all_cmd))
        if (!u->IsDead()) u->TickBuffs(battle_time, false);
}

// The same tick with the flag set, made once as the turn ends.
void B_BattleManager::BuffFinish() {
    for (BattleUnit* u : std::vector(list_all_cmd))
        if (!u->IsDead()) u->TickBuffs(battle_time, true);
}

// ---------------------------------------------------------------- damage

engine::RandomGenerator& B_BattleManager::Rng() {
    // In battle the draws come from the controller's generator, so adding, removing or reordering
    // a draw shifts the results of those after it.
    if (B_Controller* c = B_Controller::instance()) return c->random();
    // Outside a battle scene (tools, tests of one unit) draws still come from one seeded source.
    static engine::RandomGenerator loose(1);
    return loose;
}

// A missing row gives 0 and is warned about once per name. As the factors are multiplied in, a
// missing "n1" brings the damage to 0.
float B_BattleManager::DamageFactor(std::string_view name) {
    if (ServerData::Instance) {
        for (const auto& row : ServerData::Instance->List_DamageFactor)
            if (row && row->name == name) return row->value;
    }
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second) {
        engine::Log::Warning("the damage factor \"{}\" is not in the tables; it counts as 0", name);
    }
    return 0;
}

float B_BattleManager::GetDiceRand(const std::string& wt_id) {
    // Another weapon type gives 0, which wipes out the damage. A known one draws between its own
    // two rows, such as "wt0002_min" and "wt0002_max".
    if (wt_id != "wt0001" && wt_id != "wt0002" && wt_id != "wt0003" && wt_id != "wt0004") return 0;
    const float lo = DamageFactor(wt_id + "_min");
    const float hi = DamageFactor(wt_id + "_max");
    return Rng().Range(lo, hi);
}

// Call it once per shot: besides drawing random numbers it can use up a buff of the attacker, run
// a passive and show the critical cut. Without a target or an attacker there is no result. Use
// CalcPreDamage for a mere estimate.
std::optional<Damage_Info> B_BattleManager::MakeDamage(const Battle_Info& order, BattleUnit* target) {
    if (!target || !order.Attacker) return std::nullopt;
    BattleUnit& a = *order.Attacker;
    BattleUnit& t = *target;
    const int w = order.Weapon_Idx;
    const engine::Ref<Weapon_Info> row = a.GetWeaponInfo(w);
    // Tested first, so a shot at an invincible target uses up no buff and draws no random number.
    if (std::any_of(t.list_buff.begin(), t.list_buff.end(),
                    [](const auto& b) { return b && b->type01 == BuffType1::Invincible; })) {
        return Damage_Info(Damage_Info::Type::Invincible, &a, row, 0);
    }
    const Weapon_Stat none{};
    const Weapon_Stat& live = a.GetWeaponStat(w) ? *a.GetWeaponStat(w) : none;
    // Bonuses below are taken from the unchanged live.atk, live.hit and tDef, so they add up and
    // do not compound: two buffs of 0.5 on an attack of 100 give 200, not 225.
    float atk = live.atk;
    float hit = live.hit;
    const float cri = live.cri;
    const std::string wt = row ? row->wp_type_id : std::string();
    const float tDef = t.command_stat.armory_stat.def;
    float def = tDef;
    const float avoid = t.command_stat.armory_stat.avoid;
    bool sure = order.type == Type::CounterAttack;
    const std::string& tProperty = t.Property();

    if (a.command_info) {
        for (const auto& sa : a.command_info->list_sa_info) {
            if (!sa) continue;
            if (sa->id == "sa0019") {
                if (tProperty == "ab0003") hit += Define::Amisc::CalcValue(1, sa->is_percent_1, sa->param1, live.hit);
            } else if (sa->id == "sa0023") {
                // The closer in rows, the stronger: 2 rows apart gives 5 times param1, 7 or more
                // gives nothing. A missing tile counts as 7 rows.
                const int rows = a.tile && t.tile ? std::abs(a.tile->Y - t.tile->Y) : 7;
                const int d = std::clamp(7 - rows, 0, 99);
                atk += Define::Amisc::CalcValue(1, sa->is_percent_1, d * sa->param1, live.atk);
            } else if (sa->id == "sa0025") {
                // Armour piercing: the target's defence is lowered, never below 0.
                def -= AbilityCut(*sa, tDef);
            }
        }
    }

    for (size_t i = 0; i < a.list_buff.size();) {
        // Copied, not referenced, because RemoveBuff below changes the list while the buff is in
        // use.
        const auto b = a.list_buff[i];
        const float v = b ? b->value : 0;
        switch (b ? b->type01 : BuffType1::None) {
            case BuffType1::Add_Damage_AF:
                if (tProperty == "ab0003") atk += live.atk * v;
                break;
            case BuffType1::sk1001:
                if (t.state == BattleUnit::State::Stun) atk += live.atk * v;
                break;
            // With a value of 0.1, a count of 3 and a defence of 50, this takes off 15.
            case BuffType1::sk1002: def -= tDef * v * static_cast<float>(a.attack_pileup_count); break;
            case BuffType1::sk1004: atk += live.atk * v * static_cast<float>(a.kill_count); break;
            case BuffType1::sk1007:
                if (BattleUnit::S1007BonusApplies(a.attack_count)) atk += live.atk * v;
                break;
            case BuffType1::sk1008:
                if (tProperty == "ab0001" || tProperty == "ab0002") atk += live.atk * v;
                break;
            case BuffType1::sk1009: atk += live.atk * v; break;
            case BuffType1::sk1011:
                if (tProperty == "ab0001" || tProperty == "ab0003") atk += live.atk * v;
                break;
            case BuffType1::sk1012:
                // Good for one shot: it raises the attack, makes the hit sure and is removed.
                atk += live.atk * v;
                a.RemoveBuff(b);
                sure = true;
                continue;  // the next buff moved into this place
            default: break;
        }
        ++i;
    }
    if (t.state == BattleUnit::State::Stun) {
        for (const auto& b : t.list_buff)
            if (b && b->type01 == BuffType1::sk1013) def += tDef * b->value;
    }

    engine::RandomGenerator& rng = Rng();
    // The hit value includes the sa0019 bonus by now, so that ability improves both the chance to
    // hit and the damage.
    const float share = HitShare(hit, avoid);
    const int roll = rng.Range(0, 100);
    // A roll of 0 never beats a threshold of 0: one shot in a hundred misses unless it is sure.
    const bool hits = sure || static_cast<float>(roll) > avoid * (1 - share) * DamageFactor("n4");
    Damage_Info::Type kind = Damage_Info::Type::Miss;
    float damage = 0;
    if (hits) {
        // Accuracy counts twice, as a factor and as the floor of the spread. A share of 0.6 and an
        // attack of 100 give 36 to 60 before the table factors.
        const float spread = rng.Range(share, 1.0f);
        damage = spread * (share * atk) * DamageFactor("n1") * GetDiceRand(wt);
        // A defence of 100 halves the damage, one of 50 lets two thirds through.
        damage = AfterDefence(damage, def);
        kind = Damage_Info::Type::Hit;
        const int critical = rng.Range(0, 100);
        // A weapon with cri 0 still scores on a roll of 0, with the normal damage.
        if (cri * DamageFactor("n3") >= static_cast<float>(critical)) {
            // Damage 200 with cri 80 and n2 = 2 becomes 320; with cri 30 the product is only 120,
            // so the normal 200 stands.
            damage = ClampLowFirst(damage * cri * DamageFactor("n2") * 0.01f, damage, 999999.0f);
            kind = Damage_Info::Type::Cri;
        }
    } else if (Learnt(a, "sk1012") && !HasBuffId(a, "sk1012")) {
        // Reached on a miss, and only while the sk1012 buff is absent, so the passive is not run
        // again on top of it.
        a.RunPassive("sk1012");
    }

    Damage_Info d(kind, &a, row, damage);
    if (t.command_info) {
        for (const auto& sa : t.command_info->list_sa_info) {
            if (!sa || sa->id.size() != 6 || !sa->id.starts_with("sa00")) continue;
            // Skips the letters: "sa0027" gives 27, and 27 - 25 names "wt0002".
            const int n = std::atoi(sa->id.c_str() + 2);
            // "sa0026" to "sa0029" each blunt one weapon type, "wt0001" to "wt0004".
            if (n < 26 || n > 29 || wt != "wt000" + std::to_string(n - 25)) continue;
            // Each cut works on what the one before left, and cannot push the damage below 0.
            d.damage -= AbilityCut(*sa, d.damage);
        }
    }
    // Applies only when the target's hit_wp_type_id equals the type of this weapon; a value of 0.3
    // turns 100 into 70.
    for (const auto& b : t.list_buff)
        if (b && b->type01 == BuffType1::sk1005 && t.hit_wp_type_id == wt) d.damage -= d.damage * b->value;
    d.isCA = order.type == Type::CounterAttack;
    if (d.type == Damage_Info::Type::Cri && a.side == Side::Alians) PlaybackView::Get().AttackCut(a);
    return d;
}

float B_BattleManager::CalcPreDamage(const BattleUnit& attacker, const BattleUnit& target, int weapon_idx) const {
    const Weapon_Stat* w = attacker.GetWeaponStat(weapon_idx);
    if (!w) return 0;
    const float h = HitShare(w->hit, target.command_stat.armory_stat.avoid);
    const float expected = w->atk * h * ((h + 1) * 0.5f) * DamageFactor("n1");
    return AfterDefence(expected, target.command_stat.armory_stat.def);
}

// The complement of the threshold in MakeDamage, as a percentage: hit 60 and avoid 40 show 84 at
// n4 = 1. Keep both formulas in step.
float B_BattleManager::HitChance(float hit, float avoid) {
    return 100 - avoid * (1 - HitShare(hit, avoid)) * DamageFactor("n4");
}

// Works from the plain weapon stat, so abilities that raise the hit value do not show.
void B_BattleManager::ShowEnemyAccuracy(const Weapon_Stat& weapon_stat) {
    for (BattleUnit* u : list_enemy_cmd)
        if (!u->IsDead()) u->ShowAccuracy(HitChance(weapon_stat.hit, u->command_stat.armory_stat.avoid));
}

void B_BattleManager::HideAccuracy() {
    for (BattleUnit* u : list_enemy_cmd)
        if (!u->IsDead()) u->HideAccuracy();
}

void B_BattleManager::PlayTVCheck() {
    for (size_t i = 0; i < list_tv.size();) {
        ThunderVictim& v = list_tv[i];
        if (v.command && !v.command->IsDead() && v.time <= battle_time) {
            // Copied before the erase, as v refers into the vector. The entry is gone before the
            // strike runs, so it cannot strike twice. The index stays put because the next entry
            // moves into its place.
            ThunderVictim struck = v;
            list_tv.erase(list_tv.begin() + static_cast<std::ptrdiff_t>(i));
            ThunderProccess(struck);
        } else {
            // Victims not yet due, already dead or without a unit stay listed until EndTurn clears
            // the list.
            ++i;
        }
    }
}

void B_BattleManager::ThunderProccess(ThunderVictim& victim) {
    if (!victim.command) return;
    PlaybackView::Get().Lightning(*victim.command);
    // The damage stored with the victim is passed on as it is; none of the rolls or defence of
    // MakeDamage apply here.
    victim.command->Hit_Lightning(victim.damage);
}

}  // namespace battle
