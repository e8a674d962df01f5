/*
 * Runs the armory screen as a set of modes held in m_ArmoryState, where Main is the plain view and
 * the others put a work board beside the list. A mode change goes through SetState, which informs
 * the list and the director, refills the list and ends in SetInfo. SetInfo takes the list's
 * _CurrArmoryInven as the selection and redraws the board, the buttons and the slot count from it,
 * so code that changes the selection must change it in the list first. Taking an armory off and
 * locking it run as routines that wait for answers, and they look their rows up again afterwards
 * because the store may have changed meanwhile.
 */
#include "armory/ArmoryPanel.h"

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryCompose.h"
#include "armory/ArmoryDecompose.h"
#include "armory/ArmoryGrowUp.h"
#include "armory/ArmoryEnhanceTableSetter.h"
#include "armory/ArmoryEquip.h"
#include "armory/ArmoryPanelDirector.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/WeaponTableSetter.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/DisableButton.h"

#include "data/AmiscAssets.h"
#include "data/ArmoryCalcStat.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <optional>

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Usable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
void MaterialClick() {
    if (B_SoundManager::Instance)
        B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "material_click", "Bullet", 0);
}

// The commander screen once current, through its feed.
ICharacterListFeed* OpenCommanderScreen() {
    PanelManager* pm = PanelManager::Instance;
    if (!pm) return nullptr;
    pm->OpenCharacterList();
    // Opening may not have made the screen current. Null is returned then, so that the caller does
    // not feed a screen that is not shown.
    if (pm->Cur_Panel != static_cast<int>(Define::Panel::CharacterList)) return nullptr;
    return dynamic_cast<ICharacterListFeed*>(pm->GetPanel(static_cast<int>(Define::Panel::CharacterList)));
}

}  // namespace

