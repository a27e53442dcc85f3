#include "server/fixture.h"

#include <cairo.h>
#include <re2/re2.h>

namespace lt::server {
namespace {

using Site = ServerTest;

TEST_F(Site, ServesEveryPageThatTheGameOpensAndAllTheyLinkTo) {
    std::vector<std::string> paths{"/",
                                   "/doc/info.html",
                                   "/doc/eula.html",
                                   "/doc/privacypolicy.html",
                                   "/doc/ru/eula.html",
                                   "/doc/ru/privacypolicy.html"};
    Browser browser(url);
    for (size_t next = 0; next < paths.size(); ++next) {
        const Reply page = browser.get(paths[next]);
        EXPECT_EQ(page.status, 200) << paths[next];
        if (page.body.starts_with("<!doctype")) {
            EXPECT_EQ(RE2::PartialMatch(page.body, "<html lang=\"ru\">"), RE2::PartialMatch(paths[next], "/ru/"));
        }
        re2::StringPiece rest(page.body);
        for (std::string path; RE2::FindAndConsume(&rest, R"((?:href="|src="|url\()([^")]*))", &path);) {
            if (std::ranges::count(paths, path) == 0)
                paths.push_back(path);
        }
    }
    EXPECT_THAT(paths, Contains("/tile.svg"));
    EXPECT_EQ(browser.get("/doc/../server.db").status, 404);
    EXPECT_EQ(browser.get(scriptAddress("login/login")).status, 405);
}

std::string blankPng(int width, int height) {
    std::string png;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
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
        const std::string address = ann.accountPage(lang);
        ann.logOut();
        Reply page = browser.get(address);
        RE2::PartialMatch(page.body, "name=\"visit\" value=\"(\\w+)\"", &visit);
        return page;
    }
    Reply submit(const std::string& action, Form form = {}) {
        form.insert(form.end(), {{"visit", visit}, {"action", action}});
        return action == "avatar" ? browser.upload(path, form) : browser.post(path, form);
    }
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
    EXPECT_THAT(browser.get(address).body, AllOf(HasSubstr("Личный кабинет"), HasSubstr("ann@example.org")));
    EXPECT_EQ(browser.get(address).status, 200) << "a reload";
    EXPECT_EQ(Browser(url).get(address).status, 403);
    EXPECT_EQ(Browser(url).get(guest().accountPage()).status, 403);
    EXPECT_EQ(submit("delete").status, 403) << "the cookie alone, as another site's form would send it";

    EXPECT_THAT(open().body, HasSubstr("Personal account"));
    pass(30min);
    EXPECT_EQ(submit("delete").status, 403);
}

TEST_F(AccountPage, RenamesAndEscapesTheName) {
    open();
    EXPECT_THAT(submit("rename", {{"name", "\"><i>{Аня}"}}).body,
                AllOf(HasSubstr("&quot;&gt;&lt;i&gt;{Аня}"), Not(HasSubstr("<i>"))));
    EXPECT_EQ(submit("rename", {{"name", " \t"}}).status, 400);
    logIn();
    EXPECT_EQ(ann.me.playername, "\"><i>{Аня}");
}

TEST_F(AccountPage, KeepsOnlyThePixelsOfAnAvatar) {
    open();
    const std::string picture = blankPng(600, 300);
    for (const std::string& bad : {std::string(), std::string(99, 'x'), picture.substr(0, 80), blankPng(2049, 1)})
        EXPECT_EQ(submit("avatar", {{"avatar", bad}}).status, 400);
    EXPECT_EQ(submit("avatar", {{"avatar", picture + std::string(2 << 20, 'x')}}).status, 413);
    EXPECT_EQ(avatar().status, 404);

    EXPECT_EQ(submit("avatar", {{"avatar", picture + "stowaway" + std::string(500'000, 'x')}}).status, 200);
    const std::string header = blankPng(256, 256).substr(0, 24);
    EXPECT_THAT(avatar().body, AllOf(StartsWith(header), Not(HasSubstr("stowaway"))));
    submit("removeavatar");
    EXPECT_EQ(avatar().status, 404);
}

TEST_F(AccountPage, DeletesAfterThirtyDaysUnlessCancelled) {
    Device bob = member("bob");
    finishGame(ann, bob);
    for (const char* action : {"addfriend", "like", "sendclaim"})
        ASSERT_EQ(ann.act(action, bob), "0");
    open();
    submit("avatar", {{"avatar", blankPng(8, 8)}});
    submit("delete");
    submit("keep");
    pass(31 * 24h);
    ASSERT_EQ(logIn(), "100");
    EXPECT_EQ(ann.me.isdelete, 0);

    open();
    EXPECT_THAT(submit("delete").body, HasSubstr("Days left: 30."));
    pass(30 * 24h - 5min);
    ASSERT_EQ(logIn(), "100");
    EXPECT_THAT(ann.me, AllOf(Field(&DataLogin::isdelete, 1), Field(&DataLogin::daystodel, 1)));
    pass(5min);
    EXPECT_EQ(ann.list().code(), "1001");
    EXPECT_THAT(select("SELECT account FROM scores"), bob.me.netindex);
    for (const std::string table : {"avatars", "friends", "likes", "complaints", "encounters", "tickets"})
        EXPECT_EQ(select("SELECT * FROM " + table), "") << table;
    EXPECT_EQ(logIn(), "101");
    EXPECT_NE(member("ann").me.netindex, netindex);
}

} // namespace
} // namespace lt::server
