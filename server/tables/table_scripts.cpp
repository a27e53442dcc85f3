#include "server/tables/table_scripts.h"

#include "model/game/options.h"
#include "server/accounts/names.h"
#include "server/core/secrets.h"
#include "server/tables/chat_lines.h"
#include "server/tables/views.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace lt::server {
namespace {

constexpr size_t largestInfo = 1 << 10;
constexpr size_t largestState = 64 << 10;
constexpr size_t longestList = 200;
constexpr int fullestInbox = 50;
/// Longer than the game waits for an answer before it tries again.
constexpr Duration retryWindow = 15s;
/// Longer than a game goes on sending one line.
constexpr Duration resendWindow = 2min;

Response seatReply(const char* status, const Table& table, const std::string& netindex) {
    return jsonReply(DataConnectMake{status, seatConfig(table, table.seatOf(netindex))});
}

/// Each of the others at the table may fill only their share of a player's inbox, so that none silences another.
bool hasRoomFor(const Table& table, const Seat& addressee, const std::string& sender) {
    const std::ptrdiff_t share = fullestInbox / std::max(table.settings.countplayers - 1, 1);
    return std::ranges::count(addressee.inbox, sender, &NetTable::TableMessage::fromnetindex) < share;
}

bool isListed(const std::vector<std::string>& list, const std::string& netindex) {
    return std::ranges::count(list, netindex) > 0;
}

void markFriends(NetTable::NetData& view, const std::vector<std::string>& listing) {
    for (DataLogin& player : view.playerslist)
        player.isFriend |= isListed(listing, player.netindex);
}

} // namespace

TableScripts::TableScripts(Services& services, Router& router)
    : _sessions(services.sessions), _tables(services.tables), _accounts(services.accounts), _now(services.now),
      _seatTimeout(services.options.seatTimeout), _tablesPerAddress(services.options.tablesPerAddress),
      _chatRetries(services.now, retryWindow), _chatResends(services.now, resendWindow),
      _chatBySeat(services.now, services.options.chatPerMinute, 1min) {
    router.script("lobby/list", this, &TableScripts::list);
    router.script("lobby/make", this, &TableScripts::make);
    router.script("lobby/join", this, &TableScripts::join);
    router.script("lobby/close", this, &TableScripts::close);
    router.script("table/table", this, &TableScripts::poll);
    router.script("table/turn", this, &TableScripts::turn);
    router.script("action/message", this, &TableScripts::message);
}

Response TableScripts::list(const Request& request) {
    // The lobby goes on polling behind the login panel, and a refusal would throw the player out as they log in.
    static const DataLogin changingOver;
    const DataLogin& player = _sessions.isChangingOver(request) ? changingOver : _sessions.require(request, "netindex");
    const int lang = request.form.number("lang", options::languages.front(), options::languages.back());
    return jsonText(lobbyList(player, request.form.text("gamename"), lang));
}

std::string TableScripts::lobbyList(const DataLogin& player, const std::string& gamename, int lang) {
    const NetGamesListLobby& everybodys = publicList(gamename, lang);
    const std::vector<std::string> listing = _accounts.listing(player.netindex);
    std::vector<const Table*> friends;
    for (const std::string& netindex : listing) {
        const Table* table = _tables.tableOf(netindex);
        if (table && !table->hasStarted() && table->gamename == gamename && table->settings.lang == lang &&
            std::ranges::count(friends, table) == 0)
            friends.push_back(table);
    }
    if (friends.empty()) {
        const auto written = _lists.find({gamename, lang});
        return written == _lists.end() ? toJson(everybodys) : written->second.text;
    }
    NetGamesListLobby reply = everybodys;
    for (const Table* table : friends) {
        const auto listed =
            std::ranges::find(reply.datalist, table->id, [](const auto& view) { return view.config.game_id; });
        markFriends(listed == reply.datalist.end() ? reply.datalist.emplace_back(lobbyView(*table)) : *listed, listing);
    }
    return toJson(reply);
}

