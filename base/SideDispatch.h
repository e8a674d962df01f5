#pragma once
// The home screen's dispatch side: one row per country the player has played, each with its
// buildings' cells, and two buttons that collect every finished production and restart every idle
// staffed building at once. Every request goes through the one sequential batch (DispatchBatch).
#include "base/DispatchBatch.h"
#include "ui/BaseSide.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

class InfiniteScroll;
class ItemControllerLimited;
class MainPanel;
class ServerData;
struct UserBuilding_Info;
struct UserResourceData_Rp;

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace base {

// How a commander's smt read from his current stats becomes a whole number: the side cuts it
// toward zero, a cell rounds it (halves to even). Both yields are otherwise the same rule.
enum class SmtRounding { Cut, Round };

// The commander's current smt from his own stats, with his armory's when he wears one; 0 when he
// is not in the inventory.
float CurrentSmt(const ServerData& store, int cha_seq);
// What one collect of the building yields: its count plus the headquarters bonus; a stored smt
// above 50 raises it, 50 or less leaves it; a stored smt of 0 takes the commander's current one,
// with no threshold (below 50 lowers it). 0 for a building the table lacks.
int DispatchYield(const ServerData& store, const UserBuilding_Info& row, SmtRounding rounding);
// The countries of the rows: the maps of the player's stage records whose stage number ("st"
// removed) is below 1000, in order of first appearance; a stage id with no number adds nothing.
std::vector<std::string> ClearedMapIds(const ServerData& store);

class SideDispatch : public BaseSide {
public:
    static constexpr const char* kTemplate = "SideDispatch";
    static void RegisterTemplate();
    static SideDispatch* Create(engine::Transform* parent);

    engine::Handle<engine::Button> _Button_AllGet;
    engine::Handle<engine::Button> _Button_AllDispatch;
    engine::Handle<InfiniteScroll> _Scroll;
    engine::Handle<ItemControllerLimited> _ItemContoller;
    std::vector<std::string> List_Map_ID;
    engine::Handle<MainPanel> parentPanel;
    // The rewards of the last collect of every country, as the reward popup gets them.
    std::vector<MailPopupItem> LastRewards;

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

    void BackClick() { OnBack(); }
    void AllGetClick();
    void AllDispatchClick();
    engine::Routine AllGet();
    engine::Routine AllDispatch();

    static int RewardTypeCheck(const std::string& m_id);
    static int CalMaterialAmount(const UserBuilding_Info& row);
    static int CalSMT(int cha_seq);
    static void RefreshUserGoods(const UserResourceData_Rp* userResource);

    void SetClearMapID();
    // The rows again from the store: count, back to the top, filled.
    void RefreshList();
    // What the home screen shows of the side after a request: its top bar and the side button.
    void RefreshHomeAfterAnswer();
    // After each answer of the side's own batches: the home screen, then the rows from the store.
    void AfterBatchAnswer();
    // The rewards popup with the list, while it has no screen the list is logged; the rewards are
    // in the store either way.
    static void ShowRewards(const std::vector<MailPopupItem>& rewards);

protected:
    void RefreshHome() override;
    void Update() override;

private:
    engine::RoutineHandle batch_;
    bool inited_ = false;
    // The rows are filled once the side is wholly shown: while it is being switched on its rows
    // are not yet active and would not start their countdowns.
    bool listDirty_ = false;
};

}  // namespace base
