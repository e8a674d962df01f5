/*
 * Works out which inventories a batch of granted items touches, then fetches those lists again
 * from the server. InventoriesOf is plain synchronous code that reduces the items to a sorted list
 * without repeats, a form RereadInventories can take as its argument. RereadInventories is a
 * coroutine: it sends one request, suspends until the reply, writes the list into the shared
 * ServerData store and only then goes on to the next. The first request without a usable reply
 * ends the run, and lists already replaced stay replaced.
 */
#include "campaign/InventoryReread.h"

#include "ui/MailPopupItem.h"

#include "data/ServerData.h"
#include "net/Server.h"

#include <algorithm>
#include <string>

namespace campaign {

namespace {

namespace routes = net::routes;

// The comparison is by characters, not by number, so it is a range test only for ids of this same
// length: "sc5003" passes, "sc5006" does not.
bool IsGoods(const std::string& id) { return id >= "sc5001" && id <= "sc5005"; }

}  // namespace

std::vector<Inventory> InventoriesOf(const std::vector<MailPopupItem>& granted) {
    // One flag per Inventory enumerator, indexed by its value. The size must grow with the enum,
    // because operator[] does not check its range.
    std::vector<bool> wanted(5, false);
    const auto want = [&](Inventory i) { wanted[static_cast<size_t>(i)] = true; };
    for (const MailPopupItem& item : granted) {
        switch (item.m_type) {
            case 1:
                // A type 1 item is either goods, which ask for nothing, or a material.
                if (!IsGoods(item.m_id)) want(Inventory::Materials);
                break;
            case 2: want(Inventory::Commanders); break;
            case 3: want(Inventory::Armory); break;
            case 4:
                for (Inventory i : {Inventory::Commanders, Inventory::Armory, Inventory::Materials, Inventory::Blueprints,
                                    Inventory::Medals})
                    want(i);
                break;
            case 5: want(Inventory::Blueprints); break;
            case 6: want(Inventory::Medals); break;
            default: break;
        }
    }
    std::vector<Inventory> out;
    // Walking the flags by index gives enum order and drops repeats: item types 3, 2, 3 yield
    // Commanders, then Armory.
    for (size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i]) out.push_back(static_cast<Inventory>(i));
    return out;
}

// The list is taken by value so that the coroutine frame owns it; a reference could dangle once
// the caller goes on after the first suspension.
engine::Routine RereadInventories(std::vector<Inventory> which) {
    for (Inventory inventory : which) {
        // Looked up again on each pass, since the server object or the sign-in may have gone while
        // the previous request was awaited.
        Server* server = Server::Instance;
        const engine::Str* user = ServerData::SignedInUserId();
        if (!server || !user) co_return;
        const std::string user_id = user->str();
        bool answered = false;
        switch (inventory) {
            case Inventory::Commanders: {
                auto reply = server->Call(routes::url_user_cha_inven_info, {user_id});
                std::optional<UserCharInvenInfo_Rp> rp = co_await reply;
                // The assignment inside the condition is intended: it records success for the
                // check after the switch. The store is tested after the await, because it may have
                // disappeared during it. The other cases follow the same pattern.
                if ((answered = rp && ServerData::Instance)) ServerData::Instance->List_User_Character = rp->data;
                break;
            }
            case Inventory::Armory: {
                auto reply = server->Call(routes::url_user_armory_inven_info, {user_id});
                std::optional<UserArmoryInvenInfo_Rp> rp = co_await reply;
                if ((answered = rp && ServerData::Instance)) ServerData::Instance->List_User_Armory = rp->data;
                break;
            }
            case Inventory::Materials: {
                auto reply = server->Call(routes::url_user_material_inven_info, {user_id});
                std::optional<UserMaterialInvenInfo_Rp> rp = co_await reply;
                if ((answered = rp && ServerData::Instance)) ServerData::Instance->List_User_Material = rp->data;
                break;
            }
            case Inventory::Blueprints: {
                auto reply = server->Call(routes::url_user_blueprint_inven_info, {user_id});
                std::optional<UserBlueprintInvenInfo_Rp> rp = co_await reply;
                if ((answered = rp && ServerData::Instance)) ServerData::Instance->List_User_Blueprint = rp->data;
                break;
            }
            case Inventory::Medals: {
                auto reply = server->Call(routes::url_users_medal_inven_info, {user_id});
                std::optional<UserMedalInven_Rp> rp = co_await reply;
                if ((answered = rp && ServerData::Instance)) ServerData::Instance->List_User_Medal = rp->data;
                break;
            }
        }
        if (!answered) co_return;
    }
}

}  // namespace campaign
