/*
 * Builds the row of action buttons for the selected commander and carries out their presses. Build
 * makes the widgets and binds the clicks; SetButton then matches buttons and marks to the
 * selection. The selection is not kept here but read from the panel at each use, and the checks
 * weigh it against the shared ServerData. OnEnable gathers the commanders placed in attack teams,
 * which the compose check reads, so that check depends on the board having been enabled first.
 * Lock and representative presses run as routines that wait for the server before they change the
 * store and the marks.
 */
#include "commanders/CharList.h"

#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/CharTacticalTraining.h"
#include "commanders/CharacterPanel.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/widgets/DisableButton.h"

#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace routes = net::routes;

namespace {

// A null object is skipped, so callers can pass a widget that does not exist.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Interactable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
void Help(const char* page, bool isClick) { charui::OpenHelp(page, isClick); }

// A small mark at the corner of a button.
engine::GameObject* Corner(engine::Button* b, const std::string& name, engine::Color color) {
    return charui::Panel(name, b->transform(), {1, 1}, {-10, -10}, {18, 18}, color)->gameObject();
}

}  // namespace

// The back and slot buttons are made under `parent` rather than under the board's own root, so
// hiding the board does not hide them; OnEnable and OnDisable switch them by hand.
CharList* CharList::Build(engine::Transform* parent, CharacterPanel* panel) {
    engine::RectTransform* root = charui::Box("CharList", parent, {0.5f, 0}, {0, 0}, {720, 100});
    CharList* board = root->gameObject()->AddComponent<CharList>();
    board->panel_ = panel;
    Widgets& widgets = board->widgets;
    engine::RectTransform* box = charui::Box("_ButtonBox", root, {0.5f, 0.5f}, {0, 0}, {720, 84});
    widgets._ButtonBox = box->gameObject();
    // Seven buttons run from -300 to 300 in steps of 100, which centres the row in the 720 wide
    // box; at 94 wide they leave gaps of 6.
    const float step = 100, left = -300;
    const engine::Vec2 size{94, 76};
    widgets._Button_Growth = charui::Button("_Button_Growth", box, {0.5f, 0.5f}, {left, 0}, size, "성장", true);
    widgets._Button_Compose = charui::MakeButton<DisableButton>("_Button_Compose", box, {0.5f, 0.5f}, {left + step, 0}, size,
                                                          "합성", true);
    widgets._Button_TT = charui::Button("_Button_TT", box, {0.5f, 0.5f}, {left + 2 * step, 0}, size, "전술훈련", true);
    widgets._Imager_TTIssue = Corner(widgets._Button_TT, "_Imager_TTIssue", engine::Color::FromHex(0xD9534F));
    widgets._Button_Medal = charui::Button("_Button_Medal", box, {0.5f, 0.5f}, {left + 3 * step, 0}, size, "훈장", false);
    widgets._Button_Lock = charui::Button("_Button_Lock", box, {0.5f, 0.5f}, {left + 4 * step, 0}, size, "잠금", false);
    widgets._Image_LockOn = Corner(widgets._Button_Lock, "_Image_LockOn", PopupLook::kAccent);
    widgets._Button_Representation =
        charui::Button("_Button_Representation", box, {0.5f, 0.5f}, {left + 5 * step, 0}, size, "대표", false);
    widgets._Image_RepresentOn = Corner(widgets._Button_Representation, "_Image_RepresentOn", PopupLook::kAccent);
    widgets._ButtonHelp = charui::Button("_ButtonHelp", box, {0.5f, 0.5f}, {left + 6 * step, 0}, size, "도움말", false);
    // Back and slot purchase sit on the top line of the screen.
    widgets._Button_Back = charui::Button("_Button_Back", parent, {0, 1}, {130, -918}, {110, 60}, "뒤로", false);
    widgets._Button_SlotAdd = charui::Button("_Button_SlotAdd", parent, {1, 1}, {-330, -102}, {64, 64}, "+", false);
    // Comes after the last widget is assigned, because binding passes over null buttons and one
    // assigned later would get no click handler.
    board->UISetting();
    return board;
}

