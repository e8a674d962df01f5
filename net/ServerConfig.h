#pragma once
// The deployment settings of the server client, read from engine::Settings (the settings file and
// command-line overrides). Keys and defaults:
//
//   server.type                 0 dev, 1 test, 2 live; any other value acts as test     (1)
//   server.dev_url              game API base of each environment, ending in "/"         (http://127.0.0.1:8080/)
//   server.test_url
//   server.live_url
//   server.dev_notice_url       folder of the notice and news images, ending in "/"      (<base>files/notice/)
//   server.test_notice_url
//   server.live_notice_url
//   server.dev_shop_url         folder of the shop images, ending in "/"                 (<base>files/shop/)
//   server.test_shop_url
//   server.live_shop_url
//   server.no_progress_seconds  a transfer that receives nothing this long fails         (30)
//   server.debug_log            the diagnostic hooks write at debug level, session ids   (false)
//                               masked; builds with NDEBUG never write them
//
// The defaults point at the local recorded server (tools/server) on its usual port.
#include <string>

namespace engine {
class Settings;
}

enum SERVER_TYPE : int { DEV_SERVER = 0, TEST_SERVER = 1, LIVE_SERVER = 2 };

namespace net {

struct ServerConfig {
    SERVER_TYPE Server_Type = TEST_SERVER;
    std::string DEV_URL, TEST_URL, LIVE_URL;
    std::string DEV_NOTICE_URL, TEST_NOTICE_URL, LIVE_NOTICE_URL;
    std::string DEV_SHOP_URL, TEST_SHOP_URL, LIVE_SHOP_URL;
    double noProgressSeconds = 30;
    // The lower end of server.no_progress_seconds that main accepts: 0 or less would switch off
    // the only timeout, and less would fail a slow but working line into the retry prompt.
    static constexpr double kMinNoProgressSeconds = 5;
    bool debugLog = false;

    static ServerConfig FromSettings(const engine::Settings& settings);

    // The three bases of the configured environment.
    const std::string& GameBase() const;
    const std::string& NoticeBase() const;
    const std::string& ShopBase() const;
};

}  // namespace net
