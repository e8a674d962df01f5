/*
 * Shows a commander's picture sliding in from one side of the screen, popping a text picture, and
 * sliding out again. SetCut picks a free frame, dresses it for the state and starts Slide, which
 * owns the frame's timing; LateUpdate reads the frame's animator and turns its pop state into a
 * text scale. Two fields carry the bookkeeping: _IsActive says whether a frame can be taken, and
 * _CharID blocks a repeat for the same commander and outlives _IsActive by kKeepSeconds. Build
 * makes the whole object in code, with its generated frame and background art.
 */
#include "battle/AttackCutscene.h"

#include "boot/LocalizedLabel.h"
#include "data/AmiscAssets.h"
#include "data/AmiscVoices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/format/Format.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>

namespace battle {

namespace {

constexpr engine::Vec2 kFrameSize{440, 150};
constexpr float kPopSeconds = 0.4f;

// A small square picture in one colour, or a ring of it around a clear centre; sliced, so it
// stretches to any frame.
std::shared_ptr<engine::Sprite> MadeSprite(const char* name, engine::Color color, bool ring) {
    // The slice border equals the ring's thickness, so stretching the 16-pixel picture widens its
    // middle while the ring stays 4 pixels thick.
    constexpr int kSize = 16, kBorder = 4;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x < kBorder || y < kBorder || x >= kSize - kBorder || y >= kSize - kBorder;
            texture->SetPixel(x, y, !ring || edge ? color : engine::Color::clear());
        }
    }
    texture->SetName(name);
    auto sprite = engine::Sprite::FromTexture(texture);
    sprite->SetName(name);
    sprite->SetBorder({kBorder, kBorder, kBorder, kBorder});
    return sprite;
}

engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // An empty size means fill the parent; anchor and pos are then ignored.
    if (size.x <= 0) {
        rt->StretchToParent();
    } else {
        rt->SetLayout(anchor, anchor, anchor, pos, size);
    }
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // The pictures take no pointer hits, so the cut-in does not block what lies under it.
    image->SetRaycastTarget(false);
    return image;
}

// A text picture missing from the bundles would show as a blank block: it is left out instead.
void ShowIfDrawn(LocalizedImage* text) {
    if (!text) return;
    auto* image = text->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    engine::Color c = image->color();
    // Alpha is written both ways, so a frame whose last text had no sprite becomes visible again
    // once a later one has.
    c.a = image->sprite() ? 1.0f : 0.0f;
    image->SetColor(c);
}

AttackCutscene::CutSet MakeFrame(engine::Transform* parent, AttackCutscene::POS pos, const char* name) {
    AttackCutscene::CutSet f;
    f._Position = pos;
    const bool right = pos == AttackCutscene::POS::right;
    f._RectGroup = engine::RectTransform::Create(name, parent);
    f._RectGroup->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                            right ? engine::Vec2{AttackCutscene::kRightOut, AttackCutscene::kRightY}
                                  : engine::Vec2{AttackCutscene::kLeftOut, AttackCutscene::kLeftY},
                            kFrameSize);
    f._ImageBack = Picture("_ImageBack", f._RectGroup, {}, {}, {});
    f._ImageBack->SetType(engine::Image::Type::Sliced);
    // The picture sits at the frame's outer edge and the text 130 units in from the opposite one,
    // so the left frame mirrors the right.
    f._ImageChar = Picture("_ImageChar", f._RectGroup, {right ? 1.0f : 0.0f, 0.5f}, {0, 0}, {280, 140});
    f._ImageChar->SetPreserveAspect(true);
    f._ImageFrame = Picture("_ImageFrame", f._RectGroup, {}, {}, {});
    f._ImageFrame->SetType(engine::Image::Type::Sliced);
    const engine::Vec2 textAnchor{right ? 0.0f : 1.0f, 0.5f};
    const engine::Vec2 textPos{right ? 130.0f : -130.0f, 0};
    f._LocalCri = Picture("_LocalCri", f._RectGroup, textAnchor, textPos, {220, 70})->gameObject()->AddComponent<LocalizedImage>();
    f._LocalOut = Picture("_LocalOut", f._RectGroup, textAnchor, textPos, {220, 70})->gameObject()->AddComponent<LocalizedImage>();
    f._Anim = f._RectGroup->gameObject()->AddComponent<engine::Animator>();
    f._Anim->AddState("Idle", 1, true);
    // Each pop state is entered by a trigger of its own name and falls back to Idle by itself
    // after 0.4 seconds; LateUpdate tells the states apart by these names.
    for (const char* state : {AttackCutscene::kCritical, AttackCutscene::kRetreat}) {
        f._Anim->AddState(state, kPopSeconds);
        f._Anim->AddTransition("", state, state);
        f._Anim->AddExitTransition(state, "Idle");
    }
    f._SpriteFrame = {MadeSprite("cut_frame_blue", engine::Color::FromHex(0x8FD3FF), true),
                      MadeSprite("cut_frame_gray", engine::Color::FromHex(0xA9B4C2), true)};
    // Hidden until Slide has put the frame at its waiting place.
    f._RectGroup->gameObject()->SetActive(false);
    return f;
}

}  // namespace

