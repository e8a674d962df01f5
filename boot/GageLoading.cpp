#include "boot/GageLoading.h"

#include "boot/LocalizedLabel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void GageLoading::SetLoading(int index, std::function<void()> endAction) {
    if (!widgets._ImageIll) return;
    if (index < 0 || index >= static_cast<int>(widgets._EvnetIllu.size())) {
        engine::Log::Error("GageLoading: no illustration {}", index);
        return;
    }
    const std::shared_ptr<engine::Sprite>& sprite = widgets._EvnetIllu[static_cast<size_t>(index)];
    widgets._ImageIll->SetSprite(sprite);
    if (widgets._LocalImage && sprite) {
        widgets._LocalImage->SetKey(sprite->name() + kCaptionSuffix);
        if (auto* caption = widgets._LocalImage->gameObject()->GetComponent<engine::Image>()) caption->SetNativeSize();
    }
    engine::RectTransform* rt = widgets._ImageIll->rectTransform();
    rt->SetAnchoredPosition({kOffX, 0});
    widgets._ImageIll->gameObject()->SetActive(true);
    engine::Handle<GageLoading> self(this);
    engine::tween::AnchorPosX(rt, 0, kSlideSeconds).OnComplete([self, rt, endAction = std::move(endAction)] {
        engine::tween::DelayedCall(rt, kHoldSeconds, [self, rt, endAction] {
            engine::tween::Kill(rt);
            if (endAction) endAction();
            if (GageLoading* loading = self.Get()) loading->ReSetLoading();
        });
    });
}

void GageLoading::ReSetLoading(std::function<void()> endAction) {
    if (!widgets._ImageIll) return;
    engine::RectTransform* rt = widgets._ImageIll->rectTransform();
    rt->SetAnchoredPosition({0, 0});
    widgets._ImageIll->gameObject()->SetActive(true);
    engine::Image* image = widgets._ImageIll;
    engine::tween::AnchorPosX(rt, kOffX, kSlideSeconds).OnComplete([image, rt, endAction = std::move(endAction)] {
        engine::tween::Kill(rt);
        image->gameObject()->SetActive(false);
        if (endAction) endAction();
    });
}
