#pragma once
// What PanelManager's openers hand to the panels they open. Each panel class implements the feed
// of its own opener; a panel without it is opened without the feed (and a warning).
#include "data/EconomyTables.h"
#include "data/EnvelopesTables.h"
#include "data/StageTables.h"
#include "data/UserRecords.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

enum class ARMORY_STATE : int { Main = 0, Compose = 1, GrowUp = 2, Decompose = 3, Equip = 4, Max = 5 };

class IArmoryFeed {
public:
    virtual ~IArmoryFeed() = default;
    virtual void SetState(ARMORY_STATE state, const engine::Ref<UserCharInven_Info>& charInven) = 0;
    // The list rebuilt with no remembered item.
    virtual void ResetList() = 0;
    virtual void SetInfo() = 0;
    virtual void SetArmoryState(ARMORY_STATE state) = 0;
    // The list's current armory (the commander screen's equip board selects the one just worn).
    virtual void SetCurrArmory(const engine::Ref<UserArmoryInven_Info>& armoryInven) = 0;
};

// The commander screen, once current: its list board with a commander selected (none: the
// first), its equip board for an armory, and its refresh after the armory screen's equip mode.
class ICharacterListFeed {
public:
    virtual ~ICharacterListFeed() = default;
    virtual void SetCharList(const engine::Ref<UserCharInven_Info>& inven, bool initeffect) = 0;
    virtual void SetCharEquip(const engine::Ref<UserArmoryInven_Info>& armory, int index) = 0;
    virtual void ResetFromArmoryEquip() = 0;
};

class IHarvestFeed {
public:
    virtual ~IHarvestFeed() = default;
    virtual void SetCountryInfo(const engine::Ref<Country_Info>& country) = 0;
    virtual void SetSelectIndex(int index) = 0;
};

class IStageFeed {
public:
    virtual ~IStageFeed() = default;
    virtual void SetInfo(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo) = 0;
};

class INewsFeed {
public:
    virtual ~INewsFeed() = default;
    virtual void SetInfo(const engine::Ref<NoticeList_Rp>& data) = 0;
};

class IArmoryEnhanceFeed {
public:
    virtual ~IArmoryEnhanceFeed() = default;
    virtual void SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven) = 0;
};

class IDispatchFeed {
public:
    virtual ~IDispatchFeed() = default;
    virtual void SetBuilding(const engine::Ref<Building_Info>& info, int select_index) = 0;
};

class IGachaEffFeed {
public:
    virtual ~IGachaEffFeed() = default;
    virtual void SetInfo(const std::vector<std::string>& result_id, const std::string& id) = 0;
};

class IEventStageFeed {
public:
    virtual ~IEventStageFeed() = default;
    virtual void SetInfo(const std::string& m_id) = 0;
};

class IGoodsShopFeed {
public:
    virtual ~IGoodsShopFeed() = default;
    // The panel underneath the overlay.
    virtual void SetCurPanel(int cur_panel) = 0;
    virtual void SetResource(int index) = 0;
};

class IPvpMainFeed {
public:
    virtual ~IPvpMainFeed() = default;
    virtual void SetLoadingImage() = 0;
};

class IPvpInfoFeed {
public:
    virtual ~IPvpInfoFeed() = default;
    virtual void ShowLeague(bool isLeague) = 0;
};
