/*
 * Builds the account panel: a scrolling column of fields, buttons and the agreement toggle, with
 * help in the footer. Each control is stored in a field of the MenuOnlineLogin component, and
 * captions passed as empty text are left for code to fill. The order of creation is the order down
 * the column.
 */
#include "online/login/menu_online_login.h"
#include "screens/common/common.h"
#include "screens/online/online_screens.h"
#include "screens/style.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/my_input_field.h"
#include "ui/widgets/toggle_menu.h"
#include "ui/widgets/waiter.h"

namespace lt {
namespace {

using namespace style;

void entries(MenuOnlineLogin& login, Node& parent) {
    constexpr int longestAddress = 254;
    constexpr int longestPassword = 128;
    login.InputLogin = input(parent, "InputLogin", {"Почта", "Email"});
    login.InputLogin->tMP_InputField->characterLimit = longestAddress;
    login.InputPassword = input(parent, "InputPassword", {"Пароль", "Password"});
    login.InputPassword->tMP_InputField->characterLimit = longestPassword;
    login.InputPassword->tMP_InputField->masked = true;
}

// Answers the 16-high slot, not the rule in it, so hiding the node takes both away. The rule is 4
// high and centred, which leaves 6 above and below.
Node& separator(Node& parent) {
    Node& node = parent.addChild("Separator").setSizeDelta({0, gap});
    plate(node.addChild("rule").band(anchor::center, 0, 4, 96), softInk.withAlpha(0.4f), 2);
    return node;
}

} // namespace

MenuOnlineLogin& loginScreen(Node& parent) {
    auto& login = panel<MenuOnlineLogin>(parent, "menuOnlineLogin");
    const Page frame = page(login, {});
    login.Logininfo = frame.title;
    // The title carries the panel's login info, which may need more than one line.
    frame.title.setOverflow(Overflow::wrap);
    frame.title.setFontSize(38);

    Node& form = *scrollColumn(frame.body, "form").content;
    entries(login, form);
    login.Button_login = primaryButton(form, "Button_login", {});
    login.Button_droppassword = button(form, "Button_droppassword", {});
    login.Separator = separator(form);
    login.Button_agreement = button(form, "Button_agreement", {}, "policy");
    login.Button_agreement->node().setHeight(128).get<button_menu>()->Label->setFontSize(26);
    login.toggle_Agreement =
        toggleRow(form, "toggle_Agreement", {"Я принимаю соглашение", "I accept the agreement"}).tMP_toggle;
    login.Button_registration = button(form, "Button_registration", {}, "person_add");
    // Runs for each mode shown and sets the look both ways, so the button loses its primary style
    // again outside Registration.
    login.onShowMode.add([&login](auto mode) {
        setPrimary(*login.Button_registration, mode == MenuOnlineLogin::TypeLoginPanel::Registration);
    });
    login.Button_backtologin = button(form, "Button_backtologin", {}, "login");

    login.Button_help = button(frame.footer, "Button_help", {}, "help");
    grow(login.Button_help->node());
    // The field takes the waiter's Panel, not the waiter itself.
    login.WaiterLogin = waiterInPlace(frame.body, "WaiterLogin").Panel;
    return login;
}

} // namespace lt
