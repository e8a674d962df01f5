#pragma once
#include "data/PopupAlerts.h"
// The popup stack of the menu scene and the three alerts beside it.
//
// Only the top popup of the stack is shown: opening a popup hides the one it covers, closing the
// top shows the covered one again (which refreshes it). Opening a popup that is already on the
// stack brings it to the top instead of pushing it twice. The alerts (a plain message, a yes/no
// question and an OK message) are outside the stack and show over anything, popups included.
//
// Popups are built from templates named after their class (Define::PopupClass) when the manager is
// created; an entry whose template is not registered has no screen yet: opening it logs an error
// and opens nothing. While it exists the manager is the server client's net::MenuAlerts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "net/Services.h"
#include "ui/ButtonAlert.h"
#include "ui/Define.h"
#include "ui/PopupFeeds.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class OneButtonAlert;

class PopupManager : public engine::Behaviour, public net::MenuAlerts, public Define::IPopupAlerts {
public:
    static inline PopupManager* Instance = nullptr;
    // Above the panels; the alerts are drawn over the popups.
    static constexpr int kSortingOrder = 100;
    static constexpr const char* kAlertTemplate = "Alert";
    static constexpr const char* kAlertCloseLabel = "확인";

    // The popup layer under `parent` (its own canvas), with every popup whose template is
    // registered and the three alerts; registers the framework's own templates first.
    static PopupManager* Create(engine::Transform* parent = nullptr);
    // The alerts' and the session-error popup's templates, unless registered already.
    static void RegisterTemplates();

    engine::GameObject* _Obj_Alert = nullptr;
    engine::GameObject* _Obj_ButtonAlert = nullptr;
    engine::GameObject* _Obj_OneButtonAlert = nullptr;
    // By Define::Popup; empty for a popup whose screen does not exist yet.
    std::array<engine::Handle<engine::GameObject>, Define::kPopupCount> Popups{};
    // The popup most recently opened through the stack; -1 at start.
    int Cur_Popup = -1;
    // Define::Popup values, the top at the back.
    std::vector<int> Stack_Popup;

    // Binds a popup object (carrying a BasePopup) to its entry, switched off.
    void SetPopup(Define::Popup popup, engine::GameObject* object);
    BasePopup* PopupAt(Define::Popup popup) const;

    // ---- stack ----
    void OpenPopup(Define::Popup popup);
    void ClosePopup() override;
    void CloseAllPopup();
    // The object of the top popup; null on an empty stack.
    engine::GameObject* GetPopup() const;
    bool IsOnStack(Define::Popup popup) const;

    // ---- openers with nothing to hand over ----
    void OpenWarning() { OpenPopup(Define::Popup::Warning); }
    void OpenUseTerms() { OpenPopup(Define::Popup::UseTerms); }
    void OpenLogout() { OpenPopup(Define::Popup::Logout); }
    void OpenGameInfo() { OpenPopup(Define::Popup::GameInfo); }
    void OpenSetting() { OpenPopup(Define::Popup::Setting); }
    void OpenBlueprint() { OpenPopup(Define::Popup::Blueprint); }
    void OpenUnionSetting() { OpenPopup(Define::Popup::UnionSetting); }
    void OpenUnionMasterSetting() { OpenPopup(Define::Popup::UnionMasterSetting); }
    void OpenUnionNotice() { OpenPopup(Define::Popup::UnionNotice); }
    void OpenTutoNickname() { OpenPopup(Define::Popup::TutoNickname); }
    void OpenUserLVUp() { OpenPopup(Define::Popup::UserLVUp); }
    void OpenLanguage() { OpenPopup(Define::Popup::Language); }
    void OpenCommercialLaw() { OpenPopup(Define::Popup::CommercialLaw); }
    void OpenPaymentLaw() { OpenPopup(Define::Popup::PaymentLaw); }
    void OpenPopNotice() { OpenPopup(Define::Popup::PopNotice); }
    void OpenAttendance() { OpenPopup(Define::Popup::Attendance); }
    void OpenThxCBT() { OpenPopup(Define::Popup::ThxCBT); }
    void OpenAdmin() { OpenPopup(Define::Popup::Admin); }
    void OpenCoupon() { OpenPopup(Define::Popup::Coupon); }
    void OpenBlueprintGacha() { OpenPopup(Define::Popup::BlueprintGacha); }
    void OpenCrystalCheck() { OpenPopup(Define::Popup::CrystalCheck); }
    void OpenWISUB() { OpenPopup(Define::Popup::WISUB); }

