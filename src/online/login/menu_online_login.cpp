/*
 * Drives one panel that serves both logging in and registering, with ShowPanelLike switching
 * between the two. Edits go straight into the account data held by NetController, while the
 * request actions check the fields, pass the work to NetController and show the waiter. A password
 * reset, a registration or too many refused logins start a countdown that disables the request
 * buttons and writes the seconds left into the info text.
 */
#include "online/login/menu_online_login.h"

#include "base/log.h"
#include "base/unicode.h"
#include "engine/graphics/label.h"
#include "model/config/color_controller.h"
#include "online/client/net_controller.h"
#include "online/lobby/menu_online.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/long_name.h"
#include "ui/widgets/my_input_field.h"

#include <re2/re2.h>

namespace lt {
namespace {

using Texts = LocalizationText;

constexpr int lockSeconds = 15;
// The timer is started, looked up and cancelled under this name, so all three have to use the same
// one.
const std::string lockTimer = "TimerButton";

void setCaption(const Ref<Button>& button, const std::string& text) {
    button->node().get<button_menu>()->Label->setText(text);
}

/// A help page is a heading and then steps, one to a paragraph, which read best from the left.
std::string withStepsFromTheLeft(const std::string& page) {
    // The blank line goes with the steps: "Title\n\nStep" becomes "Title" followed by the aligned
    // "\n\nStep". A page without a blank line is returned as it is.
    const size_t steps = page.find("\n\n");
    if (steps == std::string::npos)
        return page;
    return page.substr(0, steps) + RichTagsText::TagAlignLeft(page.substr(steps));
}

} // namespace

std::string MenuOnlineLogin::CheckOnlyAlphaNumericString(std::string_view text) {
    constexpr int longestName = 20;
    // The cut comes before the filter, so characters that are removed still count: twenty
    // characters with five spaces among them leave fifteen.
    std::string name = letterRange(validUtf8(text), 0, longestName);
    // RE2 reads the text as UTF-8, so the class matches whole Cyrillic letters and not their
    // single bytes; the name was made valid UTF-8 above.
    RE2::GlobalReplace(&name, "[^а-яА-Яa-zA-Z0-9]", "");
    return name;
}

// A partial match is enough, so text around the address does not make the check fail.
bool MenuOnlineLogin::CheckEmail(const std::string& text) {
    // A backtracking matcher needs exponential time for this pattern.
    return RE2::PartialMatch(text, "[a-z0-9!#$%&;'*+/=?^_`{|}~-]+(?:.[a-z0-9!#$%&;'*+/=?^_`{|}~-]+)*"
                                   "@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?");
}

void MenuOnlineLogin::start() {
    SetInputField(InputLogin->tMP_InputField, [this](const std::string& text) { ActionInputLogin(text); });
    SetInputField(InputPassword->tMP_InputField, [this](const std::string& text) { ActionInputPassword(text); });
    SetButton(Button_login, [this] { ActionTryLogin(); });
    SetButton(Button_droppassword, [this] { ActionDropPassword(); });
    SetButton(Button_registration, [this] { ActionTryRegistration(); });
    SetButton(Button_agreement, ActionGotoAgreement);
    SetButton(Button_help, ActionHelp);
    SetButton(Button_backtologin, [this] { ActionBackToLogin(); });
    SetToggle(
        toggle_Agreement, [this](bool on) { ActionAgreement(on); }, true);
}

void MenuOnlineLogin::ShowLoginPanel() {
    // Nothing of the lobby below stays lifted over the login.
    LongName::ToShortNameAll();
    // Emptying without notice keeps the input handlers from running, so the account data in
    // NetController is not overwritten with empty strings.
    InputLogin->tMP_InputField->setTextWithoutNotify("");
    InputPassword->tMP_InputField->setTextWithoutNotify("");
    ShowPanelLike(TypeLoginPanel::Login);
}

void MenuOnlineLogin::ShowPanelLike(TypeLoginPanel mode) {
    // Has to be stored before ShowTextInfo, which picks its text by this field.
    _typeLoginPanel = mode;
    ShowTextInfo();
    const bool login = mode == TypeLoginPanel::Login;
    Button_login->node().setActive(login);
    Button_droppassword->node().setActive(login);
    Separator->setActive(login);
    Button_backtologin->node().setActive(!login);
    toggle_Agreement->node().setActive(!login);
    // Consent is asked for anew at each switch of mode. The toggle is cleared silently, because
    // ActionAgreement(false) would replace the text that ShowTextInfo has just set.
    toggle_Agreement->setIsOnWithoutNotify(false);
    onShowMode(mode);
    ActionShowPanel();
}

// Texts are fetched at each showing and not once in start(). The waiter is hidden too, so one left
// from an earlier request does not reappear with the panel.
void MenuOnlineLogin::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    InputLogin->tMP_InputField->placeholder->setText(Texts::index50());
    InputPassword->tMP_InputField->placeholder->setText(Texts::index50_1());
    setCaption(Button_login, Texts::index50_2());
    setCaption(Button_droppassword, Texts::index50_4());
    setCaption(Button_registration, Texts::index50_3());
    setCaption(Button_agreement, Texts::index50_6());
    setCaption(Button_help, Texts::index50_9());
    setCaption(Button_backtologin, Texts::index1_0_1());
    WaiterLogin->setActive(false);
}

void MenuOnlineLogin::ShowTextInfo() {
    SetInfoLogin(_typeLoginPanel == TypeLoginPanel::Login ? Texts::index50_7() : Texts::index50_7_1_1());
}

