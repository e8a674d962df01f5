#include "battle/BattleScene.h"

#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/LongPressManager.h"
#include "battle/BattleResult.h"
#include "battle/BroadCast.h"
#include "battle/HexTileMap.h"
#include "battle/BattleScreen.h"
#include "battle/fog/FogOfWar.h"
#include "data/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/Server.h"

#include <string>

namespace battle {

namespace {

constexpr engine::Vec2 kCanvasSize{720, 1280};
// The nine-column field, 9 × 257 + 128 map units wide, fits the 720-unit canvas.
constexpr float kFieldScale = 0.29f;

engine::RectTransform* Layer(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(kCanvasSize);
    return rect;
}

}  // namespace

void BattleScene::Register(void (*spawnRunServices)()) {
    spawnRunServices_ = spawnRunServices;
    engine::SceneRegistry::Register(std::string(Define::SceneNames::BattleScene), Define::SceneNames::BattleSceneIndex,
                                    &BattleScene::Build);
}

void BattleScene::Build(engine::Scene&) {
    const bool standAlone = Server::Instance == nullptr;
    if (standAlone && spawnRunServices_) spawnRunServices_();
    engine::GameObject* root = engine::GameObject::Create("B_Controller");
    root->SetActive(false);
    // The battle's own event system: the menu's lives under the menu's root, which is hidden while
    // a battle is shown, and touches on the field would otherwise reach nobody. While the menu is
    // shown too, its event system, the first one, serves both.
    engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
    engine::RectTransform* canvas = Layer("BattleCanvas", root->transform());
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* field = Layer("Field", canvas);
    field->SetLocalScale({kFieldScale, kFieldScale, 1});
    // The first cell sits at the field's origin; this centres a field of eight rows.
    field->SetAnchoredPosition({-317, 195});
    engine::RectTransform* tiles = Layer("_StandardTile", field);
    engine::RectTransform* mapObject = Layer("HexTileMap", field);
    // Positions 2 to 4 of the field: the two side layers around the overlay (SetBlockSibling).
    engine::RectTransform* enemyTiles = Layer("_EnemyTile", field);
    engine::RectTransform* block01 = Layer("_Block01", field);
    block01->SetSizeDelta({kCanvasSize.x * 4 / kFieldScale, kCanvasSize.y * 4 / kFieldScale});
    auto* overlay = block01->gameObject()->AddComponent<engine::Image>();
    overlay->SetColor({0, 0, 0, 0});
    overlay->SetRaycastTarget(false);
    engine::RectTransform* ownTiles = Layer("_AlianceTile", field);
    engine::RectTransform* topTiles = Layer("_TopTileLayer", field);
    engine::RectTransform* units = Layer("_UnitLayer", field);
    engine::RectTransform* lines = Layer("_Line_Layer", field);
    engine::RectTransform* carried = Layer("_Accuracy_Layer", field);

    auto* controller = root->AddComponent<B_Controller>();
    controller->UI_Obj = canvas->gameObject();
    controller->_DataManager = root->AddComponent<B_DataManager>();
    controller->_BattleManager = root->AddComponent<B_BattleManager>();
    controller->_AutoSetter = root->AddComponent<AutoSetter>();
    auto* ui = canvas->gameObject()->AddComponent<B_UIManager>();
    ui->_StandardTile = tiles;
    ui->_UnitLayer = units;
    ui->_HexTileMap = mapObject->gameObject()->AddComponent<HexTileMap>();
    ui->_EnemyTile = enemyTiles;
    ui->_AlianceTile = ownTiles;
    ui->_Block01 = overlay;
    ui->_TopTileLayer = topTiles;
    ui->_Line_Layer = lines;
    ui->_Accuracy_Layer = carried;
    canvas->gameObject()->AddComponent<LongPressManager>();
    // The grid covers the field, which is centred on the canvas, in canvas units.
    ui->_VisionSystem = Fog::Vision::BuildFogOfWar(canvas);
    ui->_BroadCast = BroadCast::Build(canvas);
    controller->_UIManager = ui;
    controller->_ResultPanel = IBattleResultPanel::Make(canvas);
    // The popups and alerts of the battle screen, over everything else.
    BuildBattleScreen(*ui, canvas);
    controller->standAlone = standAlone;
    root->SetActive(true);
}

}  // namespace battle
