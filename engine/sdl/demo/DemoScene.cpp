/*
 * Builds a demo scene entirely in code, painting its textures pixel by pixel, so it needs no
 * picture files. Build creates the camera and event system, then the world objects, then the
 * canvas and its children, parents before children because each placement needs its parent. UI
 * rectangles come from Layout in canvas coordinates, and PlaceIn makes them relative to the
 * parent. DemoMotion then animates the gauge and the enemy through handles that Build fills in
 * last.
 */
#include "engine/sdl/demo/DemoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>

namespace engine::sdl::demo {
namespace {

constexpr Color kSteel = Color::FromHex(0x2E3B4A);
constexpr Color kSteelBorder = Color::FromHex(0x4A5D73);
constexpr Color kOrange = Color::FromHex(0xF28C28);
// The "Sides" label in Build repeats this colour and kRed as hex tags inside its string, so a
// change here has to be made there too.
constexpr Color kGreen = Color::FromHex(0x3CB371);
constexpr Color kRed = Color::FromHex(0xD9534F);
constexpr Color kText = Color::FromHex(0xF2F4F7);
constexpr Color kMuted = Color::FromHex(0xA9B4C2);

// A square picture of `fill` with a frame of `frame`, `border` pixels wide.
std::shared_ptr<Texture2D> Framed(const char* name, int size, Color fill, Color frame, int border) {
    auto t = std::make_shared<Texture2D>(size, size);
    t->SetName(name);
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // With size 32 and border 4, columns and rows 0..3 and 28..31 are frame and 4..27 are
            // fill.
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            const Color c = edge ? frame : fill;
            // Four bytes per pixel in the order red, green, blue, alpha, rows one after another.
            // Adding 0.5 before the cast rounds to the nearest byte instead of down.
            uint8_t* p = &px[static_cast<size_t>((y * size + x) * 4)];
            p[0] = static_cast<uint8_t>(c.r * 255 + 0.5f);
            p[1] = static_cast<uint8_t>(c.g * 255 + 0.5f);
            p[2] = static_cast<uint8_t>(c.b * 255 + 0.5f);
            p[3] = static_cast<uint8_t>(c.a * 255 + 0.5f);
        }
    }
    t->SetPixels(std::move(px));
    return t;
}

// A round token with a darker rim: the world's stand-in for a unit.
std::shared_ptr<Texture2D> Token(int size, Color fill) {
    auto t = std::make_shared<Texture2D>(size, size);
    t->SetName("unit_token");
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the centre as a fraction of the radius, taken at the pixel's middle so
            // the disc is symmetric.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // Pixels outside the disc are not written and keep what the new texture holds.
            if (d > 1) continue;
            // The rim is the outer 15% of the radius, about 9.6 pixels for a 128-pixel token, at
            // 60% brightness.
            const float k = d > 0.85f ? 0.6f : 1.0f;
            t->SetPixel(x, y, {fill.r * k, fill.g * k, fill.b * k, 1});
        }
    }
    return t;
}

