/*
 * Answers the requests by which a player befriends, likes or complains about another, or sends in
 * a word. The first three start with twoAccounts, which throws unless the two may deal with each
 * other. Friends and likes are then stored, and the session whose lists have changed is refreshed.
 * Complaints and words instead go through takeBoth, which sets them against two allowances before
 * they reach the reports.
 */
#include "server/accounts/action_scripts.h"

#include "model/game/options.h"
#include "server/accounts/names.h"

namespace lt::server {
namespace {

constexpr size_t longestDescription = 4096;

/// Takes an attempt of the player's and of the address's allowance, and spends neither when the other, or the report
/// itself, is refused.
bool takeBoth(RateLimit& byPlayer, const std::string& player, RateLimit& byOrigin, const std::string& origin,
              const std::function<bool()>& report) {
    if (!byPlayer.take(player))
        return false;
    if (!byOrigin.take(origin)) {
        byPlayer.giveBack(player);
        return false;
    }
    // The report comes last, so nothing is filed for a sender who is over either limit.
    if (report())
        return true;
    byPlayer.giveBack(player);
    byOrigin.giveBack(origin);
    return false;
}

} // namespace

// Three players who each use up their 20 complaints also exhaust the 60 of an address they share;
// for words, with 120, it takes six. The router is given `this`, so the object has to stay in
// place while requests can arrive.
ActionScripts::ActionScripts(Services& services, Router& router)
    : _services(services), _complaintsByPlayer(services.now, 20, 1h), _complaintsByOrigin(services.now, 60, 1h),
      _wordsByPlayer(services.now, 20, 1h), _wordsByOrigin(services.now, 120, 1h) {
    router.script("action/addfriend", this, &ActionScripts::addFriend);
    router.script("action/like", this, &ActionScripts::like);
    router.script("action/sendclaim", this, &ActionScripts::complain);
    router.script("action/sendfeedback", this, &ActionScripts::suggestWord);
}

/// Refuses unless the sender and the target are two different registered players who sit at one table, or sat at
/// one lately.
ActionScripts::Pair ActionScripts::twoAccounts(const Request& request) {
    const DataLogin& sender = _services.sessions.require(request, "netindex");
    const auto target = _services.accounts.byNetindex(request.form.text("tonetindex"));
    // Each of these conditions leads to the same refusal, so the reply does not tell the sender
    // which one failed.
    if (sender.isGuest() || !target || target->netindex == sender.netindex ||
        !haveMet(sender.netindex, target->netindex))
        throw Refusal{code::refused};
    return {sender.netindex, target->netindex};
}

bool ActionScripts::haveMet(const std::string& one, const std::string& other) const {
    // Without the null check, two players who sit nowhere would count as sitting at one table.
    const Table* table = _services.tables.tableOf(one);
    return (table && table == _services.tables.tableOf(other)) || _services.encounters.haveMet(one, other);
}

Response ActionScripts::addFriend(const Request& request) {
    const auto [sender, target] = twoAccounts(request);
    _services.accounts.befriend(sender, target);
    _services.sessions.refresh(sender);
    return codeReply(code::ok);
}

Response ActionScripts::like(const Request& request) {
    const auto [sender, target] = twoAccounts(request);
    _services.accounts.like(sender, target);
    // The list of likers is part of the target's profile, so it is the target's session that is
    // out of date here, while addFriend changes the sender's.
    _services.sessions.refresh(target);
    return codeReply(code::ok);
}

Response ActionScripts::complain(const Request& request) {
    const auto [sender, target] = twoAccounts(request);
    if (!takeBoth(_complaintsByPlayer, sender, _complaintsByOrigin, request.origin,
                  [&] { return _services.reports.complain(sender, target); }))
        return codeReply(code::refused);
    return codeReply(code::ok);
}

Response ActionScripts::suggestWord(const Request& request) {
    // No other player is involved, so twoAccounts is not used, and guests are not turned away
    // here.
    const DataLogin& sender = _services.sessions.require(request, "netindex");
    // The operator reads these in a terminal, where control characters would be commands.
    const std::string word = visibleText(request.form.text("word"));
    const std::string description = visibleText(request.form.text("anotation", longestDescription));
    const int lang = request.form.number("lang", options::languages.front(), options::languages.back());
    // Tested on the cleaned text, and before takeBoth, so that an empty word costs no allowance.
    if (word.empty())
        throw BadRequest("\"word\" is missing");
    if (!takeBoth(_wordsByPlayer, sender.netindex, _wordsByOrigin, request.origin,
                  [&] { return _services.reports.suggest(sender.netindex, lang, word, description); }))
        return codeReply(code::refused);
    return codeReply(code::ok);
}

} // namespace lt::server
