/*
 * Holds the status texts as string constants in one namespace, in two groups: those that the
 * server sends and those that the client makes for itself. They are compared as text, not as
 * numbers.
 */
#pragma once

#include <string_view>

/// The status texts that the client acts on.
namespace lt::status {

// From the server
inline constexpr std::string_view ok = "0";
inline constexpr std::string_view loggedIn = "100";
inline constexpr std::string_view guest = "101";
inline constexpr std::string_view playingElsewhere = "102";
inline constexpr std::string_view registrationMailed = "104";
inline constexpr std::string_view alreadyRegistered = "105";
inline constexpr std::string_view resetMailed = "400";
inline constexpr std::string_view notRegistered = "401";
inline constexpr std::string_view seated = "500";
inline constexpr std::string_view waiting = "700";
inline constexpr std::string_view tableBusy = "701";
inline constexpr std::string_view tableFull = "800";
inline constexpr std::string_view oldVersion = "1000";
inline constexpr std::string_view refused = "1001";
inline constexpr std::string_view barred = "1002";

// Made by the client
inline constexpr std::string_view accountPageReady = "110";
// The server's texts and the client's own lie in one value space, so a new one must differ from
// those in both groups, or the two cases could not be told apart.
inline constexpr std::string_view emptyReply = "9000";
inline constexpr std::string_view gaveUp = "9001";
inline constexpr std::string_view attemptFailed = "9002";
inline constexpr std::string_view handlerFailed = "9004";

} // namespace lt::status
