/*
 * Numbers the popups and ties each number to a class name by position. The enum value indexes both
 * PopupManager::Popups and kPopupClass, so the enum and the table have to change together and in
 * the same order. PopupClass is the range-checked way from a number to its name.
 */
#pragma once
#include "data/AmiscVoices.h"  // Define::VoiceType
// The numbered popups of the menu scene and the moments of a commander's voice lines.
#include <array>
#include <string_view>

namespace Define {

// The index into PopupManager::Popups.
enum class Popup : int {
    Warning = 0,
    UseTerms = 1,
    Logout = 2,
    GameInfo = 3,
    Nickname = 4,
    GetCode = 5,
    SetCode = 6,
    Setting = 7,
    MaterialInven = 8,
    GetItem = 9,
    ArmoryDetail = 10,
    // Its class is "PuzzlePopup", so a search for the enum name does not lead to it.
    Blueprint = 11,
    CharacterLevelUp = 12,
    ArmoryLevelUp = 13,
    UnionSetting = 14,
    Appointment = 15,
    AppointmentCheck = 16,
    UnionNotice = 17,
    UnionMasterSetting = 18,
    ArmoryEnhance = 19,
    Medal = 20,
    SellItem = 21,
    Harvest = 22,
    SpecialShop = 23,
    Mail = 24,
    TutoNickname = 25,
    UserLVUp = 26,
    Language = 27,
    Help = 28,
    SessionError = 29,
    BuyCheck = 30,
    SlotAdd = 31,
    EventCharge = 32,
    CommercialLaw = 33,
    PaymentLaw = 34,
    PopNotice = 35,
    Attendance = 36,
    ThxCBT = 37,
    Admin = 38,
    PvpRankerDetail = 39,
    PvpGradeChange = 40,
    ItemExplain = 41,
    Cost = 42,
    EventAttendance = 43,
    Coupon = 44,
    ChArExplain = 45,
    GachaChance = 46,
    BuySuccess = 47,
    BlueprintGacha = 48,
    // The table spells this class "CystalCheckPopup"; a template for it is found under exactly
    // that spelling.
    CrystalCheck = 49,
    WISUB = 50,
    // A count, not a popup: it stays last and one above the highest value.
    Max = 51,
};

// Sizes kPopupClass. Raising Max without adding a name still compiles and leaves an empty view at
// the end, while one name too many is a compile error.
inline constexpr int kPopupCount = static_cast<int>(Popup::Max);

// The class each popup object carries; it is also the name of the template that builds it.
inline constexpr std::array<std::string_view, kPopupCount> kPopupClass = {
    "WarningPopup", "UseTermsPopup", "LogoutPopup", "GameInfoPopup", "NicknamePopup",
    "GetCodePopup", "SetCodePopup", "SettingPopup", "MaterialInvenPopup", "GetItemPopup",
    "ArmoryDetailPopup", "PuzzlePopup", "CharacterLevelUpPopup", "ArmoryLevelUpPopup",
    "UnionSettingPopup", "AppointmentPopup", "AppointmentCheckPopup", "UnionNoticePopup",
    "UnionMasterSettingPopup", "ArmoryEnhancePopup", "MedalPopup", "SellItemPopup",
    "HarvestPopup", "SpecialShopPopup", "MailPopup", "TutoNicknamePopup", "UserLVUpPopup",
    "LanguagePopup", "HelpPopup", "SessionErrorPopup", "BuyCheckPopup", "SlotAddPopup",
    "EventChargePopup", "CommercialLawPopup", "PaymentLawPopup", "PopNoticePopup",
    "AttendancePopup", "ThxCBTPopup", "AdminPopup", "PvpRankerDetailPopup",
    "PvpGradeChangePopup", "ItemExplainPopup", "CostPopup", "EventAttendancePopup",
    "CouponPopup", "ChArExplainPopup", "GachaChancePopup", "BuySuccessPopup",
    "BlueprintGachaPopup", "CystalCheckPopup", "WISUBPopup",
};

// Mail, 24, gives "MailPopup". Max, 51, and negative values give an empty view instead of reading
// outside the table.
constexpr std::string_view PopupClass(Popup popup) {
    const int i = static_cast<int>(popup);
    return i >= 0 && i < kPopupCount ? kPopupClass[static_cast<size_t>(i)] : std::string_view{};
}


}  // namespace Define
