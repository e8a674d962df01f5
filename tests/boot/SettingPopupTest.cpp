// The settings popup as a player uses it: the switches and what they store, Cancel and OK, the
// language line, the account links against the recorded server, logout and the contact mail.
#include "boot/BootPopups.h"
#include "boot/Localization.h"
#include "boot/LocalSocialClients.h"
#include "boot/PushReceiver.h"
#include "boot/SettingPopup.h"
#include "boot/SocialLogin.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/boot/BootScreenSupport.h"
#include "tests/net/NetTestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using namespace boottest;
using Key = Define::PlayerPrefsKey;
using nettest::Envelope;

namespace {

// A push service that only records the on and off calls. It writes to a list of the fixture
// because the receiver takes ownership of the service, which leaves the test no pointer to ask.
class RecordingPush final : public PushService {
public:
    explicit RecordingPush(std::vector<bool>* switches) : switches_(switches) {}
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) override {
        // Answers inside the call, so no frame has to pass before the receiver knows the state.
        done(PushDependencyStatus::Unavailable);
    }
    void EnsureDefaultApp() override {}
    void SubscribeTokenReceived(std::function<void(const std::string&)>) override {}
    void SubscribeMessageReceived(std::function<void(const PushMessage&)>) override {}
    void SetEnabled(bool enabled) override { switches_->push_back(enabled); }

private:
    // Not owned. The fixture declares the list before the world, so the list is destroyed after
    // it.
    std::vector<bool>* switches_;
};

class SettingPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        nettest::ConfigureServer(rs);
        engine::Settings& s = engine::Settings::Global();
        // SocialLogin is created below without clients of its own, so its account and keys have to
        // be in the global settings by then.
        s.Set(std::string(LocalSocialClients::kTwitterAccount), "99");
        s.Set(std::string(LocalSocialClients::kTwitterConsumerKey), "ck");
        s.Set(std::string(LocalSocialClients::kTwitterConsumerSecret), "cs");
        s.Set(std::string(SettingPopup::kKoreanMailSetting), "help@kr.test");
        w = std::make_unique<nettest::NetWorld>(nettest::Leave{.menu = true});
        boot::RegisterPopupTemplates();
        // The Korean text has a word in front of {0} that the Japanese one lacks, so the mail test
        // can tell which language was used.
        MakeTexts({{SettingPopup::kContactTitleKey, "問い合わせ", "문의 제목", ""},
                   {SettingPopup::kContactContentKey, "{0}|{1}|{2}|{3}|{4}", "날짜 {0}|{1}|{2}|{3}|{4}", ""}});
        Localization::SetCurrentLanguage("Korean");
        social = engine::GameObject::Create("SocialLogin")->AddComponent<SocialLogin>();
        engine::GameObject::Create("Push")->AddComponent<PushReceiver>(std::make_unique<RecordingPush>(&pushes));
        screen = MakeScreen();
        driver = std::make_unique<engine::testing::UiDriver>(w->h);
        w->h.StepFrames(2);
    }

    // Returns the popup on top of the stack after a few frames. Tests call this again after
    // closing it instead of keeping the old pointer, which also shows what a newly opened popup
    // reads from the preferences.
    SettingPopup* Open() {
        screen.popups->OpenSetting();
        w->h.StepFrames(5);
        auto* popup = screen.popups->GetPopup()->GetComponent<SettingPopup>();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Goes through the driver, so a widget the player could not reach fails here. The frames after
    // it let the tap take effect before the next check.
    void Tap(const engine::Component* widget) {
        ASSERT_TRUE(driver->Tap(widget)) << widget->gameObject()->name();
        w->h.StepFrames(2);
    }
    // Both pictures have to agree: a switch that shows both or neither does not count as on.
    static bool MarkedOn(const SettingPopup::Option& o) { return o._On->activeSelf() && !o._Off->activeSelf(); }

    tools::RecordedServer rs;
    std::vector<bool> pushes;
    ClickClips clips;
    // A pointer, because the world may be built only after the server runs and the settings are
    // written. The driver refers to the world's harness and is declared later, so it is destroyed
    // earlier.
    std::unique_ptr<nettest::NetWorld> w;
    std::unique_ptr<engine::testing::UiDriver> driver;
    SocialLogin* social = nullptr;
    Screen screen;
};

