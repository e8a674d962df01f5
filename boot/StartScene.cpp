/*
 * Builds the start screen in code: a canvas with the panel, its pictures, loading bar and intro
 * video objects, then the popup layer and the login box. BuildPanel returns a panel that is still
 * inactive but has its widgets filled in. Build activates it last, because the boot that runs from
 * it needs the popups for its alerts and the registered login box for signing in. The boot reaches
 * the screen's parts through panel->widgets, so a new part must be stored there as well as
 * created.
 */
#include "boot/StartScene.h"

#include "boot/IntroVideoPlayer.h"
#include "boot/LoginBox.h"
#include "boot/StartPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupManager.h"

namespace {

// Reuses a RectTransform the object already has, so it can be called on an object whether or not
// one was added before. Leaving out pos puts the object at zero.
engine::RectTransform* Place(engine::GameObject* go, engine::Vec2 size, engine::Vec2 pos = {}) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The colour is plain white, so a sprite set later keeps its own colours, and alpha alone decides
// how visible it is. BuildPanel passes 0 for each picture, which keeps them unseen until their
// alpha is raised.
engine::Image* MakeImage(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 pos,
                         float alpha) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Place(go, size, pos);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, alpha});
    return image;
}

// A flat logo picture until the title art comes with the bundles.
std::shared_ptr<engine::Sprite> LogoSprite(engine::Color colour) {
    // All 16 pixels are written below, so nothing depends on what a new texture holds.
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, colour);
    }
    return engine::Sprite::FromTexture(std::move(texture));
}

}  // namespace

void StartScene::Build(engine::Scene&) {
    // The start screen takes touches: the sign-in, the agreements and the touch to start.
    if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The panel comes back inactive and must stay so until the popups and the login box exist.
    StartPanel* panel = BuildPanel();
    // The panel's parent is the canvas, so the popup layer becomes the panel's sibling and does
    // not depend on the panel being active.
    PopupManager::Create(panel->transform()->parent());
    // The box sits over the panel and under the popups' layer, which the manager keeps on top.
    LoginBox* box = LoginBox::Create(panel->transform());
    // Registered before the panel is activated; otherwise boot::LoginBox() could hand CheckLogin
    // the fallback that signs nobody in.
    engine::Service<boot::IStartLoginBox>::Register(box);
    panel->gameObject()->SetActive(true);
}

StartPanel* StartScene::BuildPanel() {
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    Place(canvasObject, {720, 1280});
    canvasObject->AddComponent<engine::Canvas>();

    engine::GameObject* panelObject = engine::GameObject::Create("StartPanel", canvasObject->transform());
    // Switched off before StartPanel is added, so the component does not start while its widgets
    // are still unset.
    panelObject->SetActive(false);
    Place(panelObject, {720, 1280});
    engine::Transform* p = panelObject->transform();
    auto* panel = panelObject->AddComponent<StartPanel>();

    // At 1120 units the title picture is 400 wider than the 720 panel, so its sides reach beyond
    // the screen.
    panel->widgets._Image_TitelImage = MakeImage("_Image_TitelImage", p, {1120, 1280}, {0, 0}, 0);
    panel->widgets._Image_TitleLogo = MakeImage("_Image_TitleLogo", p, {560, 240}, {0, 260}, 0);
    panel->widgets._Image_LogoWhite = MakeImage("_Image_LogoWhite", p, {560, 240}, {0, 260}, 0);
    panel->widgets._Image_Logo1 = MakeImage("_Image_Logo1", p, {400, 200}, {0, 0}, 0);
    panel->widgets._Image_Logo2 = MakeImage("_Image_Logo2", p, {400, 200}, {0, 0}, 0);
    panel->widgets._Image_TouchBack = MakeImage("_Image_TouchBack", p, {720, 120}, {0, -420}, 0);
    panel->widgets._Image_Touch = MakeImage("_Image_Touch", p, {400, 60}, {0, -420}, 0);
    // Besides having alpha 0, the two touch pictures are switched off as objects, so showing them
    // takes both activation and a visible alpha.
    panel->widgets._Image_TouchBack->gameObject()->SetActive(false);
    panel->widgets._Image_Touch->gameObject()->SetActive(false);

    engine::GameObject* bar = engine::GameObject::Create("_RectLoadingBarParent", p);
    Place(bar, {700, 80}, {0, -560});
    panel->widgets._RectLoadingBarParent = bar;
    // The hexagon row and the text are children of the bar, so the single SetActive(false) below
    // hides both with it.
    engine::GameObject* hexas = engine::GameObject::Create("_RectHexaParent", bar->transform());
    panel->widgets._RectHexaParent = Place(hexas, {680, 24}, {0, 16});
    engine::GameObject* text = engine::GameObject::Create("_TextLoading", bar->transform());
    Place(text, {680, 32}, {0, -20});
    panel->widgets._TextLoading = text->AddComponent<engine::Text>();
    panel->widgets._TextLoading->SetFontSize(24);
    bar->SetActive(false);

    engine::GameObject* renderer = engine::GameObject::Create("_ImageRenderer", p);
    Place(renderer, {720, 1280});
    panel->widgets._ImageRenderer = renderer->AddComponent<engine::RawImage>();
    // The texture has the same 720 by 1280 size as the surface that shows it, so a frame is not
    // stretched.
    panel->widgets._VideoTexture = std::make_shared<engine::Texture2D>(720, 1280);
    panel->widgets._ImageRenderer->SetTexture(panel->widgets._VideoTexture);
    renderer->SetActive(false);
    panel->widgets._Video = IntroVideoPlayer::Create(p);
    engine::GameObject* fade = engine::GameObject::Create("_ImageIntroFade", p);
    Place(fade, {720, 1280});
    panel->widgets._ImageIntroFade = fade->AddComponent<engine::RawImage>();
    panel->widgets._ImageIntroFade->SetColor({0, 0, 0, 0});
    fade->SetActive(false);
    // The skip button hangs under the video surface, so it appears and disappears with it and
    // needs no switch of its own.
    engine::GameObject* skip = engine::GameObject::Create("_ButtonIntroSkip", renderer->transform());
    Place(skip, {160, 64}, {260, 560});
    skip->AddComponent<engine::Image>();
    panel->widgets._ButtonIntroSkip = skip->AddComponent<engine::Button>();

    // SetLanguage passes one of these two to InitLogo, so both must be set before the panel is
    // activated.
    panel->widgets._Sprite_Logo_KR = LogoSprite({0.95f, 0.55f, 0.16f, 1});
    panel->widgets._Sprite_Logo_JP = LogoSprite({0.24f, 0.70f, 0.44f, 1});
    return panel;
}
