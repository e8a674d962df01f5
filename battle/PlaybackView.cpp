/*
 * Keeps one process-wide pointer to the installed view, with a silent instance behind it, so
 * callers of Get need no null check.
 */
#include "battle/PlaybackView.h"

#include "battle/Battle_Info.h"
#include "engine/core/GameObject.h"

namespace battle {

namespace {
PlaybackView*& Installed() {
    static PlaybackView* view = nullptr;
    return view;
}
}  // namespace

PlaybackView& PlaybackView::Get() {
    static PlaybackView silent;
    PlaybackView* view = Installed();
    return view ? *view : silent;
}

void PlaybackView::Set(PlaybackView* view) { Installed() = view; }

void PlaybackView::ReleaseSkillMarker(Battle_Info& order) {
    // An order may carry no marker.
    if (order.SkillSelectEff) order.SkillSelectEff->SetActive(false);
}

}  // namespace battle
