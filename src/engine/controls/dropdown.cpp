/*
 * Builds the list anew at each opening and destroys it at each closing. Opening lays a blocker
 * button over the canvas and puts the list with its rows inside it, so destroying the blocker
 * removes everything, and the reference to it doubles as the open state. A click outside ends in
 * `close`, a click on a row in `choose`, which raises `onValueChanged`. Values and options set
 * from code refresh the caption without raising it.
 */
#include "engine/controls/dropdown.h"

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scene.h"

namespace lt {
namespace {

constexpr int listSortOrder = 31000;
/// Between the list and its dropdown, and between the list and the screen's edges.
constexpr float gap = 8;

} // namespace

void OptionView::show(const DropdownOption& option, bool selected) {
    if (label)
        label->setText(option.text);
    if (image) {
        image->setSprite(option.image);
        image->setColor(option.color);
        image->node().setActive(static_cast<bool>(option.image));
    }
    if (selectedMark)
        selectedMark->setActive(selected);
    onShow(option);
}

void Dropdown::awake() {
    // An open list was placed for the old screen size, so a resize closes it.
    listen(scene().resized, [this] { close(); });
    setValueWithoutNotify(_value);
}

void Dropdown::onDisable() {
    Control::onDisable();
    close();
}

void Dropdown::setOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    setValueWithoutNotify(_value);
}

void Dropdown::setOptions(const std::vector<std::string>& texts) {
    std::vector<DropdownOption> options;
    options.reserve(texts.size());
    for (const std::string& text : texts)
        options.push_back({text});
    setOptions(std::move(options));
}

void Dropdown::setOptionImage(int index, const Sprite& image) {
    _options.at(index).image = image;
    setValueWithoutNotify(_value);
}

void Dropdown::setValueWithoutNotify(int value) {
    // With three options, 7 becomes 2 and -1 becomes 0. Without options the value is 0 and the
    // caption shows a blank one.
    _value = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (caption)
        caption->show(_options.empty() ? DropdownOption{} : _options[_value], true);
}

void Dropdown::close() {
    destroyNode(_blocker);
}

void Dropdown::activate(Vec2) {
    if (_options.empty() || isOpen())
        return;
    _blocker = scene().canvas().addChild("Blocker").stretch().setSortOrder(listSortOrder);
    auto& outside = _blocker->add<Button>();
    // The tint covers the whole subtree, so the usual one would darken the list at a press outside
    // it.
    outside.pressedTint = colors::white;
    outside.answersBackKey = true;
    outside.onClick.add(whileAlive(*this, [this] { close(); }));

    ScrollView& list = listTemplate.instantiate(*_blocker);
    // The height comes before `place`, which reads it, and the rows come before `reveal`, which
    // needs the chosen one.
    list.content->setHeight(itemTemplate.size.y * static_cast<float>(_options.size()));
    place(list);
    for (int index = 0; index < std::ssize(_options); ++index)
        addRow(*list.content, index);
    // The value serves as child index, so the template's content must bring no children of its
    // own.
    list.reveal(*list.content->children()[_value]);
}

void Dropdown::addRow(Node& content, int index) {
    OptionView& row = itemTemplate.instantiate(content);
    row.node().band(anchor::top, -itemTemplate.size.y * static_cast<float>(index), itemTemplate.size.y);
    row.show(_options[index], index == _value);
    row.node().getOrAdd<Button>().onClick.set(whileAlive(*this, [this, index] { choose(index); }));
}

void Dropdown::place(ScrollView& list) {
    const Vec2 screen = scene().canvas().size();
    const Rect world = node().worldRect();
    // Brings the dropdown's rectangle into canvas units, in which the screen, the gaps and the
    // templates are measured.
    const Rect own{world.min / scene().scaleFactor(), world.max / scene().scaleFactor()};
    const float below = own.min.y - 2 * gap;
    const float above = screen.y - own.max.y - 2 * gap;
    // Margins make the viewport's size delta negative, so subtracting it adds them: content of 200
    // with a delta of -10 wants 210, unless the template is lower.
    const float wanted = std::min(list.content->size().y - list.viewport->sizeDelta().y, listTemplate.size.y);

    // Opens upwards only if the list does not fit below and there is more room above: wanting 300
    // with 200 below and 250 above, it opens upwards, cut to 250.
    const bool downwards = below >= wanted || below >= above;
    const Vec2 size{std::min(std::max(own.width(), listTemplate.size.x), screen.x - 2 * gap),
                    std::min(wanted, downwards ? below : above)};
    const float x = std::max(gap, std::min(own.center().x - size.x / 2, screen.x - gap - size.x));
    list.node().pin(anchor::bottomLeft, {x, downwards ? own.min.y - gap - size.y : own.max.y + gap}, size);
}

void Dropdown::choose(int index) {
    close();
    // `setOptions` leaves an open list as it is, so a row may stand for an option that no longer
    // exists.
    if (index == _value || index >= std::ssize(_options))
        return;
    setValueWithoutNotify(index);
    onValueChanged(index);
}

} // namespace lt
