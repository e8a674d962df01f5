#include "app/GameSetup.h"

#include "app/MenuBattleAlerts.h"
#include "battle/BattleScene.h"
#include "boot/AnalyticsLogger.h"
#include "armory/ArmoryScreens.h"
#include "base/BaseScreens.h"
#include "commanders/CommanderScreens.h"
#include "boot/AssetBundleManager.h"
#include "boot/BootPopups.h"
#include "boot/LocalizingManager.h"
#include "boot/PushReceiver.h"
#include "boot/SceneLoader.h"
#include "boot/SocialLogin.h"
#include "boot/StandInScenes.h"
#include "boot/StartScene.h"
#include "boot/StartServices.h"
#include "boot/WebTextureCache.h"
#include "battle/StageMissionBoard.h"
#include "campaign/CampaignScreens.h"
#include "campaign/BattleStageMission.h"
#include "campaign/StageClearNotice.h"
#include "campaign/UnlockNotices.h"
#include "campaign/BattleResultPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Service.h"
#include "engine/settings/Settings.h"
#include "net/Server.h"
#include "story/StoryPopups.h"
#include "ui/B_SoundManager.h"
#include "units/Command.h"
#include "units/effects/BattleDisplay.h"
#include "units/effects/SkillCut.h"
#include "ui/UIScene.h"
#include "ui/widgets/WidgetTemplates.h"

