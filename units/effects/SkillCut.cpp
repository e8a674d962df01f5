/*
 * Runs two cut-ins, the commander's illustration before a skill and a separate animated scene, and
 * connects the first to the turn playback. Both are built inactive; playing one activates it and
 * starts a routine that waits for the animator to finish the clip and then hides the object. Work
 * that must match visibility sits in the enable and disable callbacks. The playback view reaches
 * the skill cut-in through its shared Instance and polls `_IsEnd` to learn when it may go on.
 */
#include "units/effects/SkillCut.h"

#include "battle/B_Controller.h"
#include "battle/AttackCutscene.h"
#include "battle/B_UIManager.h"
#include "battle/BattleFlow.h"
#include "battle/BattleUnit.h"
#include "data/AmiscAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace units {

namespace {

constexpr engine::Vec2 kScreen{720, 1280};
constexpr engine::Vec2 kIllustration{720, 720};

battle::B_UIManager* BattleUI() {
    battle::B_Controller* c = battle::B_Controller::instance();
    return c ? c->_UIManager : nullptr;
}

engine::Image* Illustration(const char* name, engine::Transform* parent, engine::Color color) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(kIllustration);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetColor(color);
    return image;
}

}  // namespace

// Gives null when there is no battle controller or it has no UI manager, so callers must check the
// result.
SkillCut* SkillCut::Ensure() {
    if (Instance) return Instance;
    battle::B_UIManager* ui = BattleUI();
    return ui ? Create(ui->transform()) : nullptr;
}

SkillCut* SkillCut::Create(engine::Transform* parent) {
    auto* rect = engine::RectTransform::Create("SkillCut", parent);
    rect->SetSizeDelta(kScreen);
    engine::GameObject* go = rect->gameObject();
    // Switched off before the component is added, so OnEnable cannot run while the images and the
    // animator are still missing.
    go->SetActive(false);
    auto* cut = go->AddComponent<SkillCut>();
    // Hidden objects wake on their first show; the battle finds its cut-in before that.
    Instance = cut;
    // The white copy sits behind as the flash the picture sweeps out of.
    cut->_ImageWhiteIll = Illustration("_ImageWhiteIll", rect, {1, 1, 1, 0.6f});
    cut->_ImageIll = Illustration("_ImageIll", rect, {1, 1, 1, 1});
    cut->_Animator = go->AddComponent<engine::Animator>();
    cut->_Animator->AddState(kClip, kClipSeconds);
    return cut;
}

void SkillCut::Awake() { Instance = this; }

void SkillCut::OnDestroy() {
    // Another cut-in may have taken over Instance by now; only the current holder may clear it.
    if (Instance == this) Instance = nullptr;
}

// Divides the clip's length by both speeds: 1.6 s at a combined speed of 2 lasts 0.8 s. Without an
// animator state, or at a speed of zero or less, the nominal length is returned, which also avoids
// a division by zero.
float SkillCut::ClipLength() const {
    if (!_Animator || !_Animator->hasState()) return kClipSeconds;
    const engine::AnimatorStateInfo state = _Animator->GetCurrentAnimatorStateInfo(0);
    const float speed = state.speed * _Animator->speed;
    return speed > 0 ? state.length / speed : kClipSeconds;
}

void SkillCut::Play(const std::string& charId) {
    // Cleared before anything else, so a flag left from the previous play cannot end the wait for
    // this one.
    _IsEnd = false;
    const Define::Amisc::SpriteRef sprite = Define::Amisc::GetCharacterIlluSprite(charId);
    if (_ImageIll) _ImageIll->SetSprite(sprite);
    if (_ImageWhiteIll) _ImageWhiteIll->SetSprite(sprite);
    // Must come before StartRoutine, since a hidden object does not keep its routines running; the
    // first show also triggers the sweep in OnEnable.
    gameObject()->SetActive(true);
    // A second Play during a running one replaces the waiting routine, so only one of them ends
    // the cut-in.
    if (m_PlayRoutine.valid()) StopRoutine(m_PlayRoutine);
    m_PlayRoutine = StartRoutine(PlayRoutine(), "SkillCut.PlayRoutine");
}

// A normalized time of 1 means one full pass of the clip. Without an animator the wait is over at
// once and the cut-in hides again.
engine::Routine SkillCut::PlayRoutine() {
    auto played = engine::WaitUntil([this] {
        return !_Animator || _Animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
    });
    co_await played;
    // Hiding stops this routine, so the end is raised first.
    _IsEnd = true;
    gameObject()->SetActive(false);
}

