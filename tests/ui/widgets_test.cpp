/*
 * Tests the smaller interface parts in one scene: labels and colours that follow language and
 * theme, effects that clean up after themselves, and widgets with their own layout or touch rules.
 * Many tests hide, move or destroy a node half way, then check that no half-finished state or
 * orphaned node remains. Several settings are static or shared, so a test sets the ones it depends
 * on before it triggers the change.
 */
#include "base/unicode.h"
#include "model/config/core_config_controller.h"
#include "screens/style.h"
#include "ui/effects/auto_tiled.h"
#include "ui/effects/effect_simple.h"
#include "ui/labels/localization_controller.h"
#include "ui/themes/theme_followers.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/aligned_grid_layout.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/long_name.h"
#include "ui/widgets/rating_star_controller.h"
#include "ui/widgets/shadow_bg.h"

namespace lt {

namespace {

using Followers = UiTest;

TEST_F(Followers, OfTheLanguageChangeWhileHiddenUntilGivenATextOfTheirOwn) {
    Label& hidden = style::label(*stage, "hidden", {"Да", "Yes"});
    Label& own = style::label(*stage, "own", {"Нет", "No"});
    hidden.node().setActive(false);
    // Replacing the text detaches the label from the language, so the change below must leave
    // "5x5" alone.
    LocalizationController::replace(own, "5x5");
    // Setting the language alone is not what the test relies on: the call after it passes the
    // change on, also to the hidden label. The fixture's destructor sets the language back to 0.
    Language::selectlang = 1;
    Language::GlobalChangeLang();
    EXPECT_EQ(hidden.text(), "Yes");
    EXPECT_EQ(own.text(), "5x5");
}

TEST_F(Followers, OfTheThemeAnswerOnlyTheirOwnSignalUntilReleased) {
    Label& loose = addBox().add<DinamicTextColor>().node().add<Label>();
    Label& letter = addBox().add<DinamicCellTextColorByConfig>().node().add<Label>();
    Label& released = addBox().add<DinamicCellTextColorByConfig>().node().add<Label>();
    frame();

    configuration().themesselector = 3;
    configuration().bgfield = false;
    letter.node().setActive(false);
    released.node().get<DinamicCellTextColorByConfig>()->DestroyThis();
    // The signal belongs to one follower type. The hidden letter takes the new colour, the
    // released label no longer listens, and the loose one follows another type, so both keep the
    // dark colour.
    DinamicCellTextColorByConfig::SetColor();
    EXPECT_EQ(letter.color(), ColorController::TextLightColor);
    EXPECT_EQ(released.color(), ColorController::TextDarkColor);
    EXPECT_EQ(loose.color(), ColorController::TextDarkColor);
}

TEST_F(Followers, AnEdgePanelHiddenHalfWayStillEndsUpGone) {
    Node& panel = addBox().add<DinamicBGColorByConfig>().node();
    wait(1);
    configuration().themesselector = 0;
    DinamicBGColorByConfig::SetColor();
    wait(0.1);
    // Hiding the panel 0.1 s into its change cuts the animation off. Showing it again must find it
    // at scale zero, not stuck at a size in between.
    panel.setActive(false).setActive(true);
    EXPECT_EQ(panel.scale(), Vec2{});
}

// Sets up a tiled backdrop and the effects that draw on it. The lights become children of the
// backdrop, so counting its children shows how many are alive.
class Effects : public UiTest {
protected:
    Effects() {
        buildTogether([this] {
            tiles = style::backdrop(*stage).node();
            effects = buildEffects(canvas(), *tiles->get<Image>());
        });
    }

