/*
 * Tests the questions of AskPanel: answering, cancelling, destruction, layout, text input and
 * links. The helper `ask` gives a question callbacks that append to `calls`, shows it and lets it
 * settle; a test then taps or presses keys and compares `calls`, where an answer appears as its
 * index and a cancellation as "cancel". An empty `calls` thus proves that no callback of these
 * ran.
 */
#include "base/unicode.h"
#include "model/config/color_controller.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/labels/rich_link_detector.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/edge_scroll.h"

namespace lt {

namespace {

class Questions : public UiTest {
protected:
    AskItems& ask(Question question) {
        // A test's own response is kept, and its answers then do not appear in `calls`. The cancel
        // callback is always replaced.
        if (!question.response)
            question.response = [this](int index) { calls.push_back(std::to_string(index)); };
        question.cancel = [this] { calls.push_back("cancel"); };
        AskItems& items = AskPanel::Build()->MakeAskPanel(std::move(question));
        wait(0.5);
        return items;
    }

    // Near a corner of the screen, where the background lies and not the box.
    static constexpr Vec2 besideTheBox{10, 10};
    std::vector<std::string> calls;
};

TEST_F(Questions, CountOnlyTheButtonsMadeAndAnswerOnce) {
    // The empty answer gets no button and takes no index, so "Two", third in the list, is button 1
    // and is reported as 1.
    const Vec2 second =
        ask({.answers = {"One", "", "Two"}, .canceledBG = true}).GetButton(1)->node().worldRect().center();
    // The second press on the button and the one on the background come after the question has
    // been answered, and must not be reported.
    for (const Vec2 point : {second, second, besideTheBox}) {
        press(point);
        release();
    }
    wait(1);
    EXPECT_THAT(calls, testing::ElementsAre("1"));
    EXPECT_FALSE(sees("Two"));
    EXPECT_TRUE(sleeps());
}

TEST_F(Questions, TheBackgroundAndTheBackKeyCancelOnlyWhereAllowed) {
    // Shows whether a key or a tap gets past a question. The first question cannot be cancelled
    // this way, yet must still keep both from reaching this button, and without a sound.
    auto& below = stage->add<Button>();
    below.answersBackKey = true;
    below.onClick.add([this] { calls.push_back("below"); });

    ask({.title = "Sure?", .cancelCaption = "No"});
    tap(besideTheBox);
    key(Key::back);
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_THAT(audio.takeClips(), testing::IsEmpty());

    ask({.title = "Sure?", .canceledBG = true});
    key(Key::back);
    ask({.title = "Sure?", .canceledBG = true});
    tap(besideTheBox);
    // The first tap has cancelled the last question, so this one reaches the button underneath.
    tap(besideTheBox);
    EXPECT_THAT(calls, testing::ElementsAre("cancel", "cancel", "below"));
}

TEST_F(Questions, AnAnswerMayAskTheNextAndSoDestroyItsOwn) {
    // The response asks the next question while the first one's tap is still being handled, and
    // that destroys the first. Its background is watched separately, as it must go too.
    const Ref<AskItems> first =
        ask({.answers = {"Go on"}, .response = [](int) { AskPanel::Build()->MakeAskPanel("Second", "Close", false); }});
    const Ref<Node> firstBackground = first->_buttonBG;
    tap("Go on");
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstBackground);
    EXPECT_TRUE(sees("Second"));
    tap("Close");
    EXPECT_FALSE(sees("Second"));
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(Questions, AreDestroyedByTagWithoutCallbacks) {
    // The closing text is a list of tags divided by bars. "tips|" ends in an empty entry, which
    // matches a question without a tag, while "tips|skip" has none and spares it.
    const struct {
        const char* tag;
        const char* closing;
        bool survives;
    } cases[] = {
        {"skip", "tips|skip", false}, {"info", "tips|skip", true}, {"", "tips|skip", true}, {"", "tips|", false}};
    for (const auto& [tag, closing, survives] : cases) {
        const Ref<AskItems> items = ask({.mytag = tag, .cancelCaption = "No"});
        AskPanel::Build()->DestroyAskByTag(closing);
        frame();
        EXPECT_EQ(static_cast<bool>(items), survives) << tag << " by " << closing;
    }
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(Questions, ALongOneStaysUsableWhenTheWindowShrinks) {
    scene().resize({480, 1600});
    const AskItems& items = ask(
        {.title = join(std::vector<std::string>(300, "word"), " "), .answers = split("a b c d e f g h i Last", " ")});
    // The question was laid out for twice this height, so the box has to be fitted again after it
    // was shown.
    scene().resize({480, 800});
    frame();

    const Rect box = items.SubPanel->worldRect();
    // The part of the box on the screen equals the whole box only if nothing sticks out.
    EXPECT_EQ(box.intersection({{}, {480, 800}}), box);
    // Both parts have to scroll here, and the answers keep a view two buttons high.
    EXPECT_FLOAT_EQ(items.ScrollButton->viewport->size().y, 2 * items.GetButton(0)->node().size().y);
    EXPECT_TRUE(items.ScrollLabel->canScroll());
    tap("Last");
    // "Last" is the tenth answer, so its index is 9.
    EXPECT_THAT(calls, testing::ElementsAre("9"));
}

TEST_F(Questions, AFewAnswersStayInSightUnderALongText) {
    const AskItems& items = ask({.title = join(std::vector<std::string>(300, "word"), " "),
                                 .answers = {"Chat", "Add to friends", "Like", "Complaint"},
                                 .cancelCaption = "Cancel"});
    // Four answers and the cancel button are few enough to stand in full, so the text alone gives
    // way and scrolls.
    EXPECT_FALSE(items.ScrollButton->canScroll());
    EXPECT_TRUE(items.ScrollLabel->canScroll());
    const Rect box = items.SubPanel->worldRect();
    EXPECT_EQ(box.intersection({{}, scene().screenSize()}), box);
}

/// Whether a mark at the edge of the answers tells of more of them.
bool pointsToMoreAnswers(const AskItems& items) {
    return std::ranges::any_of(items.ScrollButton->node().getAllInChildren<EdgeScroll>(),
                               [](const EdgeScroll* edge) { return edge->Item->activeInHierarchy(); });
}

TEST_F(Questions, AShortTextKeepsItsHeightAboveManyAnswers) {
    const AskItems& items = ask({.title = "Which?", .answers = Question::Captions(20, "This")});
    EXPECT_FALSE(items.ScrollLabel->canScroll());
    EXPECT_TRUE(items.ScrollButton->canScroll());
    // The box takes all the height there is before the answers have to scroll, and the short text
    // loses none of its own.
    EXPECT_FLOAT_EQ(items.SubPanel->size().y, AskPanel::Build()->Content->size().y);
    EXPECT_TRUE(pointsToMoreAnswers(items));
}

TEST_F(Questions, WithoutAnswersNothingPointsToMore) {
    // With no answers and no cancel caption there is nothing to scroll to, so a visible mark would
    // mislead.
    EXPECT_FALSE(pointsToMoreAnswers(ask({.title = "Player1\n\nGame score: 4", .canceledBG = true})));
}

TEST_F(Questions, LineBreaksAtTheEndOfATextLeaveNoGapAboveTheButtons) {
    const float plain = ask({.title = "The end.", .cancelCaption = "Finish"}).SubPanel->size().y;
    // Breaks at the end must not count in the height, so both boxes are equally high.
    EXPECT_FLOAT_EQ(ask({.title = "The end.\n\n", .cancelCaption = "Finish"}).SubPanel->size().y, plain);
}

TEST_F(Questions, ADescriptionIsCleanedAndNeedsFiveLetters) {
    // Empty until the callback first runs, so the check below tells a reported false from no
    // report at all.
    std::optional<bool> valid;
    MyInputField& field = AskPanel::Build()->PrepareInputForAlert("Describe it", [&](bool is) { valid = is; });
    EXPECT_EQ(valid, false);
    ask({.addedother = {field.node()}, .answers = {"Add"}});
    TextInput& input = *field.tMP_InputField;
    tap(input);

    // Three spaces, the Enter key and one more space leave a single space before the next letter.
    // With "г" the text is "аб вг", five characters of which four are letters, and "д" brings the
    // fifth letter.
    type("аб   ");
    key(Key::enter);
    type(" в");
    EXPECT_EQ(input.text(), "аб в");
    EXPECT_EQ(valid, false);
    type("г");
    EXPECT_EQ(valid, false) << "five characters, but four letters";
    type("д");
    wait(0.5);
    EXPECT_EQ(valid, true);
    EXPECT_EQ(input.node().get<Image>()->color(), ColorController::ADDWORDAccess);
    // The limit is for the whole text, so what was typed before counts towards the hundred.
    type(std::string(200, 'x'));
    EXPECT_EQ(letterCount(input.text()), 100);
}

TEST_F(Questions, ReportATapOnALinkWithTheirHeading) {
    const Subscription links =
        RichLinkDetector::ProLikAction.join([this](auto name, auto id) { calls.push_back(name + " " + id); });
    Node& title = ask({.title = "<link=WORD>WORD(4)</link>"}).Label->node();
    title.get<RichLinkDetector>()->namepanel = "Ann";
    // This point is still in the line of the label but beside the word, so it must report nothing.
    // The tap on the word reports the link's id, not the text shown with the length.
    tap(title.worldRect().center() + Vec2{200, 0});
    tap(title.worldRect().center());
    EXPECT_THAT(calls, testing::ElementsAre("Ann WORD"));
}

} // namespace

} // namespace lt
