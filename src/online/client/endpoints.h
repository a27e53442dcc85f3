/*
 * Builds the script paths that the online client appends to its host address, each from a shared
 * directory and a script name. NetController inherits them and writes, for instance, host +
 * urllogin.
 */
#pragma once

#include <string>

namespace lt {

/// The paths of the game server's scripts below its address.
struct NetControllerURLs {
    // Part of each path below, so a change here moves all requests together. It must stay above
    // the directories, because these are initialised in the order of their declaration and copy
    // its text.
    static inline const std::string parentdir = "multiv5";
    static inline const std::string dirlogin = parentdir + "/login";
    static inline const std::string dirgame = parentdir + "/table";
    static inline const std::string dirlobby = parentdir + "/lobby";
    static inline const std::string dirscore = parentdir + "/score";
    static inline const std::string diraction = parentdir + "/action";
    static inline const std::string dirconfirm = parentdir + "/confirm";

    // Comes out as "/multiv5/login/login.php". The slash at the front means that the host is to be
    // given without one at its end.
    const std::string urllogin = "/" + dirlogin + "/login.php";
    const std::string urlloginclose = "/" + dirlogin + "/loginclose.php";
    // Opened as a web page with a key in its query, unlike its neighbour cabinetlogin.php, which
    // is the request that fetches this key.
    const std::string urlcabinet = "/" + dirlogin + "/cabinet.php";
    const std::string urlbinetlogin = "/" + dirlogin + "/cabinetlogin.php";
    // Registration and password reset share the directory of the confirmations, not that of the
    // login.
    const std::string urlregistration = "/" + dirconfirm + "/accountregistration.php";
    const std::string urldroppassword = "/" + dirconfirm + "/passworddrop.php";
    const std::string urlgamelist = "/" + dirlobby + "/list.php";
    const std::string urlgamemake = "/" + dirlobby + "/make.php";
    const std::string urlgamejoin = "/" + dirlobby + "/join.php";
    const std::string urlgameclose = "/" + dirlobby + "/close.php";
    const std::string urlgametable = "/" + dirgame + "/table.php";
    const std::string urlgameturn = "/" + dirgame + "/turn.php";
    const std::string urlsendchat = "/" + diraction + "/message.php";
    const std::string urlsendclaim = "/" + diraction + "/sendclaim.php";
    const std::string urlsendaddfriend = "/" + diraction + "/addfriend.php";
    const std::string urlsendlike = "/" + diraction + "/like.php";
    const std::string urlsendfeedback = "/" + diraction + "/sendfeedback.php";
    const std::string urldatagetscore = "/" + dirscore + "/getplayerscore.php";
    const std::string urldatagetopscore = "/" + dirscore + "/gettopscores.php";
    const std::string urldatasendscore = "/" + dirscore + "/sendplayerscore.php";
};

} // namespace lt
