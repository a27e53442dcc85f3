#pragma once

#include "engine/controls/control.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace lt {

class Image;
class Label;
class ScrollView;

struct DropdownOption {
    std::string text;
    Sprite image;
    Color color = colors::white; ///< tints the image
};

/// Shows one option: the closed dropdown's caption, or a row of its list. Each part is optional.
class OptionView : public Component {
public:
    Ref<Label> label;
    Ref<Image> image;       ///< hidden for an option without one
    Ref<Node> selectedMark; ///< shown for the chosen option
    /// For a look that goes beyond these parts.
    Signal<const DropdownOption&> onShow;

    void show(const DropdownOption& option, bool selected);
};

/// Opens its list over everything else, below itself or wherever there is room.
class Dropdown : public Control {
public:
    Ref<OptionView> caption;
    /// Its size is the least width and the greatest height of the list; the viewport's offsets are its margins.
    Template<ScrollView> listTemplate;
    /// Its height is the row pitch. The dropdown makes each row a button.
    Template<OptionView> itemTemplate;
    /// Raised only when the user chooses another option than the present one.
    Signal<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return _options; }
    /// Also refreshes the caption; the value is kept within the new options.
    void setOptions(std::vector<DropdownOption> options);
    void setOptions(const std::vector<std::string>& texts);
    void setOptionImage(int index, const Sprite& image);

    int value() const { return _value; }
    void setValueWithoutNotify(int value);

    bool isOpen() const { return static_cast<bool>(_blocker); }
    void close();

protected:
    void awake() override;
    void activate(Vec2 position) override;
    void onDisable() override;

private:
    void addRow(Node& content, int index);
    void place(ScrollView& list);
    void choose(int index);

    std::vector<DropdownOption> _options;
    int _value = 0;
    Ref<Node> _blocker;
};

} // namespace lt
