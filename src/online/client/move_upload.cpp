/*
 * Decides what became of an uploaded move by comparing the words sent with those in a state from
 * the server. The words are weighed before any refusal, so a refused retry cannot hide that an
 * earlier attempt was taken.
 */
#include "online/client/move_upload.h"

#include "online/transport/status.h"

#include <algorithm>

namespace lt {

void MoveUpload::begin(const GameOnlineData& state, double now) {
    _words = state.composedWordlist;
    _turn = state.playerturnindex;
    // A refusal left from the previous move would otherwise decide the fate of this one.
    _refusal.clear();
    _began = now;
}

void MoveUpload::noteRefusal(std::string_view status) {
    _refusal = status;
}

MoveUpload::Fate MoveUpload::judge(const GameOnlineData& held) const {
    if (!_words)
        return Fate::underway;
    const std::vector<ComposedWord>& sent = *_words;
    const std::vector<ComposedWord>& kept = held.composedWordlist;
    const bool holdsWords = kept.size() >= sent.size() && std::equal(sent.begin(), sent.end(), kept.begin());
    // Taking over the turn of one who has left adds no word.
    if (holdsWords && (kept.size() > sent.size() || held.playerturnindex == _turn))
        return Fate::taken;
    // As many words but different ones, or more that do not begin with those sent, mean that the
    // game went on without this move. Fewer words leave the question open.
    if (kept.size() > sent.size() || (kept.size() == sent.size() && !holdsWords))
        return Fate::passedOn;
    if (_refusal.empty())
        return Fate::underway;
    if (_refusal == status::refused)
        return Fate::noSession;
    return _refusal == status::gaveUp ? Fate::undelivered : Fate::unlawful;
}

} // namespace lt
