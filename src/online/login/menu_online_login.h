#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

class Label;
class MyInputField;
class Toggle;

/// Logging in, registering and resetting the password. The lobby handles the replies.
class MenuOnlineLogin : public MonoPanel {
public:
    enum class TypeLoginPanel { Login, Registration };

    TypeLoginPanel _typeLoginPanel = TypeLoginPanel::Login;
    Ref<Label> Logininfo;
    Ref<MyInputField> InputLogin;
    Ref<MyInputField> InputPassword;
    Ref<Button> Button_login;
    Ref<Button> Button_droppassword;
    Ref<Button> Button_registration;
    Ref<Button> Button_backtologin;
    Ref<Node> Separator;
    Ref<Button> Button_help;
    Ref<Button> Button_agreement;
    Ref<Toggle> toggle_Agreement;
    Ref<Node> WaiterLogin;
    int counttrywronglogin = 0;
    int maxcounttrywronglogin = 5;
    int start_tamer = 0; ///< seconds left of the lock

    /// For the look, which has one primary action in each mode.
    Signal<TypeLoginPanel> onShowMode;

    void ShowLoginPanel();
    void ShowPanelLike(TypeLoginPanel mode);
    void ActionShowPanel() override;
    void ActionBack() override { ActionHidePanel(); }
    /// Locks the three request buttons for 15 seconds.
    void CloseButtonForTimer();
    /// The last of too many refused logins starts the lock.
    void countWrongLogin();

    /// The Russian and Latin letters and the digits among the first 20 characters.
    static std::string CheckOnlyAlphaNumericString(std::string_view text);
    /// Whether the text contains something like an address.
    static bool CheckEmail(const std::string& text);

protected:
    void start() override;

private:
    void ActionInputLogin(const std::string& text);
    void ActionInputPassword(const std::string& text);
    void ActionTryLogin();
    void ActionDropPassword();
    void ActionTryRegistration();
    void ActionAgreement(bool on);
    void ActionBackToLogin() { ShowPanelLike(TypeLoginPanel::Login); }
    static void ActionHelp();
    static void ActionGotoAgreement();

    /// Says so in a toast when they are not.
    bool entriesAreFilled();
    void ShowTextInfo();
    void SetInfoLogin(const std::string& text);
    void TimerButton();
    void OpenButtonForTimer();
    void allowRequests(bool allowed);
};

} // namespace lt
