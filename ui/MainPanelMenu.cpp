// The home screen's buttons: a button whose screen shows server lists fetches and stores the list
// first and opens the screen only from the answer.
#include "ui/MainPanel.h"
#include "ui/UiServices.h"

#include "ui/PanelManager.h"
#include "ui/PanelServices.h"
#include "ui/PopupManager.h"
#include "ui/SideManager.h"

#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/Server.h"
#include "net/ServerLoading.h"

#include <charconv>
#include <vector>

namespace {

namespace routes = net::routes;

// The routines call this after a wait, so the manager is looked up at the moment of the call;
// without one nothing opens.
void WithSides(void (SideManager::*open)()) {
    if (SideManager* sides = SideManager::Instance) (sides->*open)();
}

PanelManager* Panels() { return PanelManager::Instance; }

// The banner addresses of the shops in use numbered below 1000, in list order.
std::vector<std::string> BannerAddresses() {
    std::vector<std::string> out;
    ServerData* store = ServerData::Instance;
    Server* server = Server::Instance;
    if (!store || !server) return out;
    // Exactly "Japanese" picks the jp images; any other stored value gets the kr ones.
    const bool japanese = engine::Prefs::GetString(Define::PlayerPrefsKey::Language) == "Japanese";
    for (const auto& shop : store->List_Shop) {
        if (!shop || shop->is_use != 1) continue;
        std::string digits = shop->id;
        // Removes each "bm", searching from the start again after an erase: "bm12" becomes "12".
        for (auto at = digits.find("bm"); at != std::string::npos; at = digits.find("bm")) digits.erase(at, 2);
        int number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars reads the number at the front and ignores what follows, so "12a" counts as
        // 12. Text that does not start with a number, or a number too large for int, sets ec and
        // the shop is skipped. 999 passes and 1000 does not.
        if (ec != std::errc() || number >= 1000) continue;
        out.push_back(server->SHOP_SERVER() + (japanese ? shop->img_name_jp : shop->img_name_kr));
    }
    return out;
}

}  // namespace

// The flag decides only whether the click sound plays; the request is the same either way.
void MainPanel::DispatchClick(bool bgm) {
    if (bgm) PlayClickSound();
    StartMenuRequest(DispatchRoutine(), "Dispatch");
}

void MainPanel::MailClick() {
    PlayClickSound();
    StartMenuRequest(MailRoutine(), "Mail");
}

void MainPanel::FriendClick(bool bgm) {
    if (bgm) PlayClickSound();
    StartMenuRequest(FriendRoutine(), "Friend");
}

void MainPanel::UnionClick() {
    PlayClickSound();
    StartMenuRequest(UnionRoutine(), "Union");
}

void MainPanel::NewsClick() {
    PlayClickSound();
    StartMenuRequest(NewsRoutine(), "News");
}

// The routines started here use Server::Instance without testing it, and most also dereference
// SignedInUserId(), so a new one of that kind must pass through this check too. NewsRoutine sends
// no user id but still needs a signed-in player because it comes this way.
void MainPanel::StartMenuRequest(engine::Routine routine, const char* name) {
    // A request needs the server and a signed-in player; without them the button does nothing.
    if (!Server::Instance || !ServerData::SignedInUserId()) return;
    StartRoutine(std::move(routine), name);
}

// The menu's requests: each asks, stores the answer and opens its screen, in a routine of the
// home screen, so an answer arriving after the screen has gone is dropped with the routine.

engine::Routine MainPanel::DispatchRoutine() {
    auto reply = Server::Instance->Call(routes::url_user_building_info, {*ServerData::SignedInUserId()});
    std::optional<UserBuildingInfo_Rp> rp = co_await reply;
    if (!rp) co_return;
    // Stored before the screen opens, so the screen can read the new list from ServerData.
    if (ServerData* store = ServerData::Instance) store->List_User_Building = rp->data;
    WithSides(&SideManager::OpenDispatch);
}

engine::Routine MainPanel::MailRoutine() {
    auto reply = Server::Instance->Call(routes::url_user_mail_list, {*ServerData::SignedInUserId()});
    std::optional<UserMailList_Rp> rp = co_await reply;
    if (!rp) co_return;
    StoreUnreceivedMail(*rp);
    WithSides(&SideManager::OpenMail);
}

