/*
 * Binds callbacks to controls: the new listener goes in first, then the starting value, through a
 * setter that does not notify. The listeners of toggles and dropdowns also write the user's choice
 * back after the callback has run.
 */
#include "ui/panels/mono_action.h"

namespace lt {

void MonoAction::SetButton(const Ref<Button>& button, std::function<void()> call) {
    button->onClick.set(std::move(call));
}

void MonoAction::SetToggle(const Ref<Toggle>& toggle, std::function<void(bool)> call, bool initial) {
    toggle->onValueChanged.set([toggle, call = std::move(call)](bool on) {
        call(on);
        // Comes after `call`: if that switched the toggle off while the user turned it on, it
        // still ends up on, with no second notification.
        toggle->setIsOnWithoutNotify(on);
    });
    toggle->setIsOnWithoutNotify(initial);
}

void MonoAction::SetDropDown(const Ref<Dropdown>& dropdown, std::function<void(int)> call, int initial) {
    dropdown->onValueChanged.set([dropdown, call = std::move(call)](int index) {
        call(index);
        dropdown->setValueWithoutNotify(index);
    });
    dropdown->setValueWithoutNotify(initial);
}

void MonoAction::SetDropDown(const Ref<Dropdown>& dropdown, std::function<void(int)> call,
                             std::vector<DropdownOption> optiondata, int initial) {
    // The options go in first, as `initial` is an index into the new list.
    dropdown->setOptions(std::move(optiondata));
    SetDropDown(dropdown, std::move(call), initial);
}

void MonoAction::SetDropDown(const Ref<Dropdown>& dropdown, std::function<void(int)> call,
                             const std::vector<std::string>& optiondata, int initial) {
    dropdown->setOptions(optiondata);
    SetDropDown(dropdown, std::move(call), initial);
}

void MonoAction::SetInputField(const Ref<TextInput>& inputfield, std::function<void(std::string)> onEndEdit,
                               std::function<void(std::string)> onValueChanged) {
    inputfield->onEndEdit.set(std::move(onEndEdit));
    // With the default empty function this clears a listener left from an earlier binding.
    inputfield->onValueChanged.set(std::move(onValueChanged));
}

void MonoAction::SetSlider(const Ref<Slider>& slider, std::function<void(float)> call, float initial) {
    slider->onValueChanged.set(std::move(call));
    slider->setValueWithoutNotify(initial);
}

} // namespace lt
