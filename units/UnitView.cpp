#include "units/UnitView.h"

#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/fog/Vision.h"
#include "battle/fog/VisionSystem.h"
#include "engine/core/GameObject.h"
#include "units/BaseArmory.h"
#include "units/Command.h"
#include "ui/B_SoundManager.h"

namespace units {

namespace {
UnitView*& Installed() {
    static UnitView* view = nullptr;
    return view;
}

battle::B_UIManager* FogDisplay() {
    battle::B_Controller* c = battle::B_Controller::instance();
    battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
    return ui && ui->_VisionSystem && ui->FogOfWarOn() ? ui : nullptr;
}

template <class T>
T* Ensure(engine::GameObject* go) {
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
}

// The object the unit's picture lives on; the unit's own object while no armory object is made.
engine::GameObject* ArmoryObject(Command& unit) {
    if (unit._Armory_Obj) return unit._Armory_Obj;
    return unit._Armory_Class ? unit._Armory_Class->gameObject() : nullptr;
}

// A unit's footprint lies behind its position, towards its own side (the own side sits low on
// the field, the enemy high); the picture's own footprint sits on an enemy itself.
void Observed(engine::GameObject* go, int player, float behind) {
    auto* visible = Ensure<Fog::Vision::Visible>(go);
    visible->player = player;
    visible->bounds = {50, 50};
    const float towardsOwnSide = player == 1 ? -behind : behind;
    visible->_Pivot = {0, towardsOwnSide, 0};
    visible->SetVisible(false);
}
}  // namespace

UnitView& UnitView::Get() {
    static UnitView silent;
    UnitView* view = Installed();
    return view ? *view : silent;
}

void UnitView::Set(UnitView* view) { Installed() = view; }

void UnitView::Ticker(std::string_view id, std::vector<TickerParam> params) {
    battle::B_Controller* c = battle::B_Controller::instance();
    if (c && c->_UIManager && c->_UIManager->_BroadCast) c->_UIManager->_BroadCast->Call(id, params);
}

void UnitView::Sound(std::string_view clip, std::string_view group, bool always) {
    B_SoundManager* sound = B_SoundManager::Instance;
    if (!sound || (sound->is_lowpass && !always)) return;
    sound->PlaySE(always ? B_SoundManager::SFX_Type::Skill : B_SoundManager::SFX_Type::Effect, std::string(clip),
                  std::string(group), 0);
}

bool UnitView::FogActive() const { return FogDisplay() != nullptr; }

void UnitView::SetFogOfWar(Command& unit, int player) {
    battle::B_UIManager* ui = FogDisplay();
    engine::GameObject* armory = ArmoryObject(unit);
    if (!ui || !armory) return;
    const bool own = player == 1;
    Observed(unit.gameObject(), player, own ? 30.0f : 28.0f);
    Ensure<Fog::Vision::Vision>(armory)->SetVision(player, 50);
    if (armory != unit.gameObject()) Observed(armory, player, own ? 30.0f : 0.0f);
    // An own unit joining changes what the own side has seen; the grid starts over.
    if (own) ui->_VisionSystem->Clear();
}

void UnitView::Reveal(Command& unit) {
    for (engine::GameObject* go : {unit.gameObject(), ArmoryObject(unit)}) {
        if (!go) continue;
        if (auto* vision = go->GetComponent<Fog::Vision::Vision>()) vision->player = 3;
        if (auto* visible = go->GetComponent<Fog::Vision::Visible>()) visible->player = 3;
    }
}

}  // namespace units
