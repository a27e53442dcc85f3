/*
 * Plays the game's side of the HTTP protocol for the tests. Requests go through Browser::perform,
 * which adds the common options to those the calling method has set on one shared curl handle,
 * sends the request and clears the handle. Device builds the forms and keeps what later ones need:
 * me and regtoken from a login, table from making or joining one, turntoken and chatseen from
 * polls. So a login comes before a seat, and a seat before closing, turning or polling.
 */
#include "server/device.h"

#include <fmt/core.h>
#include <re2/re2.h>

namespace lt::server {
namespace {

// curl always passes 1 as the size, so count is the number of bytes; returning a different number
// would make curl abort the transfer.
size_t collect(char* bytes, size_t, size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, count);
    return count;
}

} // namespace

Reply Browser::get(const std::string& address) {
    return perform(address);
}

Reply Browser::head(const std::string& address) {
    curl_easy_setopt(_curl.get(), CURLOPT_NOBODY, 1L);
    return perform(address);
}

Reply Browser::post(const std::string& address, const Form& form) {
    // COPYPOSTFIELDS makes curl copy the text, a temporary that is gone before perform() runs.
    curl_easy_setopt(_curl.get(), CURLOPT_COPYPOSTFIELDS, encodeForm(form).c_str());
    return perform(address);
}

