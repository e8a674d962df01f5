#pragma once
// The home screen: the player's top info over the currency bar, the world map, the side buttons,
// the record list with its badges, the shop entries with the special shop's countdown and the menu
// buttons. Every feature comes back here; other screens refresh parts of it after their requests.
#include "ui/BasePanel.h"

#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class BaseSide;
class TopGoods;

// The world map's markers of the daily and event maps (the campaign's world map provides it).
class WorldMapMarkers {
public:
    virtual ~WorldMapMarkers() = default;
    virtual void SetEvenetItem(const std::string& map_id) = 0;
};

struct UserMailList_Rp;

class MainPanel : public BasePanel {
public:
    static constexpr float kRecordListWidth = 98;
    static constexpr float kRecordListHeight = 376;
    static constexpr float kWorldMapHeight = 1000;
    // The template built inside `_BattleChoice`: the battle-mode menu, which hides that object
    // again when it closes.
    static constexpr const char* kBattleChoiceTemplate = "BattleChoice";
    // The template built inside `_Trans_WorldMap`: the campaign's world map, which provides the
    // WorldMapMarkers.
    static constexpr const char* kWorldMapTemplate = "WorldMap";

    // The panel under `parent`, hidden, with every widget bound.
    static MainPanel* Create(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Image* _Image_MainChar = nullptr;
        engine::Text* _Text_UnionName = nullptr;
        engine::Text* _Text_Level = nullptr;
        engine::Text* _Text_UserName = nullptr;
        TopGoods* _TopGoods = nullptr;
        engine::RectTransform* _Trans_WorldMap = nullptr;
        engine::Button* _Button_Dispatch_On = nullptr;
        engine::Button* _Button_Dispatch_Off = nullptr;
        engine::Button* _Button_Mail_On = nullptr;
        engine::Button* _Button_Mail_Off = nullptr;
        engine::Button* _Button_Friend_On = nullptr;
        engine::Button* _Button_Friend_Off = nullptr;
        engine::Button* _Button_Union_On = nullptr;
        engine::Button* _Button_Union_Off = nullptr;
        engine::Button* _Button_Shop = nullptr;
        engine::Button* _Button_GachaShop = nullptr;
        engine::Button* _Button_SpecialShop = nullptr;
        engine::Text* _Text_RemainTime = nullptr;
        engine::GameObject* _ObjFree = nullptr;
        engine::GameObject* _BattleChoice = nullptr;
        engine::Button* _Button_Formation = nullptr;
        engine::Button* _Button_Character = nullptr;
        engine::Button* _Button_Armory = nullptr;
        engine::Button* _Button_Storage = nullptr;
        engine::Button* _Button_Battle = nullptr;
        engine::Text* _Text_LastStage = nullptr;
        engine::GameObject* _RecordIssue = nullptr;
        engine::RectTransform* _RecordList = nullptr;
        engine::GameObject* _AcheveIssue = nullptr;
        engine::GameObject* _MissionIssue = nullptr;
        engine::Button* _Button_RecordBack = nullptr;
        engine::Button* _Button_Record = nullptr;
        engine::Button* _Button_Attendance = nullptr;
        engine::Button* _Button_Achievements = nullptr;
        engine::Button* _Button_Mission = nullptr;
        engine::Button* _Button_Book = nullptr;
    };
    Widgets widgets;
    // State the tests observe.
    bool IsGetImage = false;
    bool isAchieveIssue = false;
    bool sawNotice = false;
    bool sawAttend = false;

    // BasePanel
    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    // Called by other screens.
    void RefreshTop(bool active_loading);
    void RefreshRecord();
    void RefreshSideDispatchButton();
    void RefreshMail();
    void RefreshSide();
    void ResetEventItem();
    static bool CheckStarCount(int want, const std::string& diff, const std::string& mapID);
    bool FinishDispatchCheck() const;

    // Click handlers; the tutorial and the mission shortcuts press some of them by name.
    void DispatchClick(bool bgm);
    void MailClick();
    void FriendClick(bool bgm);
    void UnionClick();
    void NewsClick();
    void RecordClick();
    void RecordBackClick();
    void AttendanceClick();
    void AchievementsClick();
    void AchievementsClickToPublic();
    void MissionClick();
    void BookClilck();
    void FormationClick();
    void CharacterClick();
    void ArmoryClick();
    void StorageClick();
    void ShopClick();
    void GachaShopClick();
    void SpecialShopClick(bool bgm);
    void BattleClick();

    void LastStageText();
    void ResetRecordList();

private:
    // Banners of the current shop fetch that have answered.
    int fetchedBanners_ = 0;
    engine::RoutineHandle SSTimer;
    engine::RoutineHandle EventItemTimer;
    engine::RoutineHandle m_AttandanceRoutine;
    bool isMissionIssue = false;
    engine::DateTime initDate;

    // Keeps the mails not yet received in the store; the mail badge and the mail side show those.
    static void StoreUnreceivedMail(const UserMailList_Rp& rp);
    // Entry and top info (MainPanel.cpp).
    void UISetting();
    void InitEffect();
    void InitData();
    void TopInfo();
    void RefreshIssue();
    // Badges (MainPanelBadges.cpp).
    void RefreshFriend();
    void RefreshAchievement();
    void RefreshDWMission();
    void RefreshFreeGacha();
    // Menu (MainPanelMenu.cpp).
    void StartMenuRequest(engine::Routine routine, const char* name);
    engine::Routine DispatchRoutine();
    engine::Routine MailRoutine();
    engine::Routine FriendRoutine();
    engine::Routine UnionRoutine();
    engine::Routine NewsRoutine();
    engine::Routine BookRoutine();
    engine::Routine StorageRoutine();
    engine::Routine ShopRoutine(bool isGacha);
    engine::Routine AttendanceRoutine();
    engine::Routine GetShopTexture(bool isGacha);
    // Timers, entry popups, exit (MainPanelTimers.cpp).
    engine::Routine CalculateSS();
    engine::Routine CalculateChangeDate();
    engine::Routine InitPopup();
    bool SpecialShopOpen() const;
    static bool NoticesToShow();

    int shownRemain_ = -1;
};
