#pragma once
// A local content server for the asset manager: bundle archives and videos made in the test,
// the manifest bundle listing their sizes and hashes, and the download list in the store.
#include "boot/AssetBundleManager.h"
#include "boot/Localization.h"
#include "data/ServerData.h"
#include "engine/assets/Sha256.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/testing/Harness.h"
#include "tests/engine/assets/ZipFixture.h"
#include "tools/server/RecordedServer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace boot_test {

using assets_test::ZipEntry;

// An opaque PNG of the given size, so a test can tell pictures apart by their width.
inline std::string MakePng(int width, int height = 1) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int i = 0; i < width * height * 4; ++i) px[i] = 255;
    std::vector<uint8_t> out(4096 + static_cast<size_t>(width * height) * 8);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return {out.begin(), out.end()};
}

// Bytes that compress badly, so a video's size is what the test asked for.
inline std::string Noise(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline tools::RecordedServer::Config FilesAt(const std::filesystem::path& root) {
    tools::RecordedServer::Config config;
    config.filesRoot = root;
    return config;
}

class DownloadFixture : public ::testing::Test {
protected:
    struct Listed {
        std::string name;
        int ver;
    };

    void SetUp() override {
        ASSERT_TRUE(server.Start());
        engine::http::HttpClient::Instance().SetAllowedBases({server.baseUrl()});
        h.SetWallTimePerFrame(std::chrono::microseconds(500));
        ServerData::Instance = &store;
        Localization::SetCurrentLanguage("Korean");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) logged.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        ServerData::Instance = nullptr;
    }

    std::filesystem::path BundleFile(const std::string& name) const { return files.path() / "bundles" / name; }

    // Serves an archive under files/bundles/<name> and lists it (in call order) with `ver`.
    std::string PutBundle(const std::string& name, int ver, const std::vector<ZipEntry>& entries) {
        const auto bytes = assets_test::MakeZip(entries);
        std::string data(bytes.begin(), bytes.end());
        assets_test::WriteFile(BundleFile(name), data);
        served[name] = data;
        List(name, ver);
        return data;
    }
    // Lists a name without serving anything, or changes the version of a listed one.
    void List(const std::string& name, int ver) {
        for (Listed& l : listed)
            if (l.name == name) {
                l.ver = ver;
                return;
            }
        listed.push_back({name, ver});
    }
    void PutVideo(const std::string& name, const std::string& bytes) {
        assets_test::WriteFile(files.path() / "video" / (name + ".mp4"), bytes);
    }

    // Small videos under every name.
    void PutVideos() {
        unsigned seed = 100;
        for (const char* name : {"Comp", "intro_kr", "intro_jp", "end_kr", "end_jp"}) PutVideo(name, Noise(300, ++seed));
    }

    // Writes the manifest bundle for every served archive and puts the download list, "Android"
    // first, into the store.
    void Publish(int manifestVer = 1) {
        std::string json = R"({"bundles":[)";
        bool first = true;
        for (const auto& [name, data] : served) {
            const std::vector<uint8_t> bytes(data.begin(), data.end());
            json += fmt::format(R"({}{{"name":"{}","version":{},"size":{},"sha256":"{}"}})", first ? "" : ",", name,
                                VersionOf(name), data.size(), engine::Sha256::Hex(bytes));
            first = false;
        }
        json += "]}";
        const auto manifest = assets_test::MakeZip({{"AssetBundleManifest.json", json}});
        assets_test::WriteFile(BundleFile("Android"), std::string(manifest.begin(), manifest.end()));

        auto info = engine::MakeRef<Download_Info>();
        info->host = server.filesUrl() + "bundles";
        info->file.push_back(engine::MakeRef<File_info>(File_info{"Android", manifestVer}));
        for (const Listed& l : listed) info->file.push_back(engine::MakeRef<File_info>(File_info{engine::Str(l.name), l.ver}));
        store._DownloadInfo = info;
    }

    int VersionOf(const std::string& name) const {
        for (const Listed& l : listed)
            if (l.name == name) return l.ver;
        return 0;
    }

    AssetBundleManager* MakeManager() {
        auto* m = engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
        m->_AndroidWebPath = server.filesUrl() + "video/";
        m->m_RetryDelaySeconds = 0.05;
        return m;
    }

    // The callbacks own what they write: a manager may call back after the wait gave up (a slow
    // machine) or later in the test, when this call's locals are long gone.
    std::string SizeText(AssetBundleManager* m) {
        struct Answer {
            std::string text;
            bool answered = false;
        };
        auto answer = std::make_shared<Answer>();
        m->GetDownloadSize([answer](const std::string& t) {
            EXPECT_FALSE(answer->answered) << "the size action runs once";
            answer->text = t;
            answer->answered = true;
        });
        EXPECT_TRUE(h.RunUntil([answer] { return answer->answered; }, 20, "size text"));
        return answer->text;
    }

    AssetBundleManager::LoadOutcome LoadAll(AssetBundleManager* m) {
        struct End {
            AssetBundleManager::LoadOutcome outcome;
            bool ended = false;
        };
        auto end = std::make_shared<End>();
        m->Load([end](const AssetBundleManager::LoadOutcome& o) {
            end->outcome = o;
            end->ended = true;
        });
        EXPECT_TRUE(h.RunUntil([end] { return end->ended; }, 60, "end of the load"));
        return end->outcome;
    }

    // Size check and load, as the start-up runs them.
    AssetBundleManager* Start() {
        AssetBundleManager* m = MakeManager();
        SizeText(m);
        EXPECT_TRUE(LoadAll(m).ok);
        return m;
    }

    // A restart of the application on the same data folder.
    void Restart() {
        h.Restart();
        Localization::SetCurrentLanguage("Korean");
        server.ClearRequests();
    }

    // Requests of a method for paths under files/ (without that prefix).
    std::vector<std::string> FileRequests(const std::string& method) const {
        std::vector<std::string> routes;
        for (const auto& r : server.requests())
            if (r.method == method && r.route.starts_with("files/")) routes.push_back(r.route.substr(6));
        return routes;
    }
    int CountOf(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const std::string& r : FileRequests(method)) n += r == path;
        return n;
    }

    std::vector<std::string> logged;
    std::vector<Listed> listed;
    std::map<std::string, std::string> served;
    ServerData store;
    assets_test::TempDir files;
    tools::RecordedServer server{FilesAt(files.path())};
    engine::testing::Harness h;
};

}  // namespace boot_test
