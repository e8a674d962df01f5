#pragma once
// The kinds of sign-in; the value is the social_type of the login and sign-up requests.
namespace Define {

enum class LoginType : int { Guest = 0, GameCenter = 1, Google = 2, Facebook = 3, Twitter = 4 };

}  // namespace Define
