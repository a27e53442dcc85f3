#pragma once

namespace lt {

/// Why the game server that the game starts beside it does not answer: the player is told this rather than to look
/// at the network.
enum class LocalServerTrouble {
    none,         ///< it answers, or the game uses another server
    notInstalled, ///< the game was installed without its server
    dataInUse,    ///< another server, started by hand, holds its data folder
    notStarted,   ///< it did not start, or not in time
};

/// Set by whatever starts the server, on any thread; read by the screens.
void setLocalServerTrouble(LocalServerTrouble trouble);
LocalServerTrouble localServerTrouble();

} // namespace lt
