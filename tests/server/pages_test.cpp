/*
 * Checks the web pages: the public site by following its links, the choice of language, the legal
 * texts, and the account page with all its actions. For the account page, open() fetches a
 * one-time address, logs the game out and remembers the visit token in the form. After that,
 * submit() sends the token together with the browser's cookie and returns the address that it is
 * redirected to, which shown() loads. The free functions make PNG and JPEG pictures to upload and
 * read the grey of a pixel in the avatar that comes back.
 */
#include "base/environment.h"
#include "base/files.h"
#include "base/unicode.h"
#include "server/fixture.h"

#include <cairo.h>
#include <re2/re2.h>
#include <turbojpeg.h>

namespace lt::server {
namespace {

using Site = ServerTest;

TEST_F(Site, ServesEveryPageThatTheGameOpensAndAllTheyLinkTo) {
    std::vector<std::string> paths{"/",
                                   "/doc/info.html",
                                   "/doc/ru/info.html",
                                   "/doc/eula.html",
                                   "/doc/privacypolicy.html",
                                   "/doc/ru/eula.html",
                                   "/doc/ru/privacypolicy.html"};
    Browser browser(url);
    // Goes by index because the list grows while it is walked, which would invalidate iterators.
    // An address is added only once, so the walk ends even though pages link to each other.
    for (size_t next = 0; next < paths.size(); ++next) {
        const Reply page = browser.get(paths[next]);
        EXPECT_EQ(page.status, 200) << paths[next];
        // Of HTML pages, exactly those under /ru/ must declare themselves Russian; pictures, fonts
        // and styles are only required to load.
        if (page.body.starts_with("<!doctype")) {
            EXPECT_EQ(RE2::PartialMatch(page.body, "<html lang=\"ru\">"), RE2::PartialMatch(paths[next], "/ru/"));
        }
        re2::StringPiece rest(page.body);
        for (std::string path; RE2::FindAndConsume(&rest, R"((?:href="|src="|url\()([^")]*))", &path);) {
            if (std::ranges::count(paths, path) == 0)
                paths.push_back(path);
        }
    }
    EXPECT_THAT(paths, IsSupersetOf({"/tile.svg", "/board_ru.svg", "/fonts/Manrope-ExtraBold.ttf"}));
    // A path that climbs out of the page folder finds nothing, and a game script does not answer a
    // GET.
    EXPECT_EQ(browser.get("/doc/../server.db").status, 404);
    EXPECT_EQ(browser.get(scriptAddress("login/login")).status, 405);
}

