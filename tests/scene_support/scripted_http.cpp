#include "scene_support/scripted_http.h"

#include <algorithm>
#include <stdexcept>

namespace lt {
namespace {

class ScriptedTransfer final : public HttpTransfer {
public:
    explicit ScriptedTransfer(ScriptedHttp::Exchange& exchange) : _exchange(exchange) {}
    ~ScriptedTransfer() override { _exchange.aborted = !_exchange.reply; }

    const HttpReply* reply() const override { return _exchange.reply ? &*_exchange.reply : nullptr; }

private:
    ScriptedHttp::Exchange& _exchange;
};

auto goesTo(std::string_view urlPart) {
    return [urlPart](const ScriptedHttp::Exchange& one) { return one.request.url.find(urlPart) != std::string::npos; };
}

} // namespace

std::optional<std::string> ScriptedHttp::Exchange::field(std::string_view name) const {
    for (const auto& [key, value] : request.form.value_or(FormFields{}))
        if (key == name)
            return value;
    return std::nullopt;
}

ScriptedHttp::Exchange& ScriptedHttp::last(std::string_view urlPart) {
    const auto found = std::find_if(exchanges.rbegin(), exchanges.rend(), goesTo(urlPart));
    if (found == exchanges.rend())
        throw std::runtime_error("no request went to \"" + std::string(urlPart) + "\"");
    return *found;
}

int ScriptedHttp::count(std::string_view urlPart) const {
    return static_cast<int>(std::ranges::count_if(exchanges, goesTo(urlPart)));
}

void ScriptedHttp::respond() {
    for (Exchange& exchange : exchanges)
        if (responder && !exchange.reply && !exchange.aborted)
            responder(exchange);
}

std::unique_ptr<HttpTransfer> ScriptedHttp::send(const HttpRequest& request) {
    return std::make_unique<ScriptedTransfer>(exchanges.emplace_back(Exchange{request}));
}

void ScriptedHttp::sendAndForget(const HttpRequest& request) {
    exchanges.push_back({.request = request, .forgotten = true});
}

} // namespace lt
