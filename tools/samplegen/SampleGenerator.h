#pragma once
// Writes the sample game's downloads into a files folder for the recorded server:
//   bundles/<name>   one zip archive per bundle of the download list
//   bundles/Android  the manifest bundle (AssetBundleManifest.json: size and SHA-256 of each)
//   shop/, notice/   the web images the shop and notice tables name
#include <filesystem>
#include <string>

namespace samplegen {

struct GenerateResult {
    bool ok = false;
    std::string error;
    int pictures = 0;
    int bundles = 0;
};

GenerateResult Generate(const std::filesystem::path& answersRoot, const std::filesystem::path& filesOut);

}  // namespace samplegen
