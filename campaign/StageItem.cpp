/*
 * Draws the pictures of a stage marker in code, assembles a marker from them in the map's scene
 * and switches its look. All markers share one set of pictures, made on first use. Create has to
 * run first: it hands each marker its pictures and widgets, and the later methods just exchange
 * sprites or colours on them. The body follows the stored difficulty preference, while the stars
 * follow the difficulty passed in.
 */
#include "campaign/StageItem.h"

#include "campaign/DrawnArt.h"

#include "data/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

#include <cmath>

namespace {

// Marker pictures: 64 pixels over 40 per unit, 1.6 units across in the map's scene.
constexpr int kSide = 64;
constexpr float kPixelsPerUnit = 40;

// The centre of the picture is (0.5, 0.5), so a radius of 0.5 reaches its edges. Comparing squares
// saves the root.
bool InDisc(engine::Vec2 p, float radius) {
    const float dx = p.x - 0.5f, dy = p.y - 0.5f;
    return dx * dx + dy * dy <= radius * radius;
}

// A round badge with a rim: the marker body.
std::shared_ptr<engine::Sprite> Body(const char* name, engine::Color color) {
    // Filled out to 0.47 except for a ring between 0.34 and 0.40: a point 0.2 from the centre is
    // drawn, one at 0.37 is not, one at 0.45 is drawn again.
    return campaign::Drawn(
        name, color, [](engine::Vec2 p) { return InDisc(p, 0.47f) && !(InDisc(p, 0.40f) && !InDisc(p, 0.34f)); }, kSide,
        kPixelsPerUnit);
}

struct Art {
    std::shared_ptr<engine::Sprite> normal, hard, selectNormal, selectHard, starNormal, starHard, glow;
};

// Drawn once: every marker of every map shares the same pictures.
const Art& Pictures() {
    // A local static is initialised on the first call only, and it keeps the sprites alive even
    // when no marker holds them.
    static const Art art = [] {
        Art a;
        a.normal = Body("stage_marker_normal", engine::Color::FromHex(0x4F8FD9));
        a.hard = Body("stage_marker_hard", engine::Color::FromHex(0xC0504D));
        a.selectNormal = Body("stage_marker_select_normal", engine::Color::FromHex(0x8CC4FF));
        a.selectHard = Body("stage_marker_select_hard", engine::Color::FromHex(0xFF8A80));
        // Three times the pixels per unit makes a star 64 / 120, about 0.53 units across, against
        // 1.6 for the body.
        a.starNormal = campaign::StarSprite("stage_star_normal", engine::Color::FromHex(0xF2C14E), kSide, kPixelsPerUnit * 3);
        a.starHard = campaign::StarSprite("stage_star_hard", engine::Color::FromHex(0xFF6F61), kSide, kPixelsPerUnit * 3);
        // A ring just outside the body: it pulses while the marker is selected.
        a.glow = campaign::Drawn("stage_marker_glow", engine::Color{1, 0.9f, 0.5f, 0.85f},
                                 [](engine::Vec2 p) { return InDisc(p, 0.5f) && !InDisc(p, 0.4f); }, kSide,
                                 kPixelsPerUnit * 0.8f);
        return a;
    }();
    return art;
}

// The renderer comes back without a picture; the caller sets it. A higher `order` is drawn on top.
engine::SpriteRenderer* Sprite(const char* name, engine::Transform* parent, engine::Vec3 local, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sortingOrder = order;
    return r;
}

}  // namespace

