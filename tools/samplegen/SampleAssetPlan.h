#pragma once
// What the sample game's bundles and web images hold: every asset name the client's lookups
// build for the ids of the game tables, grouped into the bundles of the download list.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace samplegen {

struct PlannedPicture {
    std::string entry;  // path inside the archive or under the files folder, with extension
    std::string label;  // what the picture shows
    int width = 128;
    int height = 128;
};

// A generated tone: a click or a short looping tune in place of the game's sounds.
struct PlannedSound {
    std::string entry;  // "<clip>.wav"
    double seconds = 1;
    std::vector<double> notes;  // frequencies in Hz, played one after another for equal parts
};

struct PlannedBundle {
    std::string name;
    int version = 0;
    std::vector<PlannedPicture> pictures;
    std::vector<PlannedSound> sounds;
};

struct SamplePlan {
    std::string host;                       // where the download list says the bundles are
    std::vector<PlannedBundle> bundles;     // in download-list order, without the manifest
    int manifestVersion = 0;
    std::vector<PlannedPicture> webImages;  // "shop/..." and "notice/..."
};

// Reads the answers under `answersRoot`. Fails (with `error`) when a table cannot be read or the
// download list names a bundle this plan knows nothing of.
bool MakePlan(const std::filesystem::path& answersRoot, SamplePlan& plan, std::string& error);

}  // namespace samplegen