    Ref<Node> tiles;
    Ref<EffectSimple> effects;
};

TEST_F(Effects, LightsEndByThemselvesOrWithTheirBackground) {
    const Node& cell = addBox();
    effects->RunTilesCirscle(cell);
    EXPECT_EQ(tiles->children().size(), 2u);
    // The backdrop is inside the stage and is hidden with it, so the lights must go by the next
    // frame without playing to their end.
    stage->setActive(false);
    frame();
    EXPECT_EQ(tiles->children().size(), 0u);

    stage->setActive(true);
    configuration().wavefield = false;
    effects->RunTilesCirscle(cell);
    EXPECT_EQ(tiles->children().size(), 1u) << "a new band, and no wave";
    wait(1.5);
    EXPECT_EQ(tiles->children().size(), 0u);
    EXPECT_TRUE(sleeps());
}

TEST_F(Effects, TheShineCountsUpToTheTotalAndGoes) {
    Node& panel = addBox();
    effects->ActiveShopShine(panel, 50, 37);
    // The Ref empties when the shine is destroyed, which the last check uses. at(0) throws if no
    // shine was made.
    const Ref<bigstar> shine = panel.getAllInChildren<bigstar>().at(0);
    EXPECT_EQ(shine->subtext->text(), "0");
    wait(0.9);
    EXPECT_EQ(shine->subtext->text(), "37");
    wait(1);
    EXPECT_FALSE(shine);
}

TEST_F(Effects, PartialTilesAreSharedBetweenTheEdges) {
    const Image& image = *tiles->get<Image>();
    // Three whole tiles fit across, so there is no offset. Of the 3.5 down, the spare half is
    // split into a quarter tile at each edge.
    tiles->setSize(image.tileSize() * Vec2{3, 3.5f});
    frame();
    EXPECT_EQ(image.tileOffset(), (Vec2{0, 0.25f}));
}

using Widgets = UiTest;

TEST_F(Widgets, ARatingIsClampedAndNeverLeftHalfWay) {
    ratingstarcontroller& stars = ratingStarsTemplate(40).instantiate(*stage);
    // Five stars of 40 make a full width of 200. The rating 1.7 counts as 1, so the fill is
    // heading for 200 and is near 100 half way.
    stars.FillRating(1.7f);
    wait(0.15);
    EXPECT_NEAR(stars.fill->size().x, 100, 30);
    // Hiding the stars finishes the fill at once. The next rating arrives while they are hidden,
    // so it must take effect without any waiting.
    stars.node().setActive(false);
    EXPECT_EQ(stars.fill->size().x, 200);
    stars.FillRating(-1);
    EXPECT_EQ(stars.fill->size().x, 0);
}

TEST_F(Widgets, AShadowLiesJustBehindItsOwnerWhileThatIsShown) {
    // This extra box stands before the owner, so a shadow simply put first among the siblings
    // would fail the index check.
    addBox();
    Node& owner = addBox();
    buildTogether([&] { addShadow(owner); });
    frame();
    const Ref<Node> shadow = owner.get<ShadowBG>()->pl;
    EXPECT_EQ(shadow->siblingIndex() + 1, owner.siblingIndex());
    // The shadow reaches 20 beyond the owner to the left, right and below but only 5 above, so a
    // box of 100 by 100 gets one of 140 by 125.
    EXPECT_EQ(shadow->worldRect(), (Rect{owner.worldRect().min - Vec2{20, 20}, owner.worldRect().max + Vec2{20, 5}}));
    owner.destroy();
    frame();
    EXPECT_FALSE(shadow);
}

/// A name on a button of that size, in the style of the lobby's rows.
LongName& addLongName(Node& parent, Vec2 size, const std::string& text) {
    auto& name = parent.addChild("name").setSizeDelta(size).add<LongName>();
    name.isShowShortLabelBG = false;
    // The frame is a child of its own so that it can widen while the name's node keeps its size.
    // The tests compare the two rectangles to tell whether the name is long.
    name.framelong = name.node().addChild("frame");
    name.LabelBG = name.framelong->addChild("LabelBG").stretch().add<Image>();
    name.label = style::label(*name.framelong, "name", {text, ""});
    name.label->node().stretch();
    return name;
}

TEST_F(Widgets, OneLongNameIsWideAtATimeAndStaysOnScreen) {
    const auto addName = [this](Vec2 position) -> LongName& {
        return addLongName(addBox().setWorldPosition(position), {100, 100}, "Константин Константинович");
    };
    // The box spans x from 10 to 110. Widened evenly to over 300 it would leave the screen on the
    // left, so it has to be pushed back to 0.
    LongName& atTheEdge = addName({60, 900});
    LongName& other = addName({360, 300});
    frame();

    tap(atTheEdge);
    EXPECT_GT(atTheEdge.framelong->size().x, 300);
    EXPECT_NEAR(atTheEdge.framelong->worldRect().min.x, 0, 0.1);
    EXPECT_TRUE(atTheEdge.LabelBG->node().activeInHierarchy());
    EXPECT_TRUE(sleeps());
    tap(other);
    EXPECT_EQ(atTheEdge.framelong->worldRect(), atTheEdge.node().worldRect());
    EXPECT_FALSE(atTheEdge.LabelBG->node().activeInHierarchy());
    ASSERT_TRUE(other.islong);
    // The box now spans y from -60 to 40, with more than half of it below the screen, and the name
    // must come down by itself.
    other.node().setWorldPosition({360, -10});
    frame();
    EXPECT_FALSE(other.islong);
}

TEST_F(Widgets, ALongNameStaysInsideWhatClipsItAndOneThatFitsLeavesThePressToItsButton) {
    Node& view = addBox({640, 1000}).setClipsChildren(true);
    int clicks = 0;
    const auto addRow = [&](const std::string& text, float y) -> LongName& {
        // The view spans x from 40 to 680 and the row from 120 to 680. The long name may therefore
        // grow only to the left, until it fills the view's width.
        Node& row = view.addChild("row").setSizeDelta({560, 100}).setAnchoredPosition({40, y});
        style::pressable(row).onClick.set([&] { ++clicks; });
        return addLongName(row, {560, 100}, text);
    };
    LongName& crowd = addRow(join(std::vector<std::string>(6, "Константин Константинович"), ", "), 300);
    LongName& few = addRow("Ann, Bob", -300);
    frame();

    tap(crowd);
    EXPECT_EQ(crowd.framelong->worldRect(), (Rect{{view.worldRect().min.x, crowd.node().worldRect().min.y},
                                                  {view.worldRect().max.x, crowd.node().worldRect().max.y}}));
    EXPECT_EQ(clicks, 0);
    // This tap does two things: it brings the crowd's name down, and since the short text has
    // nothing to unfold, it reaches the row's button as the only click.
    tap(few);
    EXPECT_FALSE(crowd.islong || few.islong);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ALongNameComesDownWhenThePressEndsOffItOrItsListScrollsItHalfAway) {
    Node& view = addBox({640, 1000}).setClipsChildren(true);
    Node& row = view.addChild("row").setSizeDelta({560, 100});
    LongName& crowd = addLongName(row, {560, 100}, join(std::vector<std::string>(6, "Константин"), ", "));
    frame();
    const Vec2 centre = crowd.node().worldRect().center();

    press(centre);
    EXPECT_TRUE(crowd.islong) << "a press shows the whole name";
    // The pointer leaves the name before it is released, so this is no tap and the name must not
    // stay shown.
    move(centre + Vec2{0, 300});
    release();
    frame();
    EXPECT_FALSE(crowd.islong);

    tap(crowd);
    ASSERT_TRUE(crowd.islong) << "a tap keeps it shown";
    // The row now spans 410 to 510 above the view's centre and sticks out 10 past the top edge at
    // 500.
    row.setAnchoredPosition({0, 460});
    frame();
    EXPECT_FALSE(crowd.islong) << "it would lie over what stands above the list";
}

TEST_F(Widgets, EachTimeItIsShownARandomColourIsAPastelOfAnotherHueThanTheLastGivenOut) {
    // The previous colour is static and survives from one test to the next, so it is reset to give
    // a known start.
    ButtonRandColor::prevcolor = colors::clear;
    Node& disc = addBox();
    auto& image = disc.add<Image>();
    disc.add<ButtonRandColor>();
    for (int shown = 0; shown < 20; ++shown) {
        const float lastHue = ButtonRandColor::prevcolor.toHsv().hue;
        disc.setActive(false).setActive(true);
        const Hsv colour = image.color().toHsv();
        EXPECT_GT(std::abs(colour.hue - lastHue), 0.2f);
        EXPECT_NEAR(colour.saturation, 0.35f, 0.01f);
        EXPECT_EQ(ButtonRandColor::prevcolor, image.color());
    }
}

TEST_F(Widgets, AGridCentresItsLastRowFromEitherCorner) {
    for (const auto corner : {GridLayout::Corner::upperLeft, GridLayout::Corner::upperRight}) {
        auto& grid = addBox({400, 300}).add<AlignedGridLayout>();
        grid.constraint = GridLayout::Constraint::fixedColumnCount;
        grid.constraintCount = 3;
        grid.alignment = anchor::center;
        grid.startCorner = corner;
        // Seven cells in three columns make rows of 3, 3 and 1. Around the centre (360, 640) the
        // rows lie at y 740, 640 and 540, and the lone last cell belongs at x 360 whichever corner
        // the grid starts from.
        for (int i = 0; i < 7; ++i)
            grid.node().addChild("cell");
        frame();
        const auto& cells = grid.node().children();
        EXPECT_EQ(cells[0]->worldPosition(), (Vec2{corner == GridLayout::Corner::upperLeft ? 260.f : 460.f, 740}));
        EXPECT_EQ(cells[6]->worldPosition(), (Vec2{360, 540}));
    }
}

} // namespace

} // namespace lt