// Who says what the screen shows, to a voice control, must reach the link: its name holds the words that it shows.
TEST_F(Site, NamesItsLogoWithTheWordsThatItShows) {
    for (const char* path : {"/", "/ru/"}) {
        const std::string page = Browser(url).get(path).body;
        std::string label, content, shown;
        // The (?s) lets the dot cross line breaks, and the lazy group stops at the first closing
        // tag.
        ASSERT_TRUE(
            RE2::PartialMatch(page, R"re((?s)<a class="logo"[^>]* aria-label="([^"]*)">(.*?)</a>)re", &label, &content))
            << path;
        re2::StringPiece rest(content);
        // Takes the text of one span after the other, strips the tags inside it and joins the
        // words with a space, so that letters set in elements of their own still read as LETTER
        // TRAIL.
        for (std::string word; RE2::FindAndConsume(&rest, "(?s)<span[^>]*>(.*?)</span>", &word);) {
            RE2::GlobalReplace(&word, "<[^>]*>", "");
            shown += (shown.empty() ? "" : " ") + word;
        }
        EXPECT_EQ(shown, "LETTER TRAIL") << path;
        EXPECT_THAT(toLower(label), HasSubstr(toLower(shown))) << path;
    }
}

TEST_F(Site, SpeaksTheBrowsersLanguageAtHomeAndLeadsIntoTheFoldersOfEach) {
    Browser browser(url);
    const auto language = [&](const std::string& path) {
        std::string found;
        RE2::PartialMatch(browser.get(path).body, R"re(<html lang="(\w+)">)re", &found);
        return found;
    };
    browser.languages = "ru-RU,ru;q=0.9,en;q=0.8";
    EXPECT_EQ(language("/"), "ru");
    // The switch names its own language, and a choice made with it holds against the browser's.
    EXPECT_THAT(browser.get("/").body, HasSubstr(R"(<a class="language" href="/?lang=1" lang="en" hreflang="en">)"));
    EXPECT_EQ(language("/?lang=1"), "en");
    EXPECT_THAT(browser.get("/?lang=1").body, HasSubstr(R"(href="/ru/" lang="ru" hreflang="ru">Русский</a>)"));
    browser.languages = "en-GB,en;q=0.9";
    EXPECT_EQ(language("/"), "en");
    // A page in a language's folder keeps that language, though the browser now asks for English.
    EXPECT_EQ(language("/doc/ru/info.html"), "ru");
    for (const auto& [path, page] : std::vector<std::pair<std::string, std::string>>{{"/ru", "/ru/"},
                                                                                     {"/doc/ru", "/doc/ru/info.html"},
                                                                                     {"/doc/ru/", "/doc/ru/info.html"},
                                                                                     {"/doc", "/doc/info.html"}}) {
        const Reply reply = browser.get(path);
        EXPECT_EQ(reply.status, 303) << path;
        // The line end is part of the match, so that /ru/ does not also pass for a longer address.
        EXPECT_THAT(reply.headers, HasSubstr("Location: " + page + "\r\n")) << path;
    }
}

TEST_F(Site, TheLegalPagesAreTheGamesTextsWithTheOperatorsContact) {
    const std::string game = readFile(defaultAssetFolder() / "EULA_PP/PP.txt").value();
    const std::string english = Browser(url).get("/doc/privacypolicy.html").body;
    const std::string russian = Browser(url).get("/doc/ru/privacypolicy.html").body;
    EXPECT_THAT(english, AllOf(HasSubstr("<h1>Privacy policy</h1>"), HasSubstr("<h2>On your device</h2>"),
                               HasSubstr("<li>Complaints: who complained about whom, and when.</li>"),
                               Not(HasSubstr("Contact")), Not(HasSubstr("Политика"))));
    EXPECT_THAT(russian, AllOf(HasSubstr("<h2>На вашем устройстве</h2>"), Not(HasSubstr("Privacy policy</h1>"))));
    // The game's own text keeps its placeholder. The page fills it in, or leaves the whole section
    // out while no contact is set.
    EXPECT_THAT(game, HasSubstr("{contact}"));

    // The angle brackets show that the contact is escaped before it goes into the page.
    options.contact = "<ops@example.org>";
    restart();
    EXPECT_THAT(
        Browser(url).get("/doc/eula.html").body,
        HasSubstr("<h2>Contact</h2>\n<p>Questions about the server and this agreement: &lt;ops@example.org&gt;</p>"));
}

std::string blankPng(int width, int height) {
    std::string png;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Cairo hands the file over in pieces, so each call appends. The lambda captures nothing,
    // since it must convert to a C function pointer, and gets the string through the first
    // argument.
    const auto write = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, write, &png);
    cairo_surface_destroy(surface);
    return png;
}

class AccountPage : public ServerTest {
protected:
    /// As the game does it: ask for the token, open the browser, leave online play.
    Reply open(int lang = 1) {
        // The address has to be asked for while the game is still logged in; the visit in the
        // browser then goes on without that session.
        const std::string address = ann.accountPage(lang);
        ann.logOut();
        Reply page = browser.get(address);
        // If the page has no form, as when it is refused, visit keeps its former value.
        RE2::PartialMatch(page.body, "name=\"visit\" value=\"(\\w+)\"", &visit);
        return page;
    }
    /// Returns where the action leads, which then shows what it did.
    std::string submit(const std::string& action, Form form = {}) {
        form.insert(form.end(), {{"visit", visit}, {"action", action}});
        // The avatar goes out as an upload and the other actions as an ordinary form.
        const Reply reply = action == "avatar" ? browser.upload(path, form) : browser.post(path, form);
        std::string location;
        // An answer without a redirect is a refusal, returned as its status, such as HTTP 403.
        if (!RE2::PartialMatch(reply.headers, R"(Location: (\S+))", &location))
            return "HTTP " + std::to_string(reply.status);
        return location;
    }
    std::string shown(const std::string& address) { return browser.get(address).body; }
    // Everything after the first question mark is the query, so the path still ends in .png.
    Reply avatar() { return browser.get("/image/users/av" + netindex + ".png?0.0166?timestamp=1"); }
    std::string logIn() { return ann.logIn("ann@example.org", samplePassword); }

    const std::string path = "/multiv5/login/cabinet.php?lang=1";
    Device ann = member("ann");
    const std::string netindex = ann.me.netindex;
    Browser browser{url};
    std::string visit;
};

TEST_F(AccountPage, OpensOnceForItsOwnerAndClosesAfterAWhile) {
    const std::string address = ann.accountPage(0);
    const Reply page = browser.get(address);
    EXPECT_THAT(page.body, AllOf(HasSubstr("Личный кабинет"), HasSubstr("ann@example.org")));
    EXPECT_THAT(page.headers, AllOf(HasSubstr("Set-Cookie: lettertrail_visit="), HasSubstr("; HttpOnly; SameSite=Lax"),
                                    Not(HasSubstr("Secure"))));
    // The same browser may load the address again because it holds the visit's cookie; for another
    // browser the token is already spent.
    EXPECT_EQ(browser.get(address).status, 200) << "a reload";
    EXPECT_EQ(Browser(url).get(address).status, 403);
    EXPECT_EQ(Browser(url).get(guest().accountPage()).status, 403);
    // The page was loaded without open(), so visit is still empty and the form carries the cookie
    // but no token.
    EXPECT_EQ(submit("delete"), "HTTP 403") << "the cookie alone, as another site's form would send it";

    EXPECT_THAT(open().body, HasSubstr("Personal account"));
    // Thirty minutes end the visit, even with the right cookie and token.
    pass(30min);
    EXPECT_EQ(submit("delete"), "HTTP 403");
}

TEST_F(AccountPage, ItsKeytokenLastsTenMinutes) {
    const std::string early = ann.accountPage();
    // One second short of ten minutes the token still works, while the later one is tried at
    // exactly ten minutes and refused.
    pass(10min - 1s);
    EXPECT_EQ(Browser(url).get(early).status, 200);
    const std::string late = ann.accountPage();
    pass(10min);
    EXPECT_EQ(Browser(url).get(late).status, 403);
}

TEST_F(AccountPage, EachActionRedirectsToThePageThatTellsWhatItDid) {
    open(0);
    const std::string russian = "/multiv5/login/cabinet.php?lang=0";
    // Unlike submit(), this posts to the Russian address and loads the page that follows, so each
    // check sees the notice in that language.
    const auto sent = [&](const std::string& action, Form form = {}) {
        form.insert(form.end(), {{"visit", visit}, {"action", action}});
        std::string location;
        RE2::PartialMatch(browser.post(russian, form).headers, R"(Location: (\S+))", &location);
        return shown(location);
    };
    EXPECT_THAT(sent("rename", {{"name", "Аня"}}), HasSubstr("Имя сохранено."));
    EXPECT_THAT(sent("rename", {{"name", " "}}), HasSubstr("Введите имя."));
    EXPECT_THAT(sent("removeavatar"), HasSubstr("Картинка убрана."));
    EXPECT_THAT(sent("delete"),
                AllOf(HasSubstr("Кабинет будет удалён через 30 дней."), HasSubstr("Осталось дней: 30.")));
    EXPECT_THAT(sent("keep"), HasSubstr("Удаление отменено."));
}

TEST_F(AccountPage, TellsOnlyWhatItsOwnActionsDid) {
    // Gives the text of the page's notice, or an empty string if it shows none.
    const auto told = [this](const std::string& address) {
        std::string notice;
        RE2::PartialMatch(shown(address), R"re(<p class="toast \w+" role="status">([^<]*)</p>)re", &notice);
        return notice;
    };
    open();
    const std::string renamed = submit("rename", {{"name", "Anna"}});
    EXPECT_EQ(told(renamed), "Your name is saved.");
    // The page in the other language is the same page, without the notice.
    EXPECT_THAT(shown(renamed), HasSubstr(R"(href="/multiv5/login/cabinet.php?lang=0")"));
    std::string proof;
    // The address carries the notice's name and, after the dot, a proof that the server added.
    ASSERT_TRUE(RE2::PartialMatch(renamed, R"(notice=renamed\.(\w+))", &proof));
    // A link from elsewhere cannot make the page say that something happened.
    for (const std::string& forged :
         std::vector<std::string>{"deleting", "deleting." + proof, "renamed", "renamed." + proof.substr(1) + "0"})
        EXPECT_EQ(told(path + "&notice=" + forged), "") << forged;
    // Needed because open() had logged the game out, and only a logged-in device can ask for a new
    // address.
    logIn();
    open();
    EXPECT_THAT(shown(path), HasSubstr("Anna"));
    // The proof was right for the earlier visit but does not hold in the new one.
    EXPECT_EQ(told(renamed), "") << "another visit's notice";
}

TEST_F(AccountPage, OffersOnePrimaryActionAndSpeaksForTheBrowser) {
    open();
    // Of the forms that show.
    const auto primaries = [](const std::string& page) {
        std::vector<std::string> actions;
        re2::StringPiece rest(page);
        for (std::string attributes, form;
             RE2::FindAndConsume(&rest, "(?s)<form([^>]*)>(.*?)</form>", &attributes, &form);) {
            std::string action;
            if (!attributes.ends_with(" hidden") &&
                RE2::PartialMatch(form, R"re(class="primary" name="action" value="(\w+)")re", &action))
                actions.push_back(action);
        }
        return actions;
    };
    EXPECT_THAT(primaries(shown(path)), ElementsAre("rename"));
    // A browser offers the player's nickname for the name, in both languages.
    for (const std::string& page : {shown(path), shown("/multiv5/login/cabinet.php?lang=0")})
        EXPECT_THAT(page, HasSubstr(R"(name="name" value="ann" maxlength="20" autocomplete="nickname")"));
    // Once deletion is under way, keeping the account takes over as the one primary action.
    EXPECT_THAT(primaries(shown(submit("delete"))), ElementsAre("keep"));
    // The browser's own messages would be in its language, so the forms leave the checking to the server.
    const std::string page = shown(path);
    std::string forms = page, unchecked = page;
    // GlobalReplace returns how many replacements it made, so this compares the number of forms
    // with the number of novalidate marks. It changes its text, hence the two copies.
    EXPECT_EQ(RE2::GlobalReplace(&forms, "<form ", ""), RE2::GlobalReplace(&unchecked, " novalidate ", ""));
    EXPECT_THAT(page,
                AllOf(HasSubstr(R"(<script src="/pages.js" defer></script>)"), HasSubstr(R"(data-named="Chosen: ")")));
    const Reply script = browser.get("/pages.js");
    EXPECT_THAT(script.headers, HasSubstr("Content-Type: text/javascript"));
    // The script reads the data-named attribute that the page was just seen to carry.
    EXPECT_THAT(script.body, HasSubstr("dataset.named"));
}

TEST_F(AccountPage, DeletionAsksOnceMore) {
    open();
    const std::string page = shown(path);
    EXPECT_THAT(page, HasSubstr(R"(<a class="button danger" href="?lang=1&amp;ask=delete">)"));
    // The question is in the page from the start. The optional group catches the word hidden, and
    // comes back empty when the form is shown.
    const std::string question = R"re(action="\?lang=1"( hidden)?>\s*<input[^>]*>\s*<h2>Delete this account\?)re";
    std::string hidden;
    EXPECT_TRUE(RE2::PartialMatch(page, question, &hidden));
    EXPECT_EQ(hidden, " hidden");
    EXPECT_TRUE(RE2::PartialMatch(shown(path + "&ask=delete"), question, &hidden));
    EXPECT_EQ(hidden, "");
    // Logging in fetches the account's data afresh, so isdelete shows what the server has stored.
    logIn();
    EXPECT_EQ(ann.me.isdelete, 0) << "asking changes nothing";
}

TEST_F(AccountPage, RenamesAndEscapesTheName) {
    open();
    // The markup must come out escaped and the braces unchanged, although the server's texts use
    // braces for placeholders.
    EXPECT_THAT(shown(submit("rename", {{"name", "\"><i>{Аня}"}})),
                AllOf(HasSubstr("&quot;&gt;&lt;i&gt;{Аня}"), Not(HasSubstr("<i>"))));
    EXPECT_THAT(submit("rename", {{"name", " \t"}}), HasSubstr("notice=badname."));
    member("Bob");
    // An invisible variation selector, a mathematical bold B and an invisible joiner: each name
    // looks like Bob, which is taken, and so is refused.
    for (const char* lookalike : {"Bob\uFE0F", "\U0001D401ob", "B\u034Fob"})
        EXPECT_THAT(submit("rename", {{"name", lookalike}}), HasSubstr("notice=badname.")) << lookalike;
    logIn();
    // Stored as typed; escaping happens when the page is written.
    EXPECT_EQ(ann.me.playername, "\"><i>{Аня}");
}

std::string jpegOf(int width, int height, const std::string& exif = "") {
    // Ties the encoder to tjDestroy, so it is released on return.
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    // Left half black, right half white, so that turning shows.
    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::fill_n(&pixels[(size_t(y) * width + x) * 3], 3, x < width / 2 ? 0 : 255);
    // With a null buffer TurboJPEG allocates one itself, which tjFree has to release after the
    // copy. The pitch of 0 below means rows without padding.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder.get(), pixels.data(), width, 0, height, TJPF_RGB, &bytes, &size, TJSAMP_444, 90, 0);
    std::string jpeg(reinterpret_cast<char*>(bytes), size);
    tjFree(bytes);
    // The segment goes in right after the two bytes that open every JPEG file.
    return exif.empty() ? jpeg : jpeg.substr(0, 2) + exif + jpeg.substr(2);
}

/// An Exif segment that says how to turn the picture upright.
std::string exifOrientation(int orientation) {
    // The lengths are given because the literals contain zero bytes, at the first of which a
    // string made from a plain literal would end.
    const std::string tiff = std::string("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 19) + char(orientation) +
                             std::string("\0\0\0\0\0\0", 6);
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    // The length is written high byte first and counts its own two bytes: the body has 6 + 19 + 1
    // + 6 = 32 bytes, so 34 is written.
    return std::string("\xff\xe1") + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xff) + body;
}

/// The grey level of the avatar's pixel.
int greyAt(const std::string& png, int x, int y) {
    std::string_view rest = png;
    const auto read = [](void* source, unsigned char* bytes, unsigned count) {
        auto& left = *static_cast<std::string_view*>(source);
        // Copies at most what is left and moves the view past it, so the next call carries on from
        // there.
        left.remove_prefix(left.copy(reinterpret_cast<char*>(bytes), count));
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &rest);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stride bytes apart and pixels 4 bytes. In a grey picture the colour channels are
    // equal, so one byte is enough. A picture that cannot be decoded gives -1.
    const int grey = data ? data[y * cairo_image_surface_get_stride(surface) + x * 4] : -1;
    cairo_surface_destroy(surface);
    return grey;
}

TEST_F(AccountPage, KeepsOnlyThePixelsOfAnAvatar) {
    open();
    const std::string picture = blankPng(600, 300);
    // Nothing, junk, a cut-off file and a side of 4097 pixels are refused for PNG and JPEG alike;
    // the next test shows 4000 by 3000 accepted.
    for (const std::string& bad : {std::string(), std::string(99, 'x'), picture.substr(0, 80), blankPng(4097, 1),
                                   jpegOf(4097, 8), jpegOf(64, 64).substr(0, 300)})
        EXPECT_THAT(submit("avatar", {{"avatar", bad}}), HasSubstr("notice=badpicture.")) << bad.size();
    EXPECT_EQ(avatar().status, 404);

    // Bytes after the end of the picture do not make it invalid, but they must not be served
    // again.
    EXPECT_THAT(submit("avatar", {{"avatar", picture + "stowaway" + std::string(500'000, 'x')}}),
                HasSubstr("notice=picture."));
    // The first 24 bytes of a PNG run up to its width and height, so this checks that the 600 by
    // 300 upload became 256 by 256.
    const std::string header = blankPng(256, 256).substr(0, 24);
    EXPECT_THAT(avatar().body, AllOf(StartsWith(header), Not(HasSubstr("stowaway"))));
    submit("removeavatar");
    EXPECT_EQ(avatar().status, 404);
}

TEST_F(AccountPage, TakesPhotosUprightAndSaysWhenOneIsTooLarge) {
    open();
    EXPECT_THAT(shown(path), HasSubstr(R"(accept="image/png,image/jpeg")"));
    // Turned upright, the black half of the stored picture comes on top (6) or at the bottom (8).
    for (const auto& [orientation, topGrey, bottomGrey] : {std::tuple{1, -1, -1}, {6, 0, 255}, {8, 255, 0}}) {
        EXPECT_THAT(submit("avatar", {{"avatar", jpegOf(4000, 3000, exifOrientation(orientation))}}),
                    HasSubstr("notice=picture."));
        const std::string png = avatar().body;
        if (orientation == 1) {
            // The pixels lie 8 from the edge of 256, well away from the line between the halves,
            // and the margin of 40 allows for scaling and JPEG losses.
            EXPECT_LT(greyAt(png, 8, 128), 40);
            EXPECT_GT(greyAt(png, 248, 128), 215);
        } else {
            EXPECT_NEAR(greyAt(png, 128, 8), topGrey, 40) << orientation;
            EXPECT_NEAR(greyAt(png, 128, 248), bottomGrey, 40) << orientation;
        }
    }
    // Past what the server reads for any other request too: a browser still sees the page, not a broken connection.
    for (const size_t megabytes : {9, 65}) {
        // The body is 9 or 65 MB, and either way the upload must end in a redirect with a notice.
        const std::string location = submit("avatar", {{"avatar", std::string(megabytes << 20, 'x')}});
        EXPECT_THAT(location, StartsWith("/multiv5/login/cabinet.php?lang=1&notice=toolarge.")) << megabytes;
        EXPECT_THAT(shown(location), HasSubstr("That file is too large"));
    }
}

TEST_F(AccountPage, DeletesAfterThirtyDaysUnlessCancelled) {
    Device bob = member("bob");
    // The game and the three actions leave traces of both players, so the deletion below has
    // something to remove.
    finishGame(ann, bob);
    for (const char* action : {"addfriend", "like", "sendclaim"})
        ASSERT_EQ(ann.act(action, bob), "0");
    open();
    submit("avatar", {{"avatar", blankPng(8, 8)}});
    submit("delete");
    // Cancels the first deletion; 31 days later the account is still there.
    submit("keep");
    pass(31 * 24h);
    ASSERT_EQ(logIn(), "100");
    EXPECT_EQ(ann.me.isdelete, 0);

    open();
    // The new request counts its 30 days afresh, not from the cancelled one.
    EXPECT_THAT(shown(submit("delete")), HasSubstr("Days left: 30."));
    // Five minutes before the end the account still works, and the time left is rounded up to one
    // day.
    pass(30 * 24h - 5min);
    ASSERT_EQ(logIn(), "100");
    EXPECT_THAT(ann.me, AllOf(Field(&DataLogin::isdelete, 1), Field(&DataLogin::daystodel, 1)));
    pass(5min);
    // The session is five minutes old, so it ended with the account and not for being idle.
    EXPECT_EQ(ann.list().code(), "1001");
    // The other player keeps the score of the shared game, while the tables below must be empty.
    EXPECT_THAT(select("SELECT account FROM scores"), bob.me.netindex);
    for (const std::string table : {"avatars", "friends", "likes", "complaints", "encounters", "tickets"})
        EXPECT_EQ(select("SELECT * FROM " + table), "") << table;
    EXPECT_EQ(logIn(), "101");
    // The address is free again, and the account made for it gets an index of its own.
    EXPECT_NE(member("ann").me.netindex, netindex);
}

} // namespace
} // namespace lt::server