void ArmoryPanel::Init() {
    // A second pass would add every listener again, and one click would then run its handler
    // twice.
    if (initialised_) return;
    initialised_ = true;
    auto bind = [](engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    bind(widgets._ButtonBack, [this] { OnBackClick(); });
    bind(widgets._ButtonHelp, [this] { OnHelpClick(); });
    bind(widgets._ButtonEquit, [this] { OnEquitClick(); });
    // The equip button has two roles: enabled it leads to choosing a commander, and a click while
    // disabled leads to taking off an armory that is already worn.
    if (widgets._ButtonEquit) widgets._ButtonEquit->onDisableClick.AddListener([this] { OnEquitDisableClick(); });
    bind(widgets._ButtonGrowUp, [this] { OnGrowUpClick(); });
    bind(widgets._ButtonCompose, [this] { OnComposeClick(); });
    if (widgets._ButtonCompose) widgets._ButtonCompose->onDisableClick.AddListener([this] { ComposeDisableClick(); });
    bind(widgets._ButtonEnhance, [this] { OnEnhanceClick(); });
    bind(widgets._ButtonDecompose, [this] { OnDecomposeClick(); });
    if (widgets._ButtonDecompose) widgets._ButtonDecompose->onDisableClick.AddListener([this] { DecomposeDisableClick(); });
    // Both lock buttons share one handler because the request is a toggle; which of them is
    // visible is decided in SetExtendButton.
    bind(widgets._Button_LockOn, [this] { OnLockClick(); });
    bind(widgets._Button_LockOff, [this] { OnLockClick(); });
    bind(widgets._Button_SlotAdd, [this] { SlotAddClick(); });
    if (ArmoryScrollCon* list = widgets._ScrollController) {
        list->_OnChangeToggle.AddListener([this](const std::string& p) { OnChangeProperty(p); });
        list->OnSelectItem.AddListener([this](const armory::Owned& item, ArmoryScrollItem* cell) { OnSelectedItem(item, cell); });
        // A second listener on the same event passes the item on to the equip board, whatever the
        // mode.
        list->OnSelectItem.AddListener([this](const armory::Owned& item, ArmoryScrollItem*) {
            if (widgets._Equip) widgets._Equip->OnSelectedItem(item);
        });
        list->isFramed = [this](const UserArmoryInven_Info& o) {
            // The work boards frame their own picks; Main and Equip the armory shown.
            switch (m_ArmoryState) {
                case ARMORY_STATE::GrowUp: return widgets._GrowUp && widgets._GrowUp->Frames(o);
                case ARMORY_STATE::Compose: return widgets._Compose && widgets._Compose->Frames(o);
                case ARMORY_STATE::Decompose: return widgets._Decompose && widgets._Decompose->Frames(o);
                // Compares addresses, not seq. The frame therefore appears only while
                // _SelectArmoryInven refers to the very row object the list draws, not to another
                // copy of the same armory.
                default: return _SelectArmoryInven.get() == &o;
            }
        };
    }
}

void ArmoryPanel::Open() {
    gameObject()->SetActive(true);
    ui::Service<ui::InventorySlotScreen>::Register(this);
    // Main has no help page in OnHelpClick, so the button is hidden; the other modes set it in
    // SetState.
    if (m_ArmoryState == ARMORY_STATE::Main) Show(widgets._ButtonHelp, false);
}

void ArmoryPanel::Dismiss() {
    if (widgets._ScrollController) widgets._ScrollController->ResetList();
    ui::Service<ui::InventorySlotScreen>::Unregister(this);
    gameObject()->SetActive(false);
}

void ArmoryPanel::SetSlotAddButton(int nType) {
    // Type 1 is the armory inventory, the same number that SlotAddClick passes and that indexes
    // List_InvenLimit. Other types don't change anything on this screen.
    if (nType == 1) SetArmorySlotAddButon();
}

void ArmoryPanel::RefreshGoods() {
    if (widgets._TopGoods) widgets._TopGoods->RefreshGoods(false);
}

engine::Routine ArmoryPanel::BackKey() {
    // The key behaves exactly like the back button, and the routine ends without waiting for
    // anything.
    OnBackClick();
    co_return;
}

// ---- the feed ----

void ArmoryPanel::SetState(ARMORY_STATE, const engine::Ref<UserCharInven_Info>& charInven) {
    // The state argument is ignored: this overload puts the screen in Equip for the given
    // commander.
    m_ArmoryState = ARMORY_STATE::Equip;
    if (widgets._ScrollController) widgets._ScrollController->m_State = ARMORY_STATE::Equip;
    if (widgets._TextBack) widgets._TextBack->SetText(ui::LabelText("장착"));
    _SelectCharInven = charInven;
    // Cleared first, so a null commander or one without a table row leaves no property from an
    // earlier visit.
    _PropertySort.clear();
    if (charInven) {
        const Character_Info* row = TableRows::Find(TableRows::Store().List_CharacterInfo,
                                                    [&](const Character_Info& c) { return c.id == charInven->cha_id; });
        if (row) _PropertySort = row->property_id;
    }
    if (widgets._ScrollController) {
        // The property is handed over before the refill, so the refilled list can already take it
        // into account.
        widgets._ScrollController->SetProperty(_PropertySort);
        widgets._ScrollController->SetList(nullptr);
    }
    if (widgets._Director) widgets._Director->SetState(ARMORY_STATE::Equip);
    SetInfo();
}

void ArmoryPanel::ResetList() {
    if (widgets._ScrollController) widgets._ScrollController->SetList(nullptr);
}

void ArmoryPanel::SetInfo() {
    // The list owns the selection and this member is a copy that each SetInfo overwrites. Setting
    // only the member would be lost at the next redraw; without a list the selection is null.
    _SelectArmoryInven = widgets._ScrollController ? widgets._ScrollController->_CurrArmoryInven : nullptr;
    SetArmoryInfo(_SelectArmoryInven);
    SetExtendButton(_SelectArmoryInven);
    SetArmorySlotAddButon();
}

void ArmoryPanel::SetArmoryState(ARMORY_STATE state) {
    m_ArmoryState = state;
    // Main is only recorded here, with no refill, title change or director call. The other states
    // take the full SetState path.
    if (state != ARMORY_STATE::Main) SetState(state);
}

void ArmoryPanel::SetCurrArmory(const armory::Owned& armoryInven) {
    if (!widgets._ScrollController) return;
    // The row is looked up by seq so that the list holds the store's own object and not whatever
    // copy the caller has. A null argument or a seq no longer owned clears the selection. Nothing
    // is redrawn until SetInfo is called.
    armory::Owned row;
    if (armoryInven)
        row = TableRows::FindRef(TableRows::Store().List_User_Armory,
                                 [&](const UserArmoryInven_Info& a) { return a.seq == armoryInven->seq; });
    widgets._ScrollController->_CurrArmoryInven = row;
}

// ---- modes ----

void ArmoryPanel::SetState(ARMORY_STATE state) {
    // Set before the list is refilled, because the isFramed callback reads it to decide which
    // board frames a cell.
    m_ArmoryState = state;
    ArmoryScrollCon* list = widgets._ScrollController;
    if (list) list->m_State = state;
    if (widgets._Director) widgets._Director->SetState(state);
    const char* key = "병기";
    bool help = false;
    switch (state) {
        case ARMORY_STATE::Main: key = "병기"; break;
        case ARMORY_STATE::Compose: key = "합성"; help = true; break;
        case ARMORY_STATE::GrowUp: key = "성장"; help = true; break;
        case ARMORY_STATE::Decompose: key = "분해"; help = true; break;
        case ARMORY_STATE::Equip: key = "장착"; break;
        default: break;
    }
    if (widgets._TextBack) widgets._TextBack->SetText(ui::LabelText(key));
    Show(widgets._ButtonHelp, help);
    // Must happen before the refill and SetInfo below, since SetInfo replaces _SelectArmoryInven
    // with the list's current row. Here it still holds the armory that was shown when the mode was
    // entered.
    if (list && (state == ARMORY_STATE::Compose || state == ARMORY_STATE::GrowUp)) list->mainArmroy = _SelectArmoryInven;
    if (state == ARMORY_STATE::Decompose) {
        // Decompose starts with the shown armory as its pick. A local reference keeps it through
        // the refill, and it is then written back as the list's current row so that SetInfo reads
        // this one.
        const armory::Owned chosen = _SelectArmoryInven;
        if (list) {
            list->SetList(chosen);
            list->_CurrArmoryInven = chosen;
        }
        SetInfo();
        return;
    }
    if (list) list->SetList(nullptr);
    SetInfo();
}

// ---- the info board ----

void ArmoryPanel::SetArmoryInfo(const armory::Owned& item) {
    _SelectArmoryInven = item;
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = item ? armory::RowOf(store, *item) : nullptr;
    // Optional because the stats can only be computed from an existing item. The object lives
    // until the end of this method, so the pointer given to the weapon table is good only for that
    // call.
    std::optional<Define::ArmoryCalcStat> stats;
    if (item) stats.emplace(item);
    if (ArmoryBaseInfo* box = widgets._ArmoryInfo) box->SetArmory(item.get());
    // Needs the table row as well as the item: an armory whose id is not in the table shows dashes
    // here, while the weapon table below still receives its stats.
    if (row && stats) {
        widgets._TextValue[0]->SetText(engine::FormatValue(stats->_ArmoryStat.hp, "N0"));
        widgets._TextValue[1]->SetText(engine::FormatValue(stats->_ArmoryStat.def, "N0"));
        widgets._TextValue[2]->SetText(engine::FormatValue(stats->_ArmoryStat.avoid, "N0"));
    } else {
        for (engine::Text* t : widgets._TextValue)
            if (t) t->SetText("-");
    }
    if (item && widgets._EnhanceTable) widgets._EnhanceTable->SetInfo(item);
    if (widgets._WeaponTable) widgets._WeaponTable->SetStat(stats ? &*stats : nullptr);
}

void ArmoryPanel::SetExtendButton(const armory::Owned& item) {
    const ServerData& store = TableRows::Store();
    // The rules for what may be done with an armory live in ActionsFor; this method only turns its
    // flags into widget states.
    const armory::Actions a = armory::ActionsFor(store, item.get());
    Show(widgets._ImageEquipChar, a.wearerIcon);
    if (a.wearerIcon) {
        if (const auto wearer = armory::WearerOf(store, item->seq)) widgets._ImageEquipChar->SetTexture(A::GetCharacterIconTexture(wearer->cha_id));
    }
    Usable(widgets._ButtonEquit, a.equip);
    Usable(widgets._ButtonGrowUp, a.growUp);
    Usable(widgets._ButtonCompose, a.compose);
    Usable(widgets._ButtonDecompose, a.decompose);
    Usable(widgets._ButtonEnhance, a.enhance);
    // Exactly one of the two lock buttons shows. Both get the same lockable flag, so it does not
    // matter which one is visible.
    Show(widgets._Button_LockOn, a.locked);
    Show(widgets._Button_LockOff, !a.locked);
    Usable(widgets._Button_LockOff, a.lockable);
    Usable(widgets._Button_LockOn, a.lockable);
}

void ArmoryPanel::SetArmorySlotAddButon() {
    const ServerData& store = TableRows::Store();
    const int limit = store.UserInvenLimit ? store.UserInvenLimit->armory : 0;
    // With 37 armories and a limit of 50 this reads "37/50"; without a limit row the second number
    // is 0.
    if (widgets._TextCount) widgets._TextCount->SetText(engine::Composite("{0}/{1}", {static_cast<int>(store.List_User_Armory.size()), limit}));
    // Rows are by inventory type (0 commanders, 1 armory, 2 storage); without the armory row no
    // maximum is known, so nothing is offered for sale.
    const bool known = store.List_InvenLimit.size() > 1 && store.List_InvenLimit[1];
    // The test of known comes first and guards the read of entry 1. With a limit of 50 and a
    // maximum of 200 the button shows in Main; at 200 it disappears because there is nothing left
    // to buy.
    Show(widgets._Button_SlotAdd, m_ArmoryState == ARMORY_STATE::Main && known && limit != store.List_InvenLimit[1]->max);
}

// ---- buttons ----

void ArmoryPanel::OnEquitClick() {
    B_SoundManager::PlayClick();
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = _SelectArmoryInven ? armory::RowOf(store, *_SelectArmoryInven) : nullptr;
    if (!row) return;
    // The loop only asks whether a suitable commander is owned. The first match opens the
    // commander screen, where the choice is made, and the match itself is not passed on. Without
    // any match the alert below names the missing branch.
    for (const auto& c : store.List_User_Character) {
        if (!c) continue;
        const Character_Info* ci = TableRows::Find(store.List_CharacterInfo, [&](const Character_Info& x) { return x.id == c->cha_id; });
        // A commander counts only with a table row, a rating number of at most 1000 and the same
        // property as the armory.
        if (!ci || armory::RatingNumber(ci->rating_id) > 1000 || ci->property_id != row->property_id) continue;
        // An own reference keeps the chosen armory even if opening the other screen changes
        // _SelectArmoryInven.
        const armory::Owned armory = _SelectArmoryInven;
        if (ICharacterListFeed* screen = OpenCommanderScreen()) screen->SetCharEquip(armory, 0);
        return;
    }
    // The table's text is a format for the branch's name; a stray brace in it is shown as written.
    const std::string text = engine::Tolerant(Define::Localizing::GetText("속성 지휘관 미보유"),
                                              {Define::Localizing::GetText(armory::BranchKey(row->property_id))});
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert("", text);
}

void ArmoryPanel::OnEquitDisableClick() {
    const ServerData& store = TableRows::Store();
    const armory::Owned item = widgets._ScrollController ? widgets._ScrollController->_CurrArmoryInven : nullptr;
    // Goes on only for a worn armory, and not while an earlier release is still running, so that
    // quick clicks cannot start two.
    if (!item || item->equip_state != 1 || IsRunning(routine_release_)) return;
    const auto wearer = armory::WearerOf(store, item->seq);
    if (!wearer) return;
    // The sound comes after the tests, so a click that leads nowhere stays silent.
    B_SoundManager::PlayClick();
    wearer::TeamPlaces places = wearer::CollectPlaces(store, wearer->seq);
    // A commander in no team needs just the plain question. Otherwise the team routine does the
    // asking and takes him out of the teams before the armory comes off.
    if (places.empty()) routine_release_ = StartRoutine(IEReleaseChar(wearer), "IEReleaseChar");
    else routine_release_ = StartRoutine(IETeamRelease(std::move(places)), "IETeamRelease");
}

engine::Routine ArmoryPanel::IETeamRelease(wearer::TeamPlaces places) {
    // Written through the pointer while this routine waits, which works because its frame stays
    // alive. If it is still false afterwards, the armory stays on.
    bool released = false;
    auto leave = wearer::ConfirmAndLeaveTeams(std::move(places), &released);
    co_await leave;
    if (!released) co_return;
    auto takeOff = TakeOff();
    co_await takeOff;
}

// The commander argument is not used, as TakeOff finds the wearer itself.
engine::Routine ArmoryPanel::IEReleaseChar(engine::Ref<UserCharInven_Info>) {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert("병기해제", "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    // Any answer other than Agree ends the routine with nothing changed.
    if (q.isAgree() != ButtonAlert::Check::Agree) co_return;
    auto takeOff = TakeOff();
    co_await takeOff;
}

engine::Routine ArmoryPanel::TakeOff() {
    // The wearer read again: the team answers may have replaced the rows.
    const armory::Owned item = widgets._ScrollController ? widgets._ScrollController->_CurrArmoryInven : nullptr;
    auto commander = item ? armory::WearerOf(TableRows::Store(), item->seq) : nullptr;
    if (!commander) co_return;
    bool done = false;
    auto unequip = wearer::UnequipArmory(commander, &done);
    co_await unequip;
    // Without success nothing is redrawn, and the screen keeps showing the armory as worn.
    if (!done) co_return;
    SetInfo();
    if (widgets._ScrollController) widgets._ScrollController->SetList(nullptr);
}

void ArmoryPanel::OnLockClick() {
    B_SoundManager::PlayClick();
    const armory::Owned item = widgets._ScrollController ? widgets._ScrollController->_CurrArmoryInven : nullptr;
    // One request at a time: as the server toggles, a second click during the wait would undo the
    // first.
    if (!item || IsRunning(routine_lock_)) return;
    // The seq is passed and not the row, because the row may be replaced while the routine waits.
    routine_lock_ = StartRoutine(Lock(item->seq), "OnLockClick");
}

engine::Routine ArmoryPanel::Lock(int seq) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    // Copied before the first wait, so the second request does not depend on store->User still
    // being the same object.
    const std::string user = store->User->user_id;
    auto reply = Server::Instance->Call(routes::url_user_armory_lock_set, {user, std::to_string(seq)});
    std::optional<ArmoryLock_Rp> rp = co_await reply;
    // Only the arrival of a reply matters here; its content is not read.
    if (!rp) co_return;
    // The request only toggles, and a resent transfer toggles again: the lock shown is the one
    // the server holds, read back (that field only).
    auto inven = Server::Instance->Call(routes::url_user_armory_inven_info, {user});
    std::optional<UserArmoryInvenInfo_Rp> now = co_await inven;
    if (!now) co_return;
    // Stays -1 when the reply has no row with this seq, and the local lock is then left as it was.
    int lock = -1;
    for (const auto& row : now->data)
        if (row && row->seq == seq) lock = row->lock_state;
    if (lock < 0) co_return;
    // Searched only now, after both waits, because a row found earlier could have left the list by
    // this time.
    const auto own = TableRows::FindRef(store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == seq; });
    if (!own) co_return;
    own->lock_state = lock;
    SetExtendButton(own);
}

