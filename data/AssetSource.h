#pragma once
// The opened asset bundles as the lookups of Amisc see them, served by the asset-bundle manager
// of the start-up layer, and the fetch over them.
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Texture.h"

namespace engine {
class AudioClip;
}

namespace Define {

class IAssetSource {
public:
    static constexpr std::string_view kServiceName = "the asset-bundle cache";

    virtual ~IAssetSource() = default;
    // The bundles of the general cache in the order they were opened. Null or unloaded entries
    // are allowed and find nothing.
    virtual std::vector<const engine::Bundle*> bundles() const = 0;
    // The bundles a battle scene loads, in load order, while they are loaded; a source without
    // battle bundles has none.
    virtual std::vector<const engine::Bundle*> battleBundles() const { return {}; }
    // Unloads the tutorial bundles, keeping the assets already taken from them.
    virtual void UnLoadTutorial() = 0;
    // Unloads every cached bundle with its loaded assets and empties the caches.
    virtual void UnLoadAll() = 0;

    // Loads an entry of one of bundles() as a texture named after the asset. This decodes it
    // anew; a manager that keeps loaded assets overrides it.
    virtual std::shared_ptr<engine::Texture2D> LoadTexture(const engine::Bundle& bundle,
                                                           const engine::AssetInfo& asset) const;
};

using AssetSource = engine::Service<IAssetSource>;

// The first of name + "." + extension that a bundle holds, bundles in their order and, within one,
// extensions in the given order. Absent when no bundle holds any, for an empty name, and while no
// asset source is registered.
std::shared_ptr<engine::Texture2D> GetTextureFromCache(std::string_view name,
                                                       std::initializer_list<std::string_view> extensions);
// A sound clip found the same way ("wav", "ogg", "mp3" for the game's sounds), decoded anew.
std::shared_ptr<engine::AudioClip> GetAudioClipFromCache(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions);
// The same texture as a sprite of its whole area.
std::shared_ptr<engine::Sprite> GetSpriteFromCache(std::string_view name,
                                                   std::initializer_list<std::string_view> extensions);
// A sprite found the same way in the battle bundles; absent while they are not loaded.
std::shared_ptr<engine::Sprite> GetSpriteFromBattleCache(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions);

}  // namespace Define
