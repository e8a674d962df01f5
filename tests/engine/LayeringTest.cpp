// The folders of engine/ include one another in one direction only, so each of its libraries links
// just what lies below it: an include that points up (or a new folder not placed yet) fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Place {
    std::string library;
    int rank;  // a folder includes only folders of a lower rank
};

// The libraries of engine/CMakeLists.txt and the folders each builds.
const std::map<std::string, Place>& Places() {
    static const std::map<std::string, Place> places{
        {"format", {"core", 0}},  {"json", {"core", 0}},   {"settings", {"core", 0}}, {"core", {"core", 1}},
        {"prefs", {"core", 2}},   {"assets", {"assets", 0}}, {"http", {"http", 2}},   {"render", {"ui", 3}},
        {"ui", {"ui", 4}},        {"tween", {"ui", 5}},    {"audio", {"media", 6}},   {"video", {"media", 7}},
        {"sdl", {"media", 7}},
    };
    return places;
}

// What each library links.
const std::map<std::string, std::set<std::string>>& Links() {
    static const std::map<std::string, std::set<std::string>> links{
        {"core", {"core"}},
        {"assets", {"assets", "core"}},
        {"http", {"http", "core"}},
        {"ui", {"ui", "core"}},
        {"media", {"media", "ui", "assets", "core"}},
    };
    return links;
}

const fs::path kEngine = fs::path(GC_TESTDATA_DIR).parent_path() / "engine";

// "sdl/demo/DemoScene.cpp" belongs to "sdl".
std::string FolderOf(const fs::path& file) { return fs::relative(file, kEngine).begin()->string(); }

TEST(EngineLayering, EveryIncludeBetweenFoldersPointsDown) {
    const std::regex include(R"re(^\s*#\s*include\s+"engine/([a-z]+)/)re");
    std::set<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(kEngine)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string from = FolderOf(entry.path());
        // The test harness and the fuzz targets sit on top of everything.
        if (from == "testing" || from == "fuzz") continue;
        seen.insert(from);
        ASSERT_TRUE(Places().count(from)) << "engine/" << from << " has no place among the libraries";
        const Place& here = Places().at(from);
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = m[1];
            if (to == from) continue;
            const std::string where = entry.path().string() + ":" + std::to_string(number) + ": engine/" + from +
                                      " -> engine/" + to;
            ASSERT_TRUE(Places().count(to)) << where;
            const Place& there = Places().at(to);
            EXPECT_LT(there.rank, here.rank) << where << " points up";
            EXPECT_TRUE(Links().at(here.library).count(there.library))
                << where << ": engine_" << here.library << " does not link engine_" << there.library;
        }
    }
    EXPECT_EQ(seen.size(), Places().size()) << "every placed folder still exists";
}

}  // namespace
