/*
 * Runs the table from AllRoutes against a recording server in two passes: what each call sends,
 * and what each answer code sets off. Both passes take the rows in turn in one NetWorld, make the
 * row's call with a new Probe, run frames until something comes back, and then compare. The
 * recorded requests, the opened alerts and the session errors outlive a row, so a pass that counts
 * them per row has to clear them before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/net/NetTestSupport.h"
#include "tests/net/RouteTable.h"

using namespace nettest;

namespace {

// Splits on blanks, then at the first '=', so a value may be empty or hold a further '=', but may
// not hold a blank. Every word needs an '='. An empty text gives no fields, which is what the GET
// rows expect.
tools::FormFields ParseForm(const std::string& text) {
    tools::FormFields fields;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        const auto eq = pair.find('=');
        fields.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    }
    return fields;
}

class RouteContract : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no row runs against a
        // server that did not start.
        ASSERT_TRUE(rs.Start());
        ServeFixtureAnswers(rs);
        // The fixtures hold no matching answer: its body used to be ignored.
        rs.SetAnswer("union/union_battle_matching", Envelope(100));
        ConfigureServer(rs);
    }

    // One world for the whole table; its requests run one at a time.
    static void Prepare(NetWorld& w) {
        // The forms in the table expect exactly these values as user_id=U and session_id=S.
        w.SignIn("U", "S");
        w.h.SetWallTimePerFrame(std::chrono::microseconds(300));
    }

    tools::RecordedServer rs;
};

TEST_F(RouteContract, TheTableHoldsEveryRouteOnce) {
    const auto rows = AllRoutes();
    // Holds std::string so that duplicates are found by text and not by pointer.
    std::set<std::string> routes;
    for (const auto& row : rows) routes.insert(row.route);
    EXPECT_EQ(rows.size(), 186u);
    EXPECT_EQ(routes.size(), rows.size());
}

TEST_F(RouteContract, EveryOperationSendsItsVerbRouteAndFormFieldsInOrder) {
    NetWorld w;
    Prepare(w);
    for (const auto& row : AllRoutes()) {
        SCOPED_TRACE(row.route);
        rs.ClearRequests();
        Probe probe;
        row.call(*w.server, probe);
        // Checked before any frame runs. On a row with the switch it also needs the overlay of the
        // row before to be gone by now.
        EXPECT_EQ(w.overlayShown(), !row.overlaySwitch)
            << (row.overlaySwitch ? "the switch given as false shows the overlay" : "the overlay is not shown");
        ASSERT_TRUE(w.h.RunUntil([&] { return probe.calls > 0; }, 30, std::string("the answer of ") + row.route));
        const auto log = rs.requests();
        // Fatal, because the lines below index log[0].
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].route, row.route);
        EXPECT_EQ(log[0].method, row.verb);
        EXPECT_EQ(log[0].fields, ParseForm(row.form));
    }
    EXPECT_TRUE(w.fakes.menu.opened.empty()) << "every recorded answer is one the callback takes";
    EXPECT_TRUE(w.fakes.menu.sessionErrors.empty());
}

// Per route: the session code, a code no route lists, and each code the route also hands to its
// callback. The unlisted code differs per route so that a stray alert names its route.
TEST_F(RouteContract, EveryOperationDispatchesEachCodeByItsHandling) {
    NetWorld w;
    Prepare(w);
    int unlisted = 20000;
    for (const auto& row : AllRoutes()) {
        // Its body is a bare string; its one failing answer is covered on its own.
        if (std::string(row.route) == "common/server_now_time") continue;
        // The number rises only for rows that get this far, so the first row answers 20001, clear
        // of the 10xxx codes in the table.
        std::vector<int> codes{10153, ++unlisted};
        codes.insert(codes.end(), row.extra.begin(), row.extra.end());
        for (int code : codes) {
            SCOPED_TRACE(std::string(row.route) + " answering " + std::to_string(code));
            rs.SetAnswer(row.route, Envelope(code));
            w.fakes.menu.opened.clear();
            w.fakes.menu.sessionErrors.clear();
            Probe probe;
            row.call(*w.server, probe);
            // The wait ends at the first sign of any kind and the checks follow at once, so where
            // callback and alert are both expected, both must have happened by then.
            ASSERT_TRUE(w.h.RunUntil(
                [&] {
                    return probe.calls + probe.errorCalls > 0 || !w.fakes.menu.opened.empty() ||
                           !w.fakes.menu.sessionErrors.empty();
                },
                30, "the dispatch"));

            const bool session = code == 10153;
            const bool listed = std::find(row.extra.begin(), row.extra.end(), code) != row.extra.end();
            bool callback = listed, alert = false, popup = false, errorCallback = false;
            switch (row.kind) {
                case Kind::Standard:
                    popup = !listed && session;
                    alert = !listed && !session;
                    break;
                case Kind::Static:
                    alert = !listed;
                    break;
                case Kind::InApp:
                    popup = session;
                    errorCallback = !session;
                    break;
                case Kind::Every:
                    // Holds for 10153 too: this kind expects an alert and no session error for it.
                    callback = true;
                    alert = true;
                    break;
                case Kind::Unlisted:
                    popup = !listed && session;
                    callback = listed || !session;
                    alert = !listed && !session;
                    break;
            }
            EXPECT_EQ(probe.calls, callback ? 1 : 0);
            EXPECT_EQ(probe.errorCalls, errorCallback ? 1 : 0);
            if (errorCallback) {
                EXPECT_EQ(probe.errorMsgs, std::vector<std::string>{WithCode("m", code)});
            }
            // Fatal, because opened[0] is read next.
            ASSERT_EQ(w.fakes.menu.opened.size(), alert ? 1u : 0u);
            if (alert) {
                EXPECT_EQ(w.fakes.menu.opened[0].msg, WithCode("E", code));
            }
            EXPECT_EQ(w.fakes.menu.sessionErrors.size(), popup ? 1u : 0u);
        }
    }
}

}  // namespace