engine::Routine MainPanel::FriendRoutine() {
    auto reply = Server::Instance->Call(routes::url_user_friend_list, {*ServerData::SignedInUserId()});
    std::optional<FriendList_Rp> rp = co_await reply;
    if (!rp) co_return;
    if (ServerData* store = ServerData::Instance) {
        // An answer without a list stores an empty one, so readers of List_UserFriend do not meet
        // an absent list.
        store->List_UserFriend = rp->friend_list.present() ? rp->friend_list : engine::List<UserFriend_Info>::Empty();
        if (store->User) store->User->f_point = rp->f_point;
    }
    WithSides(&SideManager::OpenFriend);
}

engine::Routine MainPanel::UnionRoutine() {
    auto reply = Server::Instance->Call(routes::url_user_union_info, {*ServerData::SignedInUserId()});
    std::optional<UserUnionInfo_Rp> rp = co_await reply;
    if (!rp) co_return;
    ServerData* store = ServerData::Instance;
    // The union and its members are replaced together, and only when the answer carries a union;
    // otherwise the stored values stay and the screen still opens.
    if (store && rp->union_info) {
        store->User_Union = rp->union_info;
        store->List_UnionPerson = rp->union_person_info;
        RefreshTop(true);
    }
    WithSides(&SideManager::OpenUnion);
}

engine::Routine MainPanel::NewsRoutine() {
    auto reply = Server::Instance->Call(routes::url_notice_list, {});
    std::optional<NoticeList_Rp> rp = co_await reply;
    if (!rp) co_return;
    if (PanelManager* pm = Panels()) pm->OpenNews(engine::MakeRef<NoticeList_Rp>(std::move(*rp)));
}

// A press while the list is showing goes to ResetRecordList. Otherwise the list is activated and
// then tweened to its full size, and the back button appears with it.
void MainPanel::RecordClick() {
    PlayClickSound();
    if (!widgets._RecordList) return;
    if (widgets._RecordList->gameObject()->activeSelf()) {
        ResetRecordList();
        return;
    }
    widgets._RecordList->gameObject()->SetActive(true);
    engine::tween::SizeDelta(widgets._RecordList, {kRecordListWidth, kRecordListHeight}, 0.2f);
    if (widgets._Button_RecordBack) widgets._Button_RecordBack->gameObject()->SetActive(true);
}

void MainPanel::RecordBackClick() {
    PlayClickSound();
    ResetRecordList();
}

void MainPanel::AttendanceClick() {
    PlayClickSound();
    ResetRecordList();
    // Ends a routine still waiting from an earlier press; otherwise both would see the event popup
    // close and each would open the attendance popup.
    if (IsRunning(m_AttandanceRoutine)) StopRoutine(m_AttandanceRoutine);
    m_AttandanceRoutine = StartRoutine(AttendanceRoutine(), "AttendanceOpener");
}

engine::Routine MainPanel::AttendanceRoutine() {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    popups->OpenEventAttendance(true);
    // The wait also ends when the popup manager itself is gone, which is why the manager is read
    // again afterwards.
    auto closed = engine::WaitUntil(
        [] { return !PopupManager::Instance || !PopupManager::Instance->IsOnStack(Define::Popup::EventAttendance); });
    co_await closed;
    if (PopupManager* now = PopupManager::Instance) now->OpenAttendance();
}

void MainPanel::AchievementsClick() {
    PlayClickSound();
    AchievementsClickToPublic();
}

void MainPanel::AchievementsClickToPublic() {
    ResetRecordList();
    if (PanelManager* pm = Panels()) pm->OpenAchievements();
}

void MainPanel::MissionClick() {
    PlayClickSound();
    ResetRecordList();
    if (PanelManager* pm = Panels()) pm->OpenMission();
}

void MainPanel::BookClilck() {
    PlayClickSound();
    StartMenuRequest(BookRoutine(), "Book");
}

engine::Routine MainPanel::BookRoutine() {
    auto reply = Server::Instance->Call(routes::url_user_book, {*ServerData::SignedInUserId()});
    std::optional<UserBookInfo_Rp> rp = co_await reply;
    if (!rp) co_return;
    if (ServerData* store = ServerData::Instance) store->List_User_Book = rp->data;
    // Reset only once the answer is here, so a failed request leaves the record list as the player
    // had it.
    ResetRecordList();
    if (PanelManager* pm = Panels()) pm->OpenCharacterBook();
}

void MainPanel::FormationClick() {
    PlayClickSound();
    if (PanelManager* pm = Panels()) pm->OpenFormation();
}

void MainPanel::CharacterClick() {
    PlayClickSound();
    PanelManager* pm = Panels();
    if (!pm) return;
    pm->OpenCharacterList();
    // Fed after opening, because the feed expects the screen to be current; a null commander
    // selects the first. The cast gives null for a missing panel or one without the feed, and then
    // nothing is set.
    if (auto* list = dynamic_cast<ICharacterListFeed*>(pm->GetPanel(static_cast<int>(Define::Panel::CharacterList))))
        list->SetCharList(nullptr, true);
}

