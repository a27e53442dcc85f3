/*
 * Lays out the alphabet as keys and turns touches into letters for whoever opened the keyboard.
 * SetBoard stores the callbacks, builds the keys and scales them to the panel. After that
 * onCompletedResultat passes touches to ComposedCells, which keeps tempcell on the key under the
 * finger, moves the raised preview and raises m_OnMove; lifting the finger also raises m_OnClick.
 * Both callbacks read tempcell, so it has to be current before either is raised.
 */
#include "board/keyboard/alpha_controller.h"

#include "base/unicode.h"
#include "engine/scene/scene.h"
#include "flow/tutorial.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "ui/sound/audio_controller.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {
namespace {

constexpr const char* keyTag = "alphacell";

/// The keys' letters in upper case, row by row.
std::vector<std::u32string> rowsOf(const WordController::Letters& letters) {
    const std::u32string alphabet = decodeUtf8(toUpper(letters.alphabet));
    const std::u32string rowStarts = decodeUtf8(toUpper(letters.breakletters));
    const size_t rowCount = CoreConfigController::NumberAlphaRowList.at(configuration().indexSelectNumberAlphaRow);
    // Layout 1 makes the row as long as the alphabet, so only the break letters split it.
    // Otherwise the division rounds up: 26 letters in 4 rows give 7 columns, hence rows of 7, 7, 7
    // and 5. An empty alphabet can give 0 columns, but then the loop that divides by it never
    // runs.
    const size_t columns =
        configuration().keyboardlayout == 1 ? alphabet.size() : (alphabet.size() + rowCount - 1) / rowCount;

    std::vector<std::u32string> rows;
    for (size_t i = 0; i < alphabet.size(); ++i) {
        // Index 0 meets the first test, so a row exists before anything is appended. A break
        // letter adds a row without restarting the count: with 7 columns and a break at index 9,
        // rows start at 0, 7, 9, 14 and 21.
        if (i % columns == 0 || rowStarts.find(alphabet[i]) != std::u32string::npos)
            rows.emplace_back();
        rows.back() += alphabet[i];
    }
    return rows;
}

Color letterColor(const std::string& letter, const std::string& vowels) {
    const bool marked = configuration().markvowels && vowels.find(letter) != std::string::npos;
    return marked ? ColorController::AlphaMarkVowels : ColorController::TextDarkColor;
}

pref_alphacell* keyAt(Vec2 position) {
    // A touch may hit several nodes, and those without the key tag are passed over.
    for (const Node* hit : TapController::RaycastMouse(position))
        if (hit->tag == keyTag)
            return hit->get<pref_alphacell>();
    return nullptr;
}

void spring(VectorTween& tween, Vec2 from, Vec2 to) {
    tween.From = from;
    tween.To = to;
    tween.Timer = 0.15f;
    tween.animationCurve = AnimationCurves::Instance->MiniSpring;
    tween.RunAnimateBegin();
}

} // namespace

void AlphaController::awake() {
    MonoPanel::awake();
    Instance = this;
    listen(tapController->onCompletedResultat, [this](const auto& resultat) { onCompletedResultat(resultat); });
    listen(scene().resized, [this] { Rescale(); });
}

void AlphaController::SetBoard(LetterResponse responseOnClick, LetterResponse responseOnMove,
                               std::function<void()> responseback) {
    ActionShowPanel();
    SetButton(Button_back, std::move(responseback));
    m_OnClick.set([this, respond = std::move(responseOnClick)] {
        // Lifting the finger off the keys leaves tempcell null, and then no letter is reported.
        if (tempcell && respond)
            respond(tempcell->label->text());
    });
    m_OnMove.set([this, respond = std::move(responseOnMove)] {
        if (respond)
            respond(tempcell ? tempcell->label->text() : "");
    });
    buildKeys();
    // Needs the new row counts and content size, so it can't come before buildKeys.
    Rescale();
    Tutorial::Build().SetAlphaKeyboard();
}

void AlphaController::buildKeys() {
    // Goes first because it walks celllist to hide the shadows and lets go of the key in tempcell.
    DestroyLookButton();
    destroyNodes(celllist);
    Content->setScale({1, 1});
    temp_zerocell = {.size = {pref_alphacell.size.x, pref_alphacell.size.x}, .lossyscale = AlphaLayer->worldScale()};

    const WordController::Letters letters = CoreController::CoreBuild().wordController.getalphabet();
    const std::vector<std::u32string> rows = rowsOf(letters);
    // The width starts at 0 and grows to the longest row found below.
    counletters = {0, static_cast<int>(rows.size())};
    for (int row = 0; row < counletters.y; ++row) {
        const int length = static_cast<int>(rows[row].size());
        counletters.x = std::max(counletters.x, length);
        for (int column = 0; column < length; ++column) {
            const std::string letter = encodeUtf8(rows[row][column]);
            Key& key = makeKey(*Content, letter, letterColor(letter, letters.vowels));
            key.indexcell = static_cast<int>(celllist.size());
            key.node().tag = keyTag;
            // Each row is centred on its own length. With cells 100 wide, a row of 7 starts at
            // -300 and a row of 5 at -200.
            key.anchoredPlaceTo(temp_zerocell.centreOf({column, row}, {length, counletters.y}), false);
            celllist.push_back(key);
        }
    }
    Content->setSizeDelta(temp_zerocell.sizeOf(counletters));
}