void ArmoryPanel::OnGrowUpClick() {
    B_SoundManager::PlayClick();
    SetState(ARMORY_STATE::GrowUp);
    screenui::OpenHelp("pt0004", false);
}

void ArmoryPanel::OnComposeClick() {
    B_SoundManager::PlayClick();
    SetState(ARMORY_STATE::Compose);
    // Has to follow SetState, which ends in SetExtendButton and may have disabled the button
    // according to the selected armory.
    Usable(widgets._ButtonCompose, true);
    screenui::OpenHelp("pt0008", false);
}

void ArmoryPanel::OnDecomposeClick() {
    B_SoundManager::PlayClick();
    SetState(ARMORY_STATE::Decompose);
    // As in OnComposeClick, this undoes what SetState may just have set on the button.
    Usable(widgets._ButtonDecompose, true);
}

void ArmoryPanel::OnEnhanceClick() {
    B_SoundManager::PlayClick();
    // Enhancing is a separate panel and not a mode of this one, so m_ArmoryState stays as it is.
    if (PanelManager::Instance) PanelManager::Instance->OpenArmoryEnhance(_SelectArmoryInven);
    screenui::OpenHelp("pt0005", false);
}

void ArmoryPanel::SlotAddClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->OpenSlotAdd(1);
}