void MainPanel::ArmoryClick() {
    PlayClickSound();
    if (PanelManager* pm = Panels()) pm->OpenArmory(ARMORY_STATE::Main, nullptr);
}

void MainPanel::StorageClick() {
    PlayClickSound();
    StartMenuRequest(StorageRoutine(), "Storage");
}

engine::Routine MainPanel::StorageRoutine() {
    auto reply = Server::Instance->Call(routes::url_user_material_inven_info, {*ServerData::SignedInUserId()});
    std::optional<UserMaterialInvenInfo_Rp> rp = co_await reply;
    if (!rp) co_return;
    if (ServerData* store = ServerData::Instance) store->List_User_Material = rp->data;
    if (PanelManager* pm = Panels()) pm->OpenStorage();
}

void MainPanel::ShopClick() {
    PlayClickSound();
    // The shop request carries no user id, so the server is the only precondition tested.
    if (Server::Instance) StartRoutine(ShopRoutine(false), "Shop");
}

void MainPanel::GachaShopClick() {
    PlayClickSound();
    if (Server::Instance) StartRoutine(ShopRoutine(true), "GachaShop");
}

engine::Routine MainPanel::ShopRoutine(bool isGacha) {
    auto reply = Server::Instance->Call(routes::url_shop_info, {});
    std::optional<ShopInfo_Rp> rp = co_await reply;
    if (!rp) co_return;
    // Must come before GetShopTexture, whose BannerAddresses reads List_Shop to learn which images
    // to fetch.
    if (ServerData* store = ServerData::Instance) store->List_Shop = rp->data;
    co_await GetShopTexture(isGacha);
}

// Starts the fetches side by side and waits until fetchedBanners_ reaches the number of addresses:
// with three banners it goes from 0 to 3, in whatever order they finish. The overlay is held from
// before the first fetch until the wait is over, and then the chosen shop opens.
engine::Routine MainPanel::GetShopTexture(bool isGacha) {
    const std::vector<std::string> addresses = BannerAddresses();
    ServerLoading* overlay = ServerLoading::Instance;
    if (overlay) overlay->Hold();
    // The shop's items find the banners in the cache; a banner that cannot be fetched still
    // counts, so the shop opens without it.
    fetchedBanners_ = 0;
    ui::WebTextures* cache = ui::Service<ui::WebTextures>::Require("the shop banners");
    for (const std::string& address : addresses) {
        // Without a cache each banner counts as done here, or the wait below would not end.
        if (!cache) {
            ++fetchedBanners_;
            continue;
        }
        // The callback may run after the home screen has gone, so it holds a handle that can be
        // tested instead of a bare this.
        engine::Handle<MainPanel> self = this;
        StartRoutine(cache->GetTexture(address,
                                       [self](const std::shared_ptr<engine::Texture2D>&) {
                                           if (MainPanel* p = self.Get()) ++p->fetchedBanners_;
                                       }),
                     "ShopBanner");
    }
    const int wanted = static_cast<int>(addresses.size());
    auto fetched = engine::WaitUntil([this, wanted] { return fetchedBanners_ >= wanted; });
    co_await fetched;
    // No addresses meet the wait at once (0 >= 0), so a frame is given up here before the shop
    // opens.
    if (addresses.empty()) co_await engine::NextFrame();
    // Pairs with the Hold above and goes only to that same overlay; one that replaced it meanwhile
    // was not held by this routine.
    if (ServerLoading* still = ServerLoading::Instance; still && still == overlay) still->Release();
    IsGetImage = true;
    if (PanelManager* pm = Panels()) {
        if (isGacha) {
            pm->OpenGachaShop();
        } else {
            pm->OpenGoodsShop(4);
        }
    }
}

void MainPanel::SpecialShopClick(bool bgm) {
    if (bgm) PlayClickSound();
    ServerData* store = ServerData::Instance;
    // Without special shop data the button stays silent; with data but no seconds left, the player
    // gets the alert below.
    if (!store || !store->UserSSInfo) return;
    if (SpecialShopOpen()) {
        if (PanelManager* pm = Panels()) pm->OpenSpecialShop();
    } else if (PopupManager* popups = PopupManager::Instance) {
        popups->OpenAlert("특수상점 이용 시간 아님", "");
    }
}

void MainPanel::BattleClick() {
    PlayClickSound();
    if (widgets._BattleChoice) widgets._BattleChoice->SetActive(true);
}
