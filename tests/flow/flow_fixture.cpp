/*
 * Drives the real game for the flow tests. A setting is stored before the first frames run, a
 * Setup becomes a game on a square board, ServerController starts it, and the tests then play
 * words, skip or run the clock. Playing and skipping lift the cover themselves and end with half a
 * second of frames, so a test looks at the outcome and not at the middle of a move.
 */
#include "flow/flow_fixture.h"

#include "base/environment.h"
#include "base/unicode.h"
#include "flow/turns/server_controller.h"

namespace lt {

FlowFixture::FlowFixture() {
    preferences().setInt("firstconfig0", 1);
    wait(0.5);
}

void FlowFixture::setUpGame(const Setup& setup) {
    // The starting word's length is the side of the board: TAPER gives 5 by 5 cells, AT gives 2 by
    // 2.
    const int side = letterCount(setup.word);
    CoreController& model = CoreController::CoreBuild();
    model.chosenSettings = {.gametype = setup.type, .lang = 1};
    model.setUpGame({.gametype = setup.type,
                     .lang = 1,
                     .fieldsize = {side, side},
                     .firstword = setup.word,
                     .countplayers = setup.players,
                     .timer = setup.timer,
                     .firstturn = setup.firstturn});
    model.playersController.SetNamePlayers(configuration().playersname);
    model.saveController.GameStateAddSave(CoreConfigController::limitsaves);
}

void FlowFixture::start(const Setup& setup) {
    setUpGame(setup);
    ServerController::Instance->RunGame();
    wait(0.5);
}

void FlowFixture::liftCover() {
    // Does nothing once the board is active, so callers may ask for it twice.
    if (parts::gameIs(GameType::friends) && !parts::board().fieldIsActive)
        tap("Button_ready");
}

void FlowFixture::play(const ComposedWord& word) {
    liftCover();
    Field::TurnAccepted(word);
    wait(0.5);
}

void FlowFixture::runClockTo(int seconds) {
    // The loop waits for an exact value; if the clock never shows it, the limit of 2000 frames
    // fails the test instead of letting it hang.
    for (int frames = 0; parts::game().timestreamsecond != seconds; ++frames) {
        ASSERT_LT(frames, 2000);
        frame();
    }
}

void FlowFixture::skip() {
    liftCover();
    parts::buttonBar().SkipTurn();
    wait(0.5);
}

std::vector<std::string> FlowFixture::words() {
    std::vector<std::string> played;
    for (const ComposedWord& entry : parts::game().composedWordlist)
        if (entry.index > 0)
            played.push_back(entry.word);
    return played;
}

size_t FlowFixture::logged(std::string_view text) const {
    // Text cut at each occurrence has one piece more than there are occurrences.
    return split(log, text).size() - 1;
}

} // namespace lt
