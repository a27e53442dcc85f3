#pragma once

#include "model/core_controller.h"
#include "online/client/net_controller.h"
#include "scene_support/test_scene.h"
#include "screens/application.h"

#include <gmock/gmock.h>

namespace lt {

/// The whole game, in English and past its first questions, against a server that the test plays.
class ScriptedGame : public testing::Test, public TestDevices {
protected:
    ScriptedGame();

    void restart();
    static NetController& net() { return *NetController::Build(); }
    static Game& game() { return CoreController::CoreBuild().game; }

    /// Waits for a request to that script, and answers it.
    void answer(const std::string& script, const std::string& body);
    /// The same, but the reply is lost.
    void fail(const std::string& script);
    /// Waits until a request to that script is in flight.
    ScriptedHttp::Exchange& awaitRequest(const std::string& script);
    /// The names of the latest request's fields, in order.
    std::string fieldsSentTo(const std::string& script);

    void enterLobby(const std::string& status = "100");
    /// Joins `table`, and takes the first state.
    void sitDown();
    /// Answers the next table poll with `table` and, optionally, a state.
    void answerPoll(const std::string& state = "");

    const DataLogin me{.netindex = "1", .regtoken = "my-token", .playername = "Me"};
    /// Three seats on a 3 × 3 board with the word CAT. The local player sits first and the second seat begins.
    GameSettings settings;
    NetTable::NetData table;
    GameOnlineData state;

private:
    std::optional<Application> _application;
};

} // namespace lt
