#include "data/AssetSource.h"

#include "engine/core/Log.h"

namespace Define {

std::shared_ptr<engine::Texture2D> IAssetSource::LoadTexture(const engine::Bundle& bundle,
                                                             const engine::AssetInfo& asset) const {
    auto bytes = bundle.Read(asset);
    if (!bytes) {
        engine::Log::Warning("asset '{}' of {} could not be read: {}", asset.path, bundle.Source(), bytes.error());
        return nullptr;
    }
    return engine::Texture2D::Decode(bytes.value(), asset.name);
}

std::shared_ptr<engine::Texture2D> GetTextureFromCache(std::string_view name,
                                                       std::initializer_list<std::string_view> extensions) {
    if (name.empty()) return nullptr;
    const IAssetSource* source = AssetSource::Require("an asset lookup");
    if (!source) return nullptr;
    for (const engine::Bundle* bundle : source->bundles()) {
        if (!bundle || !bundle->IsLoaded()) continue;
        for (std::string_view extension : extensions) {
            if (const engine::AssetInfo* asset = bundle->Find(name, extension))
                return source->LoadTexture(*bundle, *asset);
        }
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> GetSpriteFromCache(std::string_view name,
                                                   std::initializer_list<std::string_view> extensions) {
    auto texture = GetTextureFromCache(name, extensions);
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::FromTexture(texture);
    sprite->SetName(texture->name());
    return sprite;
}

}  // namespace Define
