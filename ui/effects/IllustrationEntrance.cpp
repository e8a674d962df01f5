/*
 * Plays a timed picture entrance as one coroutine whose waits match the lengths of the tweens it
 * starts, and does nothing when either picture is null.
 */
#include "ui/effects/IllustrationEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"

namespace ui::effects {

engine::Routine IllustrationEntrance(engine::Graphic* illu, engine::RawImage* back, bool stopBack) {
    if (!illu || !back) co_return;
    engine::tween::Kill(illu);
    if (stopBack) engine::tween::Kill(back);
    illu->transform()->SetLocalScale({1, 1, 1});
    illu->gameObject()->SetActive(false);
    illu->SetColor({1, 1, 1, 0});
    illu->transform()->SetLocalPosition({0, 0, 0});
    // Two fades of 0.2 s fill the 0.4 s wait below, so the back is full again when the
    // illustration appears.
    engine::tween::Fade(back, 0.5f, 0.2f).OnComplete([back] { engine::tween::Fade(back, 1, 0.2f); });
    auto first = engine::WaitForSeconds(0.4);
    co_await first;
    illu->gameObject()->SetActive(true);
    engine::tween::Fade(illu, 1, 0.15f);
    engine::tween::LocalMoveX(illu->transform(), -13, 0.05f).SetDelay(0.1f);
    engine::tween::Fade(back, 0, 0.2f).OnComplete([back] { engine::tween::Fade(back, 1, 0.3f); });
    auto second = engine::WaitForSeconds(0.5);
    co_await second;
    // Loops without end and isn't awaited, so the routine can finish.
    engine::tween::Scale(illu->transform(), 1.02f, 2).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace ui::effects