// Who serves each registration point the running game reads. A lower layer calls a higher one
// only through these points (engine/core/Service.h); every other lookup goes straight down.
//
// Made by SpawnRunServices, living as long as the server object (or, for the logger and the
// picture cache, the whole process):
//   Define::ILocalizing        LocalizingManager: the built-in text sheet, language and fonts
//   Define::IAssetSource       AssetBundleManager: the opened bundles (pictures, clips), unloads
//   net::Analytics             AnalyticsLogger: events to the data folder's events file
//   net::PushToken             PushReceiver: the push token (none on a desktop)
//   ui::WebTextures            WebTextureCache: shop and notice pictures by address
// Registered here, for the whole process:
//   net::BattleAlerts          MenuBattleAlerts: the menu's alerts, outside the battle scene
//   boot::ITutorialGuides      the saved guide bits, until the tutorial manager exists
//   boot::INoticeLists         empty lists, until the notice screens exist
//   battle::BattleUnit maker   units::Command, the battle unit with its live stats
//   units::UnitView            units::BattleDisplay: badges, labels, effects, sounds, the ticker
//   battle::PlaybackView       units::BattlePlaybackView: the skill cut-in (SkillCut on the battle
//                              screen), the critical cut-in (AttackCutscene) and the timeline strip
//                              (BattleFlow); lightning and skill markers are still those of the
//                              silent view
//   battle::IBattleResultPanel campaign::BattleResultPanel: the result screen that settles the
//                              battle with the server and leads back, again or on
//   battle::IStageMissionBoard maker   campaign::BattleStageMission: the star missions' board
//   campaign stage-clear listener   campaign::UnlockNotices::Listen: the unlock notices, run on the
//                              server object (made there with the first clear)
// Provided by a scene's objects while they exist:
//   boot::IEffectPool          units::EffectPool of the battle scene (made with its first unit)
//   net::MenuAlerts, Define::IPopupAlerts   PopupManager of "StartScene", then of "UIScene"
//   boot::IStartLoginBox       LoginBox of "StartScene"
//   IPanelPopups, IPanelSound, IPanelTutorial   PanelServiceAdapters of "UIScene"
//   net::BattleAlerts          B_UIManager of "TestBattle2" while it is loaded (its own alerts)
// Built by "UIScene" from the templates registered in RegisterGame:
//   CharacterPanel (panel CharacterList), CharComposeResultPanel (panel CharComposeResult),
//   CharacterLevelUpPopup, MedalPopup (popup Medal), ChArExplainPopup (popup ChArExplain)
//                                                                  commanders::RegisterTemplates
//   ArmoryPanel (panel Armory), ArmoryEnhancePanel (panel ArmoryEnhance), CraftPanel (panel Craft),
//   ArmoryBookPanel (panel ArmoryBook), ArmoryLevelUpPopup, ArmoryDetailPopup, ArmoryEnhancePopup,
//   BlueprintGachaPopup  armory::RegisterTemplates
//   StagePanel (panel Stage), EventStagePanel (panel EventStage), BattleChoice (the home
//   screen's battle-mode menu), WorldMap (the home screen's world map, its WorldMapMarkers),
//   EventChargePopup (popup EventCharge)
//                                                                  campaign::RegisterTemplates
//   HarvestPanel (panel Harvest: a country's base, reached from the world map's base button),
//   HarvestPopup (popup Harvest: paid completions and the headquarters upgrade),
//   StoragePanel (panel Strorage: the depot, its sale and the material mix, reached from the
//   home screen's storage button), SellItemPopup (popup SellItem), MaterialInvenPopup (popup
//   MaterialInven, from the storage screen's line)
//                                                                  base::RegisterTemplates
// Provided by a screen while it is shown:
//   ui::InventorySlotScreen    ArmoryPanel, StoragePanel (the commander list does not register yet)
// Not provided yet, read with Get() and a documented path without it:
//   ui::TutorialGuides         the tutorial manager of "TutoScene" (a stand-in scene): no guide runs
//   StoryManager::Instance     the story manager of "StoryScene" (a stand-in scene): the stage
//                              start hands over to the loading scene at once
// boot::IStartAssets is the asset-bundle manager itself (boot::StartAssets()); tests put fakes there.
namespace app {
namespace {

void BuildStartScene(engine::Scene& scene) {
    if (!Server::Instance) SpawnRunServices();
    StartScene::Build(scene);
}

}  // namespace

void SpawnRunServices() {
    // The server reports the start as it is made, so the analytics logger comes first.
    if (!net::Service<net::Analytics>::Get()) engine::DontDestroyOnLoad(AnalyticsLogger::Instance().gameObject());
    Server* server = Server::Spawn();
    engine::Transform* root = server->transform();
    auto* assets = engine::GameObject::Create("AssetBundleManager", root)->AddComponent<AssetBundleManager>();
    assets->_AndroidWebPath =
        engine::Settings::Global().GetString("assets.video_url", server->SERVER() + "files/video/");
    engine::GameObject::Create("LocalizingManager", root)->AddComponent<LocalizingManager>();
    engine::GameObject::Create("SocialLogin", root)->AddComponent<SocialLogin>();
    engine::GameObject::Create("PushReceiver", root)->AddComponent<PushReceiver>();
    B_SoundManager::Create(root);
    WebTextureCache::Create();
}

void RegisterGame() {
    // Templates first: the popup layers are built from what is registered when their scene loads.
    boot::RegisterPopupTemplates();
    ui::RegisterWidgetPopupTemplates();
    story::RegisterPopupTemplates();
    // The commander panel and its level-up popup, built by the menu scene.
    commanders::RegisterTemplates();
    // The armory panels and their popups, built by the menu scene; the armory panel reaches the
    // commander screen by its feed.
    armory::RegisterTemplates();
    // The stage screen, the entry recharge popup and the battle-mode menu, which the home screen
    // builds inside itself.
    campaign::RegisterTemplates();
    // The base screen of a country, opened from the world map's box.
    base::RegisterTemplates();

    engine::SceneRegistry::Register("StartScene", StartScene::kBuildIndex, &BuildStartScene);
    SceneLoader::Register();
    boot::StandInScenes::Register();
    UIScene::Register();
    // Started on its own (`--scene TestBattle2`), the battle makes this run's services itself.
    battle::BattleScene::Register(&SpawnRunServices);
    // The battle places the units' own Command on its tiles.
    units::RegisterCommandMaker();
    // Their badges, labels, effects and sounds.
    units::UnitView::Set(&units::BattleDisplay::Instance());
    // The commander's cut-in before a skill, which the turn playback waits for.
    battle::PlaybackView::Set(&units::BattlePlaybackView::Instance());
    // Every battle ends on the campaign's result screen.
    campaign::BattleResultPanel::Register();

    static MenuBattleAlerts battleAlerts;
    net::Service<net::BattleAlerts>::Register(&battleAlerts);
    engine::Service<boot::ITutorialGuides>::Register(&boot::SavedTutorialGuides());
    engine::Service<boot::INoticeLists>::Register(&boot::EmptyNoticeLists());
    // The stage's star missions on the battle screen.
    battle::IStageMissionBoard::SetMaker(&campaign::BattleStageMission::Make);
    // What a won stage unlocked, told on the menus once the player is back there.
    campaign::SetStageClearListener(&campaign::UnlockNotices::Listen);
}

}  // namespace app
