/*
 * Registers the pages and files that are the same for every visitor. Bodies are built once, while
 * the routes are being added, and each request gets a copy of the finished response. A missing
 * content file therefore throws at start and not on a visit. Only the home page chooses between
 * two ready responses by the request's language. Fonts come from the disk and may be absent.
 */
#include "server/pages/static_pages.h"

#include "base/files.h"
#include "base/log.h"
#include "server/pages/content.h"
#include "server/pages/layout.h"
#include "server/pages/legal_page.h"

#include <array>
#include <memory>

namespace lt::server {
namespace {

constexpr const char* systemFontFolder = "/usr/share/fonts/truetype/manrope";

void addFixed(Router& router, const std::string& path, Response response) {
    router.get(path, [response = std::move(response)](const Request&) { return response; });
}

void addFile(Router& router, const std::string& path, const char* type, std::string body) {
    // Browsers may keep a file for an hour, so a changed one can take that long to reach them.
    addFixed(router, path, {.type = type, .body = std::move(body), .headers = {{"Cache-Control", "max-age=3600"}}});
}

/// The Russian page lies in "ru/" below the English one's folder. The English one's address names its language with
/// "lang=1" where the Russian one links to it, as the home page, which both games open, otherwise speaks the language
/// that the browser asks for.
void addPage(Router& router, const std::string& folder, const std::string& name, const Phrase& title,
             const std::function<std::string(Language)>& body) {
    // With "/doc/" and "info.html" the pages are "/doc/info.html" and "/doc/ru/info.html". The
    // home page has an empty name, which gives "/" and "/ru/".
    const std::string english = folder + name;
    const std::string russian = folder + "ru/" + name;
    addFixed(router, russian, render({Language::russian, title, body(Language::russian), english + "?lang=1"}));
    if (!name.empty()) {
        // A named English page is fixed: it stays English whatever "lang" says, and its switch
        // leads to the Russian address.
        addFixed(router, english, render({Language::english, title, body(Language::english), russian}));
        return;
    }
    // The pointer lets copies of the handler share one pair of responses. Russian must come first,
    // as the handler picks by index.
    const auto pages = std::make_shared<std::array<Response, 2>>(
        std::array{render({Language::russian, title, body(Language::russian), english + "?lang=1"}),
                   render({Language::english, title, body(Language::english), russian})});
    router.get(english, [pages](const Request& request) {
        return (*pages)[pageLanguage(request) == Language::russian ? 0 : 1];
    });
}

/// Folders without a page of their own lead to the one that they hold.
void addWayIn(Router& router, const std::string& path, const std::string& page) {
    router.get(path, [page](const Request&) { return redirect(page); });
}

std::function<std::string(Language)> contentPage(const std::string& name) {
    // The file is looked up when the function is called, which addPage() does at once for both
    // languages.
    return [name](Language language) { return std::string(content(Phrase{"ru/", "en/"}.in(language) + name)); };
}

std::function<std::string(Language)> legalPage(const std::string& text, const std::string& contact) {
    // Both languages read the same file; legalHtml() chooses the version inside it.
    return [text, contact](Language language) { return legalHtml(content("legal/" + text), language, contact); };
}

/// The font lies beside the programs in a build folder; an installation leaves it to the system's font package.
std::optional<std::string> readFont(const std::filesystem::path& assets, const std::string& name) {
    // The order matters: a font beside the programs wins over the system's copy of the same name.
    for (const std::filesystem::path& folder : {assets / "Fonts", std::filesystem::path(systemFontFolder)})
        if (auto font = readFile(folder / name))
            return font;
    return std::nullopt;
}

void addFonts(Router& router, const std::filesystem::path& assets) {
    // Each weight is handled by itself: a missing one is logged and gets no route, while the
    // others are still served and the program starts.
    for (const char* name : {"Manrope-Medium.ttf", "Manrope-Bold.ttf", "Manrope-ExtraBold.ttf"}) {
        if (auto font = readFont(assets, name))
            addFile(router, std::string("/fonts/") + name, "font/ttf", std::move(*font));
        else
            logLine(std::string("the pages go without their font: there is no ") + name);
    }
}

} // namespace

// Has to run before requests are served, since the routes exist only afterwards. The contact
// reaches only the two legal pages, and the assets folder is used only for the fonts.
void addStaticPages(Router& router, const std::string& contact, const std::filesystem::path& assets) {
    addFile(router, "/style.css", "text/css; charset=utf-8", std::string(content("style.css")));
    addFile(router, "/pages.js", "text/javascript; charset=utf-8", std::string(content("pages.js")));
    for (const char* picture : {"icon.svg", "tile.svg", "board.svg", "board_ru.svg", "player.svg"})
        addFile(router, std::string("/") + picture, "image/svg+xml", std::string(content(picture)));
    addFonts(router, assets);
    addPage(router, "/", "", {"Игра в слова", "A word game"}, contentPage("home.html"));
    addPage(router, "/doc/", "info.html", {"Игра онлайн", "Playing online"}, contentPage("info.html"));
    addPage(router, "/doc/", "eula.html", {"Лицензионное соглашение", "Licence agreement"},
            legalPage("EULA.txt", contact));
    addPage(router, "/doc/", "privacypolicy.html", {"Конфиденциальность", "Privacy policy"},
            legalPage("PP.txt", contact));
    // The Russian home page is registered as "/ru/" with its slash, so the address without it
    // needs a redirect.
    addWayIn(router, "/ru", "/ru/");
    // Both spellings are listed, with and without the last slash, because the pages are registered
    // only under their full names.
    for (const char* folder : {"/doc", "/doc/"})
        addWayIn(router, folder, "/doc/info.html");
    for (const char* folder : {"/doc/ru", "/doc/ru/"})
        addWayIn(router, folder, "/doc/ru/info.html");
}

} // namespace lt::server
