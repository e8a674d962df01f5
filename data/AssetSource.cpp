/*
 * Turns an asset name and a list of extensions into a decoded texture, sprite or sound clip. Each
 * getter first runs FindInCache, which asks the registered source for its bundles and returns the
 * hit as a Found, and then decodes that entry. Textures and sprites go through the source's
 * virtual LoadTexture, so a source that keeps loaded assets can answer from them, while clips are
 * read from the bundle directly. A lookup without a hit and a failed read both end in null.
 */
#include "data/AssetSource.h"

#include "engine/audio/AudioClip.h"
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

namespace {
// The three pointers are set together or stay null together, so testing asset alone is enough.
// They own nothing, so a Found is used at once and not kept across an unload.
struct Found {
    const IAssetSource* source = nullptr;
    const engine::Bundle* bundle = nullptr;
    const engine::AssetInfo* asset = nullptr;
};

enum class Cache { Main, Battle };

// Bundles in their order first, then the extensions in the order asked for.
Found FindInCache(std::string_view name, std::initializer_list<std::string_view> extensions,
                  Cache cache = Cache::Main) {
    if (name.empty()) return {};
    const IAssetSource* source = AssetSource::Require("an asset lookup");
    if (!source) return {};
    for (const engine::Bundle* bundle : cache == Cache::Main ? source->bundles() : source->battleBundles()) {
        if (!bundle || !bundle->IsLoaded()) continue;
        for (std::string_view extension : extensions) {
            // With "png" and "jpg" asked for, a jpg in the first bundle wins over a png in the
            // second, because the extension loop runs inside the bundle loop.
            if (const engine::AssetInfo* asset = bundle->Find(name, extension)) return {source, bundle, asset};
        }
    }
    return {};
}
}  // namespace

std::shared_ptr<engine::Texture2D> GetTextureFromCache(std::string_view name,
                                                       std::initializer_list<std::string_view> extensions) {
    Found f = FindInCache(name, extensions);
    return f.asset ? f.source->LoadTexture(*f.bundle, *f.asset) : nullptr;
}

std::shared_ptr<engine::AudioClip> GetAudioClipFromCache(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions) {
    Found f = FindInCache(name, extensions);
    if (!f.asset) return nullptr;
    auto bytes = f.bundle->Read(*f.asset);
    if (!bytes) {
        engine::Log::Warning("clip '{}' of {} could not be read: {}", f.asset->path, f.bundle->Source(), bytes.error());
        return nullptr;
    }
    auto clip = engine::AudioClip::Decode(bytes.value(), f.asset->name);
    if (!clip) {
        engine::Log::Warning("clip '{}' could not be decoded: {}", f.asset->path, clip.error());
        return nullptr;
    }
    return clip.value();
}

namespace {
std::shared_ptr<engine::Sprite> SpriteOf(const Found& f) {
    auto texture = f.asset ? f.source->LoadTexture(*f.bundle, *f.asset) : nullptr;
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::FromTexture(texture);
    // The sprite takes over the texture's name, which need not be spelled like the name asked for.
    sprite->SetName(texture->name());
    return sprite;
}
}  // namespace

std::shared_ptr<engine::Sprite> GetSpriteFromCache(std::string_view name,
                                                   std::initializer_list<std::string_view> extensions) {
    return SpriteOf(FindInCache(name, extensions));
}

std::shared_ptr<engine::Sprite> GetSpriteFromBattleCache(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions) {
    return SpriteOf(FindInCache(name, extensions, Cache::Battle));
}

}  // namespace Define
