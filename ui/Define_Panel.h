#pragma once

namespace Define {

// Index into PanelManager::Panels.
enum class Panel : int {
    Start = 0,
    Main = 1,
    CharacterList = 2,
    Armory = 3,
    CharComposeResult = 4,
    Harvest = 5,
    Stage = 6,
    UnionBattle = 7,
    News = 8,
    Craft = 9,
    ArmoryBook = 10,
    CharacterBook = 11,
    ArmoryEnhance = 12,
    Strorage = 13,
    Mission = 14,
    Achievements = 15,
    Formation = 16,
    SpecialShop = 17,
    Dispatch = 18,
    GachaEff = 19,
    EventStage = 20,
    GachaShop = 21,
    GoodsShop = 22,
    PvpMain = 23,
    PvPLoad = 24,
    PvpInfo = 25,
    PvpFormation = 26,
    Max = 27,
};

// The class each panel object carries; a panel other than the home screen is built in the menu
// scene from the template of that name when one is registered.
inline constexpr const char* kPanelClass[static_cast<int>(Panel::Max)] = {
    "StartPanel",       "MainPanel",        "CharacterPanel",  "ArmoryPanel",      "CharComposeResultPanel",
    "HarvestPanel",     "StagePanel",       "UnionBattlePanel", "NewsPanel",       "CraftPanel",
    "ArmoryBookPanel",  "CharacterBookPanel", "ArmoryEnhancePanel", "StoragePanel", "MissionPanel",
    "AchievementsPanel", "FormationPanel",  "SpecialShopPanel", "DispatchPanel",   "GachaEffPanel",
    "EventStagePanel",  "GachaShopPanel",   "GoodsShopPanel",  "PvpMainPanel",     "PvPLoadPanel",
    "PvpInfoPanel",     "PvpFormationPanel",
};

// Index into SideManager::_MainSide.
enum class MainSide : int {
    Mail = 0,
    Friend = 1,
    Union = 2,
    Dispatch = 3,
    Max = 4,
};

// The template name of each side, in MainSide order; the home screen's scene makes the sides
// whose template is registered when it loads.
inline constexpr const char* kSideClass[] = {"SideMail", "SideFriend", "SideUnion", "SideDispatch"};

}  // namespace Define