void CharList::UISetting() {
    auto bind = [](engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    bind(widgets._Button_Back, [this] { BackClick(); });
    bind(widgets._ButtonHelp, [this] { OnHelpClick(); });
    bind(widgets._Button_Medal, [this] { MedalClick(); });
    bind(widgets._Button_Lock, [this] { LockClick(); });
    bind(widgets._Button_Representation, [this] { RepresentationClick(); });
    bind(widgets._Button_Growth, [this] { GrowthClick(); });
    bind(widgets._Button_Compose, [this] { ComposeClick(); });
    // The compose button has a second event for presses while it is disabled, which is how the
    // player gets an alert instead of silence.
    if (widgets._Button_Compose) widgets._Button_Compose->onDisableClick.AddListener([this] { ComposeDisableClick(); });
    bind(widgets._Button_TT, [this] { TacticalTrainingClick(); });
    bind(widgets._Button_SlotAdd, [this] { SlotAddClick(); });
}

// The team list is refilled on each enable, so changes made to the teams while the board was away
// are picked up. The slot button is left to SetCharSlotAddButon, which decides whether it shows at
// all.
void CharList::OnEnable() {
    SetPlaceChar();
    Show(widgets._ButtonBox, true);
    Show(widgets._Button_Back ? widgets._Button_Back->gameObject() : nullptr, true);
    SetCharSlotAddButon();
}

void CharList::OnDisable() {
    Show(widgets._Button_SlotAdd ? widgets._Button_SlotAdd->gameObject() : nullptr, false);
    Show(widgets._Button_Back ? widgets._Button_Back->gameObject() : nullptr, false);
    listUseChar_.clear();
}

// Gives a borrowed pointer, or null without a panel or a selection, so callers test it. Routines
// take the seq instead of holding this pointer across a wait.
const UserCharInven_Info* CharList::Selected() const {
    return panel_ && panel_->Select_UserChar ? panel_->Select_UserChar.get() : nullptr;
}

bool CharList::CheckMaxLv(const ServerData& store, const UserCharInven_Info& c) { return commanders::IsAtMaxLevel(store, c); }

// The grade is reached in two steps, commander row to rating row; if either is missing, the rating
// stays null and the fallback cap applies.
bool CharList::CheckMaxTTPoint(const ServerData& store, const UserCharInven_Info& c) {
    const Character_Info* info = commanders::CharacterOf(store, c.cha_id);
    const Rating_Info* rating = info ? commanders::RatingOf(store, info->rating_id) : nullptr;
    // An unknown grade caps at -1, which no point count equals.
    return c.tta_point == commanders::TTPointCap(rating ? rating->rating : "", -1);
}

// A commander whose row is not in the store counts as no material.
bool CharList::CheckMaterial(const ServerData& store, const UserCharInven_Info& c) {
    const Character_Info* info = commanders::CharacterOf(store, c.cha_id);
    return info && commanders::IsMaterialRating(info->rating_id);
}

// A seq of 0 stands for an empty slot, here and in the two medal slots.
bool CharList::CheckEquipArmory(const UserCharInven_Info& c) { return c.armory_seq != 0; }
bool CharList::CheckEquipMedal(const UserCharInven_Info& c) { return c.md_seq_1 != 0 || c.md_seq_2 != 0; }
bool CharList::CheckRepresentation(const ServerData& store, const UserCharInven_Info& c) {
    return store.User && c.seq == store.User->show_cha_seq;
}

// Collects the seqs from the attack teams, numbered from 1, and skips teams that are not found. A
// commander may stand in several teams, so a seq is added once: slots 4, 9 and then 9, 12 give 4,
// 9, 12. Without a store the list ends up empty.
void CharList::SetPlaceChar() {
    listUseChar_.clear();
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    for (int n = 1; n <= Define::Teams::kAttackTeams; ++n)
        if (const auto team = Define::Teams::FindTeam(*store, n))
            for (int seq : Define::Teams::Slots(*team))
                if (std::find(listUseChar_.begin(), listUseChar_.end(), seq) == listUseChar_.end()) listUseChar_.push_back(seq);
}

// Writes owned against allowed commanders and offers the slot purchase until the limit reaches its
// maximum. With a limit of 50 and a maximum of 200 the button shows; at 200 of 200 it hides.
void CharList::SetCharSlotAddButon() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const int limit = store->UserInvenLimit ? store->UserInvenLimit->cha : 0;
    if (panel_ && panel_->widgets._Text_Count)
        panel_->widgets._Text_Count->SetText(
            engine::Composite("{0}/{1}", {static_cast<int>(store->List_User_Character.size()), limit}));
    // A missing maximum reads as 0, like a missing limit, so with neither loaded the two are equal
    // and the button stays hidden.
    const int max = store->List_InvenLimit.empty() || !store->List_InvenLimit[0] ? 0 : store->List_InvenLimit[0]->max;
    Show(widgets._Button_SlotAdd ? widgets._Button_SlotAdd->gameObject() : nullptr, limit != max);
}