TEST_F(SettingPopupTest, TheSoundSwitchesStoreAtOnceAndCancelPutsThemBack) {
    SettingPopup* popup = Open();
    EXPECT_TRUE(MarkedOn(popup->widgets._BGM));
    EXPECT_TRUE(MarkedOn(popup->widgets._SE));
    Tap(popup->widgets._BGM._Toggle);
    Tap(popup->widgets._SE._Toggle);
    // The default is 1, so a 0 can only be a stored value. After Cancel the default is 0 for the
    // same reason: a 1 must then have been written back.
    EXPECT_EQ(engine::Prefs::GetInt(Key::BGM, 1), 0);
    EXPECT_EQ(engine::Prefs::GetInt(Key::SE, 1), 0);
    EXPECT_FALSE(MarkedOn(popup->widgets._BGM));
    // The switch also reaches the sound itself at once, without waiting for OK.
    EXPECT_EQ(screen.sound->BGM(), 0);

    Tap(popup->widgets._Button_Cancel);
    EXPECT_EQ(engine::Prefs::GetInt(Key::BGM, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Key::SE, 0), 1);
    EXPECT_TRUE(screen.popups->Stack_Popup.empty());

    popup = Open();
    Tap(popup->widgets._BGM._Toggle);
    Tap(popup->widgets._Button_OK);
    EXPECT_EQ(engine::Prefs::GetInt(Key::BGM, 1), 0) << "OK keeps the change";
    popup = Open();
    EXPECT_FALSE(MarkedOn(popup->widgets._BGM)) << "shown again, the switch reads the stored value";
}

TEST_F(SettingPopupTest, ThePushSwitchIsStoredAndHandedToThePushService) {
    SettingPopup* popup = Open();
    EXPECT_TRUE(MarkedOn(popup->widgets._Push));
    Tap(popup->widgets._Push._Toggle);
    EXPECT_EQ(engine::Prefs::GetInt(PushReceiver::kPushPreference, 1), 0);
    EXPECT_FALSE(MarkedOn(popup->widgets._Push));
    // Only the last call matters here; any made before the tap is not looked at.
    EXPECT_EQ(pushes.back(), false);
    Tap(popup->widgets._Button_Cancel);
    popup = Open();
    EXPECT_FALSE(popup->widgets._Push._Toggle->isOn()) << "Cancel restores only the sound switches";
}

TEST_F(SettingPopupTest, TheLanguageLineAndTheJapaneseOnlyBoxes) {
    struct Case {
        const char* stored;  // null: never chosen
        const char* current;
        const char* shown;
        bool japaneseBoxes;
    };
    // The first row tells two sources apart: with nothing stored the line falls back to Japanese,
    // while the boxes stay hidden because the current language is Korean.
    const Case cases[] = {
        {nullptr, "Korean", "日本語", false},
        {"Korean", "Korean", "한국어", false},
        {"Japanese", "Japanese", "日本語", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "unset");
        if (c.stored) {
            engine::Prefs::SetString(Key::Language, c.stored);
        } else {
            engine::Prefs::DeleteKey(Key::Language);
        }
        Localization::SetCurrentLanguage(c.current);
        SettingPopup* popup = Open();
        EXPECT_EQ(popup->widgets._Text_Language->text(), c.shown);
        EXPECT_EQ(popup->widgets._Obj_LawBox->activeSelf(), c.japaneseBoxes);
        // Asks about the whole hierarchy, since a button can be hidden by a parent while its own
        // flag stays on.
        EXPECT_EQ(popup->widgets._Button_CrystalCheck->gameObject()->activeInHierarchy(), c.japaneseBoxes);
        EXPECT_FALSE(popup->widgets._Button_Coupon->gameObject()->activeInHierarchy()) << "the coupon entry never shows";
        // The next case needs a newly opened popup, which reads the language again.
        screen.popups->ClosePopup();
    }
}

