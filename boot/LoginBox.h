#pragma once
// The first-start choice of account: three social sign-ins and a guest start. A social button only
// asks SocialLogin to sign in; its result events start the game server's login, with a sign-up
// first when the server knows no account. A finished chain stores the account, writes the
// preferences a later start logs in with, hides the box and calls onSignedIn.
//
// One chain at a time: while a sign-up or login of the box is under way every press is ignored,
// so a double tap cannot create two accounts. A chain ends with its last answer, or when the
// server client drops an answer behind its error alert.
#include "boot/LoginType.h"
#include "boot/StartServices.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Transform;
}  // namespace engine

class SocialLogin;
struct Login_Rp;

class LoginBox : public engine::Behaviour, public boot::IStartLoginBox {
public:
    // The box under `parent`, hidden, its buttons bound.
    static LoginBox* Create(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Button* _Button_Google = nullptr;
        engine::Button* _Button_Facebook = nullptr;
        engine::Button* _Button_Twitter = nullptr;
        engine::Button* _Button_Guest = nullptr;
        // Kept hidden; nothing binds it.
        engine::Button* _Button_GameCenter = nullptr;
    };
    Widgets widgets;
    // Region code of the device, read at every show (the tests set and read it).
    std::string c_code;

    // Called once per successful chain, after the box hid itself.
    std::function<void()> onSignedIn;

    // Runs once; also binds the sign-in events when SocialLogin exists by then.
    void UISetting();
    void Show();
    // The start screen's call: shows the box and calls `signedIn` once an account is known.
    void Show(std::function<void()> signedIn) override;
    void InitData();
    void ResetData() {}

    bool IsChainRunning() const { return !chain_.expired(); }

    void GoogleClick();
    void FacebookClick();
    void TwitterClick();
    void GameCenterClick();
    void GusetClick();
    void LoginSuccess(Define::LoginType type, const std::string& id);
    void LoginFailed(const std::string& error);

    void OnDestroy() override;

private:
    // Platform name, read at set-up.
    std::string os;

    // What one press carries through its requests; alive exactly while a request of it waits.
    struct Chain {
        Define::LoginType type = Define::LoginType::Guest;
        std::string id;  // the social id; "0" for a guest
        bool social = false;
    };

    void BindSocialEvents();
    void UnbindSocialEvents();
    void SocialClick(Define::LoginType type);
    std::shared_ptr<Chain> StartChain(Define::LoginType type, std::string id, bool social);
    void SignUp(const std::shared_ptr<Chain>& chain);
    void LogIn(const std::shared_ptr<Chain>& chain, const std::string& user_id, bool signUpWhenUnknown);
    void Succeed(const Chain& chain, const Login_Rp& answer);

    bool set_ = false;
    std::weak_ptr<Chain> chain_;
    engine::Handle<SocialLogin> social_;
    engine::Event<Define::LoginType, std::string>::Id successListener_ = -1;
    engine::Event<std::string>::Id failedListener_ = -1;
};