// With nothing selected the four checks return early and leave the buttons as they were, while the
// lock and representative marks are switched off.
void CharList::SetButton() {
    ActiveMedalCheck();
    ActiveGrowthCheck();
    ActiveComposeCheck();
    ActiveTTCheck();
    const UserCharInven_Info* c = Selected();
    const ServerData* store = ServerData::Instance;
    Show(widgets._Image_LockOn, c && c->lock_state == 1);
    Show(widgets._Image_RepresentOn, c && store && CheckRepresentation(*store, *c));
}

void CharList::ActiveMedalCheck() {
    const UserCharInven_Info* c = Selected();
    const ServerData* store = ServerData::Instance;
    if (c && store) Interactable(widgets._Button_Medal, !CheckMaterial(*store, *c));
}

// Reaching the top level alone does not close growth, because GrowthClick then leads to the
// training point mode. It closes when level and points are both full, or for a material commander.
void CharList::ActiveGrowthCheck() {
    const UserCharInven_Info* c = Selected();
    const ServerData* store = ServerData::Instance;
    if (!c || !store) return;
    Interactable(widgets._Button_Growth,
                 !((CheckMaxLv(*store, *c) && CheckMaxTTPoint(*store, *c)) || CheckMaterial(*store, *c)));
}

// Compose needs a commander at top level who is unlocked, in no attack team, not the
// representative, not a material and without armory or medals. Team membership comes from the list
// made by SetPlaceChar, so that must have run since the teams last changed.
void CharList::ActiveComposeCheck() {
    const UserCharInven_Info* c = Selected();
    const ServerData* store = ServerData::Instance;
    if (!c || !store) return;
    const bool inTeam = std::find(listUseChar_.begin(), listUseChar_.end(), c->seq) != listUseChar_.end();
    Interactable(widgets._Button_Compose, CheckMaxLv(*store, *c) && c->lock_state == 0 && !inTeam &&
                                        !CheckRepresentation(*store, *c) && !CheckMaterial(*store, *c) &&
                                        !CheckEquipArmory(*c) && !CheckEquipMedal(*c));
}

// A material commander cannot train, so his notice is cleared here too; otherwise the mark of the
// commander selected before would stay.
void CharList::ActiveTTCheck() {
    const UserCharInven_Info* c = Selected();
    const ServerData* store = ServerData::Instance;
    if (!c || !store) return;
    if (CheckMaterial(*store, *c)) {
        Interactable(widgets._Button_TT, false);
        Show(widgets._Imager_TTIssue, false);
        return;
    }
    Interactable(widgets._Button_TT, true);
    ActiveTTIssue();
}

// The notice shows while the number of learnt trainings differs from the points held: 3 points
// with 2 learnt shows it, 3 with 3 hides it.
void CharList::ActiveTTIssue() {
    const UserCharInven_Info* c = Selected();
    if (c) Show(widgets._Imager_TTIssue, commanders::CountLearnt(c->is_tta) != c->tta_point);
}

void CharList::BackClick() {
    B_SoundManager::PlayClick();
    if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
}

void CharList::OnHelpClick() {
    B_SoundManager::PlayClick();
    Help("pt0016", true);
}

void CharList::SlotAddClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->OpenSlotAdd(0);
}

// The panel is switched to compose before this board turns itself off.
void CharList::ComposeClick() {
    B_SoundManager::PlayClick();
    if (panel_) panel_->SetCharCompose(0);
    gameObject()->SetActive(false);
    Help("pt0003", false);
}

void CharList::ComposeDisableClick() {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert("합성불가", "");
}

// The level is tested again at the press, so the choice between level growth and training growth
// follows the store as it is now. Without a selection or a store the press has no effect beyond
// its sound.
void CharList::GrowthClick() {
    B_SoundManager::PlayClick();
    const UserCharInven_Info* c = Selected();
    const ServerData* store = ServerData::Instance;
    if (!panel_ || !c || !store) return;
    if (CheckMaxLv(*store, *c)) {
        panel_->SetCharGrowthTT(0);
    } else {
        panel_->SetCharGrowth(0);
    }
    gameObject()->SetActive(false);
    Help("pt0001", false);
}

