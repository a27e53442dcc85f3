#include "model/online/replies.h"
#include "online/transport/net_controller_transfer.h"
#include "scene_support/test_scene.h"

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

TEST_F(Transport, ARequestIsTriedTenTimesBeforeGivingUp) {
    http.responder = [](auto& exchange) { exchange.fail(); };
    request();
    wait(1);
    EXPECT_EQ(heard, "9002 9002 9002 9002 9002 9002 9002 9002 9002 9002 9001 ");
    EXPECT_EQ(http.count(), 10);
    EXPECT_EQ(http.last().request.url, "http://host/a?timestamp=639090864000000000");
    EXPECT_EQ(http.last().request.timeoutSeconds, 11);
}

TEST_F(Transport, TheFirstAnswerEndsTheAttemptsWhateverItHolds) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"data":"yes"})", "9002 yes "}, {"", "9002 9000 "}, {"{broken", "9002 "}, {R"({"data":7})", "9002 "}};
    for (const auto& [body, expected] : cases) {
        request();
        http.last().fail();
        wait(0.1);
        http.last().answer(body);
        wait(0.1);
        EXPECT_EQ(std::exchange(heard, ""), expected) << body;
    }
    EXPECT_EQ(http.count(), 8);
}

TEST_F(Transport, PollsGiveUpFromTheTenthFailureInARow) {
    const auto failedPolls = [this](int count) {
        for (int i = 0; i < count; ++i) {
            heard.clear();
            poll();
            http.last().fail();
            wait(0.1);
        }
        return heard;
    };
    EXPECT_EQ(failedPolls(9), "9002 ");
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

} // namespace
} // namespace lt
