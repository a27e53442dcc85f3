/*
 * Follows registration and password-reset mails from the request in the game to the page behind
 * the link and the login afterwards. Most tests read the mail from the server's outbox with
 * takeMail(), pick out the address with linkIn() and send a password with confirm(), which returns
 * the address the server leads to; its notice tells the outcome. The Smtp tests replace the outbox
 * with a mail server that the test itself plays on a local socket. Asking for a registration
 * answers 104 and asking for a reset 400, whether or not the address has an account.
 */
#include "server/fixture.h"

#include <fmt/core.h>
#include <future>
#include <re2/re2.h>
#include <sys/socket.h>

namespace lt::server {
namespace {

using Mail = ServerTest;
const std::string ann = "ann@example.org";

TEST_F(Mail, AGameOnThisComputerIsToldWhereTheOutboxIsWhateverTheAddress) {
    Device device = guest();
    const auto ask = [&](const std::string& script, const std::string& address) {
        return device.script(script, {{"login", address}, {"password", "secret"}, {"playername", "Ann"}})
            .as<DataConnect>();
    };
    // No account exists for either address here, as a registration that is merely asked for
    // creates none, yet a reset is answered in the same way.
    for (const auto& [script, address] : {std::pair{"confirm/accountregistration", ann},
                                          {"confirm/passworddrop", ann},
                                          {"confirm/passworddrop", std::string("nobody@example.org")}}) {
        const DataConnect reply = ask(script, address);
        EXPECT_EQ(reply.data, (folder.path() / "outbox").string()) << script << " " << address;
        takeMail();
    }
}

TEST_F(Mail, RegistrationTakesEffectOnlyWithThePasswordOnItsPage) {
    Device device = guest();
    // Asks twice with different passwords: the second mail replaces the first, whose link and
    // password must both stop working.
    EXPECT_EQ(device.askToRegister(ann, "first"), "104");
    const std::string abandoned = linkIn(takeMail());
    EXPECT_EQ(device.askToRegister(ann, "second"), "104");
    const std::string mail = takeMail();
    // The mail must not repeat the chosen password, since knowing it is what the link's page asks
    // for.
    EXPECT_THAT(mail, AllOf(HasSubstr("\nTo: ann@example.org\n"), HasSubstr("регистрацию"), Not(HasSubstr("second"))));

    // What a link checker or a mail preview does.
    Browser browser(url);
    EXPECT_EQ(browser.head(linkIn(mail)).status, 200);
    EXPECT_EQ(browser.get(linkIn(mail)).status, 200);
    EXPECT_EQ(browser.get(linkIn(mail)).status, 200);
    // Opening the link, even several times, has created no account: the login still fails.
    EXPECT_EQ(device.logIn(ann, "second"), "101");
    EXPECT_THAT(confirm(linkIn(mail), "first"), HasSubstr("notice=wrong"));
    EXPECT_EQ(device.logIn(ann, "first"), "101");

    // A wrong try before this one did not use the link up.
    const std::string done = confirm(linkIn(mail), "second");
    // Cut at its first &, the address must be part of the mailed link, so the redirect returns to
    // the same page with nothing but further parameters added.
    EXPECT_THAT(linkIn(mail), HasSubstr(done.substr(0, done.find('&')))) << "back to the link's own page";
    // The link now tells what became of it, and asks for no password; the one that the newer mail voided says so.
    const Reply page = browser.get(linkIn(mail));
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, AllOf(HasSubstr("Your account is ready"), HasSubstr("log in with your mail address"),
                                 Not(HasSubstr("type=\"password\""))));
    EXPECT_THAT(browser.get(abandoned).body, HasSubstr("a newer mail has taken its place"));
    // Back to the form, and sent once more.
    std::string token;
    RE2::PartialMatch(linkIn(mail), R"(token=(\w+))", &token);
    // Sending a form that has already done its work shows the result again instead of an error, as
    // happens when somebody goes back and presses the button twice.
    const Reply again = browser.post("/multiv5/confirm/activate.php", {{"token", token}, {"password", "second"}});
    EXPECT_EQ(again.status, 200);
    EXPECT_THAT(again.body, HasSubstr("Your account is ready"));
    // Only a link that did its work says so.
    for (const char* bare : {"?done=1", "?token=&done=1", "?token=spent"})
        EXPECT_EQ(browser.get(std::string("/multiv5/confirm/activate.php") + bare).status, 410) << bare;
    EXPECT_EQ(device.logIn(ann, "first"), "101");
    EXPECT_EQ(device.logIn(ann, "second"), "100");
    EXPECT_FALSE(device.me.isGuest());
    EXPECT_EQ(device.me.playername, "Phone");
    EXPECT_EQ(device.askToRegister("ANN@example.org", "third"), "104") << "as for an address without an account";
    // The reply in the game gives nothing away; only the mailbox's owner learns that an account
    // exists, and this mail carries no link that could change it.
    EXPECT_THAT(takeMail(), AllOf(HasSubstr("already has an account"), Not(HasSubstr("token="))));
    EXPECT_EQ(device.askToRegister(ann, ""), "HTTP 400");
    EXPECT_EQ(device.askToRegister("bob@example.org", ""), "HTTP 400") << "the same answer";
}

TEST_F(Mail, OnlyWhoeverChoseTheNewPasswordCanConfirmAReset) {
    Device owner = member("ann");
    // Fetched while the old password is still valid, to see below that the reset closes this page
    // as well.
    const std::string page = owner.accountPage();
    Device stranger = guest();
    EXPECT_EQ(stranger.askToReset("nobody@example.org", "stranger's"), "400") << "as for an address with an account";
    EXPECT_THAT(takeMail(), AllOf(HasSubstr("it has no account"), Not(HasSubstr("token="))));
    EXPECT_EQ(stranger.askToReset(ann, "stranger's"), "400");
    const std::string unasked = linkIn(takeMail());
    // The owner opens the mail and tries what they know.
    EXPECT_EQ(Browser(url).get(unasked).status, 200);
    // An empty password is told apart from a wrong one, and neither spends the link.
    for (const std::string& guess : {std::string(samplePassword), std::string("new"), std::string()})
        EXPECT_THAT(confirm(unasked, guess), HasSubstr(guess.empty() ? "notice=empty" : "notice=wrong"));
    EXPECT_EQ(stranger.logIn(ann, "stranger's"), "101");
    // Asking for a reset, or guessing on its page, leaves the owner's session alone; it ends when
    // a reset is confirmed.
    EXPECT_EQ(owner.list().code(), "0");

    // The same address asks again with its own password, which voids the link that the stranger
    // caused.
    EXPECT_EQ(owner.askToReset(ann, "new"), "400");
    const std::string asked = linkIn(takeMail());
    EXPECT_EQ(Browser(url).get(unasked).status, 410) << "a newer link voids the older";
    EXPECT_THAT(Browser(url).get(confirm(asked, "new")).body, HasSubstr("Your password has changed"));
    EXPECT_THAT(Browser(url).get(asked).body,
                AllOf(HasSubstr("Your password has changed"), Not(HasSubstr("type=\"password\""))));
    // Finishing the newer reset does not bring the older link back.
    EXPECT_EQ(Browser(url).get(unasked).status, 410);
    EXPECT_EQ(owner.list().code(), "1001") << "whoever had the old password is thrown out";
    EXPECT_EQ(Browser(url).get(page).status, 403);
    EXPECT_EQ(owner.logIn(ann, samplePassword), "101");
    EXPECT_EQ(owner.logIn(ann, "new"), "100");
}

// The password is the one chosen in the game, so the browser offers the stored one, never a new one of its own.
TEST_F(Mail, ALinksFormSuitsPasswordManagersAndAnswersEveryPasswordWithAPage) {
    Device device = guest();
    EXPECT_EQ(device.askToRegister(ann, "secret"), "104");
    const std::string link = linkIn(takeMail());
    const std::string form = Browser(url).get(link).body;
    EXPECT_THAT(form, AllOf(HasSubstr(R"(value="ann@example.org" autocomplete="username")"),
                            HasSubstr(R"(autocomplete="current-password")"), HasSubstr("novalidate"),
                            Not(HasSubstr("required"))));
    EXPECT_THAT(Browser(url).get(confirm(link, "")).body, HasSubstr("Please enter the password."));
    // An overlong password is handled as a wrong one, with a page and a notice, rather than as a
    // bad request.
    const std::string tooLong = confirm(link, std::string(300, 'x'));
    EXPECT_THAT(tooLong, HasSubstr("notice=wrong"));
    EXPECT_THAT(Browser(url).get(tooLong).body, HasSubstr("That is not the password"));
}

TEST_F(Mail, ALinksPageTakesOnlySoManyGuesses) {
    Device device = guest();
    EXPECT_EQ(device.askToRegister(ann, "secret"), "104");
    const std::string link = linkIn(takeMail());
    for (int guess = 0; guess < 10; ++guess)
        ASSERT_THAT(confirm(link, std::to_string(guess), fmt::format("127.0.3.{}", guess)), HasSubstr("notice=wrong"));
    EXPECT_THAT(confirm(link, "secret", "127.0.3.99"), HasSubstr("notice=often")) << "ten a link, from anywhere";
    // An hour later the link takes passwords again; it is itself still valid, as a registration
    // link lives for a day.
    pass(1h);
    EXPECT_THAT(Browser(url).get(confirm(link, "secret")).body, HasSubstr("Your account is ready"));
}

/// Only wrong passwords count, and past its count an address is slowed, so that players behind one carrier address
/// are not refused their right ones.
TEST_F(Mail, AnAddressIsSlowedAfterSoManyWrongGuessesAndGetsEveryRightOne) {
    Device device = guest();
    std::vector<std::string> links;
    // Seven different addresses, so the limit of five mails to one address does not come into
    // play.
    for (int player = 0; player < 7; ++player) {
        ASSERT_EQ(device.askToRegister(fmt::format("player{}@example.org", player), "secret"), "104");
        links.push_back(linkIn(takeMail()));
    }
    // Ten a link, thirty from the address: these three links take 29 of them.
    for (int guess = 0; guess < 29; ++guess)
        ASSERT_THAT(confirm(links[guess / 10], std::to_string(guess)), HasSubstr("notice=wrong")) << guess;
    // The address stands at 29 wrong guesses. Three right passwords in between must neither be
    // refused nor push the count to 30.
    for (int other = 3; other < 6; ++other)
        EXPECT_THAT(Browser(url).get(confirm(links[other], "secret")).body, HasSubstr("Your account is ready"));
    // The thirtieth wrong guess from this address and the tenth on this link, since guesses 20 to
    // 28 went to links[2].
    EXPECT_THAT(confirm(links[2], "29"), HasSubstr("notice=wrong"));
    // The time is printed for whoever reads the output; no check depends on it.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_THAT(confirm(links[6], "30"), HasSubstr("notice=wrong")) << "past the count, a new link still checks";
    std::cout << fmt::format(
        "a wrong password past the address's count was answered in {} ms\n",
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
    EXPECT_THAT(Browser(url).get(confirm(links[6], "secret")).body, HasSubstr("Your account is ready"));
}

TEST_F(Mail, SpeaksTheLanguageOfTheGameThatAsked) {
    Device device = guest();
    device.languages = "ru";
    EXPECT_EQ(device.askToRegister(ann, "secret"), "104");
    const std::string russian = takeMail();
    const std::string header = russian.substr(0, russian.find("\n\n"));
    // The subject travels as an encoded word, and the line break followed by a space shows that a
    // long one is folded onto the next line.
    EXPECT_THAT(header,
                HasSubstr("Subject: =?UTF-8?B?TGV0dGVydHJhaWw6INC/0L7QtNGC0LLQtdGA0LTQuNGC0LUg0YDQtdCz0Lg=?=\n "));
    // The byte is taken as unsigned because a plain char may be signed, and then bytes from 0x80
    // up would be negative and pass the test.
    EXPECT_TRUE(std::ranges::all_of(header, [](unsigned char byte) { return byte < 0x80; })) << header;
    EXPECT_THAT(russian, AllOf(HasSubstr("регистрацию"), Not(HasSubstr("registration"))));
    Browser browser(url);
    // The link carries the language along, so the page opens in Russian whatever the browser
    // prefers.
    EXPECT_THAT(linkIn(russian), EndsWith("&lang=0"));
    EXPECT_THAT(browser.get(linkIn(russian)).body,
                AllOf(HasSubstr("<html lang=\"ru\">"), HasSubstr("Создать кабинет")));

    // With no language known the mail holds both texts, and the page goes by the browser instead:
    // German is not on offer, and Russian at 0.8 comes before English at 0.7. A browser that names
    // no language gets English.
    device.languages = "";
    EXPECT_EQ(device.askToRegister(ann, "secret"), "104");
    const std::string unknown = takeMail();
    EXPECT_THAT(unknown, AllOf(HasSubstr("регистрацию"), HasSubstr("registration")));
    browser.languages = "de-DE,de;q=0.9,ru;q=0.8,en;q=0.7";
    EXPECT_THAT(browser.get(linkIn(unknown)).body, HasSubstr("<html lang=\"ru\">"));
    browser.languages = "";
    EXPECT_THAT(browser.get(linkIn(unknown)).body, HasSubstr("<html lang=\"en\">"));
}

TEST_F(Mail, LinksExpireAndServeOnlyTheirOwnPurpose) {
    Device device = member("ann");
    const std::string page = device.accountPage();
    // Puts the account page's token on the reset page, where it must be as void as an expired one.
    EXPECT_EQ(Browser(url).get("/multiv5/confirm/reset.php" + page.substr(page.find('?'))).status, 410);
    device.askToReset(ann, "new");
    const std::string reset = linkIn(takeMail());
    device.askToRegister("bob@example.org", "new");
    const std::string registration = linkIn(takeMail());
    // A reset link is dead after one hour, while a registration link gets the 23 more below, a day
    // in all.
    pass(1h);
    const auto spent = Browser(url).get(reset);
    EXPECT_EQ(spent.status, 410);
    EXPECT_THAT(spent.body, HasSubstr("the password has not changed")) << "a spent reset tells of no account to use";
    pass(23h);
    const auto spentRegistration = Browser(url).get(registration);
    EXPECT_EQ(spentRegistration.status, 410);
    EXPECT_THAT(spentRegistration.body, HasSubstr("If your account is ready, log in to the game"));
    // Tickets past their time are removed from the database, not merely refused.
    EXPECT_EQ(select("SELECT * FROM tickets"), "");
}

TEST_F(Mail, GoesOnlyToPlainAddressesAndNotTooOften) {
    Device device = guest();
    // A line break, comma or angle bracket inside an address could add a header or a recipient to
    // the mail, so such input gets 401 and nothing is written.
    for (const char* address : {"", "ann", "a@b.org\r\nBcc: c@d.org", "a@b.org, c@d.org", "a@b.org> x", "a b@c.org"})
        EXPECT_EQ(device.askToRegister(address, "secret"), "401") << address;
    EXPECT_EQ(device.askToRegister(ann, ""), "HTTP 400");
    EXPECT_EQ(takeMail(), "");

    // Five mails an hour go to one address. The sixth request is answered with 1002 and sends
    // none, and the refused requests above have not used up any of the five.
    for (int mail = 0; mail < 5; ++mail) {
        EXPECT_EQ(device.askToRegister(ann, "secret"), "104");
        EXPECT_NE(takeMail(), "");
    }
    EXPECT_EQ(device.askToRegister(ann, "secret"), "1002");
    EXPECT_EQ(takeMail(), "");
    pass(1h);
    EXPECT_EQ(device.askToRegister(ann, "secret"), "104");
}

/// Plays the mail server for one mail, and returns all that it was told.
std::string acceptMail(const Socket& peer) {
    std::string heard;
    peer.send("220 ready\r\n");
    // Works one command at a time, because the client waits for each answer before it goes on. An
    // empty receive means that the connection is closed.
    for (std::string line; !(line = peer.receive()).empty();) {
        heard += line;
        if (line == "DATA\r\n") {
            peer.send("354 go on\r\n");
            // The text of the mail ends with a line holding a single dot. After it the loop falls
            // through to the 250 below, which accepts the mail.
            while (!heard.ends_with("\r\n.\r\n"))
                heard += peer.receive();
        }
        // Whatever is not QUIT gets a bare 250, the greeting included, so no extension such as
        // STARTTLS or AUTH is ever offered.
        peer.send(line == "QUIT\r\n" ? "221 bye\r\n" : "250 ok\r\n");
    }
    return heard;
}

// Points the server at a listening socket owned by the test. The socket is a member and so exists
// before the constructor's body runs, which needs its port for the address; the restart then makes
// the server take the options up.
class Smtp : public ServerTest {
protected:
    Smtp() {
        options.smtpUrl = "smtp://127.0.0.1:" + std::to_string(_listener.listenAnywhere());
        options.mailFrom = "game@example.org";
        options.publicUrl = "https://play.example.org/";
        restart();
    }

    // Runs on a thread of its own because the reply waits for the mail to be delivered, and the
    // test's thread has to play the mail server meanwhile. Call get() only after acceptMail(), or
    // both sides wait for each other.
    std::future<std::string> startRegistering() {
        return std::async(std::launch::async, [this] { return Device(url).askToRegister(ann, "secret"); });
    }
    // Blocks until the server connects.
    Socket awaitCall() { return Socket(accept(_listener.number(), nullptr, nullptr)); }

private:
    Socket _listener;
};

TEST_F(Smtp, DeliversWithoutHoldingUpOtherPlayers) {
    auto code = startRegistering();
    const Socket peer = awaitCall();
    // The mail server has not even sent its greeting yet, so the registration is still waiting
    // while this guest is served.
    EXPECT_EQ(guest().list().code(), "0");
    const std::string heard = acceptMail(peer);
    EXPECT_EQ(code.get(), "104");
    EXPECT_THAT(heard, HasSubstr("MAIL FROM:<game@example.org>\r\nRCPT TO:<ann@example.org>\r\n"));
    EXPECT_THAT(linkIn(heard), StartsWith("https://play.example.org/multiv5/"));
    EXPECT_EQ(takeMail(), "");
}

TEST_F(Smtp, NeverSendsItsPasswordInTheClearNorCallsThatSuccess) {
    options.smtpPassword = "mail secret";
    restart();
    auto code = startRegistering();
    // The played server offers no encryption, so the client must give up before it sends either
    // the password or the mail, and the player is told of the failure with 1002.
    EXPECT_THAT(acceptMail(awaitCall()), Not(AnyOf(HasSubstr("AUTH"), HasSubstr("MAIL"))));
    EXPECT_EQ(code.get(), "1002");
}

} // namespace
} // namespace lt::server
