/*
 * Shows how many own units have orders and offers automatic orders and the start of the turn. The
 * counts are taken afresh from the battle manager's unit and order lists at each showing, and
 * nothing is cached here. Both buttons act only in the targeting step; the start button may first
 * hand over to a confirmation popup.
 */
#include "battle/BattleReadyPop.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattleUnit.h"
#include "battle/Battle_Info.h"
#include "battle/TileSelectPop.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include <algorithm>

namespace battle {

namespace {

// Matches by unit pointer and skips empty entries in the order list; one order is enough, however
// many the unit has.
bool HasOrder(const B_BattleManager& bm, const BattleUnit* unit) {
    return std::any_of(bm.list_battle.begin(), bm.list_battle.end(),
                       [unit](const auto& order) { return order && order->Attacker == unit; });
}

}  // namespace

BattleReadyPop* BattleReadyPop::Build(engine::Transform* parent) {
    engine::RectTransform* root = HudPanel("_BattleReadyPop", parent, {0.5f, 0}, {B_UIManager::kHiddenX, 190}, {300, 200});
    // Hidden before the component is added, so that Awake doesn't run until the buttons it binds
    // exist.
    root->gameObject()->SetActive(false);
    auto* pop = root->gameObject()->AddComponent<BattleReadyPop>();
    Widgets& w = pop->widgets;
    w._Text_Count = screenui::Label("_Text_Count", root, {0.5f, 1}, {0, -8}, {280, 36}, PopupLook::kBodySize);
    w._Button_Auto = screenui::Button("_Button_Auto", root, {0.5f, 0}, {0, 84}, {260, 64}, "자동 명령", false);
    w._Button_BattleStart = screenui::Button("_Button_BattleStart", root, {0.5f, 0}, {0, 10}, {260, 64}, "전투 시작", true);
    root->gameObject()->SetActive(false);
    return pop;
}

void BattleReadyPop::Awake() {
    if (widgets._Button_Auto) widgets._Button_Auto->onClick.AddListener([this] { AutoClick(); });
    if (widgets._Button_BattleStart) widgets._Button_BattleStart->onClick.AddListener([this] { BattleStartClick(); });
}

void BattleReadyPop::OnEnable() { SetInfo(); }

void BattleReadyPop::SetInfo() {
    B_Controller* c = B_Controller::instance();
    const B_BattleManager* bm = c ? c->_BattleManager : nullptr;
    if (!bm) return;
    int alive = 0;
    int ordered = 0;
    for (const BattleUnit* unit : bm->list_aliance_cmd) {
        if (!unit) continue;
        if (!unit->IsDead()) ++alive;
        // A dead unit's leftover order still counts as given.
        if (HasOrder(*bm, unit)) ++ordered;
    }
    // With three living units and orders for two of them this reads "(2/3)".
    if (widgets._Text_Count) widgets._Text_Count->SetText(engine::Composite("({0}/{1})", {ordered, alive}));
    if (ordered == alive) c->Ticker("no0008");
}

void BattleReadyPop::AutoClick() {
    B_SoundManager::PlayClick();
    B_Controller* c = B_Controller::instance();
    // Outside the targeting step the click is heard but changes no orders.
    if (!c || c->cur_step != B_Controller::Step::Targeting || !c->_AutoSetter) return;
    c->_AutoSetter->SetAutoAttack();
}

bool BattleReadyPop::CheckNoAttacker() {
    const B_Controller* c = B_Controller::instance();
    if (!c || !c->_BattleManager) return false;
    const B_BattleManager& bm = *c->_BattleManager;
    for (const BattleUnit* unit : bm.list_aliance_cmd) {
        // Passes over units in any state but None and those with an order; the first fireable
        // weapon among slots 0 to 2 settles the answer.
        if (!unit || unit->state != BattleUnit::State::None || HasOrder(bm, unit)) continue;
        for (int slot = 0; slot < 3; ++slot) {
            if (unit->AvailableWeapon(slot)) return true;
        }
    }
    return false;
}

void BattleReadyPop::BattleStartClick() {
    B_Controller* c = B_Controller::instance();
    if (!c || c->cur_step != B_Controller::Step::Targeting) return;
    B_SoundManager::PlayClick();
    B_UIManager* ui = BattleUI();
    // Without a confirmation popup to show, the turn starts unasked rather than leaving the button
    // dead.
    if (CheckNoAttacker() && ui && ui->_AttackCheckPop) {
        ui->_AttackCheckPop->Show();
        return;
    }
    // The guard above ensures that the step handed to Next is the current one.
    c->Next(B_Controller::Step::Targeting);
}

}  // namespace battle
