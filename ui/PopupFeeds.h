#pragma once
// What the popup stack hands to the popups of the feature subsystems right after opening them.
// A feature's popup class derives from BasePopup and from its face here, e.g.
//     class ArmoryDetailPopup : public BasePopup, public ui::feed::ArmoryDetailPopup { ... };
// and the popup stack reaches it through the face. A popup that fills itself when shown needs none.
#include "ui/BasePopup.h"
#include "ui/MailPopupItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Blueprint_Info;
struct PvpEnemy_Info;
struct Shop_Info;
struct SpecialShop_Info;
struct UnionPerson_Info;
struct UserArmoryInven_Info;
struct UserBuilding_Info;
struct UserCharInven_Info;
struct UserMatInven_Info;
// The home base's boards and the storage list's item (StorageScrollCon::ItemContainer).
class CenterBoard;
class SectorBoard;
struct ItemContainer;

namespace ui::feed {

template <typename T>
using Row = std::shared_ptr<T>;
template <typename T>
using Rows = std::vector<std::shared_ptr<T>>;

// The account popups remember where they were opened from.
class NicknamePopup {
public:
    virtual ~NicknamePopup() = default;
    virtual void SetFrom(BasePopup::From where) = 0;
};
class GetCodePopup {
public:
    virtual ~GetCodePopup() = default;
    virtual void SetFrom(BasePopup::From where) = 0;
};
class SetCodePopup {
public:
    virtual ~SetCodePopup() = default;
    virtual void SetFrom(BasePopup::From where) = 0;
};

// The received-items list: decomposed materials or drawn blueprints.
class GetItemPopup {
public:
    virtual ~GetItemPopup() = default;
    virtual void SetItemsInfo(const Rows<UserMatInven_Info>& matInven) = 0;
    virtual void SetItemsInfo(const Rows<Blueprint_Info>& blueprints) = 0;
};

class ArmoryDetailPopup {
public:
    virtual ~ArmoryDetailPopup() = default;
    virtual void SetInfo(int armory_Seq) = 0;
};

class CharacterLevelUpPopup {
public:
    virtual ~CharacterLevelUpPopup() = default;
    virtual void SetInfo(const Row<UserCharInven_Info>& BeforeInven, const Row<UserCharInven_Info>& AfterInven) = 0;
};

class ArmoryLevelUpPopup {
public:
    virtual ~ArmoryLevelUpPopup() = default;
    virtual void SetInfo(const Row<UserArmoryInven_Info>& BeforeInven,
                         const Row<UserArmoryInven_Info>& AfterInven) = 0;
};

class AppointmentPopup {
public:
    virtual ~AppointmentPopup() = default;
    virtual void SetInfo(const Row<UnionPerson_Info>& target_info) = 0;
};

class AppointmentCheckPopup {
public:
    virtual ~AppointmentCheckPopup() = default;
    virtual void SetInfo(const Row<UnionPerson_Info>& target_info, int change_grade) = 0;
};

class ArmoryEnhancePopup {
public:
    enum class TYPE { None = -1, Reinforce = 0, Special = 1 };
    virtual ~ArmoryEnhancePopup() = default;
    virtual void SetInfo(TYPE type, const Row<UserArmoryInven_Info>& armoryInven, int index) = 0;
};

class MedalPopup {
public:
    virtual ~MedalPopup() = default;
    virtual void SetWearMedal(const Row<UserCharInven_Info>& char_inven) = 0;
};

class SellItemPopup {
public:
    enum class STATE { sell = 0, mix = 1 };
    virtual ~SellItemPopup() = default;
    virtual void SetInfo(STATE state, const ItemContainer& itemInfo) = 0;
};

class HarvestPopup {
public:
    enum class STATE { none = 0, build = 1, produce = 2, upgrade = 3, upgradeIns = 4 };
    virtual ~HarvestPopup() = default;
    virtual void SetInfo(STATE state, CenterBoard* centerBoard, SectorBoard* sectorBoard,
                         const Row<UserBuilding_Info>& userBuilding) = 0;
};

class SpecialShopPopup {
public:
    virtual ~SpecialShopPopup() = default;
    virtual void SetInfo(const Row<SpecialShop_Info>& info) = 0;
};

class MailPopup {
public:
    virtual ~MailPopup() = default;
    virtual void SetInfo(const std::vector<MailPopupItem>& items) = 0;
};

// The help pages: one page per row of the localization kind "PTUTO", in stored order; a page
// counts as seen when its bit (2^index) is set in "PP_HELP".
class HelpPopup {
public:
    static constexpr const char* kPageKind = "PTUTO";
    virtual ~HelpPopup() = default;
    // Shows the page with that id; records it as seen.
    virtual void SetInfo(const std::string& id) = 0;

    // Position of the page row whose key is id; -1 when none (or no store).
    static int FindIndex(const std::string& id);
    // The bit of the page at idx: 0 for none, saturated from 31 on, so only 31 pages record.
    static int SaveMask(int idx);
    static int FindSaveIndex(const std::string& id) { return SaveMask(FindIndex(id)); }
    static bool CheckSave(int idx);
    static bool CheckSave(const std::string& id) { return CheckSave(FindIndex(id)); }
    // Adds the page's bit to "PP_HELP".
    static void Save(int idx);
};

class BuyCheckPopup {
public:
    virtual ~BuyCheckPopup() = default;
    virtual void SetInfo(const Row<Shop_Info>& info, int amount, int isgacha) = 0;
};

class SlotAddPopup {
public:
    virtual ~SlotAddPopup() = default;
    // 0 commanders, 1 armory, 2 storage.
    virtual void SetInfo(int type) = 0;
};

class EventChargePopup {
public:
    virtual ~EventChargePopup() = default;
    virtual void SetInfo(const std::string& id, int crystal) = 0;
};

// The opponent row inside the ranker-detail popup.
class PvpEnemyItem {
public:
    virtual ~PvpEnemyItem() = default;
    virtual void SetInfo(const Rows<PvpEnemy_Info>& info, int point, const std::string& nick) = 0;
};

class PvpRankerDetailPopup {
public:
    virtual ~PvpRankerDetailPopup() = default;
    PvpEnemyItem* _PvpEnemyItem = nullptr;
};

class PvpGradeChangePopup {
public:
    virtual ~PvpGradeChangePopup() = default;
    virtual void SetUp(const std::string& rk_id) = 0;
    virtual void SetDown(const std::string& rk_id) = 0;
};

class ItemExplainPopup {
public:
    virtual ~ItemExplainPopup() = default;
    virtual void SetInfo(const std::string& m_id) = 0;
};

class ChArExplainPopup {
public:
    virtual ~ChArExplainPopup() = default;
    virtual void SetInfo(const std::string& m_id) = 0;
};

class CostPopup {
public:
    enum class GOODSTYPE { fuel = 0, money = 1, crystal = 2 };
    virtual ~CostPopup() = default;
    // No msg and no phrase hides the message; an empty msg shows an empty one.
    virtual void SetInfo(GOODSTYPE goodsType, int cost, const std::optional<std::string>& msg,
                         const std::optional<std::string>& phrase) = 0;
};

class EventAttendancePopup {
public:
    virtual ~EventAttendancePopup() = default;
    bool _IsForce = false;
};

class GachaChancePopup {
public:
    virtual ~GachaChancePopup() = default;
    virtual void SetInfo(const std::string& bm_id) = 0;
};

class BuySuccessPopup {
public:
    virtual ~BuySuccessPopup() = default;
    virtual void SetInfo(const std::string& bm_id) = 0;
};

}  // namespace ui::feed
