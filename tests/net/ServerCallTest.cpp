// A routine that asks the server awaits its own answer: what it receives for each way a request
// can end, and that a routine stopped while it waits never resumes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

class Asker : public engine::Behaviour {
public:
    engine::Routine Ask() {
        auto reply = Server::Instance->Call(net::routes::url_user_mail_list, {"u7"});
        std::optional<UserMailList_Rp> rp = co_await reply;
        // Set before the answer is looked at, so a wait that ends with nothing still shows as
        // ended.
        resumed = true;
        if (rp) code = rp->ErrorCode;
    }
    bool resumed = false;
    // Empty while the routine waits and also after it received nothing; read it together with
    // resumed to tell the two apart.
    std::optional<int> code;
};

class ServerCall : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        ConfigureServer(rs);
    }
    Asker* StartAsking() {
        auto* asker = engine::GameObject::Create("Asker")->AddComponent<Asker>();
        asker->StartRoutine(asker->Ask(), "Asker.Ask");
        return asker;
    }
    tools::RecordedServer rs;
};

TEST_F(ServerCall, TheRoutineReceivesTheAnswerOrNothingWhenItWentElsewhere) {
    const struct Case {
        int code;
        bool received;    // the routine gets the record
        int alerts;       // error alerts the server client opened
        int sessionErrors;
    } cases[] = {
        {100, true, 0, 0},
        {10040, false, 1, 0},
        {10153, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new world for each case starts the alert counts at zero, while the recorded server is
        // shared and just given the next answer.
        NetWorld w;
        rs.SetAnswer("user/user_mail_list", Envelope(c.code));
        Asker* asker = StartAsking();
        EXPECT_FALSE(asker->resumed) << "the routine waits for the transfer";
        ASSERT_TRUE(w.h.RunUntil([&] { return asker->resumed; }, 30, "the routine resumes"));
        // Code 10040 ends in an alert and 10153 in a session error; in both cases the routine gets
        // nothing at all, not a record holding the code.
        EXPECT_EQ(asker->code, c.received ? std::optional<int>(c.code) : std::nullopt);
        EXPECT_EQ(static_cast<int>(w.fakes.menu.opened.size()), c.alerts);
        EXPECT_EQ(static_cast<int>(w.fakes.menu.sessionErrors.size()), c.sessionErrors);
    }
}

TEST_F(ServerCall, AFailedTransferIsAnsweredOnceTheRetryPromptSendsItAgain) {
    NetWorld w;
    rs.SetAnswer("user/user_mail_list", Envelope(100));
    // The fault covers one request: the first send fails with HTTP 500 and the second gets the
    // envelope with code 100.
    rs.SetFault("user/user_mail_list", tools::Fault{.status = 500, .times = 1});
    Asker* asker = StartAsking();
    ASSERT_TRUE(w.h.RunUntil([&] { return w.fakes.menu.Count(Server::kRetryPhrase) == 1; }, 30, "the retry prompt"));
    w.h.StepSeconds(0.5);
    EXPECT_FALSE(asker->resumed) << "the routine waits through the prompt";
    w.fakes.menu.PressOk();
    ASSERT_TRUE(w.h.RunUntil([&] { return asker->resumed; }, 30, "the answer of the second send"));
    EXPECT_EQ(asker->code, 100);
}

TEST_F(ServerCall, TheRetryLimitEndsTheWaitWithNothing) {
    NetWorld w;
    rs.SetFault("user/user_mail_list", tools::Fault{.status = 500});
    Asker* asker = StartAsking();
    // The count of prompts adds up over the test, so the second turn waits for a total of 2. The
    // loop ends early if the wait is already over.
    for (int prompt = 1; prompt <= Server::kMaxRetries && !asker->resumed; ++prompt) {
        ASSERT_TRUE(w.h.RunUntil([&] { return w.fakes.menu.Count(Server::kRetryPhrase) == prompt; }, 30, "a prompt"));
        w.fakes.menu.PressOk();
    }
    ASSERT_TRUE(w.h.RunUntil([&] { return asker->resumed; }, 30, "the last failure"));
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(asker->code, std::nullopt);
}

TEST_F(ServerCall, ARoutineStoppedWhileItWaitsNeverResumes) {
    NetWorld w;
    rs.SetAnswer("user/user_mail_list", Envelope(100));
    // The delay leaves time to stop the routine before the answer comes; the 1.5 s stepped
    // afterwards go well past it.
    rs.SetFault("user/user_mail_list", tools::Fault{.delayMs = 300});
    Asker* asker = StartAsking();
    w.h.Step();
    // Deactivating the object is what stops the routine here; nothing cancels the call by hand.
    asker->gameObject()->SetActive(false);
    w.h.StepSeconds(1.5);
    // Without this check, a request that was never sent would pass the test too.
    EXPECT_EQ(RequestsTo(rs, "user/user_mail_list").size(), 1u) << "the request went out";
    EXPECT_FALSE(asker->resumed);
    EXPECT_TRUE(w.fakes.menu.opened.empty());
}

}  // namespace