void ArmoryPanel::ComposeDisableClick() {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert("합성불가", "");
}

void ArmoryPanel::DecomposeDisableClick() {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert("분해불가", "");
}

void ArmoryPanel::OnHelpClick() {
    B_SoundManager::PlayClick();
    // Main and Equip have no page and fall through to default.
    switch (m_ArmoryState) {
        case ARMORY_STATE::Compose: screenui::OpenHelp("pt0008", true); break;
        case ARMORY_STATE::GrowUp: screenui::OpenHelp("pt0004", true); break;
        case ARMORY_STATE::Decompose: screenui::OpenHelp("pt0013", true); break;
        default: break;
    }
}

void ArmoryPanel::OnBackClick() {
    B_SoundManager::PlayClick();
    ArmoryScrollCon* list = widgets._ScrollController;
    switch (m_ArmoryState) {
        case ARMORY_STATE::Main:
            if (PanelManager::Instance) PanelManager::Instance->OpenMain(0);
            return;
        case ARMORY_STATE::Compose: {
            ArmoryCompose* board = widgets._Compose;
            // Read before SetState, so that leaving the mode cannot change it first.
            const armory::Owned first = board ? board->_FirstInven : nullptr;
            SetState(ARMORY_STATE::Main);
            // After a compose the new armory is selected by the board itself.
            if (board && board->isCompose) return;
            // SetState has already refilled the list with no armory given. This second refill
            // hands it the one the board held, and SetInfo then redraws from the list's current
            // row.
            if (list) list->SetList(first);
            SetInfo();
            return;
        }
        case ARMORY_STATE::GrowUp:
        case ARMORY_STATE::Decompose: {
            armory::Owned back;
            // Both tests depend on m_ArmoryState, so they must run before SetState changes it to
            // Main.
            if (m_ArmoryState == ARMORY_STATE::GrowUp && widgets._GrowUp) back = widgets._GrowUp->_SelectedInven;
            if (m_ArmoryState == ARMORY_STATE::Decompose && widgets._Decompose) back = widgets._Decompose->_SelectArmoryInven;
            SetState(ARMORY_STATE::Main);
            if (list) list->SetList(back);
            SetInfo();
            return;
        }
        case ARMORY_STATE::Equip: {
            // Back to Main before leaving, so that the screen is not still in Equip when it is
            // next opened.
            SetState(ARMORY_STATE::Main);
            if (PanelManager::Instance) PanelManager::Instance->OpenCharacterList();
            PanelManager* pm = PanelManager::Instance;
            // The commander screen is told to reset only if it really became the current panel.
            if (pm && pm->Cur_Panel == static_cast<int>(Define::Panel::CharacterList))
                if (auto* screen = dynamic_cast<ICharacterListFeed*>(pm->GetPanel(static_cast<int>(Define::Panel::CharacterList))))
                    screen->ResetFromArmoryEquip();
            return;
        }
        default: return;
    }
}

// ---- list events ----

void ArmoryPanel::OnSelectedItem(const armory::Owned& item, ArmoryScrollItem*) {
    // Outside Main a click on a cell is a pick for the mode's work, and it gets its own sound.
    if (m_ArmoryState != ARMORY_STATE::Main) MaterialClick();
    // Written to the list first, since SetInfo reads the selection from there.
    if (widgets._ScrollController) widgets._ScrollController->_CurrArmoryInven = item;
    SetInfo();
}

// The property text is not needed: the panel just rereads the list's current row, which may differ
// after the change.
void ArmoryPanel::OnChangeProperty(const std::string&) { SetInfo(); }
