/*
 * Runs the timed opening of the result screen on widgets that may each be null. Intro starts a
 * routine that hides the content, waits, picks the emblem set for the outcome and hands it to
 * Play, whose tweens chain through completion callbacks. The routine raises _IsEnd by its own
 * clock, independent of those tweens. SetStar and SetPanel are separate steps that the routine
 * does not call itself. OnDisable hides the groups, stars and particles again.
 */
#include "campaign/ResultPanelDirector.h"

#include "battle/B_Controller.h"
#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace campaign {

namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// A second call while the opening still runs replaces it. The flag is cleared before the routine
// starts, so an end left over from an earlier showing is not taken for this one; it rises again
// after 1.2 + 1.0 = 2.2 seconds of waiting.
void ResultPanelDirector::Intro(STATE state) {
    _IsEnd = false;
    if (IsRunning(m_IntroRoutine)) StopRoutine(m_IntroRoutine);
    m_IntroRoutine = StartRoutine(IntroRoutine(state), "ResultPanelDirector.Intro");
}

engine::Routine ResultPanelDirector::IntroRoutine(STATE state) {
    Widgets& w = widgets;
    for (engine::RectTransform* group : {w._RectTopParent, w._RectCharInfoParent, w._RectResultParent, w._RectButtonGroup})
        Show(group, false);
    // Play leaves an emblem small and in its corner, so all three sets go back to full size at the
    // centre before the next showing.
    for (const EmblemSet* set : {&w.win, &w.lose, &w.draw}) {
        if (!set->emblem) continue;
        set->emblem->SetSizeDelta({kEmblemSize, kEmblemSize});
        set->emblem->SetAnchoredPosition({0, 0});
    }
    Show(w._RectEmblemParent, true);
    SetLocalize();
    auto wait = engine::WaitForSeconds(kEmblemWait);
    co_await wait;
    if (state == STATE::lose) {
        SetLose();
    } else if (state == STATE::draw) {
        SetDraw();
    } else {
        // Any state other than lose or draw is shown as a win.
        SetWin();
    }
    // The end comes by the clock, not by the tweens, so a slow frame cannot hold the screen.
    auto play = engine::WaitForSeconds(kEmblemPlay);
    // One second matches the longest chain in Play: 0.3 for the move, 0.2 for the flash and 0.5
    // for the glint.
    co_await play;
    _IsEnd = true;
}

// The shrink and the move start together; the flash waits for the move at 0.3 seconds, and the
// glint for the flash at 0.5. The callbacks capture the widget pointers by value, so they do not
// depend on the set reference after this method returns.
void ResultPanelDirector::Play(const EmblemSet& set) {
    engine::RectTransform* emblem = set.emblem;
    if (!emblem) return;
    engine::tween::SizeDelta(emblem, {kEmblemRestSize, kEmblemRestSize}, 0.5f);
    engine::Image* white = set.white;
    engine::RectTransform* twinkle = set.twinkle;
    engine::Image* face = emblem->gameObject()->GetComponent<engine::Image>();
    engine::tween::LocalMove(emblem, kEmblemRest, 0.3f).OnComplete([white, twinkle, face] {
        if (!white) return;
        // The flash borrows the emblem's present sprite so that its outline matches the picture
        // beneath it.
        if (face) white->SetSprite(face->sprite());
        // The previous flash ended at scale 3 and alpha 0, so both are restored before it is shown
        // again.
        white->transform()->SetLocalScale({1, 1, 1});
        white->SetColor({1, 1, 1, 1});
        white->gameObject()->SetActive(true);
        engine::tween::Scale(white->transform(), 3, 0.2f);
        engine::tween::Fade(white, 0, 0.2f).OnComplete([white, twinkle] {
            white->gameObject()->SetActive(false);
            if (!twinkle) return;
            twinkle->SetLocalPosition({0, 0, 0});
            twinkle->gameObject()->SetActive(true);
            engine::tween::LocalMoveY(twinkle, -370, 0.5f).OnComplete([twinkle] {
                twinkle->SetLocalPosition({0, 0, 0});
                twinkle->gameObject()->SetActive(false);
            });
        });
    });
}

void ResultPanelDirector::SetLocalize() {
    const bool japanese = Define::Localizing::IsJapanese();
    for (const EmblemSet* set : {&widgets.win, &widgets.lose, &widgets.draw}) {
        if (!set->anim) continue;
        // Both triggers are cleared first, so one left pending from an earlier call cannot compete
        // with the language chosen now.
        set->anim->ResetTrigger("KR");
        set->anim->ResetTrigger("JP");
        set->anim->SetTrigger(japanese ? "JP" : "KR");
    }
}

void ResultPanelDirector::SetStar(int count) {
    if (IsRunning(m_StarRoutine)) StopRoutine(m_StarRoutine);
    m_StarRoutine = StartRoutine(StarRoutine(count), "ResultPanelDirector.Star");
}

// Stars below count light up and the rest appear black: a count of 2 with three stars gives two
// lit and one black. The gap is awaited after each slot, black or missing ones included, so the
// rhythm does not depend on the count.
engine::Routine ResultPanelDirector::StarRoutine(int count) {
    Show(widgets._RectStarGroup, true);
    for (size_t i = 0; i < widgets._ImageStars.size(); ++i) {
        engine::Image* star = widgets._ImageStars[i];
        // The particle list may be shorter than the star list; a star without a partner simply
        // lights without particles.
        engine::GameObject* particle = i < widgets._ParticleStars.size() ? widgets._ParticleStars[i] : nullptr;
        if (star) {
            star->gameObject()->SetActive(true);
            if (static_cast<int>(i) < count) {
                star->SetColor({1, 1, 1, 1});
                star->transform()->SetLocalScale(widgets._TestScale);
                // The star starts enlarged and shrinks to its normal size, and its particles
                // appear only once it has landed.
                engine::tween::Scale(star->transform(), 1, 0.2f).OnComplete([star, particle] {
                    Show(particle, true);
                    engine::tween::Kill(star);
                });
            } else {
                star->SetColor({0, 0, 0, 1});
            }
        }
        auto gap = engine::WaitForSeconds(kStarGap);
        co_await gap;
    }
}

void ResultPanelDirector::SetPanel() {
    Show(widgets._RectTopParent, true);
    Show(widgets._RectResultParent, true);
    Show(widgets._RectButtonGroup, true);
    const battle::B_Controller* c = battle::B_Controller::instance();
    // The steps are compared by their enum order, so CalcStat itself does not count as past.
    // Without a controller the group stays hidden.
    const bool pastStats = c && static_cast<int>(c->cur_step) > static_cast<int>(battle::B_Controller::Step::CalcStat);
    Show(widgets._RectCharInfoParent, pastStats);
}

void ResultPanelDirector::OnDisable() {
    Widgets& w = widgets;
    for (engine::RectTransform* group :
         {w._RectTopParent, w._RectCharInfoParent, w._RectResultParent, w._RectButtonGroup, w._RectEmblemParent})
        Show(group, false);
    // Tweens are killed for all three sets, since nothing here records which outcome was played.
    for (const EmblemSet* set : {&w.win, &w.lose, &w.draw}) {
        if (set->emblem) engine::tween::Kill(set->emblem);
        if (set->white) engine::tween::Kill(set->white);
        if (set->twinkle) engine::tween::Kill(set->twinkle);
    }
    Show(w._RectStarGroup, false);
    for (engine::Image* star : w._ImageStars) Show(star, false);
    for (engine::GameObject* particle : w._ParticleStars) Show(particle, false);
}

}  // namespace campaign