void SkillCut::OnEnable() {
    if (battle::B_UIManager* ui = BattleUI()) ui->SetEffectActive(false);
    // The picture sweeps in from the right, holds, and leaves to the left over one clip.
    const float clip = ClipLength();
    for (engine::Image* image : {_ImageWhiteIll, _ImageIll}) {
        if (!image) continue;
        engine::Transform* t = image->transform();
        // Moves left over from an interrupted play would otherwise pull the picture against the
        // new ones.
        engine::tween::Kill(t);
        const float lead = image == _ImageWhiteIll ? 0.05f : 0.0f;
        t->SetLocalPosition({kScreen.x, 0, 0});
        engine::tween::LocalMoveX(t, 0, clip * 0.25f).SetDelay(lead);
        engine::tween::LocalMoveX(t, -kScreen.x, clip * 0.25f).SetDelay(clip * 0.7f + lead);
    }
}

// Undoes OnEnable however the object gets hidden, so the battle effects return even when the clip
// is cut short.
void SkillCut::OnDisable() {
    if (battle::B_UIManager* ui = BattleUI()) ui->SetEffectActive(true);
    if (m_PlayRoutine.valid()) StopRoutine(m_PlayRoutine);
    m_PlayRoutine = {};
}

CutSceneControl* CutSceneControl::Create(engine::Transform* parent, float clipSeconds) {
    auto* rect = engine::RectTransform::Create("CutScene", parent);
    rect->SetSizeDelta(kScreen);
    engine::GameObject* go = rect->gameObject();
    go->SetActive(false);
    auto* scene = go->AddComponent<CutSceneControl>();
    scene->_AnimCon = go->AddComponent<engine::Animator>();
    scene->_AnimCon->AddState(kClip, clipSeconds);
    scene->_AnimCon->AddTransition("", kClip, kTrigger);
    auto* sticks = engine::GameObject::Create("_BackSticks", rect);
    scene->_BackSticks = sticks->AddComponent<engine::ParticleSystem>();
    // The particles wait for Play, which sets their speed first.
    scene->_BackSticks->playOnAwake = false;
    return scene;
}

void CutSceneControl::Play(const Character_Info*, float speed) {
    // Stored before the activation below, because OnEnable copies it to the animator.
    _Speed = speed;
    if (_BackSticks) _BackSticks->simulationSpeed = speed;
    gameObject()->SetActive(true);
    if (_BackSticks) _BackSticks->Play();
    if (_AnimCon) _AnimCon->SetTrigger(kTrigger);
    if (m_PlayRoutine.valid()) StopRoutine(m_PlayRoutine);
    m_PlayRoutine = StartRoutine(PlayRoutine(speed), "CutSceneControl.PlayRoutine");
}

// The speed argument is unused: the animator already runs at `_Speed`, so a 2 s clip at speed 2
// hides after 1 s.
engine::Routine CutSceneControl::PlayRoutine(float) {
    auto played = engine::WaitUntil([this] {
        return !_AnimCon || _AnimCon->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
    });
    co_await played;
    gameObject()->SetActive(false);
}

void CutSceneControl::OnEnable() {
    if (_AnimCon) _AnimCon->speed = _Speed;
}

void CutSceneControl::OnDisable() {
    // Particles still alive would otherwise show up at the start of the next play.
    if (_BackSticks) _BackSticks->Clear();
    if (m_PlayRoutine.valid()) StopRoutine(m_PlayRoutine);
    m_PlayRoutine = {};
}

BattlePlaybackView& BattlePlaybackView::Instance() {
    static BattlePlaybackView view;
    return view;
}

// Without a battle UI nothing is shown, and SkillCutEnded then answers true, so the playback does
// not hang.
void BattlePlaybackView::PlaySkillCut(const std::string& char_id) {
    if (SkillCut* cut = SkillCut::Ensure()) cut->Play(char_id);
}

// A cut-in that was created but not yet played reads as not ended, so ask only after PlaySkillCut.
bool BattlePlaybackView::SkillCutEnded() const {
    // Without a battle screen there is no cut-in to wait for.
    return !SkillCut::Instance || SkillCut::Instance->_IsEnd;
}

float BattlePlaybackView::SkillCutLength() const {
    return SkillCut::Instance ? SkillCut::Instance->ClipLength() : 0.0f;
}

void BattlePlaybackView::UpdateFlow() {
    battle::B_UIManager* ui = BattleUI();
    if (ui && ui->_BattleFlow) ui->_BattleFlow->UpdatePosition();
}

void BattlePlaybackView::AttackCut(const battle::BattleUnit& attacker) {
    battle::B_UIManager* ui = BattleUI();
    if (ui && ui->_AttackCutscene) ui->_AttackCutscene->SetCut(attacker.CharId().str(), battle::AttackCutscene::STATE::blue);
}

}  // namespace units
