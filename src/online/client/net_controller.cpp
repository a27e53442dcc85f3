/*
 * Runs the poll loop of the online client and turns status texts into changes of poll mode. While
 * a mode is on, update starts its next poll and watches for a silent table and a slow move,
 * publishing either only when it changes. swapTiksTo clears all three mode flags before it sets
 * one, so the modes replace each other. NetActionToReceive is where the replies and failures of
 * the account requests meet, and it decides both the next mode and what the lobby hears.
 */
#include "online/client/net_controller.h"

#include "base/installation.h"
#include "base/log.h"
#include "base/version.h"
#include "engine/scene/scene.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "online/transport/status.h"

#include <cmath>

namespace lt {

void NetController::awake() {
    Instance = this;
    host = installation().host;
    gamename = installation().gamename;
    constscorename = installation().constscorename;
    CoreController::CoreBuild().scoreController.onlineScorePrefix = constscorename;
    LoadAccauntAccess();
    listen(scene().quitting, [this] {
        logLine("quit");
        // Somebody who only played offline has nothing to tell the server.
        if (localplayer.netindex != DataLogin().netindex)
            ButtonLoginClose();
    });
}

void NetController::start() {
    netversion = applicationVersion();
    MakeLocalPlayer();
}

void NetController::update(float) {
    // Without a mode no further wake-up is requested here; swapTiksTo requests one when polling
    // begins again.
    if (!repeatTikList && !repeatTikOntable && !repeatTikOnLobby)
        return;
    // A slow answer delays the next poll, and never two begin in one second.
    if (scene().time() >= nextUpdate && !isPolling()) {
        // Cutting off the fraction ties polls to whole seconds: one begun at 12.7 allows the next
        // from 13. If its answer takes until 14.2, the next begins at the first update after that
        // and sets 15.
        nextUpdate = static_cast<int>(scene().time()) + 1;
        if (repeatTikList)
            TikOnList();
        else if (repeatTikOntable)
            TikOntable();
        else if (repeatTikOnLobby)
            TikOnLobbyWait();
    }
    watchConnection();
    watchMove();
    // Asks for the next whole second even while a poll is unanswered, since the two watches above
    // must notice time passing.
    scene().wakeAt(std::floor(scene().time()) + 1);
}

void NetController::watchConnection() {
    // The game list does not count, so leaving the table or its waiting room also ends the
    // trouble.
    const bool trouble = (repeatTikOntable || repeatTikOnLobby) && secondsWithoutAnswer() >= troubleAfter;
    if (trouble != _trouble) {
        _trouble = trouble;
        logLine(trouble ? "the table does not answer" : "the table answers again");
        NetActionConnection(trouble);
    }
}

void NetController::watchMove() {
    const bool slow = _move.isUnderway() && scene().time() - _move.began() >= slowMoveAfter;
    if (std::exchange(_moveSlow, slow) != slow)
        NetActionMoveOnItsWay(slow);
}

void NetController::StopTiks() {
    repeatTikList = repeatTikOntable = repeatTikOnLobby = false;
    StopAllRequests();
    _move.end();
    _stateWanted = false;
    // Comes after the move has ended, so a warning about a slow move is withdrawn here.
    // watchConnection below does the same for connection trouble, now that the flags are off.
    watchMove();
    countrequestfornorepeat = 0;
    logLine("StopTiks");
    watchConnection();
}

void NetController::swapTiksTo(bool& mode) {
    StopTiks();
    // `mode` refers to one of the flags that StopTiks clears, so it can only be set afterwards.
    mode = true;
    expectAnswers();
    scene().wakeAt(nextUpdate);
}

void NetController::NetActionToReceive(std::string_view receive) {
    using namespace status;
    const auto is = [receive](auto... codes) { return ((receive == codes) || ...); };
    if (is(loggedIn)) {
        SaveAccauntAccess();
        // The order of swap and signal matters: a swap abandons requests in flight, so those that
        // a listener starts on hearing the status survive only if the swap came first.
        SwapTiksToList();
        NetActionReceive(receive);
    } else if (is(guest, playingElsewhere)) {
        localplayer.playername = guestName();
        NetActionReceive(receive);
        SwapTiksToList();
    } else if (is(seated) || (is(waiting) && !repeatTikOntable)) {
        // While the table is being polled, a waiting status matches no branch and is dropped, so
        // it cannot pull a running game back into the waiting room.
        NetActionReceive(receive);
        SwapTiksToLobby();
    } else if (is(tableBusy)) {
        SwapTiksToList();
        NetActionReceive(receive);
    } else if (is(tableFull)) {
        StopTiks();
        // Listeners hear of the full table between the old polls and the new, so they can prepare
        // before its first state arrives.
        NetActionReceive(receive);
        SwapTiksToTable();
    } else if (is(accountPageReady, oldVersion)) {
        StopTiks();
        NetActionReceive(receive);
    } else if (is(registrationMailed, alreadyRegistered, resetMailed, notRegistered, refused, barred, emptyReply,
                  gaveUp, attemptFailed, handlerFailed)) {
        // These leave the poll mode as it is. A status that no branch names is ignored.
        NetActionReceive(receive);
    }
}

NetController::OnError NetController::dispatcher() {
    return [this](std::string_view code) { NetActionToReceive(code); };
}

const std::string& NetController::secret_code() {
    return installation().secret_code;
}

FormFields NetController::form(FormFields fields) {
    fields.emplace(fields.begin(), "secret_code", secret_code());
    return fields;
}

std::string NetController::language() {
    return std::to_string(CoreConfigController::SystemLanguageForTypeGame());
}

} // namespace lt
