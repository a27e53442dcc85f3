/*
 * Keeps the sign-in data between runs and makes the account requests: login, registration,
 * password reset, account page, logout. Secrets pass through sealed on their way into the stored
 * record and through opened on their way back, while accauntAccess holds them in plain text as the
 * game runs. Requests that need an answer go through requestAccount, which turns the reply into a
 * status text and hands it to NetActionToReceive, where the poll mode changes and a successful
 * login is saved. The requests read accauntAccess and localplayer at the moment of the call, so
 * both have to be filled before.
 */
#include "base/installation.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/devices/devices.h"
#include "engine/devices/key_store.h"
#include "engine/devices/platform.h"
#include "model/config/core_config_controller.h"
#include "model/storage/stored_record.h"
#include "online/client/net_controller.h"
#include "online/login/menu_online_login.h"
#include "online/transport/status.h"
#include "ui/dialogs/web_page.h"

namespace lt {
namespace {

const std::string accountKey = "accauntaccess";

/// Without a key the secret is left out rather than stored in the clear.
std::string sealed(const std::string& secret) {
    // An empty secret is stored as empty text, which opened and inTheClear both recognise without
    // asking the key store.
    return secret.empty() ? "" : devices().keyStore.encrypt(secret).value_or("");
}

// Empty text does not count as clear, so a record without secrets is not written anew at each
// load.
bool inTheClear(const std::string& stored) {
    return !stored.empty() && !devices().keyStore.isEncrypted(stored);
}

// Clear text comes back unchanged, and text that cannot be decrypted becomes empty, so a lost key
// leads to a login without the secret rather than to an error.
std::string opened(const std::string& stored) {
    return stored.empty() || inTheClear(stored) ? stored : devices().keyStore.decrypt(stored).value_or("");
}

void openPageInLanguage(const std::string& site, const std::string& english, const std::string& russian) {
    openWebPage(site + (CoreConfigController::SystemLanguageForTypeGame() == 0 ? russian : english));
}

} // namespace

void NetController::SaveAccauntAccess() const {
    storeRecord(accountKey,
                AccauntAccess{sealed(accauntAccess.regtoken), accauntAccess.login, sealed(accauntAccess.password)});
}

void NetController::LoadAccauntAccess() {
    // A damaged record is not kept aside as others are: it may hold a password in the clear.
    const auto stored = fromJson<AccauntAccess>(preferences().getString(accountKey)).value_or(AccauntAccess{});
    // The values are set by position, so their order must follow the members of AccauntAccess.
    accauntAccess = {opened(stored.regtoken), stored.login, opened(stored.password)};
    // Tests the stored texts, since accauntAccess already holds the opened ones. Saving replaces a
    // clear secret at once, or drops it when it cannot be encrypted.
    if (inTheClear(stored.regtoken) || inTheClear(stored.password))
        SaveAccauntAccess();
}

// Saving the emptied values overwrites the stored record, otherwise the next start would sign in
// to the old account again.
void NetController::DropAccauntAccess() {
    accauntAccess = {};
    SaveAccauntAccess();
}

std::string NetController::guestName() {
    // Two guests of one computer, each in a data folder of its own, must not share a name: a number drawn once for
    // the folder tells them apart.
    const std::string numberKey = "guestnumber";
    int number = preferences().getInt(numberKey);
    // Zero means that no number was drawn yet. The draw starts at 10, so a drawn number is never
    // taken for a missing one.
    if (number == 0) {
        number = randomInt(10, 99);
        preferences().setInt(numberKey, number);
        preferences().flush();
    }
    return MenuOnlineLogin::CheckOnlyAlphaNumericString(devices().platform.modelName()) + std::to_string(number);
}

void NetController::MakeLocalPlayer() {
    // Replaces the whole player, so the netindex falls back to its default too, by which the quit
    // handler knows that nobody has been online.
    localplayer = {.playername = guestName()};
}

// The common course of an account request. `take` first stores what it needs from the reply, then
// its status is dispatched, so listeners find the new values in place. Failures of the request
// itself reach NetActionToReceive through dispatcher().
template <class T>
void NetController::requestAccount(const std::string& url, FormFields fields,
                                   std::function<std::string(const T&)> take) {
    const auto handle = [this, take = std::move(take)](const T& reply) {
        // Covers the listeners of the status as well as `take`. When a listener throws,
        // handlerFailed therefore follows a status that was already dispatched.
        try {
            NetActionToReceive(take(reply));
        } catch (const std::exception& error) {
            logLine(error.what());
            NetActionToReceive(status::handlerFailed);
        }
    };
    StartNetActionRequestDataRepeat<T>(host + url, form(std::move(fields)), handle, dispatcher());
}

void NetController::ActionTryEnter() {
    // Sign-in data found in the configuration moves to the stored record once, and only when both
    // parts are there. The record is written before the emptied configuration is saved, so an
    // interruption in between leaves the data in both places rather than in neither.
    if (ConfigSystem& legacy = configuration(); !legacy.login.empty() && !legacy.password.empty()) {
        accauntAccess.login = std::exchange(legacy.login, "");
        accauntAccess.password = std::exchange(legacy.password, "");
        SaveAccauntAccess();
        CoreConfigController::CoreBuild().Save();
    }
    logLine("ActionTryLogin");
    ActionTryLogin();
}

void NetController::ActionTryLogin() {
    const FormFields fields{{"login", accauntAccess.login},       {"password", accauntAccess.password},
                            {"regtoken", accauntAccess.regtoken}, {"playername", localplayer.playername},
                            {"netversion", netversion},           {"gamename", gamename}};
    requestAccount<DataConnectLogin>(urllogin, fields, [this](const DataConnectLogin& reply) {
        localplayer = reply.datalogin;
        // Must happen before the status is returned: on a successful login NetActionToReceive
        // saves accauntAccess, and would otherwise store the previous token.
        accauntAccess.regtoken = localplayer.regtoken;
        return reply.error;
    });
}

// Sends the login and password that accauntAccess holds, which the caller has to set first. The
// reply changes neither localplayer nor the token.
void NetController::ActionTryRegistration() {
    const FormFields fields{
        {"login", accauntAccess.login}, {"password", accauntAccess.password}, {"playername", localplayer.playername}};
    requestAccount<DataConnect>(urlregistration, fields, [this](const DataConnect& reply) { return takeMail(reply); });
}

void NetController::ActionDropPassword() {
    requestAccount<DataConnect>(urldroppassword, {{"password", accauntAccess.password}, {"login", accauntAccess.login}},
                                [this](const DataConnect& reply) { return takeMail(reply); });
}

std::string NetController::takeMail(const DataConnect& reply) {
    // Overwritten by each such reply, so that the place of an earlier mail does not linger.
    mailOutbox = reply.data;
    return reply.error;
}

void NetController::ActionTryCabinetLogin() {
    requestAccount<DataConnectLoginCabinet>(urlbinetlogin, {{"netindex", localplayer.netindex}},
                                            [this](const auto& reply) {
                                                // Stored before the status goes out, because a
                                                // listener that opens the account page needs it for
                                                // GetCabinetURL.
                                                cabinet.keytoken = reply.keytoken;
                                                return std::string(status::accountPageReady);
                                            });
}

void NetController::ButtonLoginClose() {
    // Has to come first: StopTiks abandons the requests in flight, and would take the closing
    // request with it if that had already begun.
    StopTiks();
    StartNetRequestForce(host + urlloginclose, form({{"netindex", localplayer.netindex}}));
    logLine("close online player " + localplayer.netindex);
}

// Closes the session while localplayer still has its netindex, then forgets the account, then
// enters again.
void NetController::ButtonLogout() {
    ButtonLoginClose();
    DropAccauntAccess();
    // The account's name must not pass to the guest who follows.
    localplayer.playername = guestName();
    // The sign-in data is empty by now, so this login carries only the guest's name to tell who is
    // coming.
    ActionTryEnter();
    indextable.game_id = indextable.gametoken = "-1";
}

// Needs the key that ActionTryCabinetLogin fetches, so call it after the status accountPageReady
// has arrived.
std::string NetController::GetCabinetURL() const {
    return host + urlcabinet + "?token=" + cabinet.keytoken + "&lang=" + language();
}

void NetController::ButtonStandartEULA() {
    openPageInLanguage(installation().developer_site, "/doc/eula.html", "/doc/ru/eula.html");
}

void NetController::ButtonPrivacyPolice() {
    openPageInLanguage(installation().developer_site, "/doc/privacypolicy.html", "/doc/ru/privacypolicy.html");
}

void NetController::ButtonSite() {
    openWebPage(installation().home_page);
}

void NetController::ButtonDetail() {
    openPageInLanguage(installation().service_site, "/doc/info.html", "/doc/ru/info.html");
}

} // namespace lt
