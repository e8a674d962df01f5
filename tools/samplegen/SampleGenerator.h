#pragma once
// Writes the sample game's downloads into a files folder for the recorded server:
//   bundles/<name>   one zip archive per bundle of the download list
//   bundles/Android  the manifest bundle (AssetBundleManifest.json: size and SHA-256 of each)
//   shop/, notice/   the web images the shop and notice tables name
//   video/<name>.mp4 the intro, tutorial and ending videos
#include <array>
#include <filesystem>
#include <string>

namespace samplegen {

struct GenerateResult {
    bool ok = false;
    std::string error;
    int pictures = 0;
    int bundles = 0;
    int videos = 0;
};

inline constexpr std::array<const char*, 5> kVideoNames{"Comp", "intro_kr", "intro_jp", "end_kr", "end_jp"};

GenerateResult Generate(const std::filesystem::path& answersRoot, const std::filesystem::path& filesOut);

}  // namespace samplegen
