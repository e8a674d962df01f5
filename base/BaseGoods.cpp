#include "base/BaseGoods.h"

#include "base/BaseScreen.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"

#include "data/ActionRecords.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"

namespace base {

void RefreshUserGoods(const UserResourceData_Rp* userResource) {
    ServerData* store = ServerData::Instance;
    if (!userResource || !store || !store->User) return;
    User_Info& user = *store->User;
    user.money = userResource->money;
    user.crystal = userResource->crystal;
    user.pay_crystal = userResource->pay_crystal;
    user.f_point = userResource->f_point;
    user.Fuel(userResource->current_fuel);
}

void AddFuel(int amount) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User) return;
    store->User->Fuel(store->User->Fuel() + amount);
}

void RefreshBaseTopGoods() {
    IBaseScreen* screen = CurrentBaseScreen();
    if (TopGoods* bar = screen ? screen->BaseTopGoods() : nullptr) bar->RefreshGoods(true);
}

engine::Routine InputPulse() {
    if (PanelManager* panels = PanelManager::Instance) {
        if (engine::GameObject* events = panels->EventSystem()) {
            events->SetActive(false);
            events->SetActive(true);
        }
    }
    co_return;
}

void Alert(const char* key) {
    if (PopupManager* popups = PopupManager::Instance) popups->OpenAlert(key, "");
}

}  // namespace base