TEST_F(SettingPopupTest, ALinkedServiceIsDisabledAndYellowTheOthersCyan) {
    // An id such as "go5" marks a service as linked, "-" as not linked. All three are set here so
    // that the test does not depend on the user the world signs in.
    ServerData::Instance->User->g_id = "go5";
    ServerData::Instance->User->f_id = "-";
    ServerData::Instance->User->t_id = "-";
    SettingPopup* popup = Open();
    auto label = [](engine::Button* b) { return b->GetComponentInChildren<engine::Text>()->color(); };
    EXPECT_FALSE(popup->widgets._Button_Google->interactable());
    EXPECT_EQ(label(popup->widgets._Button_Google), SettingPopup::kLinkedLabel);
    for (engine::Button* b : {popup->widgets._Button_Facebook, popup->widgets._Button_Twitter}) {
        EXPECT_TRUE(b->interactable());
        EXPECT_EQ(label(b), SettingPopup::kUnlinkedLabel);
    }
}

TEST_F(SettingPopupTest, LinkingTwitterRecordsItsIdOnlyAfterTheServerAccepts) {
    ServerData::Instance->User->t_id = "-";
    ServerData::Instance->User->f_id = "-";
    // The first attempt is answered with 10151: the id must stay "-", no alert may come, and the
    // button must remain usable for a second attempt.
    rs.SetAnswer("user/login_linked", Envelope(10151));
    SettingPopup* popup = Open();
    Tap(popup->widgets._Button_Twitter);
    // A refused link changes nothing that could be waited for, so the test waits until the request
    // is recorded and then gives the answer half a second to arrive.
    ASSERT_TRUE(w->h.RunUntil([&] { return !nettest::RequestsTo(rs, "user/login_linked").empty(); }, 10, "link"));
    w->h.StepSeconds(0.5);
    EXPECT_EQ(ServerData::Instance->User->t_id, "-");
    EXPECT_FALSE(screen.popups->IsAlertShown()) << "10151 shows nothing";
    EXPECT_TRUE(popup->widgets._Button_Twitter->interactable());

    rs.SetAnswer("user/login_linked", Envelope(100));
    Tap(popup->widgets._Button_Twitter);
    ASSERT_TRUE(w->h.RunUntil([&] { return ServerData::Instance->User->t_id != "-"; }, 10, "the link"));
    // The prefix "tw" in front of account 99 from the setup.
    EXPECT_EQ(ServerData::Instance->User->t_id, "tw99");
    EXPECT_EQ(ServerData::Instance->User->f_id, "-");
    EXPECT_FALSE(popup->widgets._Button_Twitter->interactable());
    const auto sent = nettest::RequestsTo(rs, "user/login_linked");
    // A link request numbers Twitter as "2", while the login box sends "4" for it in its login and
    // sign-up. The two numberings must not be mixed up.
    EXPECT_EQ(sent.back().fields, (tools::FormFields{{"social_type", "2"}, {"social_id", "tw99"}, {"user_id", "u7"},
                                                      {"session_id", "s-first"}}));
}

TEST_F(SettingPopupTest, OnceShownThePopupAloneHearsTheSignInsAndShowsAFailuresText) {
    // Counts calls to listeners added before the popup opens, as the login box would have them.
    // Opening the popup has to remove them, or a failure would be handled twice.
    int loginBoxCalls = 0;
    social->OnLoginSuccess.AddListener([&loginBoxCalls](Define::LoginType, std::string) { ++loginBoxCalls; });
    social->OnLoginFailed.AddListener([&loginBoxCalls](std::string) { ++loginBoxCalls; });
    Open();
    social->OnLoginFailed.Invoke("no service here");
    w->h.StepFrames(2);
    EXPECT_EQ(loginBoxCalls, 0) << "the earlier listeners are gone";
    ASSERT_TRUE(screen.popups->_Obj_OneButtonAlert->activeSelf());
    EXPECT_EQ(screen.popups->_Obj_OneButtonAlert->GetComponentInChildren<engine::Text>()->text(), "no service here");
}

