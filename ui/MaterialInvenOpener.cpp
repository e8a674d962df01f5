/*
 * Splits the opening in two: OpenMaterialInven tests the preconditions and returns at once, while
 * FetchThenOpen waits for the answer and finishes the job.
 */
#include "ui/MaterialInvenOpener.h"

#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "net/Server.h"
#include "ui/PopupManager.h"

#include <optional>

namespace ui {
namespace {

// Uses Server::Instance untested, so the caller must check it first. The id is taken by value and
// the manager by handle, since both are needed beyond the caller's return.
engine::Routine FetchThenOpen(engine::Handle<PopupManager> popups, std::string user_id) {
    auto reply = Server::Instance->Call(net::routes::url_user_material_inven_info, {std::move(user_id)});
    std::optional<UserMaterialInvenInfo_Rp> rp = co_await reply;
    if (!rp) co_return;
    if (ServerData* store = ServerData::Instance) store->List_User_Material = rp->data;
    if (PopupManager* manager = popups.Get()) manager->OpenPopup(Define::Popup::MaterialInven);
}

}  // namespace

bool OpenMaterialInven(PopupManager& popups) {
    const auto* user_id = ServerData::SignedInUserId();
    if (!Server::Instance || !user_id) {
        engine::Log::Error("the material inventory needs the server and a signed-in player");
        return false;
    }
    popups.StartRoutine(FetchThenOpen(engine::Handle<PopupManager>(&popups), *user_id), "MaterialInven");
    return true;
}

}  // namespace ui
