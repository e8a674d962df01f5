/*
 * Fetches pictures by address, sharing requests in flight and keeping decoded textures. GetTexture
 * hands a weak handle to the static Fetch, which looks in imageCache, joins or starts a request in
 * requestCache, retries failures, then decodes and calls back. Because the caller's object runs
 * the routine, Fetch may outlive the cache and resolves the handle again after each wait.
 */
#include "boot/WebTextureCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Texture.h"

#include <span>

WebTextureCache* WebTextureCache::Create() {
    if (Instance) return Instance;
    engine::GameObject* go = engine::GameObject::Create("WebTextureCache");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<WebTextureCache>();
}

void WebTextureCache::Awake() {
    Instance = this;
    ui::Service<ui::WebTextures>::Register(this);
}

void WebTextureCache::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    ui::Service<ui::WebTextures>::Unregister(this);
}

engine::Routine WebTextureCache::GetTexture(std::string url, Callback callback) {
    return Fetch(engine::Handle<WebTextureCache>(this), std::move(url), std::move(callback));
}

// If the cache is gone, the routine ends without calling back.
engine::Routine WebTextureCache::Fetch(engine::Handle<WebTextureCache> self, std::string url, Callback callback) {
    if (WebTextureCache* cache = self.Get()) {
        if (auto it = cache->imageCache.find(url); it != cache->imageCache.end()) {
            if (callback) callback(it->second);
            co_return;
        }
    }
    int retriesLeft = kRetries;
    std::shared_ptr<engine::http::Request> request;
    bool ok = false;
    for (;;) {
        WebTextureCache* cache = self.Get();
        if (!cache) co_return;
        // With kRetries = 3 the counter reads 2, 1, 0 and -1 after the successive attempts, so a
        // failing address gets four requests in all.
        --retriesLeft;
        auto& slot = cache->requestCache[url];
        if (!slot) slot = std::make_shared<engine::http::Request>(engine::http::HttpClient::Instance().Get(url));
        request = slot;
        co_await *request;
        cache = self.Get();
        if (!cache) co_return;
        // The first asker to resume removes the finished request. The comparison keeps later ones
        // from erasing a newer retry that has already taken the slot.
        if (auto it = cache->requestCache.find(url); it != cache->requestCache.end() && it->second == request) {
            cache->requestCache.erase(it);
        }
        ok = request->result().ok;
        if (!ok && retriesLeft >= 0) continue;
        break;
    }
    WebTextureCache* cache = self.Get();
    if (!cache) co_return;
    // Of several askers woken by one request, the first decodes and the others find its texture.
    // Failures are not stored, so a later call fetches again.
    if (ok && !cache->imageCache.contains(url)) {
        const std::string& body = request->result().body;
        auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size());
        if (auto texture = engine::Texture2D::Decode(bytes, url)) {
            cache->imageCache.emplace(url, std::move(texture));
        } else {
            engine::Log::Warning("web image {} is not a picture", url);
        }
    }
    std::shared_ptr<engine::Texture2D> texture;
    if (auto it = cache->imageCache.find(url); it != cache->imageCache.end()) texture = it->second;
    if (callback) callback(std::move(texture));
}