// Grey with gender "man" and number 3 gives "batt_text_retreat_man03"; blue and red share the
// critical texts.
std::string AttackCutscene::TextKey(STATE state, const std::string& gender, int n) {
    return engine::Composite(state == STATE::gray ? "batt_text_retreat_{0}{1:D2}" : "batt_text_critical_{0}{1:D2}",
                             {gender, n});
}

int AttackCutscene::TextNumber(const std::string& gender, const std::function<int(int, int)>& draw) {
    // The upper bound is exclusive, so this draws 1 to 5. The other genders make no draw.
    if (gender == "man" || gender == "woman") return draw ? draw(1, 6) : engine::Random::Range(1, 6);
    return gender == "deautica" ? 1 : 0;
}

void AttackCutscene::SetCut(const std::string& charID, STATE state) {
    // No commander, no picture: nothing to show (and a free frame's empty id must not match).
    if (charID.empty()) return;
    // The id also matches during the second after the frame has left, so a quick repeat is refused
    // even though the frame is free by then.
    for (const CutSet& f : _CutSet) {
        if (f._CharID == charID) return;
    }
    const auto free = std::find_if(_CutSet.begin(), _CutSet.end(), [](const CutSet& f) { return !f._IsActive; });
    // With both frames busy the cut-in is dropped, not queued.
    if (free == _CutSet.end()) return;
    CutSet& f = *free;
    const bool gray = state == STATE::gray;
    const size_t frameArt = gray ? 1 : 0;
    if (f._ImageFrame && frameArt < f._SpriteFrame.size()) f._ImageFrame->SetSprite(f._SpriteFrame[frameArt]);
    if (f._ImageChar) f._ImageChar->SetSprite(Define::Amisc::GetCharacterRectIllSprite(charID));
    const auto back = static_cast<size_t>(state);
    if (f._ImageBack && back < _SpriteBack.size()) f._ImageBack->SetSprite(_SpriteBack[back]);
    LocalizedImage* text = gray ? f._LocalOut : f._LocalCri;
    LocalizedImage* other = gray ? f._LocalCri : f._LocalOut;
    if (other) other->gameObject()->SetActive(false);
    if (text) text->gameObject()->SetActive(true);

    // A free frame's last Slide may still be waiting to clear _CharID. Left running, it would wipe
    // the new commander's id in the middle of this cut-in.
    if (IsRunning(f._Effectroutine)) StopRoutine(f._Effectroutine);
    f._Effectroutine = {};
    if (gameObject()->activeInHierarchy()) {
        f._Effectroutine = StartRoutine(Slide(static_cast<size_t>(free - _CutSet.begin()), state, charID), "AttackCutscene.Slide");
    }

    const std::string gender = Define::Amisc::GetGender(charID);
    if (text) {
        text->SetKey(TextKey(state, gender, TextNumber(gender, drawNumber)));
        // Has to follow SetKey, since it judges the sprite that the image holds for the new key.
        ShowIfDrawn(text);
    }
}

