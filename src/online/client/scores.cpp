/*
 * Fetches and sends player statistics. What arrives is checked before the caller sees it, and
 * entries that fail are emptied in place rather than removed, so a list keeps its length and
 * order.
 */
#include "model/game/validation.h"
#include "online/client/net_controller.h"
#include "online/transport/status.h"

namespace lt {
namespace {

void emptyUnlessValid(PlayerStatistics& statistics) {
    if (!isValid(statistics))
        statistics = {};
}

} // namespace

void NetController::GetScore(const std::string& netindexlocalplayer, const std::vector<std::string>& scorenames,
                             OnReply<ResponseScore<>> _response) {
    // Takes the reply by value, because the check alters it.
    const auto take = [respond = std::move(_response)](ResponseScore<> reply) {
        std::ranges::for_each(reply.scoreslist, emptyUnlessValid);
        respond(reply);
    };
    const FormFields fields{{"scorenames", toJson(scorenames)}, {"netindex", netindexlocalplayer}};
    StartNetActionRequestDataRepeat<ResponseScore<>>(host + urldatagetscore, form(fields), take, {});
}

void NetController::GetBestOnlineScores(const std::string& netindexlocalplayer, const std::string& scorename,
                                        OnReply<BestScore> _response, const std::function<void()>& failed) {
    const auto take = [respond = std::move(_response)](BestScore reply) {
        // The projection passes only each player's statistics to the check, so a player with
        // invalid ones stays in the list with the name and the rest intact.
        std::ranges::for_each(reply.players, emptyUnlessValid, &Player::playerStatistics);
        respond(reply);
    };
    const FormFields fields{{"scorename", scorename}, {"netindex", netindexlocalplayer}};
    // Other statuses may come while attempts go on, so only gaveUp is passed on. `failed` is
    // captured by copy, as the request outlives this call, and may be empty.
    const auto gaveUp = [failed](std::string_view status) {
        if (failed && status == status::gaveUp)
            failed();
    };
    StartNetActionRequestDataRepeat<BestScore>(host + urldatagetopscore, form(fields), take, gaveUp);
}

void NetController::SendScore(const std::string& netindex, const PlayerStatistics& statistics,
                              const std::string& scorename) {
    const FormFields fields{{"scorename", scorename}, {"netindex", netindex}, {"data", toJson(statistics)}};
    // Neither a reply nor a failure has a handler, so the caller does not learn whether the score
    // arrived.
    StartNetActionRequestDataRepeat<DataConnect>(host + urldatasendscore, form(fields), {}, {});
}

} // namespace lt