void MenuOnlineLogin::SetInfoLogin(const std::string& text) {
    Logininfo->node().setActive(false).setActive(true);
    Logininfo->setText(text);
}

void MenuOnlineLogin::ActionInputLogin(const std::string& text) {
    // This runs as the field's own change handler, so a set that notified would call it again.
    InputLogin->tMP_InputField->setTextWithoutNotify(text);
    NetController::Build()->accauntAccess.login = text;
}

void MenuOnlineLogin::ActionInputPassword(const std::string& text) {
    InputPassword->tMP_InputField->setTextWithoutNotify(text);
    NetController::Build()->accauntAccess.password = text;
}

bool MenuOnlineLogin::entriesAreFilled() {
    // Reads the fields and not the stored account data, so a password cleared after a login
    // attempt must be typed again before the next request.
    const bool filled =
        CheckEmail(InputLogin->tMP_InputField->text()) && !InputPassword->tMP_InputField->text().empty();
    if (!filled)
        PopupMessage::Build()->SetOnceFastText(Texts::index47(), ColorController::Popup1);
    return filled;
}

void MenuOnlineLogin::ActionTryLogin() {
    if (!entriesAreFilled())
        return;
    NetController::Build()->ActionTryEnter();
    WaiterLogin->setActive(true);
    // Only the visible field is cleared. With a notification ActionInputPassword would run and
    // replace the stored password by an empty one right after the request was started.
    InputPassword->tMP_InputField->setTextWithoutNotify("");
}

void MenuOnlineLogin::ActionDropPassword() {
    if (!entriesAreFilled())
        return;
    NetController::Build()->ActionDropPassword();
    WaiterLogin->setActive(true);
    // The lock starts with the request itself, whatever the reply will be; a login is locked only
    // after repeated refusals.
    CloseButtonForTimer();
}

void MenuOnlineLogin::ActionTryRegistration() {
    // The button is visible in both modes. In login mode a press merely opens the registration
    // form; there the next press checks the agreement first, then the fields, and only then sends.
    if (_typeLoginPanel == TypeLoginPanel::Login) {
        ShowPanelLike(TypeLoginPanel::Registration);
    } else if (!toggle_Agreement->isOn()) {
        // Called just for its reminder text; the toggle itself is not changed.
        ActionAgreement(false);
    } else if (entriesAreFilled()) {
        NetController::Build()->ActionTryRegistration();
        CloseButtonForTimer();
        WaiterLogin->setActive(true);
    }
}

void MenuOnlineLogin::ActionAgreement(bool on) {
    on ? ShowTextInfo() : SetInfoLogin(Texts::index50_6_1());
}

void MenuOnlineLogin::countWrongLogin() {
    // With the limit at 5, four refusals return here and the fifth starts the lock, after which
    // counting begins again from 0.
    if (++counttrywronglogin < maxcounttrywronglogin)
        return;
    CloseButtonForTimer();
    counttrywronglogin = 0;
}

void MenuOnlineLogin::CloseButtonForTimer() {
    start_tamer = lockSeconds;
    // A lock during a lock only puts the count back to 15. A second timer would take two seconds
    // off for each one that passes.
    if (!isInvoking(lockTimer))
        invokeRepeating(lockTimer, 0, 1, [this] { TimerButton(); });
    allowRequests(false);
}

void MenuOnlineLogin::TimerButton() {
    logLine(std::to_string(start_tamer));
    // Counting down before the test makes the first tick show 14 and the fifteenth show 0; the
    // sixteenth reaches -1 and opens the buttons. As the first tick has no delay, that is 15
    // seconds after the start.
    if (--start_tamer < 0)
        OpenButtonForTimer();
    else
        Logininfo->setText(Texts::index50_8() + "..." + std::to_string(start_tamer));
}

void MenuOnlineLogin::OpenButtonForTimer() {
    cancelInvoke(lockTimer);
    // Puts the text of the current mode back in place of the countdown, even if the mode was
    // switched during the lock.
    ShowTextInfo();
    allowRequests(true);
}

// Help, the agreement and the way back to the login are left out, so they stay usable during a
// lock.
void MenuOnlineLogin::allowRequests(bool allowed) {
    for (const auto& button : {Button_droppassword, Button_registration, Button_login})
        button->setInteractable(allowed);
}

void MenuOnlineLogin::ActionHelp() {
    // The topic is the index of the chosen answer: 0 opens the first page and any other the
    // second, in the order of the answers listed below.
    const auto explain = [](int topic) {
        AskPanel::Build()->MakeAskPanel(
            {.title = withStepsFromTheLeft(topic == 0 ? Texts::index205_0() : Texts::index205_1()),
             .answers = {Texts::index2_5()},
             .canceledBG = true});
    };
    AskPanel::Build()->MakeAskPanel({.title = Texts::index50_9(),
                                     .answers = {Texts::index205_0_1(), Texts::index205_1_1()},
                                     .cancelCaption = Texts::index1(),
                                     .canceledBG = true,
                                     .response = explain});
}

void MenuOnlineLogin::ActionGotoAgreement() {
    // The answer's index is ignored, since the question offers only one; cancelling does not lead
    // here.
    const auto leave = [](int) {
        // The main menu closes every question, and with it the message of a device without a browser.
        MenuOnline::Instance->ActionBack();
        NetController::ButtonDetail();
    };
    AskPanel::Build()->MakeAskPanel({.title = Texts::index50_5(),
                                     .answers = {Texts::index2()},
                                     .cancelCaption = Texts::index1(),
                                     .canceledBG = true,
                                     .response = leave});
}

} // namespace lt