Reply Browser::upload(const std::string& address, const Form& form) {
    // curl keeps only a pointer to the parts, so they have to live until perform() has returned.
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> parts(curl_mime_init(_curl.get()), curl_mime_free);
    for (const auto& [name, value] : form) {
        curl_mimepart* part = curl_mime_addpart(parts.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(_curl.get(), CURLOPT_MIMEPOST, parts.get());
    return perform(address);
}

Reply Browser::perform(const std::string& address) {
    Reply reply;
    CURL* curl = _curl.get();
    // curl copies string options, so temporaries will do here; the header list below is not copied
    // and has to outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_URL, (address.starts_with('/') ? _server + address : address).c_str());
    // An empty proxy also overrides proxy settings from the environment, which could divert
    // loopback requests.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_COOKIE, cookies.c_str());
    if (!from.empty())
        curl_easy_setopt(curl, CURLOPT_INTERFACE, ("host!" + from).c_str());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        languages.empty() ? nullptr : curl_slist_append(nullptr, ("Accept-Language: " + languages).c_str()),
        curl_slist_free_all);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    if (!trustedCertificate.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, trustedCertificate.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    // With no header function set, curl hands header lines to the write function too, with this
    // pointer as its last argument.
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
    // The result is not looked at: when no response comes the status is 0, which code() shows as
    // "HTTP 0".
    curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // Drops the pointers to locals such as reply, and undoes NOBODY and the form so that they
    // don't carry over into the next request. Open connections are kept.
    curl_easy_reset(curl);
    static const RE2 setCookie("Set-Cookie: ([^;]*);");
    // Takes the first cookie only: "Set-Cookie: a=1; Path=/" gives "a=1". Without a match, cookies
    // stays as it was.
    RE2::PartialMatch(reply.headers, setCookie, &cookies);
    return reply;
}

std::string Device::logIn(const std::string& address, const std::string& password) {
    const Reply reply = script("login/login", {{"login", address},
                                               {"password", password},
                                               {"regtoken", regtoken},
                                               {"playername", me.playername},
                                               {"netversion", version},
                                               {"gamename", "lettertrail"}});
    if (reply.status != 200)
        return reply.code();
    // Any reply with status 200 replaces me, whatever its status text; other statuses leave me and
    // regtoken as they were.
    me = reply.as<DataConnectLogin>().datalogin;
    regtoken = me.regtoken;
    return reply.code();
}

std::string Device::logOut() {
    return script("login/loginclose", {{"netindex", me.netindex}}).code();
}

std::string Device::askToRegister(const std::string& address, const std::string& password) {
    return script("confirm/accountregistration",
                  {{"login", address}, {"password", password}, {"playername", me.playername}})
        .code();
}

std::string Device::askToReset(const std::string& address, const std::string& password) {
    return script("confirm/passworddrop", {{"password", password}, {"login", address}}).code();
}

std::string Device::make(const SampleGame& game) {
    return sitDown("lobby/make", {{"gamename", "lettertrail"},
                                  {"playerscount", std::to_string(game.settings.countplayers)},
                                  {"info", game.info()},
                                  {"data", game.data()}});
}

std::string Device::join(const std::string& id) {
    return sitDown("lobby/join", {{"game_id", id}});
}

std::string Device::sitDown(const std::string& name, Form form) {
    form.insert(form.end(), {{"regtoken", me.regtoken}, {"netindex", me.netindex}, {"playername", me.playername}});
    const Reply reply = script(name, form);
    if (reply.status == 200)
        table = reply.as<DataConnectMake>().config;
    return reply.code();
}

Form Device::seatForm(Form more) const {
    more.insert(more.begin(), {{"game_id", table.game_id}, {"gametoken", table.gametoken}});
    return more;
}

std::string Device::close() {
    return script("lobby/close", seatForm({{"placeindex", table.placeindex}})).code();
}

std::string Device::turn(const SampleGame& game) {
    return script("table/turn", seatForm({{"data", game.data()}})).code();
}

std::string Device::act(const std::string& action, const Device& target) {
    return script("action/" + action, {{"tonetindex", target.me.netindex}, {"netindex", me.netindex}}).code();
}

std::string Device::sendScore(const std::string& scoreName, const PlayerStatistics& statistics) {
    return script("score/sendplayerscore",
                  {{"scorename", scoreName}, {"netindex", me.netindex}, {"data", toJson(statistics)}})
        .code();
}

Reply Device::list(int lang, const std::string& gamename) {
    return script(
        "lobby/list",
        {{"gamename", gamename}, {"regtoken", me.regtoken}, {"netindex", me.netindex}, {"lang", std::to_string(lang)}});
}

NetTable Device::wait() {
    return script("table/table",
                  seatForm({{"placeindex", table.placeindex}, {"netindex", me.netindex}, {"waitertimer", "1"}}))
        .as<NetTable>();
}

// Sends turntoken but does not store the one that comes back, so the next poll asks from the same
// point again.
Reply Device::lostPoll() {
    Form form{{"placeindex", table.placeindex}, {"turntoken", turntoken}, {"netindex", me.netindex}};
    if (chatseen)
        form.emplace_back("chatseen", std::to_string(*chatseen));
    return script("table/table", seatForm(std::move(form)));
}

NetTable Device::poll() {
    auto reply = lostPoll().as<NetTable>();
    // After a reply with an error the old token stays, and the next poll repeats it.
    if (reply.error == "0")
        turntoken = reply.subdata.turntoken;
    for (const NetTable::TableMessage& line : reply.netdata.messagelist)
        if (chatseen)
            chatseen = std::max(*chatseen, line.serial);
    return reply;
}

Reply Device::say(const Device& addressee, const std::string& text, const std::string& id) {
    Form form{{"message", text},
              {"tonetindex", addressee.me.netindex},
              {"fromnetindex", me.netindex},
              {"game_id", table.game_id}};
    if (!id.empty())
        form.emplace_back("messageid", id);
    return script("action/message", form);
}

// netindex names the player whose records are wanted; the form does not say who asks. The names
// travel as one JSON array in a single field.
std::vector<PlayerStatistics> Device::scores(const std::string& netindex, const std::vector<std::string>& names) {
    return script("score/getplayerscore", {{"scorenames", toJson(names)}, {"netindex", netindex}})
        .as<ResponseScore<>>()
        .scoreslist;
}

std::string Device::accountPage(int lang) {
    const auto reply = script("login/cabinetlogin", {{"netindex", me.netindex}}).as<DataConnectLoginCabinet>();
    // The key comes from the request just made, so each call asks for one. The leading slash lets
    // get() put the server in front.
    return fmt::format("/multiv5/login/cabinet.php?token={}&lang={}", reply.keytoken, lang);
}

} // namespace lt::server