/// The tables open to all.
const NetGamesListLobby& TableScripts::publicList(const std::string& gamename, int lang) {
    if (std::exchange(_listsRevision, _tables.lobbyRevision()) != _tables.lobbyRevision())
        _lists.clear();
    if (const auto written = _lists.find({gamename, lang}); written != _lists.end())
        return written->second.list;
    static const NetGamesListLobby none{.error = code::ok};
    NetGamesListLobby reply{.error = code::ok};
    for (const Table* table : _tables.open(gamename, lang, longestList))
        reply.datalist.push_back(lobbyView(*table));
    // Keeping empty lists would let made-up gamenames fill the memory.
    if (reply.datalist.empty())
        return none;
    WrittenList& written = _lists[{gamename, lang}];
    written.text = toJson(reply);
    written.list = std::move(reply);
    return written.list;
}

/// A table for friends takes those whom a player at it has on their list.
bool TableScripts::admits(const Table& table, const DataLogin& player) const {
    if (!table.settings.onlyfriends)
        return true;
    const std::vector<std::string> listing = _accounts.listing(player.netindex);
    return std::ranges::any_of(table.seats, [&](const Seat& seat) { return isListed(listing, seat.netindex); });
}

Response TableScripts::make(const Request& request) {
    const DataLogin& player = _sessions.require(request, "netindex");
    const std::string& info = request.form.text("info", largestInfo);
    const std::string& data = request.form.text("data", largestState);
    const int seats = request.form.number("playerscount", options::playerCounts.front(), options::playerCounts.back());
    const auto settings = fromJson<GameSettings>(info);
    if (!settings || settings->countplayers != seats || !isOpening(data, *settings))
        throw BadRequest("\"info\", \"playerscount\" and \"data\" do not describe a new game");

    Table table{.id = randomToken(8),
                .gametoken = randomToken(),
                .gamename = request.form.text("gamename"),
                .info = info,
                .settings = *settings,
                .data = data};
    table.origin = digest(player.netindex + table.gamename + info + data);
    table.maker = digest(request.origin);
    const Table* own = _tables.tableOf(player.netindex);
    if (own && own->origin == table.origin && !own->over)
        return afterSync(seatReply(code::tableMade, *own, player.netindex));
    // The player's own waiting table makes way for the new one.
    const bool replacesOwn = own && !own->hasStarted() && own->maker == table.maker;
    if (_tables.openFrom(table.maker) - replacesOwn >= _tablesPerAddress)
        return jsonReply(DataConnectMake{.error = code::tableBusy});
    return sitDown(std::move(table), player, request, code::tableMade);
}

Response TableScripts::join(const Request& request) {
    const DataLogin& player = _sessions.require(request, "netindex");
    const Table* table = _tables.find(request.form.text("game_id"));
    if (table && table->seatOf(player.netindex) >= 0 && !table->over)
        return afterSync(seatReply(code::seated, *table, player.netindex));
    if (!table || table->hasStarted() || !admits(*table, player))
        return jsonReply(DataConnectMake{.error = code::tableBusy});
    return sitDown(*table, player, request, code::seated);
}

Response TableScripts::sitDown(Table table, DataLogin player, const Request& request, const char* status) {
    // After a logout the login still carried the account's name; the game renames its guest only afterwards.
    if (const std::string name = cleanName(request.form.text("playername")); player.isGuest() && !name.empty())
        player.playername = _accounts.freeName(name);
    table.seat(player, _now());
    Response reply = seatReply(status, table, player.netindex);
    _tables.leave(player.netindex);
    _tables.commit(std::move(table));
    return reply;
}

Response TableScripts::close(const Request& request) {
    const DataLogin& player = _sessions.require(request);
    provenPlaceOf(player, request);
    _tables.leave(player.netindex);
    return codeReply(code::ok);
}

Response TableScripts::poll(const Request& request) {
    const DataLogin& player = _sessions.require(request, "netindex");
    const auto [polled, seat] = provenPlaceOf(player, request);
    const bool inPlay = polled.hasStarted() && !request.form.has("waitertimer");
    const std::string& known = request.form.text("turntoken");
    _tables.notePoll(polled, seat, inPlay && polled.issued(known));
    // A game that says which chat lines it has seen gets each until it has; an older one gets each once.
    const bool confirms = inPlay && request.form.has("chatseen");
    if (confirms)
        forgetSeenLines({polled, seat}, request.form.number("chatseen", 0, std::numeric_limits<int>::max()));
    const Table& table = *_tables.find(request.form.raw("game_id"));

    // The game leaves its waiting room on a full list, and numbers the players by the list that comes with its first
    // state. So it hears of a departure only once that reply is known to have arrived.
    const PollView view{.seat = seat,
                        .inPlay = inPlay,
                        .withDeparted = !inPlay || !table.seats[seat].hasBegun,
                        .withState = known != table.turntoken(),
                        .interrupted = interruptions(table, _now()),
                        .seattimeout = static_cast<int>(_seatTimeout / 1s)};
    Response reply = jsonText(table.replies.reply(table, view, player, table.secondsUsed(_now())));
    if (inPlay && !confirms)
        forgetSeenLines({table, seat}, std::numeric_limits<int>::max());
    return reply;
}

