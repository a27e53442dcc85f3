#pragma once

#include "model/game/game.h"

#include <functional>
#include <memory>
#include <optional>

namespace lt {

class CoreController;

/// One word search for the robot or a hint: it runs on a worker and answers on the main thread.
/// A stopped or destroyed search never answers.
class Logic {
public:
    struct LogicToken {
        int token = 0;
        /// Not yet anybody's: the receiver records it for the turn player. Nothing when no word fits.
        std::optional<ComposedWord> composedWord;
    };
    using Response = std::function<void(const LogicToken&)>;

    explicit Logic(CoreController& root) : coreController(root) {}
    Logic(const Logic&) = delete;

    /// Returns at once. `incominglist` holds the label of every cell in cell order, empty for an empty cell. The
    /// answer comes `delay` milliseconds after the search has ended, and may itself start the next search.
    void RunLogicTurn(int maxlength, const std::vector<std::string>& incominglist, Vec2i fieldsize, int delay,
                      Response response);
    void StopLogic();
    bool IsPoolLogic(int token) const { return token == LogicTokenMaster; }

    CoreController& coreController;
    /// The token of the pending answer; 0 before there is one and after a stop.
    int LogicTokenMaster = 0;

private:
    void answer(std::optional<ComposedWord> found, int delay);

    /// The continuations hold it weakly, so dropping it silences them.
    std::shared_ptr<Response> _response;
};

} // namespace lt
