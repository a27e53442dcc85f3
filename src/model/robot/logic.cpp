/*
 * Runs a word search as a task on copied data and passes the result to the caller's callback.
 * Stopping does not interrupt a running search: it drops the callback, and the result is then
 * discarded.
 */
#include "model/robot/logic.h"

#include "base/environment.h"
#include "base/random.h"
#include "model/core_controller.h"
#include "model/robot/word_search.h"

namespace lt {
namespace {

constexpr int shortestWord = 2;
constexpr int lastToken = 64999;

} // namespace

void Logic::RunLogicTurn(int maxlength, const std::vector<std::string>& incominglist, Vec2i fieldsize, int delay,
                         Response response) {
    StopLogic();
    coreController.wordController.awaitDict();
    _response = std::make_shared<Response>(std::move(response));

    const auto found = std::make_shared<std::optional<ComposedWord>>();
    tasks().run(
        [found, position = Position::of(coreController.game, incominglist, fieldsize),
         words = coreController.wordController.OnlyWordDict,
         longest = std::max(maxlength, shortestWord)] { *found = WordSearch(position).RunFindWords(*words, longest); },
        [this, found, delay, wanted = std::weak_ptr(_response)] {
            // This test must precede any use of the Logic object: the callback dies with it, so a
            // live one proves that the object still exists.
            if (!wanted.expired())
                answer(std::move(*found), delay);
        });
}

void Logic::answer(std::optional<ComposedWord> found, int delay) {
    // Drawn from 1 upwards, so a token never equals the 0 that marks a stopped search.
    LogicTokenMaster = randomInt(1, lastToken);
    // The lock keeps the callback alive while it runs, even when it replaces this search.
    auto deliver = [token = LogicToken{LogicTokenMaster, std::move(found)}, wanted = std::weak_ptr(_response)] {
        if (const auto response = wanted.lock())
            (*response)(token);
    };
    // The floating-point division keeps fractions: 1500 becomes 1.5, not 1.
    if (delay > 0)
        tasks().after(delay / 1000.0, std::move(deliver));
    else
        deliver();
}

void Logic::StopLogic() {
    LogicTokenMaster = 0;
    _response.reset();
}

} // namespace lt
