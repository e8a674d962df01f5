#include "net/ServerConfig.h"

#include "engine/settings/Settings.h"

namespace net {
namespace {

constexpr std::string_view kLocalBase = "http://127.0.0.1:8080/";

std::string Read(const engine::Settings& settings, std::string_view key, std::string_view folder) {
    return settings.GetString(key, std::string(kLocalBase) + std::string(folder));
}

}  // namespace

ServerConfig ServerConfig::FromSettings(const engine::Settings& settings) {
    ServerConfig c;
    c.Server_Type = static_cast<SERVER_TYPE>(settings.GetInt("server.type", TEST_SERVER));
    c.DEV_URL = Read(settings, "server.dev_url", "");
    c.TEST_URL = Read(settings, "server.test_url", "");
    c.LIVE_URL = Read(settings, "server.live_url", "");
    c.DEV_NOTICE_URL = Read(settings, "server.dev_notice_url", "files/notice/");
    c.TEST_NOTICE_URL = Read(settings, "server.test_notice_url", "files/notice/");
    c.LIVE_NOTICE_URL = Read(settings, "server.live_notice_url", "files/notice/");
    c.DEV_SHOP_URL = Read(settings, "server.dev_shop_url", "files/shop/");
    c.TEST_SHOP_URL = Read(settings, "server.test_shop_url", "files/shop/");
    c.LIVE_SHOP_URL = Read(settings, "server.live_shop_url", "files/shop/");
    // 0 or less would switch off the only timeout, and a silent server would then hang the client
    // for ever. main refuses anything below the floor; a value set in code (tests that need a
    // short timeout) keeps its own positive value.
    const double noProgress = settings.GetDouble("server.no_progress_seconds", 30);
    c.noProgressSeconds = noProgress > 0 ? noProgress : ServerConfig::kMinNoProgressSeconds;
    c.debugLog = settings.GetBool("server.debug_log", false);
    return c;
}

const std::string& ServerConfig::GameBase() const {
    switch (Server_Type) {
        case DEV_SERVER: return DEV_URL;
        case LIVE_SERVER: return LIVE_URL;
        default: return TEST_URL;
    }
}

const std::string& ServerConfig::NoticeBase() const {
    switch (Server_Type) {
        case DEV_SERVER: return DEV_NOTICE_URL;
        case LIVE_SERVER: return LIVE_NOTICE_URL;
        default: return TEST_NOTICE_URL;
    }
}

const std::string& ServerConfig::ShopBase() const {
    switch (Server_Type) {
        case DEV_SERVER: return DEV_SHOP_URL;
        case LIVE_SERVER: return LIVE_SHOP_URL;
        default: return TEST_SHOP_URL;
    }
}

}  // namespace net
