#pragma once

#include "model/game/game.h"

#include <optional>
#include <string>
#include <string_view>

namespace lt {

/// A move from its upload until a state that a table poll brings shows what became of it. The upload's own answer
/// proves nothing either way: the answer to an attempt that the server took may be lost, and a refusal only says that
/// this attempt changed nothing.
class MoveUpload {
public:
    enum class Fate {
        underway,
        taken,
        passedOn,    ///< the server's timer skipped the turn, or another took it meanwhile
        noSession,   ///< "1001": the server does not know who is asking
        unlawful,    ///< the server found the state against the rules
        undelivered, ///< the upload gave up, as the server no longer held the seat
    };

    void begin(const GameOnlineData& state, double now);
    void end() { _words.reset(); }
    /// The upload stops trying; the next state that comes decides.
    void noteRefusal(std::string_view status);
    /// What the server's current state says of the move.
    Fate judge(const GameOnlineData& held) const;

    bool isUnderway() const { return _words.has_value(); }
    double began() const { return _began; }

private:
    std::optional<std::vector<ComposedWord>> _words; ///< of the uploaded state
    int _turn = 0;                                   ///< of the uploaded state
    std::string _refusal;
    double _began = 0;
};

} // namespace lt