AlphaController::Key& AlphaController::makeKey(Node& parent, const std::string& letter, Color color) {
    Key& key = pref_alphacell.instantiate(parent);
    key.node().setSizeDelta(temp_zerocell.size);
    key.label->setText(letter);
    key.label->setColor(color);
    key.label->node().stretch(Insets::all(offsetLetter));
    key.Frame->setActive(false);
    key.Shadow->setActive(false);
    return key;
}

void AlphaController::Rescale() {
    // Also keeps an empty keyboard from dividing by a row length of 0, and covers a resize that
    // arrives before any keys are built.
    if (celllist.empty())
        return;
    const float width = AlphaLayer->size().x;
    // The height at which square keys fill the width: 715 wide, offset 15, 10 columns and 4 rows
    // give 700 / 10 * 4 + 15 = 295.
    const float needed = (width - offsetcontent) / counletters.x * counletters.y + offsetcontent;
    const float height = std::min(needed, AlphaLayer->parent()->size().y);
    AlphaLayer->setSizeDelta({0, height});

    // Fits the keys both ways. With cells of 100, the content above is 1000 by 400, and a height
    // of 295 gives 280 / 400 = 0.7. If the parent allows only 250, the height decides and the
    // scale falls to 235 / 400 = 0.5875.
    const float scale = std::min((height - offsetcontent) / Content->size().y, width / Content->size().x);
    Content->setScale({scale, scale}).setAnchoredPosition({});
}

void AlphaController::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    _open = true;
}

void AlphaController::ActionForceShowPanel() {
    MonoPanel::ActionForceShowPanel();
    _open = true;
}

void AlphaController::ActionHidePanel() {
    MonoPanel::ActionHidePanel();
    close();
}

void AlphaController::ActionForceHidePanel() {
    MonoPanel::ActionForceHidePanel();
    close();
}

void AlphaController::close() {
    // Cleared before the touch is dropped, so onCompletedResultat ignores any result that arrives
    // from here on.
    _open = false;
    tapController->UnTap();
    DestroyLookButton();
}

void AlphaController::onCompletedResultat(const TapController::ResultatTap& resultat) {
    if (!_open || celllist.empty())
        return;
    switch (resultat.action) {
    case TapController::Phase::Began:
        tapController->fitDeadZoneTo(celllist.front()->node());
        DestroyLookButton();
        ComposedCells(resultat);
        break;
    case TapController::Phase::Moved: ComposedCells(resultat); break;
    case TapController::Phase::Ended:
        // Forgetting the key makes ComposedCells treat it as newly touched, so m_OnMove is raised
        // for the final position before m_OnClick, even if the finger hasn't left the key.
        DestroyLookButton();
        ComposedCells(resultat);
        raise(m_OnClick);
        break;
    case TapController::Phase::Double:
    case TapController::Phase::Exit: break;
    }
}

void AlphaController::ComposedCells(const TapController::ResultatTap& resultat) {
    Key* key = keyAt(resultat.tapposnooffset);
    // Staying on one key raises nothing. Off the keys the test fails, so every such position
    // clears the preview and reports an empty text.
    if (key && tempcell == key)
        return;
    DestroyLookButton();
    if (key) {
        tempcell = key;
        AudioController::Instance->PlayTurn(key->indexcell * 0.5f);
        key->Shadow->setActive(true);
        showPreview(*key);
    }
    raise(m_OnMove);
}

void AlphaController::raise(const Signal<>& event) const {
    if (isActiveAndEnabled())
        event();
}

void AlphaController::showPreview(const Key& key) {
    Key& preview = makeKey(*AlphaLayer, key.label->text(), key.label->color());
    preview.Frame->setActive(true);
    preview.node().name = "lookbutton";
    // The preview lies over the keyboard and must not catch touches meant for the keys below.
    preview.node().get<Graphic>()->raycastTarget = false;
    lookbutton = preview.node();

    // Larger than its key, and never smaller than a finger, however small the keys are.
    const Vec2 keyScale = Content->scale();
    // A key scale of 0.5 gives a preview scale of 1.2, and a key scale of 1.5 gives 1.8.
    const float scale = std::max(keyScale.x, 1.f) * 1.2f;
    const float side = temp_zerocell.size.x * scale;
    // Keeps the preview inside the layer: 700 wide with a side of 120 gives 290, so a key at 320
    // has its preview at 290. The lower bound of 0 matters because std::clamp needs its limits in
    // order.
    const float reach = std::max(AlphaLayer->size().x - side, 0.f) / 2;
    // The preview hangs on AlphaLayer, not on the scaled Content, so the key's position has to be
    // converted.
    const Vec2 from = key.node().anchoredPosition() * keyScale;
    spring(lookbutton->add<AnimateBaseScaleGUI>(), keyScale, {scale, scale});
    spring(lookbutton->add<AnimateBaseMoveAnchoredGUI>(), from, {std::clamp(from.x, -reach, reach), from.y + side});
}

void AlphaController::DestroyLookButton() {
    destroyNode(lookbutton);
    tempcell = nullptr;
    for (const auto& key : celllist)
        key->Shadow->setActive(false);
}

} // namespace lt