// The frame is passed by index and looked up again after each wait, so no reference into _CutSet
// is held while the routine sleeps. charID is taken by value because the caller's string may be
// gone by then.
engine::Routine AttackCutscene::Slide(size_t index, STATE state, std::string charID) {
    const float T = _TestApearTime;
    const float S = _StayTime;
    {
        CutSet& f = _CutSet[index];
        f._CharID = charID;
        f._IsActive = true;
        // A tween left from an earlier slide would go on moving the frame against the new one.
        engine::tween::Kill(f._RectGroup);
    }
    engine::RectTransform* rect = _CutSet[index]._RectGroup;
    const POS pos = _CutSet[index]._Position;
    const bool sides = pos == POS::right || pos == POS::left;
    if (rect && sides) {
        const bool right = pos == POS::right;
        rect->SetAnchoredPosition(right ? engine::Vec2{kRightOut, kRightY} : engine::Vec2{kLeftOut, kLeftY});
        rect->gameObject()->SetActive(true);
        engine::tween::AnchorPosX(rect, right ? kRightIn : kLeftIn, T).SetEase(engine::Ease::InCubic);
        // With the default times the frame slides for 0.25 s, stays 1.2 s and slides back for 0.25
        // s, so it is busy for about 1.7 s; its id is cleared a second later.
        co_await engine::WaitForSeconds(T);
        if (engine::Animator* anim = _CutSet[index]._Anim) anim->SetTrigger(state == STATE::gray ? kRetreat : kCritical);
        co_await engine::WaitForSeconds(S);
        engine::tween::AnchorPosX(rect, right ? kRightOut : kLeftOut, T).SetEase(engine::Ease::OutCubic);
        co_await engine::WaitForSeconds(T);
    }
    if (rect) {
        rect->gameObject()->SetActive(false);
        engine::tween::Kill(rect);
    }
    // The frame is free for another commander from here, while the id still turns the same one
    // away until the wait below ends.
    _CutSet[index]._IsActive = false;
    co_await engine::WaitForSeconds(kKeepSeconds);
    _CutSet[index]._CharID.clear();
}

void AttackCutscene::LateUpdate() {
    // The text pops as the frame takes its trigger and settles while it stays.
    for (const CutSet& f : _CutSet) {
        if (!f._IsActive || !f._Anim) continue;
        const engine::AnimatorStateInfo info = f._Anim->GetCurrentAnimatorStateInfo();
        const bool popping = info.IsName(kCritical) || info.IsName(kRetreat);
        // The scale starts at 1.3 and shrinks evenly to 1: halfway through the pop it is 1 + 0.3 *
        // 0.5 = 1.15. Outside the pop states it is exactly 1, so a reused frame does not keep an
        // old size.
        const float scale = popping ? 1 + 0.3f * (1 - engine::Clamp01(info.normalizedTime)) : 1;
        for (LocalizedImage* text : {f._LocalCri, f._LocalOut}) {
            if (text) text->transform()->SetLocalScale({scale, scale, 1});
        }
    }
}

AttackCutscene* AttackCutscene::Build(engine::Transform* canvas) {
    engine::RectTransform* root = engine::RectTransform::Create("_AttackCutscene", canvas);
    root->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* cut = root->gameObject()->AddComponent<AttackCutscene>();
    // SetCut takes the first free frame in this order: the right one, then the left while the
    // right is busy.
    cut->_CutSet.push_back(MakeFrame(root, POS::right, "CutSet_Right"));
    cut->_CutSet.push_back(MakeFrame(root, POS::left, "CutSet_Left"));
    // Indexed by the value of STATE, so the order must stay blue, red, gray.
    cut->_SpriteBack = {MadeSprite("cut_back_blue", {0.10f, 0.28f, 0.52f, 0.92f}, false),
                        MadeSprite("cut_back_red", {0.55f, 0.16f, 0.14f, 0.92f}, false),
                        MadeSprite("cut_back_gray", {0.22f, 0.24f, 0.27f, 0.92f}, false)};
    return cut;
}

}  // namespace battle
