#pragma once

#include "base/environment.h"
#include "server/device.h"
#include "server/server.h"
#include "support/temp_folder.h"

#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace lt::server {

using namespace testing;

constexpr const char* samplePassword = "пароль & 100% +secret";
/// Where the games of `ServerSteps::finishGame` count.
constexpr const char* smallBoard = "lettertrail_22_1_0";

/// Steps that tests share, whichever way their server runs.
class ServerSteps : public Test {
protected:
    Device guest();
    /// Registered through the mail as NAME@example.org, and logged in.
    Device member(const std::string& name);
    /// Seats the devices in order, and takes each to its first state.
    void startGame(const SampleGame& game, const std::vector<Device*>& devices);
    /// Seats the two at a 2 × 2 table and plays it to its end, which the second wins by 4 points to 3.
    void finishGame(Device& first, Device& second);

    /// Takes the only mail out of the outbox; empty when there is none.
    std::string takeMail();
    static std::string linkIn(const std::string& mail);
    /// As a player does it: opens the mailed link and confirms there with the password chosen in the game. Returns
    /// where that leads.
    std::string confirm(const std::string& link, const std::string& password, const std::string& from = "");
    /// A line for each row, its columns joined by "|".
    std::string select(const std::string& sql) const;
    /// Every row of every table.
    std::string wholeDatabase() const;

    TempFolder folder;
    std::string url;
};

/// A server on a thread of this process, on a clock that moves only when told to.
class ServerTest : public ServerSteps {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Restarts the server with `options`, on the same port.
    void restart();
    void pass(Duration time) { _now = _now.load() + time; }
    int port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }

    Options options{.listen = "127.0.0.1:0", .data = folder.path(), .assets = defaultAssetFolder()};

private:
    void stop();

    std::atomic<Time> _now{Time(500'000h)};
    std::unique_ptr<Server> _server;
    std::thread _thread;
};

std::vector<std::string> netindexes(const NetTable& reply);
std::vector<std::string> netindexes(const std::vector<const Device*>& devices);

} // namespace lt::server
