/*
 * Turns a failed response into a page of the site that explains its status. errorPage() handles
 * the failure itself, while addErrorPages() serves the same explanation at an address of its own.
 * That address is needed for the language switch after a posted form, which a link could not send
 * again. An upload too large for the account page is redirected there with a notice.
 */
#include "server/pages/error_page.h"

#include "server/http/router.h"
#include "server/pages/account_view.h"
#include "server/pages/layout.h"

#include <fmt/core.h>

namespace lt::server {
namespace {

struct Explanation {
    Phrase title;
    Phrase text;
};

Explanation explanationOf(unsigned status) {
    switch (status) {
    case 404:
        return {
            {"Такой страницы нет", "There is no such page"},
            {"Возможно, в адресе опечатка или страница убрана.", "The address may have a typo, or the page has gone."}};
    case 405:
        return {{"Так эту страницу не открыть", "This page does not open that way"},
                {"Откройте её по ссылке с сайта или из игры.", "Open it from a link on this site or in the game."}};
    case 413:
        return {{"Слишком много данных", "That was too much to send"},
                {"Сервер принимает меньше. Попробуйте ещё раз с меньшим файлом.",
                 "The server takes less. Please try again with a smaller file."}};
    case 503:
        return {{"Сервер занят", "The server is busy"},
                {"Попробуйте ещё раз через минуту.", "Please try again in a minute."}};
    }
    // Reached only by statuses without a case above, so 503 keeps its own text while 500 or 502
    // gets this one. What remains below 500 is told as a request not understood.
    if (status >= 500)
        return {{"Что-то пошло не так", "Something went wrong"},
                {"Сервер не справился с запросом. Попробуйте ещё раз позже.",
                 "The server could not answer. Please try again later."}};
    return {{"Запрос не понят", "The request was not understood"},
            {"Вернитесь на предыдущую страницу и попробуйте ещё раз.", "Please go back and try again."}};
}

constexpr const char* explanationPath = "/error";

/// A form's answer cannot be asked for again, so its other language lies at an address of its own.
Request asShown(const Request& request, unsigned status) {
    if (request.method == "GET" || request.method == "HEAD")
        return request;
    Request shown = request;
    shown.path = explanationPath;
    // The language is settled from the original request, because the new path no longer shows a
    // Russian folder. A form that fails with 413 in English becomes "/error?status=413&lang=1",
    // and its switch then leads to "/error?lang=0&status=413".
    shown.query = Fields::fromUrlEncoded(fmt::format("status={}&lang={}", status, number(pageLanguage(request))));
    return shown;
}

} // namespace

void addErrorPages(Router& router) {
    router.get(explanationPath, [](const Request& request) {
        // The page is sent with the very status it explains, and with 400 when the address names
        // none.
        const unsigned status = request.query.has("status") ? request.query.number("status", 400, 599) : 400;
        const Explanation explanation = explanationOf(status);
        return noticePage(request, status, explanation.title, explanation.text);
    });
}

Response errorPage(const Request& request, Response failed) {
    if (failed.status == 413 && request.path == accountPagePath)
        return redirect(
            accountPageAddress({request.cookies.raw(visitCookie), pageLanguage(request)}, Notice::pictureTooLarge));
    const Explanation explanation = explanationOf(failed.status);
    Response page = noticePage(asShown(request, failed.status), failed.status, explanation.title, explanation.text);
    // The failure's headers are added after those of the frame and replace none of them.
    for (auto& header : failed.headers)
        page.headers.push_back(std::move(header));
    return page;
}

} // namespace lt::server
