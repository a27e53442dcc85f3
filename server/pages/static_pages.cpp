#include "server/pages/static_pages.h"

#include "server/pages/content.h"
#include "server/pages/layout.h"

namespace lt::server {
namespace {

void addFixed(Router& router, const std::string& path, Response response) {
    router.get(path, [response = std::move(response)](const Request&) { return response; });
}

void addFile(Router& router, const std::string& name, const char* type) {
    addFixed(router, "/" + name,
             {.type = type, .body = std::string(content(name)), .headers = {{"Cache-Control", "max-age=3600"}}});
}

/// The Russian page lies in "ru/" below the English one's folder.
void addPage(Router& router, const std::string& folder, const std::string& name, const Phrase& title) {
    const std::string file = name.empty() ? "home.html" : name;
    const std::string english = folder + name;
    const std::string russian = folder + "ru/" + name;
    addFixed(router, english, render({Language::english, title, std::string(content("en/" + file)), russian}));
    addFixed(router, russian, render({Language::russian, title, std::string(content("ru/" + file)), english}));
}

} // namespace

void addStaticPages(Router& router) {
    addFile(router, "style.css", "text/css; charset=utf-8");
    for (const char* picture : {"icon.svg", "tile.svg", "board.svg", "player.svg"})
        addFile(router, picture, "image/svg+xml");
    addPage(router, "/", "", {"Игра в слова", "A word game"});
    addPage(router, "/doc/", "info.html", {"Игра онлайн", "Playing online"});
    addPage(router, "/doc/", "eula.html", {"Соглашение", "Terms of use"});
    addPage(router, "/doc/", "privacypolicy.html", {"Конфиденциальность", "Privacy policy"});
}

} // namespace lt::server