// PopupBuilt is asked before the manager is used. The popup receives the panel's own shared
// reference, not the borrowed pointer from Selected.
void CharList::MedalClick() {
    B_SoundManager::PlayClick();
    if (charui::PopupBuilt(static_cast<int>(Define::Popup::Medal)) && panel_ && panel_->Select_UserChar)
        PopupManager::Instance->OpenMedal(panel_->Select_UserChar);
}

void CharList::TacticalTrainingClick() {
    B_SoundManager::PlayClick();
    if (!panel_) return;
    // Rebuilds the cells at the current index while the category is still the old one; the
    // category changes further down.
    if (CharListScrollController* list = panel_->widgets._ScrollController) list->SetCellData(list->SelectIndex, false);
    if (panel_->widgets._CharTT) panel_->widgets._CharTT->gameObject()->SetActive(true);
    panel_->Char_Category = CharacterPanel::Category::CharTT;
    gameObject()->SetActive(false);
    Help("pt0002", false);
}

void CharList::Redraw() {
    if (panel_ && panel_->widgets._ScrollController && panel_->widgets._ScrollController->widgets.scrollView)
        panel_->widgets._ScrollController->widgets.scrollView->UpdataSameIndex();
}

// A press is ignored while the previous request is running. The request is a toggle, so a second
// one sent at once would undo the first.
void CharList::LockClick() {
    B_SoundManager::PlayClick();
    const UserCharInven_Info* c = Selected();
    if (!c || IsRunning(lockRoutine_)) return;
    lockRoutine_ = StartRoutine(LockRoutine(c->seq), "LockClick");
}

// Works in two calls, the toggle and then a fresh read of the inventory, and stops without
// touching the store if either brings no reply.
engine::Routine CharList::LockRoutine(int seq) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    // Copied so that both calls name the same user even if the store's user record is replaced
    // during the wait.
    const std::string user = store->User->user_id;
    auto reply = Server::Instance->Call(routes::url_user_cha_lock_set, {user, std::to_string(seq)});
    std::optional<CharacterLock_Rp> rp = co_await reply;
    if (!rp) co_return;
    // The request toggles on the server and a resent transfer toggles again, so the state the
    // client shows is the one the server holds, read back rather than guessed.
    auto inven = Server::Instance->Call(routes::url_user_cha_inven_info, {user});
    std::optional<UserCharInvenInfo_Rp> now = co_await inven;
    if (!now) co_return;
    // -1 means the commander was not in the reply; in that case the store and the mark keep their
    // old state.
    int lock = -1;
    for (const auto& row : now->data)
        if (row && row->seq == seq) lock = row->lock_state;
    if (lock < 0) co_return;
    if (const auto own = commanders::FindOwned(*store, seq)) own->lock_state = lock;
    const UserCharInven_Info* c = Selected();
    // The selection may have moved during the wait, so the mark is touched only if the same
    // commander is still shown.
    if (c && c->seq == seq) Show(widgets._Image_LockOn, lock == 1);
    // Runs after the store is updated, since a lock rules out compose and the check reads the
    // stored state.
    ActiveComposeCheck();
    Redraw();
}

void CharList::RepresentationClick() {
    B_SoundManager::PlayClick();
    const UserCharInven_Info* c = Selected();
    if (!c || IsRunning(representRoutine_)) return;
    representRoutine_ = StartRoutine(RepresentRoutine(c->seq), "RepresentationClick");
}

// The server is asked first and the store changes only on a reply, so a failed call leaves the old
// representative in place.
engine::Routine CharList::RepresentRoutine(int seq) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    auto reply = Server::Instance->Call(routes::url_user_show_cha_set, {store->User->user_id, std::to_string(seq)});
    std::optional<MainChaSet_Rp> rp = co_await reply;
    if (!rp) co_return;
    // Set before the redraw, because CheckRepresentation compares against this field.
    store->User->show_cha_seq = seq;
    Show(widgets._Image_RepresentOn, true);
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert("대표캐릭터 설정 알림", "");
    const UserCharInven_Info* c = Selected();
    // ActiveComposeCheck never enables compose below the top level, so there is nothing to switch
    // off for other commanders.
    if (c && CheckMaxLv(*store, *c)) Interactable(widgets._Button_Compose, false);
    Redraw();
}
