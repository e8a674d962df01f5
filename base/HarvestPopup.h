#pragma once
// The base's confirmation popup: finishing a running construction or production at once for
// crystals (opened by the sector board), and upgrading a country's headquarters for money or
// finishing a running upgrade for crystals (opened by the headquarters board). It shows the price
// fixed when it opens; OK checks the balance, sends one request from a routine that waits for the
// request's handler to apply the answer, hands the result back to the board that opened it and
// closes. A price that cannot be known (no upgrade row, no finish time) sends nothing.
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <string>

namespace engine {
class Button;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CenterBoard;
class SectorBoard;
struct Building_Info;
struct Country_Info;
struct UserBuilding_Info;
struct UserResourceData_Rp;

class HarvestPopup : public BasePopup, public ui::feed::HarvestPopup {
public:
    using STATE = ui::feed::HarvestPopup::STATE;
    static constexpr const char* kTemplate = "HarvestPopup";

    // The popup under `parent`, switched off.
    static HarvestPopup* Create(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::RectTransform* _RectSector = nullptr;
        engine::RawImage* _ImageItem = nullptr;
        engine::Text* _TextSector = nullptr;
        engine::Text* _TextItemName = nullptr;
        engine::RectTransform* _RectUpgrade = nullptr;
        engine::RawImage* _ImageCountry = nullptr;
        engine::Text* _TextCountry = nullptr;
        engine::Text* _Text_Guide = nullptr;
        engine::RectTransform* _RectCrystalCost = nullptr;
        engine::RectTransform* _RectMoneyCost = nullptr;
        engine::Text* _TextCrystal = nullptr;
        engine::Text* _TextMoney = nullptr;
        engine::Button* _ButtonOK = nullptr;
        engine::Button* _ButtonNO = nullptr;
    };
    Widgets widgets;

    STATE m_State = STATE::none;
    int m_Cost = 0;
    // Whether m_Cost is a known price; OK sends nothing without one.
    bool m_Priced = false;
    engine::Handle<CenterBoard> m_CenterBoard;
    engine::Handle<SectorBoard> m_SectorBoard;
    engine::Ref<Building_Info> m_BuildingInfo;
    engine::RoutineHandle m_TryRoutine;

    void SetInfo(STATE state, CenterBoard* centerBoard, SectorBoard* sectorBoard,
                 const ui::feed::Row<UserBuilding_Info>& userBuilding) override;
    void SetBuild(const UserBuilding_Info* userBuilding);
    void SetProduce(const UserBuilding_Info* userBuilding);
    void SetUpgrade();
    void SetUpgradeIns();
    void SetSectorTitle(const Building_Info& buildingInfo);
    void SetCost(bool isMoney, int cost);
    static std::string SetLichColorText(const std::string& text, const std::string& color);
    // type 0 fuel, 1 money, 2 crystals; shows the shortage alert when it fails.
    static bool CheckEnoughCost(int type, int cost);
    // Hard-difficulty stars only count for the headquarters.
    static int GetStarCount(const std::string& countryID);
    static void RefreshUserGoods(const UserResourceData_Rp* userResource);

    void OnClickOK();
    void OnClickNO();

    engine::Routine TryConstructClear(engine::Handle<SectorBoard> sectorBoard, int is_Instant);
    engine::Routine TryHarvestClear(engine::Handle<SectorBoard> sectorBoard, int is_Instant);
    engine::Routine TryUpgrade(engine::Handle<CenterBoard> centerBoard);
    engine::Routine TryUpgradeClear(engine::Handle<CenterBoard> centerBoard, int is_Instant);
    engine::Routine ConstructClearComplete();
    engine::Routine HarvestClearComplete();
    engine::Routine UpgradeComplete();
    engine::Routine UpgradeClearComplete();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    // Building states: the building, its title, material and the crystal price up to `finish`.
    void FillSector(STATE state, const UserBuilding_Info* userBuilding, bool construction, const char* guide);
    // Upgrade states: the flag and name of the headquarters board's country.
    const Country_Info* FillCountry(STATE state, const char* guide);
    void SetGuide(const char* key);
    // A price that cannot be known is not shown as 0.
    void HidePriceUnlessKnown();
    // After a paid completion of a site: the building read again and handed to the board.
    void ConcludeSector(const engine::Handle<SectorBoard>& sectorBoard, engine::Routine completion);
    void ConcludeCountry(const engine::Handle<CenterBoard>& centerBoard, const std::string& countryID,
                         engine::Routine completion);
};