    // ---- openers that feed the popup ----
    void OpenNickname(BasePopup::From where);
    void OpenGetCode(BasePopup::From where);
    void OpenSetCode(BasePopup::From where);
    void OpenDecomposeResult(const ui::feed::Rows<UserMatInven_Info>& matInven);
    void OpenDecomposeResult(const ui::feed::Rows<Blueprint_Info>& blueprints);
    void OpenArmoryDetail(int armory_seq);
    void OpenCharacterLevelUp(const ui::feed::Row<UserCharInven_Info>& BeforeInven,
                              const ui::feed::Row<UserCharInven_Info>& AfterInven);
    void OpenArmoryLevelUp(const ui::feed::Row<UserArmoryInven_Info>& BeforeInven,
                           const ui::feed::Row<UserArmoryInven_Info>& AfterInven);
    void OpenAppointment(const ui::feed::Row<UnionPerson_Info>& target_info);
    void OpenAppointmentCheck(const ui::feed::Row<UnionPerson_Info>& target_info, int grade);
    void OpenArmoryEnhance(ui::feed::ArmoryEnhancePopup::TYPE type, const ui::feed::Row<UserArmoryInven_Info>& armoryInven,
                           int index);
    void OpenMedal(const ui::feed::Row<UserCharInven_Info>& char_inven);
    void OpenSellItem(ui::feed::SellItemPopup::STATE state, const ItemContainer& itemInfo);
    void OpenHarvest(ui::feed::HarvestPopup::STATE state, CenterBoard* centerBoard, SectorBoard* sectorBoard,
                     const ui::feed::Row<UserBuilding_Info>& userBuilding);
    void OpenSpecialShop(const ui::feed::Row<SpecialShop_Info>& info);
    void OpenMail(const std::vector<MailPopupItem>& list_items);
    // A screen's help page: automatic requests (isClick false) show a page once; nothing opens
    // before the tutorial is over or while a guide or go-to runs; the first request goes through
    // the help-button guide until that guide is done. isForce skips every gate.
    void OpenHelp(const std::string& id, bool isClick, bool isForce);
    // The popup shows msg itself, not looked up.
    void OpenSessionError(const std::string& msg) override;
    void OpenBuyCheck(const ui::feed::Row<Shop_Info>& info, int amount, int isgacha);
    void OpenSlotAdd(int type);
    void OpenEventCharge(const std::string& map_id, int crystal);
    void OpenPvpRankerDetail(const ui::feed::Rows<PvpEnemy_Info>& info, int point, const std::string& nick);
    void OpenPvpGradeChange(bool is_up, const std::string& rk_id);
    // Commanders below 1000 and armory outside 5000..8999 have the stats explanation; every
    // other id the item explanation.
    void OpenItemExplain(const std::string& m_id);
    static Define::Popup ExplainPopupFor(const std::string& m_id);
    void OpenCost(ui::feed::CostPopup::GOODSTYPE goodsType, int cost, const std::optional<std::string>& msg,
                  const std::optional<std::string>& phrase);
    void OpenEventAttendance(bool isForce);
    void OpenGachaChance(const std::string& bm_id);
    void OpenBuySuccess(const std::string& bm_id);

    // ---- alerts ----
    // A non-empty phrase is a text key shown in the current language; else msg is shown as is.
    void OpenAlert(const std::string& phrase, const std::string& msg);
    void CloseAlert();
    // The question to wait on: its answer is 1 yes or 2 no (also when another question replaced it).
    ButtonAlert::Question OpenButtonAlert(const std::string& phrase, const std::string& msg);
    ButtonAlert* GetButtonAlert() const;
    void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) override;
    OneButtonAlert* GetOneButtonAlert() const;
    int OneButtonAlertAnswer() const override;
    // The store's idle reboot asks through the data layer's view of the same alert.
    int oneButtonAgree() const override { return OneButtonAlertAnswer(); }
    bool IsAlertShown() const;
    // The panels' back key does nothing while a popup is on the stack or an alert is shown.
    bool BlocksBackKey() const { return !Stack_Popup.empty() || IsAlertShown(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Opens the popup and returns its face; null (logged) when nothing opened or the popup does
    // not take that feed.
    template <class Face>
    Face* OpenAs(Define::Popup popup);
    static engine::Text* SetAlertText(engine::Text* text, const std::string& phrase, const std::string& msg);
};
