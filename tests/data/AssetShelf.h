#pragma once
// Asset bundles built in memory and served as the opened bundles of the lookups.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/AssetSource.h"
#include "tests/engine/assets/ZipFixture.h"

namespace amisc_test {

// A transparent picture of the given size, so a test can tell which entry was loaded.
inline std::string Picture(int width, int height, bool jpg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<uint8_t> out(16384);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    if (jpg) {
        IMG_SaveJPG_RW(s, rw, 0, 90);
    } else {
        IMG_SavePNG_RW(s, rw, 0);
    }
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return {out.begin(), out.end()};
}

// An entry "name.png" of size 1x1.
inline assets_test::ZipEntry Png(std::string name, int size = 1) {
    return {std::move(name) + ".png", Picture(size, size)};
}
inline assets_test::ZipEntry Jpg(std::string name, int size = 1) {
    return {std::move(name) + ".jpg", Picture(size, size, true)};
}

inline engine::Bundle MakeBundle(const std::vector<assets_test::ZipEntry>& entries) {
    auto opened = engine::Bundle::OpenMemory(assets_test::MakeZip(entries));
    if (!opened) throw std::runtime_error(opened.error());
    return std::move(opened).value();
}

// Registered for its lifetime; bundles in the order they were added.
class AssetShelf final : public Define::IAssetSource {
public:
    AssetShelf() { Define::AssetSource::Register(this); }
    ~AssetShelf() override { Define::AssetSource::Unregister(this); }
    AssetShelf(const AssetShelf&) = delete;
    AssetShelf& operator=(const AssetShelf&) = delete;

    engine::Bundle& Add(const std::vector<assets_test::ZipEntry>& entries) {
        bundles_.push_back(std::make_unique<engine::Bundle>(MakeBundle(entries)));
        return *bundles_.back();
    }
    // A slot whose bundle the manager has lost.
    void AddMissing() { bundles_.push_back(nullptr); }

    std::vector<const engine::Bundle*> bundles() const override {
        std::vector<const engine::Bundle*> out;
        for (const auto& b : bundles_) out.push_back(b.get());
        return out;
    }
    void UnLoadTutorial() override { ++tutorialUnloads; }
    void UnLoadAll() override { ++fullUnloads; }

    int tutorialUnloads = 0;
    int fullUnloads = 0;

private:
    std::vector<std::unique_ptr<engine::Bundle>> bundles_;
};

}  // namespace amisc_test