/// The lines up to that serial have reached the seat's game.
void TableScripts::forgetSeenLines(const Place& place, int seen) {
    const auto isSeen = [seen](const NetTable::TableMessage& line) { return line.serial <= seen; };
    if (std::ranges::none_of(place.table.seats[place.seat].inbox, isSeen))
        return;
    Table table = place.table;
    std::erase_if(table.seats[place.seat].inbox, isSeen);
    _tables.commit(std::move(table));
}

Response TableScripts::turn(const Request& request) {
    const auto [current, seat] = provenPlaceOf(_sessions.require(request), request);
    const std::string& data = request.form.text("data", largestState);
    // A game tries again when an answer is lost, also after the next player has moved.
    const std::string uploaded = digest(data);
    const bool isRetry = current.turns > 0 && (data == current.data || current.seats[seat].lastUpload == uploaded);
    if (!isRetry) {
        Table table = current;
        if (!table.play(seat, data, _now()))
            return codeReply(code::refused);
        table.seats[seat].lastUpload = uploaded;
        _tables.commit(std::move(table));
    }
    return afterSync(jsonReply(DataConnect{.error = code::ok}));
}

Response TableScripts::message(const Request& request) {
    const DataLogin& sender = _sessions.require(request, "fromnetindex");
    const auto [current, seat] = placeOf(sender, request);
    NetTable::TableMessage line{sender.netindex, request.form.text("tonetindex"), request.form.text("message"),
                                request.form.text("messageid")};
    const int addressee = current.seatOf(line.tonetindex);
    if (addressee < 0 || addressee == seat || !chatLines().contains(line.text))
        return codeReply(code::refused);
    // A game tries again when an answer is lost, and that line is already on its way: the retry is answered as the
    // first was, also once the inbox has filled since.
    auto [repeats, key] = resends(current, line);
    if (const std::optional<int> serial = repeats.repeatOf(key)) {
        line.serial = *serial;
        return afterSync(jsonReply(line));
    }
    if (!hasRoomFor(current, current.seats[addressee], line.fromnetindex))
        return codeReply(code::refused);
    if (!_chatBySeat.take(toJson(std::vector{current.id, line.fromnetindex})))
        return codeReply(code::refused);
    Table table = current;
    line.serial = ++table.seats[addressee].chatserial;
    table.seats[addressee].inbox.push_back(line);
    _tables.commit(std::move(table));
    repeats.note(key, line.serial);
    return jsonReply(line);
}

/// A line with an id is the same line only with the same id, so a phrase said twice on purpose is said twice. An
/// older game sends none, and the same text again soon after is taken for its retry.
std::pair<Repeats&, std::string> TableScripts::resends(const Table& table, const NetTable::TableMessage& line) {
    const bool hasId = !line.id.empty();
    return {hasId ? _chatResends : _chatRetries,
            toJson(std::vector{table.id, line.fromnetindex, line.tonetindex, hasId ? line.id : line.text})};
}

/// Refuses unless the player sits at the form's table. "placeindex" plays no part: seats move up while a table waits.
TableScripts::Place TableScripts::placeOf(const DataLogin& player, const Request& request) const {
    const Table* table = _tables.tableOf(player.netindex);
    if (!table || table->id != request.form.raw("game_id"))
        throw Refusal{code::refused};
    return {*table, table->seatOf(player.netindex)};
}

/// The same, for the forms that carry the gametoken.
TableScripts::Place TableScripts::provenPlaceOf(const DataLogin& player, const Request& request) const {
    const Place place = placeOf(player, request);
    if (!sameSecret(place.table.gametoken, request.form.raw("gametoken")))
        throw Refusal{code::refused};
    return place;
}

} // namespace lt::server
