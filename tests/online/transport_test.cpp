/*
 * Checks how requests and polls are timed, retried, given up and logged, against a scripted
 * network and a simulated clock. A request repeats itself until a readable record comes or its
 * patience ends; a poll is sent once, and its caller sends the next. Replies and error statuses
 * are gathered in one string in the order they come, so a single comparison covers content, number
 * and order. Among the statuses, 9002 follows a lost attempt, 9000 an unreadable answer, and 9001
 * the end of the patience.
 */
#include "engine/scene/scene.h"
#include "model/online/replies.h"
#include "online/transport/net_controller_transfer.h"
#include "scene_support/test_scene.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>

namespace lt {
namespace {

using testing::HasSubstr;
using testing::Not;

class Transport : public testing::Test, public TestScene {
protected:
    void request() { net.StartNetActionRequestDataRepeat<DataConnect>("http://host/a", {}, onReply, onError); }
    void poll() { net.StartNetActionTikRequest<DataConnect>("http://host/b", {}, onReply, onError); }

    NetControllerTransfer& net = canvas().add<NetControllerTransfer>();
    std::string heard;
    const NetControllerTransfer::OnReply<DataConnect> onReply = [this](const DataConnect& reply) {
        heard += reply.data + " ";
    };
    const NetControllerTransfer::OnError onError = [this](std::string_view status) {
        heard.append(status).append(" ");
    };
};

TEST_F(Transport, ARequestIsTriedWithGrowingPausesUntilItsPatienceRunsOut) {
    http.responder = [](auto& exchange) { exchange.fail(); };
    std::vector<double> failures;
    net.StartNetActionRequestDataRepeat<DataConnect>("http://host/a", {}, onReply, [&](std::string_view status) {
        onError(status);
        failures.push_back(scene().time());
    });
    wait(40);
    EXPECT_EQ(heard, "9002 9002 9002 9002 9002 9002 9002 9002 9002 9001 ");
    EXPECT_EQ(http.exchanges[0].request.url, "http://host/a?timestamp=639090864000000000");
    EXPECT_EQ(http.exchanges[0].request.timeoutSeconds, NetControllerTransfer::attemptDeadline);

    // The failures fall at 0, 0.5, 1.5, 3.5 and 6.5 seconds, then every 3 seconds up to 18.5. One
    // more pause would end at 21.5, past the patience of 20, so 9001 follows the ninth failure at
    // once.
    const double pauses[] = {0.5, 1, 2, 3, 3, 3, 3, 3};
    for (size_t i = 0; i < std::size(pauses); ++i)
        EXPECT_NEAR(failures.at(i + 1) - failures.at(i), pauses[i], 0.05) << i;
    // A pause that would end past the patience is not waited for.
    EXPECT_NEAR(failures.back(), failures.at(failures.size() - 2), 0.05);
    EXPECT_LT(failures.back(), NetControllerTransfer::defaultPatience);
}

TEST_F(Transport, ASilentServerIsGivenUpOnWhenThePatienceEnds) {
    std::map<const void*, double> sent;
    http.responder = [&](ScriptedHttp::Exchange& exchange) {
        // The responder is asked again while an exchange has no reply. try_emplace stores the time
        // at the first call and leaves it alone later. The address is the key, so an exchange must
        // not move while it waits.
        const double began = sent.try_emplace(&exchange, scene().time()).first->second;
        if (scene().time() - began >= exchange.request.timeoutSeconds)
            exchange.fail("timed out");
    };
    request();
    wait(30);
    std::vector<double> deadlines;
    for (const auto& exchange : http.exchanges)
        deadlines.push_back(exchange.request.timeoutSeconds);
    // From 0 to 8, from 8.5 to 16.5, and from 17.5 to 20.
    EXPECT_THAT(deadlines, testing::ElementsAre(8, 8, testing::DoubleNear(2.5, 0.1)));
    EXPECT_EQ(heard, "9002 9002 9002 9001 ");
}

TEST_F(Transport, AnUnreadableAnswerIsAFailedAttemptAndTheFirstRecordEndsThem) {
    const std::optional<std::string> replies[] = {std::nullopt, "", "<html><body>Sign in</body></html>",
                                                  R"({"data":7})", R"({"data":"yes"})"};
    http.responder = [&](auto& exchange) {
        // The exchange being answered is already counted, so the first one takes entry 0. The
        // index stays in range because the fifth reply, a readable record, ends the attempts.
        const auto& reply = replies[http.count() - 1];
        reply ? exchange.answer(*reply) : exchange.fail();
    };
    request();
    wait(20);
    EXPECT_EQ(heard, "9002 9000 9000 9000 yes ");
    EXPECT_EQ(http.count(), 5);
}

TEST_F(Transport, PollsGiveUpWhenNoneHasBeenAnsweredForThePatienceUnreadableOrLost) {
    const auto failedPolls = [this](int count) {
        heard.clear();
        for (int i = 0; i < count; ++i) {
            poll();
            // Even polls are lost and odd ones get a page that is no record, so both kinds of
            // failure count towards the same patience.
            i % 2 ? http.last().answer("<html>") : http.last().fail();
            wait(1);
        }
        return heard;
    };
    // The patience runs from here. Twenty polls, one per second, start at 0 to 19 seconds and fail
    // with their own status; those from 20 seconds on report 9001.
    net.expectAnswers();
    EXPECT_EQ(failedPolls(20), "9002 9000 9002 9000 9002 9000 9002 9000 9002 9000 9002 9000 9002 9000 9002 9000 9002 "
                               "9000 9002 9000 ");
    EXPECT_EQ(failedPolls(2), "9001 9001 ");
    // A readable record, even one without data, starts the patience anew, so the next loss is an
    // ordinary 9002 again.
    poll();
    http.last().answer("{}");
    wait(0.1);
    EXPECT_EQ(failedPolls(1), "9002 ");
}

TEST_F(Transport, APollNeverOutwaitsThePatienceNorTheNextPoll) {
    net.expectAnswers();
    poll();
    EXPECT_EQ(http.last().request.timeoutSeconds, NetControllerTransfer::pollDeadline);
    // After 18 of the 20 seconds without an answer, the next poll may wait for only the 2 that
    // remain.
    wait(18);
    http.last().fail();
    wait(0.1);
    poll();
    EXPECT_NEAR(http.last().request.timeoutSeconds, 2, 0.15) << "what is left of the patience";
}

TEST_F(Transport, APollStillWaitingHoldsTheNextBackAndStopsOnlyWhenAllDo) {
    poll();
    // This second call sends nothing while the first poll is open, which is why the count stays at
    // 1.
    poll();
    EXPECT_EQ(http.count(), 1);
    EXPECT_FALSE(http.exchanges[0].aborted);
    EXPECT_TRUE(net.isPolling());
    http.last().answer(R"({"data":"late"})");
    wait(0.1);
    EXPECT_EQ(heard, "late ");
    EXPECT_FALSE(net.isPolling());

    poll();
    request();
    // Both are aborted without a callback, so the string heard does not change.
    net.StopAllRequests();
    wait(0.1);
    EXPECT_TRUE(http.last("/a").aborted && http.last("/b").aborted);
    EXPECT_EQ(heard, "late ");
}

TEST_F(Transport, AReplyThatBrokeOffLeavesNoTokenInTheLog) {
    request();
    // The reply carries an error and a body cut off in the middle of a token. The error belongs in
    // the log, the body does not.
    http.last().reply = HttpReply{"connection reset", R"({"datalogin":{"regtoken":"SECRET)"};
    wait(0.1);
    EXPECT_THAT(log, HasSubstr("connection reset"));
    EXPECT_THAT(log, Not(HasSubstr("SECRET")));
}

TEST_F(Transport, AWebPageForAnAnswerIsLoggedAsItsSizeAndAnythingElseAsItsText) {
    // The page starts with a line break, so white space in front must not keep it from being
    // recognised.
    const std::string page = "\n<!DOCTYPE html><html><head><title>Not found</title></head></html>";
    request();
    http.last().reply = HttpReply{"HTTP 404", page};
    wait(0.1);
    EXPECT_THAT(log, HasSubstr(fmt::format("the reply is a web page of {} bytes", page.size())));
    EXPECT_THAT(log, Not(HasSubstr("<title>")));

    request();
    http.last().reply = HttpReply{"HTTP 502", "upstream went away"};
    wait(0.1);
    EXPECT_THAT(log, HasSubstr("upstream went away"));
}

} // namespace
} // namespace lt