StageItem* StageItem::Create(engine::Transform* holder, const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name, holder);
    auto* item = root->AddComponent<StageItem>();
    const Art& art = Pictures();
    item->_Sprite_Normal = art.normal;
    item->_Sprite_Hard = art.hard;
    item->_Sprite_SelectNormal = art.selectNormal;
    item->_Sprite_SelectHard = art.selectHard;
    item->_Sprite_NomalStar = art.starNormal;
    item->_Sprite_HardStar = art.starHard;

    Widgets& w = item->widgets;
    w._Parent = engine::GameObject::Create("_Parent", root->transform());
    // The billboard's forward points at the camera, so its face is turned round to be read.
    engine::GameObject* face = engine::GameObject::Create("Face", w._Parent->transform());
    face->transform()->SetLocalRotation(engine::Quat::Euler(0, 180, 0));
    engine::Transform* board = face->transform();
    // The glow is 64 / 32 = 2 units across, so its hole has a radius of 0.8, while the body ends
    // at 0.47 * 1.6 = 0.752. Order 0 keeps it beneath the body.
    w._SpriteEffect = Sprite("_SpriteEffect", board, {0, 0, 0.05f}, 0);
    w._SpriteEffect->sprite = art.glow;
    w._MainSprite = Sprite("_MainSprite", board, {0, 0, 0}, 1);
    // Body and stars start with the normal pictures whatever the preference says, until the
    // methods below are called.
    w._MainSprite->sprite = art.normal;
    engine::GameObject* label = engine::GameObject::Create("_TextStage", board);
    label->transform()->SetLocalPosition({0, -1.3f, 0});
    w._TextStage = label->AddComponent<engine::WorldText>();
    w._TextStage->characterSize = 0.6f;
    w._TextStage->sortingOrder = 2;
    w._Star = engine::GameObject::Create("_Star", board);
    w._Star->transform()->SetLocalPosition({0, 1.2f, 0});
    for (int i = 0; i < 3; ++i) {
        // The stars stand at -0.6, 0 and 0.6, which leaves a small gap between pictures 0.53 wide.
        w._SpriteStarOn[static_cast<size_t>(i)] =
            Sprite(("_SpriteStarOn" + std::to_string(i + 1)).c_str(), w._Star->transform(), {0.6f * static_cast<float>(i - 1), 0, 0}, 2);
        w._SpriteStarOn[static_cast<size_t>(i)]->sprite = art.starNormal;
    }
    // Hangs from the root and not from `_Parent`, so turning or hiding `_Parent` does not affect
    // it.
    engine::GameObject* base = engine::GameObject::Create("_BaseHolder", root->transform());
    base->transform()->SetLocalPosition({0, -0.75f, 0.1f});
    w._BaseHolder = base->transform();
    // Around the body, label and stars, so a tap anywhere on the marker picks it.
    w._Collider = root->AddComponent<engine::BoxCollider>();
    w._Collider->center = {0, 0, 0};
    // Reaches 1.5 up and down: the stars, centred at 1.2, end at about 1.47.
    w._Collider->size = {2.0f, 3.0f, 1.2f};
    return item;
}

// The preference is read on each call, so a new difficulty has to be stored before the markers are
// refreshed. Event markers ignore it.
bool StageItem::NormalLook(bool isEvnet) {
    using Key = Define::PlayerPrefsKey;
    return isEvnet || engine::Prefs::GetString(Key::SelectDiff, Key::SelectDiffDefault) == "df0001";
}

// Exchanges the body picture only; the glow is not switched here.
void StageItem::SetSelectActive(bool isEvnet) {
    widgets._MainSprite->sprite = NormalLook(isEvnet) ? _Sprite_SelectNormal : _Sprite_SelectHard;
}

void StageItem::SetNormalActive(bool isEvnet) {
    widgets._MainSprite->sprite = NormalLook(isEvnet) ? _Sprite_Normal : _Sprite_Hard;
}

void StageItem::SetStarSprite(const std::string& diff) {
    // Any difficulty but "df0001" gets the hard star. Which stars are visible does not change.
    for (engine::SpriteRenderer* star : widgets._SpriteStarOn) star->sprite = diff == "df0001" ? _Sprite_NomalStar : _Sprite_HardStar;
}

// Tints body and label together; stars and glow keep their own colours.
void StageItem::SetColor(engine::Color color) {
    widgets._MainSprite->color = color;
    widgets._TextStage->color = color;
}
