#pragma once
// Pictures fetched by address (shop banners, notice images): each address is fetched once per run
// and its texture handed to every later asker. Askers of an address still in flight share its one
// request.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/http/Request.h"
#include "ui/UiServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class WebTextureCache : public engine::Behaviour, public ui::WebTextures {
public:
    using Callback = ui::WebTextures::Callback;

    static inline WebTextureCache* Instance = nullptr;
    // Tries after the first failed request.
    static constexpr int kRetries = 3;

    // A kept object carrying the cache, unless one exists already.
    static WebTextureCache* Create();

    // Every image fetched in this run, under the exact address it was asked for; never evicted.
    std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> imageCache;
    // The request in flight per address, shared by its askers.
    std::map<std::string, std::shared_ptr<engine::http::Request>, std::less<>> requestCache;

    // For the caller to start on an object of its own. Calls `callback` (if any) once, with the
    // texture of `url` or null when it could not be fetched.
    engine::Routine GetTexture(std::string url, Callback callback) override;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine Fetch(engine::Handle<WebTextureCache> self, std::string url, Callback callback);
};
