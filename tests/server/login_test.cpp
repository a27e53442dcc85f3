/*
 * Drives the server through simulated devices and judges it by the reply codes: who may log in,
 * when a session ends, and what a request can do without the right cookie. A login answers 100
 * when it enters an account, while 101 stands both for a guest's login and for a wrong password.
 * Tests move the server's clock with pass() and call restart() after changing an option.
 */
#include "server/fixture.h"

namespace lt::server {
namespace {

using Login = ServerTest;
const std::string ann = "ann@example.org";

TEST_F(Login, GuestsGetTheirOwnIdentityAndAnHttpOnlyCookie) {
    const Reply reply = Device(url).script("login/login", {{"playername", " Pixel\n\x1b 7 "}, {"netversion", "1"}});
    const DataLogin player = reply.as<DataConnectLogin>().datalogin;
    EXPECT_EQ(reply.code(), "101");
    EXPECT_TRUE(player.isGuest());
    // The outer spaces are trimmed, and the line break and escape character leave a single space
    // beside the one that was typed.
    EXPECT_EQ(player.playername, "Pixel  7");
    EXPECT_NE(player.netindex, guest().me.netindex);
    EXPECT_THAT(reply.headers, ContainsRegex("Set-Cookie: [^\n]*HttpOnly"));
}

TEST_F(Login, RefusesOldVersionsAndForeignClients) {
    options.minVersion = "1.10.0";
    restart();
    // Versions compare number by number: 1.9.9 is below 1.10.0 although it sorts after it as text,
    // and 1.10 counts as 1.10.0.
    for (const auto& [version, code] : Form{{"1.9.9", "1000"}, {"", "1000"}, {"1.10", "101"}, {"2.0.0-rc1", "101"}}) {
        Device device(url);
        device.version = version;
        EXPECT_EQ(device.logIn(), code) << version;
    }
    options.clientCode = "another";
    restart();
    EXPECT_EQ(Device(url).logIn(), "1001");
}

TEST_F(Login, AnAccountPlaysOnOneDeviceAtATime) {
    Device first = member("ann");
    Device second = guest();
    EXPECT_EQ(second.logIn(ann, samplePassword), "102");
    // A refused login leaves the device with the guest identity it had.
    EXPECT_TRUE(second.me.isGuest());
    EXPECT_EQ(first.list().code(), "0");

    // After 21 seconds without a request from the first device, another may take the account over,
    // which ends the first one's session.
    pass(21s);
    EXPECT_EQ(second.logIn(ann, samplePassword), "100");
    EXPECT_EQ(first.list().code(), "1001");

    EXPECT_EQ(second.logOut(), "0");
    EXPECT_EQ(second.list().code(), "1001");
    // Logging out frees the account at once, with no wait. The address matches despite its capital
    // and the spaces around it.
    EXPECT_EQ(first.logIn(" Ann@example.org ", samplePassword), "100");
}

TEST_F(Login, ADeviceIsNotLockedOutByItself) {
    const Device crashed = member("ann");
    Device restarted(url);
    // The regtoken marks this as the same device, so the login succeeds at once although the
    // crashed session was never closed.
    restarted.regtoken = crashed.regtoken;
    EXPECT_EQ(restarted.logIn(ann, samplePassword), "100");
    restarted.logOut();

    Device retrying(url);
    for (int lostReplies = 0; lostReplies < 3; ++lostReplies) {
        // Each round goes back to the old regtoken and drops the cookies, as on a device that
        // never got the reply to its last login.
        retrying.regtoken = crashed.regtoken;
        retrying.cookies.clear();
        EXPECT_EQ(retrying.logIn(ann, samplePassword), "100");
    }
    retrying.logOut();

    EXPECT_EQ(Device(url).logIn(ann, samplePassword), "100");
    EXPECT_EQ(Device(url).logIn(ann, samplePassword), "102") << "having no regtoken does not make two devices one";
}

TEST_F(Login, TheLobbyPollThatCrossesALoginIsNotRefused) {
    // Creates the account and leaves it free, or the login below would be answered with 102.
    member("ann").logOut();
    Device device = guest();
    Device stale(url);
    stale.cookies = device.cookies;
    stale.me = device.me;
    ASSERT_EQ(device.logIn(ann, samplePassword), "100");

    // The guest's old cookie still lists games until the new session is first used, but it can
    // neither make a game nor log out. The list() of the logged-in device then ends this grace.
    EXPECT_EQ(stale.list().code(), "0");
    EXPECT_EQ(stale.make(SampleGame()), "1001");
    EXPECT_EQ(stale.logOut(), "1001");
    EXPECT_EQ(device.list().code(), "0");
    EXPECT_EQ(stale.list().code(), "1001");
}

TEST_F(Login, GuessingPasswordsIsCutShort) {
    Device device = member("ann");
    for (int guess = 0; guess < 9; ++guess)
        EXPECT_EQ(device.logIn(ann, "guess"), "101");
    // Right passwords neither add to the count nor clear it: nine wrong, two right and one more
    // wrong make ten, after which even the right password gets 101 until ten minutes have passed.
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(device.logIn(ann, samplePassword), "100");
    EXPECT_EQ(device.logIn(ann, "guess"), "101");
    EXPECT_EQ(device.logIn(ann, samplePassword), "101");
    pass(10min);
    EXPECT_EQ(device.logIn(ann, samplePassword), "100");
}

TEST_F(Login, IdleSessionsEnd) {
    Device idle = guest();
    Device busy = guest();
    pass(59min);
    busy.list();
    // The idle session is now 61 minutes old and the busy one 2 minutes past its last request.
    pass(2min);
    EXPECT_EQ(idle.list().code(), "1001");
    EXPECT_EQ(busy.list().code(), "0");
}

TEST_F(Login, NamingAPlayerProvesNothing) {
    Device victim = member("ann");
    Device other = member("bob");
    SampleGame game;
    startGame(game, {&victim, &other});
    game.playWord();

    // Without cookies, with those of another player in the same game, and with those of an
    // unrelated guest.
    for (const std::string& cookies : {std::string(), other.cookies, guest().cookies}) {
        Device thief(url);
        thief.cookies = cookies;
        thief.me = victim.me;
        thief.table = victim.table;
        // Taken after the guest above was created, so a difference can come only from the requests
        // in this round.
        const std::string before = wholeDatabase();
        const Form word{{"netindex", victim.me.netindex}, {"word", "A"}, {"lang", "1"}};
        EXPECT_THAT((std::vector{thief.list().code(), thief.poll().error, thief.say(other, "Ok").code(),
                                 thief.act("like", other), thief.act("addfriend", other), thief.act("sendclaim", other),
                                 thief.script("action/sendfeedback", word).code(),
                                 thief.script("login/cabinetlogin", word).code(),
                                 thief.sendScore("lettertrail_55_1_0", {.exp = 1}), thief.logOut()}),
                    Each("1001"));
        EXPECT_NE(thief.turn(game), "0");
        // The other player sits in this game too, so closing is not tested with those cookies.
        if (cookies != other.cookies) {
            EXPECT_NE(thief.close(), "0");
        }
        EXPECT_EQ(thief.join(victim.table.game_id), "1001");
        EXPECT_EQ(thief.make(SampleGame()), "1001");
        EXPECT_EQ(wholeDatabase(), before);
    }
}

TEST_F(Login, TheDatabaseHoldsNoSecretInTheClear) {
    Device device = member("ann");
    device.askToReset(ann, "a new password");
    const std::string link = linkIn(takeMail());
    const std::string stored = wholeDatabase();
    // Shows that the dump does include password hashes, so that the absences checked below mean
    // something.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const std::string& secret :
         {std::string(samplePassword), std::string("a new password"), device.regtoken, link.substr(link.find('=') + 1),
          device.cookies.substr(device.cookies.find('=') + 1)})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
}

} // namespace
} // namespace lt::server