// Offsets count from the parent's lower-left corner, so a child that fills its parent is placed at
// {0, 0, width, height}, as the gauge and the button's label are.
RectTransform* Place(const char* name, Transform* parent, Rect r) {
    RectTransform* t = RectTransform::Create(name, parent);
    t->SetLayout({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    return t;
}

// Places relative to a parent placed with Place, given both rectangles in screen terms.
RectTransform* PlaceIn(const char* name, RectTransform* parent, Rect parentRect, Rect r) {
    // Example: kImage at (80, 960) inside kPanel at (40, 560) becomes (40, 400). The parent must
    // really sit at parentRect, or the child lands off by the difference.
    return Place(name, parent, {r.x - parentRect.x, r.y - parentRect.y, r.width, r.height});
}

// Raycasts are switched off so that text lying over a button does not take the press meant for it.
// The component is returned for callers that change the text later, as the counter does.
Text* Label(RectTransform* t, const std::string& s, int size, Color c, TextAnchor a) {
    Text* text = t->gameObject()->AddComponent<Text>();
    text->SetText(s);
    text->SetFontSize(size);
    text->SetColor(c);
    text->SetAlignment(a);
    text->SetRaycastTarget(false);
    return text;
}

// Keeps the gauge filling and the world moving, so a window shows a live frame.
class DemoMotion : public Behaviour {
public:
    // Handles and not raw pointers: Update tests each Get() and skips a target that is gone.
    Handle<Image> gauge;
    Handle<Transform> spinner;
    void Update() override {
        const float t = Time::time();
        // Swings between 0.15 and 0.95, so the gauge is never quite empty or full; one swing takes
        // 2π / 0.8, about 7.9 seconds.
        if (Image* g = gauge.Get()) g->SetFillAmount(0.55f + 0.4f * std::sin(t * 0.8f));
        // The angle is computed from the time and not added up per frame, so the speed is 30
        // degrees a second, one turn in 12 seconds, at any frame rate.
        if (Transform* s = spinner.Get()) s->SetLocalEulerAngles({0, 0, t * 30.0f});
    }
};

void Build(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Ten units back from the z = 0 plane on which the world objects stand, so they lie in front
    // of the camera.
    cameraObject->transform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->isMainCamera = true;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    // ---- world ----
    GameObject* unit = GameObject::Create("Unit");
    // Converts a canvas position to a world one by taking the canvas centre (360, 640) as the
    // world origin and one unit as one canvas pixel: (200, 240) becomes (-160, -400).
    unit->transform()->SetPosition({Layout::kUnitCenter.x - 360, Layout::kUnitCenter.y - 640, 0});
    auto* unitSprite = unit->AddComponent<SpriteRenderer>();
    // The 128 here repeats Layout::kUnitSize as a plain number; keep the two equal.
    unitSprite->sprite = Sprite::Create(Token(128, kGreen), {0, 0, 128, 128}, {0.5f, 0.5f}, 1.0f);

    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition({180, -400, 0});
    enemy->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* enemySprite = enemy->AddComponent<SpriteRenderer>();
    enemySprite->sprite = Sprite::Create(Token(128, kRed), {0, 0, 128, 128}, {0.5f, 0.5f}, 1.0f);

    GameObject* path = GameObject::Create("Path");
    auto* line = path->AddComponent<LineRenderer>();
    line->SetPositions({{-300, -250, 0}, {-160, -300, 0}, {20, -230, 0}, {180, -330, 0}, {300, -280, 0}});
    line->startWidth = 6;
    line->endWidth = 2;
    line->startColor = kOrange;
    // The same orange at 30% alpha, so the line fades towards its end while it narrows from 6 to
    // 2.
    line->endColor = {kOrange.r, kOrange.g, kOrange.b, 0.3f};
    line->sortingOrder = -1;

    GameObject* sparks = GameObject::Create("Sparks");
    // Same spot as the enemy, but a separate object and not its child, so the enemy's scale and
    // spin do not reach the particles.
    sparks->transform()->SetPosition({180, -400, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startLifetimeMin = 0.8f;
    ps->startLifetimeMax = 1.6f;
    ps->startSpeedMin = 40;
    ps->startSpeedMax = 90;
    ps->startSize = 10;
    ps->startColor = {1.0f, 0.75f, 0.35f, 0.9f};
    ps->rateOverTime = 30;
    ps->spreadDegrees = 70;
    // A fixed seed with the automatic one turned off makes the particles repeat from run to run.
    // These fields are set ahead of Simulate, which already runs the system with them.
    ps->randomSeed = 7;
    ps->useAutoRandomSeed = false;
    ps->sortingOrder = 2;
    ps->Simulate(1.5f);  // already going on the first frame

    // ---- UI ----
    RectTransform* root = RectTransform::Create("Canvas");
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    // Layout's rectangles are measured on a canvas of this size; another resolution here would
    // shift everything placed from them.
    canvas->SetReferenceResolution({720, 1280});

    RectTransform* bar = Place("TopBar", root, Layout::kTopBar);
    bar->gameObject()->AddComponent<Image>()->SetColor(kSteel);
    Label(PlaceIn("Title", bar, Layout::kTopBar, {20, 1200, 680, 80}), "작전 지휘 본부", 32, kText,
          TextAnchor::MiddleCenter);

    RectTransform* panel = Place("Panel", root, Layout::kPanel);
    Image* panelImage = panel->gameObject()->AddComponent<Image>();
    auto frame = Sprite::FromTexture(Framed("panel_frame", 32, kSteel, kSteelBorder, 4));
    // The slice border has to be at least as wide as the 4-pixel painted frame. At 8, the frame
    // stays in the parts that are not stretched, and the 16 pixels in the middle of the 32 take up
    // the panel's size.
    frame->SetBorder({8, 8, 8, 8});
    panelImage->SetSprite(frame);
    panelImage->SetType(Image::Type::Sliced);

    RectTransform* picture = PlaceIn("Picture", panel, Layout::kPanel, Layout::kImage);
    Image* pictureImage = picture->gameObject()->AddComponent<Image>();
    pictureImage->SetSprite(Sprite::FromTexture(Framed("orange_tile", 64, kOrange, Color::FromHex(0xC46A14), 4)));

    Label(PlaceIn("Korean", panel, Layout::kPanel, Layout::kKoreanText), kKoreanText, 40, kText, TextAnchor::MiddleLeft);

    RectTransform* jp = PlaceIn("Japanese", panel, Layout::kPanel, Layout::kJapaneseText);
    MeshText* japanese = jp->gameObject()->AddComponent<MeshText>();
    japanese->SetFont(Font::Japanese());
    japanese->SetText(kJapaneseText);
    japanese->SetFontSize(40);
    japanese->SetAlignment(TextAnchor::MiddleLeft);
    japanese->SetOutlineColor({0, 0, 0, 1});
    japanese->SetOutlineWidth(0.25f);
    japanese->SetColorGradient({kText, kText, kOrange, kOrange});
    japanese->SetRaycastTarget(false);

    Label(PlaceIn("Sides", panel, Layout::kPanel, Layout::kRichText),
          "<color=#3CB371>아군</color> 12 : <color=#D9534F>적군</color> 9  <b>전투 중</b>", 32, kMuted,
          TextAnchor::MiddleLeft);

    RectTransform* gaugeBack = PlaceIn("GaugeBack", panel, Layout::kPanel, Layout::kGauge);
    gaugeBack->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.35f});
    // A child of the dark backing and exactly its size, so the backing shows where the gauge is
    // not filled.
    RectTransform* gaugeRect = Place("Gauge", gaugeBack, {0, 0, Layout::kGauge.width, Layout::kGauge.height});
    Image* gauge = gaugeRect->gameObject()->AddComponent<Image>();
    gauge->SetColor(kGreen);
    gauge->SetType(Image::Type::Filled);
    gauge->SetFillMethod(Image::FillMethod::Radial360);
    // A starting value; DemoMotion's first Update replaces it.
    gauge->SetFillAmount(0.7f);

    RectTransform* missing = PlaceIn("Missing", panel, Layout::kPanel, Layout::kMissing);
    // A sprite with a name but no texture, which brings up the drawing for a missing picture.
    auto absent = Sprite::Create(nullptr, {0, 0, 64, 64});
    absent->SetName(kMissingName);
    missing->gameObject()->AddComponent<Image>()->SetSprite(absent);

    RectTransform* buttonRect = PlaceIn("Button", panel, Layout::kPanel, Layout::kButton);
    buttonRect->gameObject()->AddComponent<Image>()->SetColor(kOrange);
    Button* button = buttonRect->gameObject()->AddComponent<Button>();
    Label(Place("Label", buttonRect, {0, 0, Layout::kButton.width, Layout::kButton.height}), "확인", 32, kText,
          TextAnchor::MiddleCenter);
    Text* counter = Label(PlaceIn("Counter", panel, Layout::kPanel, Layout::kCounter), "눌림 0", 24, kMuted,
                          TextAnchor::MiddleCenter);
    // The count lives on the heap because the listener captures by value: copies of the lambda
    // share one number, and it can be raised without marking the lambda mutable.
    auto presses = std::make_shared<int>(0);
    Handle<Text> counterHandle(counter);
    button->onClick.AddListener([presses, counterHandle] {
        // The increment sits inside the test, so presses stop counting once the label is gone.
        if (Text* t = counterHandle.Get()) t->SetText("눌림 " + std::to_string(++*presses));
    });

    DemoMotion* motion = root->gameObject()->AddComponent<DemoMotion>();
    motion->gauge = gauge;
    motion->spinner = enemy->transform();
}

}  // namespace

void RegisterDemoScene() { SceneRegistry::Register(kSceneName, -1, Build); }

}  // namespace engine::sdl::demo
