#pragma once

#include "base/json.h"
#include "model/online/replies.h"
#include "server/harness/sample_game.h"
#include "server/harness/wire.h"

#include <curl/curl.h>
#include <memory>

namespace lt::server {

struct Reply {
    long status = 0; ///< 0 when no answer came
    std::string headers;
    std::string body;

    template <class Record>
    Record as() const {
        return fromJson<Record>(body).value();
    }
    /// The status text, or "HTTP 400" and the like.
    std::string code() const { return status == 200 ? as<DataConnect>().error : "HTTP " + std::to_string(status); }
};

/// An HTTP client with its own cookies.
class Browser {
public:
    explicit Browser(std::string server) : _server(std::move(server)) {}

    /// `address` is a path on the server or a whole URL.
    Reply get(const std::string& address);
    Reply head(const std::string& address);
    Reply post(const std::string& address, const Form& form);
    Reply upload(const std::string& address, const Form& form);

    /// "name=value" for each cookie, as a Cookie header holds them.
    std::string cookies;
    /// Sent as Accept-Language when set.
    std::string languages;
    /// The certificate that HTTPS must show.
    std::string trustedCertificate;
    /// The loopback address to send from; empty for the system's choice.
    std::string from;

private:
    Reply perform(const std::string& address);

    std::string _server;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _curl{curl_easy_init(), curl_easy_cleanup};
};

/// Posts the game's forms and remembers what the game remembers.
class Device : public Browser {
public:
    using Browser::Browser;

    Reply script(const std::string& name, const Form& form) { return post(scriptAddress(name), form); }

    // These return the status text.
    std::string logIn(const std::string& address = "", const std::string& password = "");
    std::string logOut();
    std::string askToRegister(const std::string& address, const std::string& password);
    std::string askToReset(const std::string& address, const std::string& password);
    std::string make(const SampleGame& game);
    std::string join(const std::string& id);
    std::string close();
    std::string turn(const SampleGame& game);
    /// "addfriend", "like" or "sendclaim".
    std::string act(const std::string& action, const Device& target);
    std::string sendScore(const std::string& scoreName, const PlayerStatistics& statistics);

    Reply list(int lang = 1, const std::string& gamename = "lettertrail");
    NetTable wait();
    NetTable poll();
    /// A table poll whose reply never reaches the game.
    Reply lostPoll();
    /// Without an id, as a game that gives none.
    Reply say(const Device& addressee, const std::string& text, const std::string& id = "");
    std::vector<PlayerStatistics> scores(const std::string& netindex, const std::vector<std::string>& names);
    /// The address of the account page.
    std::string accountPage(int lang = 1);

    std::string version = "1.0.0";
    std::string regtoken;
    DataLogin me{.playername = "Phone"};
    DataConnectMake::Config table;
    std::string turntoken = "0";
    /// Set, the polls confirm the chat lines that came, as games do that give their lines an id.
    std::optional<int> chatseen;

private:
    std::string sitDown(const std::string& name, Form form);
    Form seatForm(Form more) const;
};

} // namespace lt::server
