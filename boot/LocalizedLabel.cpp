#include "boot/LocalizedLabel.h"

#include "boot/AssetBundleManager.h"
#include "boot/LocalizingManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"

void LocalizedText::SetKey(std::string key) {
    if (key == key_) return;
    key_ = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    // Hidden labels catch up when they are shown.
    if (!isActiveAndEnabled()) return;
    engine::TextBase* text = GetComponent<engine::TextBase>();
    const LocalizingManager* texts = LocalizingManager::Instance;
    if (!text || !texts) return;
    text->SetFont(texts->GetFont());
    text->SetText(texts->GetText(key_));
}

void LocalizedText::OnEnable() {
    Localization::Subscribe(this);
    Refresh();
}

void LocalizedText::OnDisable() { Localization::Unsubscribe(this); }

void LocalizedImage::SetKey(std::string key) {
    if (key == key_) return;
    key_ = std::move(key);
    Refresh();
}

void LocalizedImage::Refresh() {
    if (!isActiveAndEnabled()) return;
    engine::Image* image = GetComponent<engine::Image>();
    const LocalizingManager* texts = LocalizingManager::Instance;
    if (!image || !texts) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (AssetBundleManager* bundles = AssetBundleManager::Instance)
        sprite = bundles->GetFromCache<engine::Sprite>(texts->GetImage(key_), AssetBundleManager::kPictureExtensions);
    image->SetSprite(std::move(sprite));
}

void LocalizedImage::OnEnable() {
    Localization::Subscribe(this);
    Refresh();
}

void LocalizedImage::OnDisable() { Localization::Unsubscribe(this); }
