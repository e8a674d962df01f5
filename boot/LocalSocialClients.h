#pragma once
// Stand-ins for the sign-in services, which do not exist on this machine. Each signs in to the
// account named in the settings, or reports "not available" the way its service does when it
// cannot sign anyone in:
//   social.google.account      Google user id; none: the sign-in fails
//   social.facebook.account    Facebook user id; none: the client never initialises
//   social.twitter.account     numeric Twitter user id; none: failure code 0 (no Twitter app)
//   social.gamecenter.account  Game Center player id such as "G:1234"; none: not authenticated
// The provider secrets (social.twitter.consumer_key, social.twitter.consumer_secret) are
// settings too and are never written to the log. The stand-ins answer at once.
#include "boot/SocialClients.h"

#include <string_view>

namespace engine {
class Settings;
}

class LocalSocialClients {
public:
    static constexpr std::string_view kGoogleAccount = "social.google.account";
    static constexpr std::string_view kGoogleWebClientId = "social.google.web_client_id";
    static constexpr std::string_view kFacebookAccount = "social.facebook.account";
    static constexpr std::string_view kTwitterAccount = "social.twitter.account";
    static constexpr std::string_view kTwitterConsumerKey = "social.twitter.consumer_key";
    static constexpr std::string_view kTwitterConsumerSecret = "social.twitter.consumer_secret";
    static constexpr std::string_view kGameCenterAccount = "social.gamecenter.account";

    static SocialClients FromSettings(const engine::Settings& settings);
};
