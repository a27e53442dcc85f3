#include "engine/scene/scene.h"
#include "model/online/replies.h"
#include "online/transport/net_controller_transfer.h"
#include "scene_support/test_scene.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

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

TEST_F(Transport, ARequestIsTriedTenTimesWithGrowingPausesBeforeGivingUp) {
    http.responder = [](auto& exchange) { exchange.fail(); };
    std::vector<double> failures;
    net.StartNetActionRequestDataRepeat<DataConnect>("http://host/a", {}, onReply, [&](std::string_view status) {
        onError(status);
        failures.push_back(scene().time());
    });
    wait(40);
    EXPECT_EQ(heard, "9002 9002 9002 9002 9002 9002 9002 9002 9002 9002 9001 ");
    EXPECT_EQ(http.count(), 10);
    EXPECT_EQ(http.exchanges[0].request.url, "http://host/a?timestamp=639090864000000000");
    EXPECT_EQ(http.last().request.timeoutSeconds, 11);

    const double pauses[] = {0.5, 1, 2, 4, 4, 4, 4, 4, 4};
    for (size_t i = 0; i < std::size(pauses); ++i)
        EXPECT_NEAR(failures.at(i + 1) - failures.at(i), pauses[i], 0.05) << i;
    // Longer than the ten failed polls, one a second, after which a game gives up anyway.
    EXPECT_GT(failures.back() - failures.front(), 10 * 1.0);
}

TEST_F(Transport, AnUnreadableAnswerIsAFailedAttemptAndTheFirstRecordEndsThem) {
    const std::optional<std::string> replies[] = {std::nullopt, "", "<html><body>Sign in</body></html>",
                                                  R"({"data":7})", R"({"data":"yes"})"};
    http.responder = [&](auto& exchange) {
        const auto& reply = replies[http.count() - 1];
        reply ? exchange.answer(*reply) : exchange.fail();
    };
    request();
    wait(20);
    EXPECT_EQ(heard, "9002 9000 9000 9000 yes ");
    EXPECT_EQ(http.count(), 5);
}

TEST_F(Transport, PollsGiveUpFromTheTenthFailureInARowUnreadableOrLost) {
    const auto failedPolls = [this](int count) {
        for (int i = 0; i < count; ++i) {
            heard.clear();
            poll();
            i % 2 ? http.last().answer("<html>") : http.last().fail();
            wait(0.1);
        }
        return heard;
    };
    EXPECT_EQ(failedPolls(8), "9000 ");
    EXPECT_EQ(failedPolls(1), "9002 ");
    EXPECT_EQ(failedPolls(1), "9001 ");
    EXPECT_EQ(failedPolls(1), "9001 ");
    poll();
    http.last().answer("{}");
    wait(0.1);
    EXPECT_EQ(failedPolls(9), "9002 ");
}

TEST_F(Transport, AbandonedRequestsSayNothingButAnAnswerIsNeverThrownAway) {
    poll();
    poll();
    EXPECT_TRUE(http.exchanges[0].aborted);
    http.last().answer(R"({"data":"late"})");
    poll();
    wait(0.1);
    EXPECT_EQ(heard, "late ");

    poll();
    request();
    net.StopAllRequests();
    wait(0.1);
    EXPECT_TRUE(http.last("/a").aborted && http.last("/b").aborted);
    EXPECT_EQ(heard, "late ");
}

TEST_F(Transport, AReplyThatBrokeOffLeavesNoTokenInTheLog) {
    request();
    http.last().reply = HttpReply{"connection reset", R"({"datalogin":{"regtoken":"SECRET)"};
    wait(0.1);
    EXPECT_THAT(log, HasSubstr("connection reset"));
    EXPECT_THAT(log, Not(HasSubstr("SECRET")));
}

TEST_F(Transport, AWebPageForAnAnswerIsLoggedAsItsSizeAndAnythingElseAsItsText) {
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
