/*
 * Builds the table of known setting keys, each with its kind, a numeric range and a hint text, and
 * hands it out as a span. The table is a function-local static, made on the first call, so the
 * span stays valid for the rest of the run. Some keys come from constants of the classes they
 * belong to and the others are spelled out here, where the text has to match what the reading code
 * asks for.
 */
#include "app/SettingRules.h"

#include "boot/BuiltInData.h"
#include "boot/LocalSocialClients.h"
#include "boot/VersionText.h"
#include "data/BuiltinResources.h"
#include "net/ServerConfig.h"

#include <array>

namespace app {

// Two rules carry a real range: server.type from 0 to 2, and server.no_progress_seconds from the
// minimum in net::ServerConfig up to 3600, so its lower bound follows that constant.
std::span<const engine::SettingRule> SettingRules() {
    using K = engine::SettingKind;
    // Stands for no limit: a finite double, far beyond a value that a setting would sensibly hold.
    // Text, path and address rules carry it too, because the range fields come before the hint and
    // have to be filled.
    constexpr double kAny = 1e300;
    // Shorthand for a rule with no range and no hint. A rule that needs either is written out in
    // full, as app.review_url is for its hint alone.
    auto of = [](std::string_view key, K kind) { return engine::SettingRule{key, kind, -kAny, kAny, {}}; };
    // The size is spelled out and has to change with the list: one entry too many does not
    // compile, while one too few leaves a defaulted rule at the end.
    static const std::array<engine::SettingRule, 31> rules = {{
        {"server.type", K::Int, 0, 2, "0 dev, 1 test, 2 live"},
        of("server.dev_url", K::BaseUrl),
        of("server.test_url", K::BaseUrl),
        of("server.live_url", K::BaseUrl),
        of("server.dev_notice_url", K::BaseUrl),
        of("server.test_notice_url", K::BaseUrl),
        of("server.live_notice_url", K::BaseUrl),
        of("server.dev_shop_url", K::BaseUrl),
        of("server.test_shop_url", K::BaseUrl),
        of("server.live_shop_url", K::BaseUrl),
        {"server.no_progress_seconds", K::Number, net::ServerConfig::kMinNoProgressSeconds, 3600, "seconds"},
        of("server.debug_log", K::Bool),
        of("assets.video_url", K::BaseUrl),
        of("app.store_url", K::Url),
        {"app.review_url", K::Url, -kAny, kAny,
         "the store page opened by yes to the review question after a campaign stage (default: app.store_url)"},
        of(VersionText::kVersionSetting, K::Text),
        of(BuiltInData::kFolderSetting, K::Path),
        of(Define::BuiltinResources::kFolderSetting, K::Path),
        of("device.locale", K::Text),
        of("device.model", K::Text),
        of("battle.dev_os", K::Text),
        of("support.mail_japanese", K::Text),
        of("support.mail_korean", K::Text),
        {"autoplay.open", K::Text, -kAny, kAny, "a screen to open from the home screen: settings, commanders, tactical-training, armory, armory-growth, armory-enhance, formation, storage, dispatch (the home screen's dispatch side, through its side button), battle-choice (the battle-mode menu), stage (on through that menu to the stage screen), stage-board (the stage screen of the first country, its star-reward box opened when a reward is due), event-board (the stage screen of the first event map), world-map (the last played country's marker selected on the world map, its box open), base (the first country's marker selected on the world map and its box's base button pressed, on to that country's base screen), dispatch-screen (on to that base and the dispatch screen of its third site), event-stage (the first event group's marker and its battle button, on to the event stage chooser; a player without st0015 cleared cannot reach it and the run says so), first-stage (the main road: through the menu and the stage screen into the latest stage, fought automatically, to its result screen, whose picture --screenshot takes, and back home); deploy: the deployment panel of a battle started on its own; battle-result: the battle scene's own result screen at the end of a battle started on its own; result: the campaign's result screen at the end of a battle started on its own; pause: the pause popup of a battle started on its own with automatic play; ready, orders: a battle started on its own by hand, deployed automatically, with the first unit ordered (orders: and a second one selected)"},
        of(LocalSocialClients::kGoogleAccount, K::Text),
        of(LocalSocialClients::kGoogleWebClientId, K::Text),
        of(LocalSocialClients::kFacebookAccount, K::Text),
        of(LocalSocialClients::kTwitterAccount, K::Text),
        of(LocalSocialClients::kTwitterConsumerKey, K::Text),
        of(LocalSocialClients::kTwitterConsumerSecret, K::Text),
        of(LocalSocialClients::kGameCenterAccount, K::Text),
    }};
    return rules;
}

}  // namespace app