TEST_F(SettingPopupTest, LogoutForgetsEveryClearedPreferenceButTheTextVersionAndLanguageAndRestarts) {
    int starts = 0;
    // Counts how often the start scene is built; one build after OK is the restart.
    engine::SceneRegistry::Register("StartScene", 0, [&starts](engine::Scene&) { ++starts; });
    // Each key gets a value first, so its absence after the logout means it was removed and not
    // that it was never set.
    for (std::string_view key : Key::Cleared) engine::Prefs::SetString(key, "x");
    // These two must survive the logout with their values, so they are written after the loop and
    // compared by value at the end.
    engine::Prefs::SetFloat(Key::LocalizeVer, 3.5f);
    engine::Prefs::SetString(Key::Language, "Korean");
    SettingPopup* popup = Open();
    Tap(popup->widgets._Button_Logout);
    ASSERT_TRUE(screen.popups->IsOnStack(Define::Popup::Logout));
    EXPECT_TRUE(engine::Prefs::HasKey(Key::UserId)) << "nothing is forgotten before OK";
    // The logout popup is now on top of the settings popup, so this call returns it.
    engine::GameObject* logout = screen.popups->GetPopup();
    w->h.StepFrames(5);
    ASSERT_TRUE(driver->Tap(ButtonIn(logout, "_Button_OK")));
    w->h.StepFrames(2);
    for (std::string_view key : Key::Cleared) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Key::LocalizeVer), 3.5f);
    EXPECT_EQ(engine::Prefs::GetString(Key::Language), "Korean");
    EXPECT_EQ(starts, 1);
}

TEST_F(SettingPopupTest, TheContactMailCarriesTheTimeOfThePressAndEscapesItsTexts) {
    // The time is passed in, so the result is fixed: 15:07:41 becomes "15:07" without its seconds,
    // then escaped to "15%3A07". The title row gives the subject, and the "|" between the parts of
    // the body becomes "%7C".
    const std::string mail =
        SettingPopup::ContactMail("a@b.test", engine::DateTime{2026, 3, 9, 15, 7, 41}, "u7", "1.2.0", "x86", "Linux 6");
    EXPECT_EQ(mail, "mailto:a@b.test?subject=%EB%AC%B8%EC%9D%98%20%EC%A0%9C%EB%AA%A9"
                    "&body=%EB%82%A0%EC%A7%9C%202026.03.09%2015%3A07%7Cu7%7C1.2.0%7Cx86%7CLinux%206");

    struct Escape {
        const char* text;
        const char* escaped;
    };
    // The cases cover both sides of the rule: a space becomes "%20" and not "+", a real "+"
    // becomes "%2B", and "日" becomes one escape for each of its three UTF-8 bytes. Letters, digits
    // and "-", "_", ".", "*" stay as they are.
    for (const Escape& e : {Escape{"a b", "a%20b"}, Escape{"1+1", "1%2B1"}, Escape{"日", "%E6%97%A5"},
                            Escape{"x-y_z.w*", "x-y_z.w*"}, Escape{"\n&=?", "%0A%26%3D%3F"}}) {
        EXPECT_EQ(SettingPopup::EscapeURL(e.text), e.escaped) << e.text;
    }

    // The stored language is Korean, and the address expected below is the one set for Korean in
    // the setup.
    engine::Prefs::SetString(Key::Language, "Korean");
    SettingPopup* popup = Open();
    const std::time_t before = std::time(nullptr);
    Tap(popup->widgets._Button_Contact);
    const std::string& opened = engine::Application::lastOpenedURL();
    EXPECT_EQ(opened.rfind("mailto:help@kr.test?subject=", 0), 0u) << opened;
    // The press's date and minute on the local clock (either side of a minute turning over).
    auto stamp = [](std::time_t t) {
        std::tm local{};
        localtime_r(&t, &local);
        char text[32];
        // A doubled percent sign gives a single one, so the stamp comes out already escaped, as it
        // stands in the opened address: "2026.03.09%2015%3A07%7C" for 9 March 2026, 15:07. The
        // closing "%7C" ties the match to the end of the minutes.
        std::strftime(text, sizeof text, "%Y.%m.%d%%20%H%%3A%M%%7C", &local);
        return std::string(text);
    };
    const bool found = opened.find(stamp(before)) != std::string::npos ||
                       opened.find(stamp(std::time(nullptr))) != std::string::npos;
    EXPECT_TRUE(found) << opened << " wants " << stamp(before);
}

}  // namespace
