/*
 * Builds and drives the widgets of the deployment step. Clicks go to the shared controller, the
 * battle UI or the automatic setter, which do the actual placing and releasing, while the popups
 * read the result back from the tiles. Showing the side popup runs Reset, which recounts the
 * filled tiles and refreshes the team buttons, so Reset has to run again after a placement or
 * removal. The one-tile popup works on the tile last handed to its SetInfo, which must come before
 * its clicks mean anything.
 */
#include "battle/DeployPop.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/CharDeployScroll.h"
#include "battle/DeployPanel.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include <algorithm>

namespace battle {

namespace A = Define::Amisc;

namespace {

B_Controller* Controller() { return B_Controller::instance(); }

// The side popup's two actions ask this first and do nothing while an automatic placement is under
// way, so neither can open the panel nor leave the step halfway through it.
bool AutoRunning() { return AutoSetter::_Instance && AutoSetter::_Instance->isAuto; }

// Without the battle UI or its map the list is empty, so callers count zero tiles or place on none
// instead of failing.
std::vector<HexTile*> OwnTiles() {
    const B_UIManager* ui = BattleUI();
    return ui && ui->_HexTileMap ? ui->_HexTileMap->GetHexTiles(Side::Alians) : std::vector<HexTile*>{};
}

}  // namespace

// Counts the isSet flags of the tiles, whereas CompleteClick and DeployClick look at the manager's
// list_aliance_cmd. A change to placing or releasing must keep the two in step, or the shown count
// and the accepted clicks will disagree.
int DeployedTiles() {
    const std::vector<HexTile*> own = OwnTiles();
    return static_cast<int>(std::count_if(own.begin(), own.end(), [](const HexTile* t) { return t->isSet; }));
}

// ---------------------------------------------------------------- the deployment popup

DeployPop* DeployPop::Build(engine::Transform* parent) {
    engine::RectTransform* root =
        screenui::Panel("_DeployPop", parent, {0.5f, 0}, {B_UIManager::kHiddenX, 24}, {500, 250}, PopupLook::kPanel);
    // Awake binds the widgets: it waits for the first show, after they are made.
    root->gameObject()->SetActive(false);
    // The panel's background takes the pointer too, so a tap between the buttons does not fall
    // through to what lies beneath it.
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* pop = root->gameObject()->AddComponent<DeployPop>();
    pop->widgets._Text_Count = screenui::Label("_Text_Count", root, {0.5f, 1}, {0, -28}, {460, 36}, PopupLook::kBodySize);
    // Team numbers start at 1 while the array starts at 0. The centres fall at -180, -60, 60 and
    // 180, which leaves 10 units between buttons 110 wide. The root is still inactive here, and
    // that lets DeployTeamButton::Build fill in its fields before Awake reads them.
    for (int i = 0; i < 4; ++i)
        pop->widgets._TeamButtons[static_cast<size_t>(i)] = DeployTeamButton::Build(root, i + 1, -180.0f + 120.0f * static_cast<float>(i));
    // Bottom-anchored boxes are placed by their bottom edge.
    pop->widgets._Button_Auto = screenui::Button("_Button_Auto", root, {0.5f, 0}, {-115, 22}, {220, 76}, "부대 배치", false);
    pop->widgets._Button_Complete = screenui::Button("_Button_Complete", root, {0.5f, 0}, {115, 22}, {220, 76}, "배치 완료", true);
    root->gameObject()->SetActive(false);
    return pop;
}

void DeployPop::Awake() {
    if (widgets._Button_Auto) widgets._Button_Auto->onClick.AddListener([this] { AutoClick(); });
    if (widgets._Button_Complete) widgets._Button_Complete->onClick.AddListener([this] { CompleteClick(); });
    // Registering by name gives a second way in besides the button, one that does not depend on
    // the button being interactable.
    RegisterHandler("CompleteClick", [this] { CompleteClick(); });
}

void DeployPop::Reset() {
    const int n = DeployedTiles();
    A::SetLocalizedText(widgets._Text_Count, engine::Tolerant(ui::GetText("아군 배치"), {n}));
    if (widgets._Button_Complete) widgets._Button_Complete->SetInteractable(n > 0);
    // The hint is tied to the full count itself, so a further Reset while all places are taken
    // shows it again.
    if (n == AutoSetter::kMaxOwnUnits) {
        if (B_Controller* c = Controller()) c->Ticker("no0003");
    }
    for (DeployTeamButton* b : widgets._TeamButtons) {
        if (b) b->Refresh();
    }
}

void DeployPop::AutoClick() {
    if (AutoRunning()) return;
    B_SoundManager::PlayClick();
    B_UIManager* ui = BattleUI();
    if (!ui || !ui->_DeployPanel) return;
    // The panel is activated before it is filled, so its own start-up code runs ahead of SetInfo.
    // The overload without a tile is the one for the whole deployment.
    ui->_DeployPanel->gameObject()->SetActive(true);
    ui->_DeployPanel->SetInfo();
}

void DeployPop::CompleteClick() {
    if (AutoRunning()) return;
    B_SoundManager::PlayClick();
    B_Controller* c = Controller();
    // The list is checked again although Reset disables the button at zero, because the registered
    // handler can arrive here without the button.
    if (c && c->_BattleManager && !c->_BattleManager->list_aliance_cmd.empty()) c->Next(B_Controller::Step::SetCharacter);
}

// ---------------------------------------------------------------- saved teams

DeployTeamButton* DeployTeamButton::Build(engine::Transform* parent, int team_num, float x) {
    engine::Button* b = screenui::Button("_TeamButton" + std::to_string(team_num), parent, {0.5f, 0.5f}, {x, 38}, {110, 60},
                                         std::to_string(team_num) + "팀", false);
    // Awake binds the click through the button field, which is set after the component is added.
    // The parent must therefore be inactive during this call, otherwise Awake would find null and
    // the button would stay unbound.
    auto* team = b->gameObject()->AddComponent<DeployTeamButton>();
    team->Team_Num = team_num;
    team->button = b;
    return team;
}

void DeployTeamButton::Awake() {
    if (button) button->onClick.AddListener([this] { ButtonClick(); });
}

void DeployTeamButton::Refresh() {
    const ServerData* store = ServerData::Instance;
    team_info = store ? Define::Teams::FindTeam(*store, Team_Num) : nullptr;
    bool any = false;
    if (team_info) {
        // A slot holding 0 is empty. Slots 0, 7, 0 make the button usable, while a saved team of
        // zeros alone, a team not found or absent server data leaves it disabled.
        for (int seq : Define::Teams::Slots(*team_info)) any = any || seq != 0;
    }
    if (button) button->SetInteractable(any);
}

void DeployTeamButton::ButtonClick() {
    B_SoundManager::PlayClick();
    B_Controller* c = Controller();
    const ServerData* store = ServerData::Instance;
    // Everything needed is checked before ReleaseCharAll, so a click that cannot place the team
    // leaves the current deployment standing. The release then comes before the placement, so the
    // team starts from cleared tiles.
    if (!c || !store || !team_info || !AutoSetter::_Instance) return;
    c->ReleaseCharAll();
    const deploy::CharRows list = deploy::GetUserCharInvenByTeam(*store, *team_info);
    AutoSetter::_Instance->SetAutoToTiles(OwnTiles(), list);
}

// ---------------------------------------------------------------- the one-tile popup

DeployTilePop* DeployTilePop::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("_DeployTilePop", parent, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    root->gameObject()->SetActive(false);
    auto* pop = root->gameObject()->AddComponent<DeployTilePop>();
    Widgets& w = pop->widgets;
    // The container of the own units stays shown whatever the popup shows.
    w._Select = screenui::Box("_Select", parent, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    engine::RectTransform* box = screenui::Panel("_Pop", root, {0.5f, 0.5f}, {0, 0}, {300, 220}, PopupLook::kPanel);
    w._Pop = box;
    w._Text_TileName = screenui::Label("_Text_TileName", box, {0.5f, 1}, {0, -20}, {280, 30}, PopupLook::kBodySize);
    w._Text_Feature01 = screenui::Label("_Text_Feature01", box, {0.5f, 1}, {0, -52}, {280, 26}, PopupLook::kSmallSize);
    w._Text_Feature02 = screenui::Label("_Text_Feature02", box, {0.5f, 1}, {0, -80}, {280, 26}, PopupLook::kSmallSize);
    // The three groups share one rectangle at the bottom of the box, so they would overlap if
    // shown together; SetInfo keeps exactly one of them active.
    const auto group = [&](const char* name) { return screenui::Box(name, box, {0.5f, 0}, {0, 44}, {300, 80})->gameObject(); };
    w._01_Parent = group("_01_Parent");
    w._Button_Deploy = screenui::Button("_Button_Deploy", w._01_Parent->transform(), {0.5f, 0.5f}, {0, 0}, {200, 64}, "배치", true);
    w._02_Parent = group("_02_Parent");
    w._Button_Release = screenui::Button("_Button_Release", w._02_Parent->transform(), {0.5f, 0.5f}, {-72, 0}, {136, 64}, "해제", false);
    w._Button_Replace = screenui::Button("_Button_Replace", w._02_Parent->transform(), {0.5f, 0.5f}, {72, 0}, {136, 64}, "교체", true);
    w._03_Parent = group("_03_Parent");
    w._Button_Confirm = screenui::Button("_Button_Confirm", w._03_Parent->transform(), {0.5f, 0.5f}, {0, 0}, {200, 64}, "확인", false);
    root->gameObject()->SetActive(false);
    return pop;
}

void DeployTilePop::Awake() {
    if (widgets._Button_Deploy) widgets._Button_Deploy->onClick.AddListener([this] { DeployClick(); });
    // Deploying and replacing share a handler, which tells them apart by whether the tile already
    // has a _command.
    if (widgets._Button_Replace) widgets._Button_Replace->onClick.AddListener([this] { DeployClick(); });
    if (widgets._Button_Release) widgets._Button_Release->onClick.AddListener([this] { ReleaseClick(); });
    if (widgets._Button_Confirm) widgets._Button_Confirm->onClick.AddListener([this] { ConfirmClick(); });
}

void DeployTilePop::SetInfo(HexTile* shown) {
    tile = shown;
    if (!tile) return;
    // Moves the inner box to the tile; the full-size root stays where it is.
    if (widgets._Pop) widgets._Pop->SetPosition(tile->transform()->position());
    if (tile->info) {
        A::SetLocalizedText(widgets._Text_TileName, Define::Localized::TERRAIN_NAME, tile->info->id.str(), false);
        A::SetLocalizedText(widgets._Text_Feature01, A::MakeTileDeployText(*tile->info));
        A::SetLocalizedText(widgets._Text_Feature02, A::MakeTileEffectText(*tile->info, tile->effect_info.get()));
    }
    // Picks one of three cases: an own tile without a unit offers deploying, an own tile with one
    // offers release or replacement, and a tile of another side offers just the confirmation.
    const bool own = tile->_Side == Side::Alians;
    const int n = DeployedTiles();
    if (own && !tile->_command) {
        if (widgets._Button_Deploy) widgets._Button_Deploy->SetInteractable(n < AutoSetter::kMaxOwnUnits);
        if (n <= 5) {
            if (B_Controller* c = Controller()) c->Ticker("no0002");
        }
    }
    if (widgets._01_Parent) widgets._01_Parent->SetActive(own && !tile->_command);
    if (widgets._02_Parent) widgets._02_Parent->SetActive(own && tile->_command);
    if (widgets._03_Parent) widgets._03_Parent->SetActive(!own);
}

void DeployTilePop::DeployClick() {
    B_Controller* c = Controller();
    const int units = c && c->_BattleManager ? static_cast<int>(c->_BattleManager->list_aliance_cmd.size()) : 0;
    // The limit blocks adding a unit but not swapping one: with kMaxOwnUnits units placed, an
    // empty tile is refused while an occupied one still opens the panel, since replacing does not
    // raise the count.
    if (!tile || (units >= AutoSetter::kMaxOwnUnits && !tile->_command)) return;
    B_SoundManager::PlayClick();
    if (B_UIManager* ui = BattleUI()) ui->OpenDeployPanel(tile);
}

void DeployTilePop::ReleaseClick() {
    B_SoundManager::PlayClick();
    if (B_Controller* c = Controller()) c->ReleaseChar(tile);
    if (B_UIManager* ui = BattleUI()) ui->DeselectTile();
    // Hides this popup alone. _Select hangs under the popup's parent rather than under this
    // object, so the own units it holds stay visible.
    gameObject()->SetActive(false);
}

void DeployTilePop::ConfirmClick() {
    B_SoundManager::PlayClick();
    if (B_UIManager* ui = BattleUI()) ui->DeselectTile();
}

}  // namespace battle
