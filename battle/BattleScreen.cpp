#include "battle/BattleScreen.h"

#include "battle/B_Log.h"
#include "battle/B_Result.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattlePopups.h"
#include "battle/DeployPanel.h"
#include "battle/DeployPop.h"
#include "battle/Talk.h"
#include "battle/SideEnemyInfo.h"
#include "battle/StageMissionBoard.h"
#include "battle/TileSelectPop.h"
#include "battle/TopInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/widgets/ItemExplainPopup.h"

namespace battle {

namespace {

// The lightning's flash: every show starts it bright and lets it fade.
class ThunderFlash : public engine::Behaviour {
public:
    void OnEnable() override {
        auto* image = gameObject()->GetComponent<engine::Image>();
        if (!image) return;
        engine::tween::Kill(image);
        engine::Color c = image->color();
        c.a = 0.35f;
        image->SetColor(c);
        engine::tween::Fade(image, 0, 0.25f);
    }
};

// A full-screen tint that takes no touches, hidden until its weather shows it.
engine::GameObject* Weather(const char* name, engine::Transform* canvas, engine::Color color) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, canvas);
    rt->StretchToParent();
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

}  // namespace

void BuildBattleScreen(B_UIManager& ui, engine::Transform* canvas) {
    ui._Cloud = Weather("_Cloud", canvas, {0.55f, 0.58f, 0.62f, 0.18f});
    ui._Rain = Weather("_Rain", canvas, {0.25f, 0.35f, 0.55f, 0.18f});
    ui._Snow = Weather("_Snow", canvas, {0.92f, 0.95f, 1, 0.16f});
    ui._Thunder = Weather("_Thunder", canvas, {1, 1, 1, 0.35f});
    // A flash fades out by itself.
    ui._Thunder->AddComponent<ThunderFlash>();

    // Order arrows and lines, the flow strip and the cut-in: over the field, under the popups.
    BuildPlaybackWidgets(ui, canvas);

    // The second overlay: while a tile is chosen in the deployment, the rest of the field dims.
    engine::RectTransform* block02 = engine::RectTransform::Create("_Block02", canvas);
    block02->StretchToParent();
    auto* dim = block02->gameObject()->AddComponent<engine::Image>();
    dim->SetColor({0, 0, 0, 0.25f});
    dim->SetRaycastTarget(false);
    block02->gameObject()->SetActive(false);
    ui._Block02 = block02->gameObject();

    // The top bar, under every popup and alert.
    ui._HSBCMat = std::make_shared<ColorAdjustMaterial>();
    ui._TopInfo = TopInfo::Build(canvas);

    ui._DeployTilePop = DeployTilePop::Build(canvas);
    ui._TileSelectPop = TileSelectPop::Build(canvas);
    ui._DeployPop = DeployPop::Build(canvas);
    ui._BottomInfo = BottomInfo::Build(canvas);
    ui._BattleReadyPop = BattleReadyPop::Build(canvas);
    ui._SideEnemyInfo = SideEnemyInfo::Build(canvas);
    ui._BattleMission = IStageMissionBoard::Make(canvas);
    ui._DeployPanel = DeployPanel::Build(canvas);
    ui._AttackCheckPop = AttackCheckPop::Build(canvas);
    ui._ItemExplainPopup = ItemExplainPopup::Build(canvas);
    ui._ItemExplainPopup->gameObject()->SetActive(false);

    PopupLook::Frame plain = PopupLook::MakeFrame("_Obj_Alert", canvas, 320);
    ui._Obj_Alert.root = plain.root;
    ui._Obj_Alert.text = PopupLook::Body(plain, "_Text", false);
    ui._Obj_Alert.button = PopupLook::BottomButton(plain, "_Button", "확인", 0, true);
    ui._OneButtonAlert = OneButtonAlert::Build(canvas);
    ui._OneButtonAlert->gameObject()->SetActive(false);

    // The back key reaches these by their handlers' names.
    OneButtonAlert* alert = ui._OneButtonAlert;
    alert->RegisterHandler("OKClick", [alert] { alert->OKClick(); });
    ItemExplainPopup* item = ui._ItemExplainPopup;
    item->RegisterHandler("CloseClick", [item] { item->CloseClick(); });
    B_UIManager* manager = &ui;
    item->onBattleClose.AddListener([manager] { manager->SetEffectActive(true); });
    ui._Obj_Alert.button->onClick.AddListener([manager] { manager->AlertButtonClick(); });

    // --- speech bubbles, the scene's own result screen and log window ---
    // The bubbles float over the field and its weather but under every popup.
    engine::RectTransform* talkLayer = engine::RectTransform::Create("_Talk_Layer", canvas);
    talkLayer->StretchToParent();
    talkLayer->SetSiblingIndex(block02->GetSiblingIndex());
    ui._Talk_Layer = talkLayer;
    Talk::RegisterTemplate();
    ui._Log = B_Log::Build(canvas);
    ui._Result = B_Result::Build(canvas);
    // The popups that frame the whole battle, over everything else.
    ui._AutoPop = AutoPop::Build(canvas);
    ui._PausePop = PausePop::Build(canvas);
}

}  // namespace battle
