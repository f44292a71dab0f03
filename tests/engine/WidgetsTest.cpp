/*
 * Exercises the widgets end to end through the Stage fixture: nodes are built from XML, taps,
 * text, drags and wheel turns are fed in, and frames are run. The outcome is then read from
 * labels, recorded taps, layout and upload counters, or pixels. Several tests start from
 * OpenShowcase, which fills a scrolling list whose rows log their taps in m_tappedRows. Input
 * takes effect in the frames that follow it, so tests feed first, then wait or run a frame, then
 * look.
 */
#include "engine/ui/Widgets.h"
#include "driver/Commands.h"
#include "driver/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "framework/audio/AudioManager.h"
#include "framework/scenes/Scene.h"
#include "support/Stage.h"

namespace
{
using namespace engine;
using testing::ElementsAre;

class Widgets : public Stage
{
protected:
    // The showcase, with twenty buttons in its list.
    NodeRef OpenShowcase()
    {
        const NodeRef root = Make(ReadFixture("showcase.xml"));
        root->Require<Label>("txt_title")->SetText("Showcase");
        root->Require<Label>("txt_sound")->SetText("Sound");
        root->Require<Label>("txt_hint")->SetText("Your name");
        root->Require<Label>("txt_count")->SetText("12");

        const NodeRef content = root->Require("content");
        content->SetSizeDelta({0, 2200});
        for (int row = 0; row < 20; ++row)
        {
            const NodeRef cell = Make(R"(<pill colour="blue" label="txt_row" anchor="top" size="420 100"/>)");
            cell->SetName("row_" + std::to_string(row));
            cell->SetParent(content);
            // Rows lie 110 apart, from -55 for row 0 down to -2145 for row 19. Twenty of them need
            // 20 * 110 = 2200, the height given to the content above; change one and the other
            // must follow.
            cell->SetAnchoredPosition({0, -55 - 110.f * static_cast<float>(row)});
            cell->Require<Label>("txt_row")->SetText(cell->Name());
            // The row number is captured by value, because the handler runs long after the loop
            // variable is gone.
            cell->GetComponent<Button>()->Clicked.Add([this, row] { m_tappedRows.push_back(row); });
        }
        return root;
    }

    // Rows in the order they were tapped, so a test can compare the whole sequence and notice a
    // tap too many.
    std::vector<int> m_tappedRows;
};

TEST_F(Widgets, TheShowcaseCanBeWorkedAndPhotographed)
{
    const NodeRef root = OpenShowcase();
    Vantrel::Scene::AddButtonAction(root, "btn_sound",
                                    [] { Vantrel::AudioManager::Instance().PlaySoundEffect("tab"); });
    std::string typed;
    root->Require<InputField>("input_name")->EndEdit.Add([&](const std::string& text) { typed = text; });

    Do("tap btn_sound");
    Do("tap toggle");
    Do("tap input_name");
    // The \b takes back the last a, so Çağla becomes Çağl before the space and the 小 arrive. The
    // mixed scripts also put the glyph check below to work.
    Do("type Çağla\b 小");
    Wait(1);
    Do("shot " + (m_folder / "shot.png").string());
    Shot("showcase");

    EXPECT_THAT(Mixer::Instance().Played(), ElementsAre("tab"));
    EXPECT_TRUE(root->Require<Toggle>("toggle")->IsOn());
    EXPECT_EQ(typed, "Çağl 小");
    for (const LabelRef& label : root->GetComponentsInTree<Label>())
        EXPECT_FALSE(label->Overflows() || label->LacksGlyphs()) << label->Text();
    EXPECT_EQ(Sprite::Decode("shot", ReadFile(m_folder / "shot.png").value())->Size().y, m_options.screen.height);
    // Row 19 lies at -2145, far down a list that nobody has scrolled here, so the command has to
    // report failure. The dragging test taps the same row with success once it has scrolled to the
    // end.
    EXPECT_FALSE(RunCommand(Drive(), "tap row_19")["ok"].AsBool());
}

TEST_F(Widgets, AFieldsCaretBlinksWhileEditingAndStandsStillWhileTyping)
{
    const NodeRef field = OpenShowcase()->Require("input_name");
    const LabelRef text = field->Require<Label>("text");
    // The caret is shown for one kBlink and hidden for the next. Counted from the tap, the checks
    // fall at 1.2 (hidden), 2.2 (shown) and 3.1 (hidden), away from the moments of change.
    constexpr float kBlink = InputField::kCaretBlinkSeconds;
    const auto typeAndWait = [this](std::string_view typed, float seconds) {
        Input::Instance().FeedText(std::string(typed));
        Wait(seconds);
    };

    Do("tap input_name");
    EXPECT_EQ(text->Text(), "|");
    Wait(kBlink * 1.2f);
    EXPECT_EQ(text->Text(), "");
    Wait(kBlink);
    EXPECT_EQ(text->Text(), "|");
    Wait(kBlink * 0.9f);
    // An assertion, since the next step proves something only if typing starts while the caret is
    // hidden.
    ASSERT_EQ(text->Text(), "");

    // Typing restarts the blink. Without that, 3.1 + 0.8 = 3.9 would still fall in the hidden
    // stretch from 3 to 4. The next check comes 1.2 after the typing, when the caret is hidden
    // again.
    typeAndWait("ab", kBlink * 0.8f);
    EXPECT_EQ(text->Text(), "ab|");
    Wait(kBlink * 0.4f);
    EXPECT_EQ(text->Text(), "ab");

    // The newline ends the edit. Had the old blink gone on, the caret would be showing at 1.2 +
    // 1.5 = 2.7.
    typeAndWait("\n", kBlink * 1.5f);
    EXPECT_EQ(text->Text(), "ab");
}

TEST_F(Widgets, APictureThatIsCutOffIsRefused)
{
    const std::string picture =
        ReadFile(Resources::Instance().ContentFolder() / "Services/Portraits/portrait4.png").value();
    // The whole file must decode first, or the refusals below could have another cause than the
    // cut.
    ASSERT_TRUE(Bitmap::Decode(picture));
    // Tries each length that stops short of the first IDAT chunk, where a PNG keeps its pixels.
    for (std::size_t length = 0; length < picture.find("IDAT"); ++length)
        EXPECT_FALSE(Bitmap::Decode(picture.substr(0, length))) << length;
}

TEST_F(Widgets, AListIsDraggedFlungAndWheeledWithoutTappingItsRows)
{
    const ScrollViewRef list = OpenShowcase()->Require<ScrollView>("scroll_view");
    const Vec2 middle = Sight::WindowRectOf(list->GetNode()).Centre();
    Do("tap row_1");

    // The position falls towards 0, the end of the list, during the drag and has to go on falling
    // after the release. The value at release is stored because the fling changes it afterwards.
    Drive().Drag(middle, middle - Vec2{0, 100});
    const float atRelease = list->NormalizedPosition().y;
    Wait(3);
    EXPECT_LT(atRelease, 0.95f);
    EXPECT_LT(list->NormalizedPosition().y, atRelease - 0.05f);

    // The wheel is fed at a screen point, whereas the drag took window points, hence the
    // conversion. The turn carries the list to its end, where the position must settle at 0.
    Input::Instance().FeedWheel(Sight::ScreenPointOf(middle), -30);
    Wait(2);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
    Do("tap row_19");
    // The drag began in the middle of the list, yet no row but the two tapped on purpose may
    // appear.
    EXPECT_THAT(m_tappedRows, ElementsAre(1, 19));
}

TEST_F(Widgets, WhatLiesInFrontTakesTheTapAndAQuickClickIsNotLost)
{
    std::string taps;
    const NodeRef root = Make(R"(<node>
          <button name="back" size="600"/>
          <button name="front" size="200"/>
          <image name="decoration" size="200"/>
          <image name="cover" pos="220 0" size="100" blocks="true"/>
        </node>)");
    // Each handler keeps its own copy of the name, while they share the one string that records
    // the order.
    for (const std::string name : {"back", "front"})
        root->Require<Button>(name)->Clicked.Add([&taps, name] { taps += name + " "; });

    // Both phases are fed before a frame runs, so press and release reach the same frame. At the
    // origin back, front and decoration overlap, and the click must pass through the decoration to
    // front.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Input::Instance().FeedTouch(0, phase, Sight::WindowPointOf({}));
    Wait(0.1f);
    // The cover spans 170 to 270 across, over back but clear of front, which ends at 100. This tap
    // and the two after it may add just one "back" between them.
    TapAt("cover");
    root->Require<Button>("front")->SetEnabled(false);
    TapAt("front");
    Tap("back");

    EXPECT_EQ(taps, "front back ");
}

TEST_F(Widgets, APinchIsTwoFingersThatTapNothing)
{
    std::vector<float> distances;
    Node::Create("watcher")->EveryFrame([&] {
        const Input& input = Input::Instance();
        EXPECT_FALSE(input.PointerWentDown());
        // Counts the frames in which the first finger has moved, so the landing and lifting of the
        // fingers leave no entry.
        if (input.Touches().size() == 2 && input.Touches()[0].phase == TouchPhase::Moved)
            distances.push_back((input.Touches()[0].position - input.Touches()[1].position).Length());
        return true;
    });
    Do("pinch 1.4");

    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[1] - distances[0], 40, 0.01f);
}

TEST_F(Widgets, TextWrapsThenShrinksThenOverflowsOrIsCut)
{
    const auto fit = [](std::string_view text, Vec2 box, bool cuts = false) {
        return TextLayout::Fit(text, {.fontSize = 40, .cuts = cuts}, box);
    };

    EXPECT_EQ(fit("one two three", {160, 400}).lines.size(), 2u);
    EXPECT_EQ(fit("one two three", {160, 400}).fontSize, 40);
    // Two ideographs of about 40 each fill the 85, but a line may not begin with the comma, so 二
    // moves down with it.
    EXPECT_EQ(fit("一二，", {85, 400}).lines.back().text, U"二，");
    // The address may break after its slashes, whereas the fraction below moves to the next line
    // in one piece.
    EXPECT_EQ(fit("file:///a/page", {125, 400}).lines.back().text, U"a/page");
    EXPECT_EQ(fit("file:///a/page", {125, 400}).fontSize, 40);
    EXPECT_EQ(fit("x 1/2", {70, 400}).lines.back().text, U"1/2");
    // A single word has no place to break, so the font shrinks until it fits and nothing
    // overflows.
    EXPECT_LT(fit("Unbreakable", {150, 400}).fontSize, 40);
    EXPECT_FALSE(fit("Unbreakable", {150, 400}).overflows);
    EXPECT_TRUE(fit("far too many words for a small box", {100, 40}).overflows);
    EXPECT_FALSE(fit("far too many\nwords for a small box", {100, 40}, true).overflows);
    // \xFF yields one replacement character, and the two bytes of an unfinished three-byte
    // character yield one together.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE4\xB8"), U"a\uFFFD\uFFFD");
}

TEST_F(Widgets, AFrameWithoutChangesLaysOutNoTextAndUploadsNoTexture)
{
    const NodeRef root = OpenShowcase();
    root->Require("wave")->Destroy();
    root->Require("particles")->Destroy();
    // This first draw does the initial layouts and uploads, so the counters are read after it. The
    // reference lets work() see later counts.
    const Renderer& renderer = Drive().Draw();
    const auto work = [&] {
        return std::tuple(Fonts::Instance().Layouts(), renderer.TextureUploads(), renderer.TextureCopies());
    };
    const auto before = work();

    // Setting the text it already has must cost nothing, while the real change further down costs
    // one layout and one upload.
    root->Require<Label>("txt_title")->SetText("Showcase");
    Drive().Frame();
    Drive().Draw();
    EXPECT_EQ(work(), before);

    root->Require<Label>("txt_title")->SetText("Changed");
    Drive().Draw();
    const auto [layouts, uploads, copies] = before;
    EXPECT_EQ(work(), std::tuple(layouts + 1, uploads + 1, copies));
}

TEST_F(Widgets, ALargePictureShowsInItsFirstFrameAndMayGoWhileItIsBeingUnpacked)
{
    Renderer& renderer = Drive().Draw();
    Make(R"(<image sprite="InGame/Bg/city1" material="single" color="#00ff00"/>)");
    NodeRef fading = Make(R"(<image sprite="InGame/Bg/city2" alpha="0.01"/>)");
    // Update and drawing happen in one frame, with none before it in which the picture could get
    // ready. The second picture, at 1% opacity, can lower the green by about 3, from 255 to 252,
    // which still passes 245.
    Drive().App().RunFrame(Driver::kFrameSeconds, &renderer);
    EXPECT_GT(renderer.ReadPixels().At(100, 100).g, 245);

    Destroy(fading);
    Drive().Frame();
}

TEST_F(Widgets, AHiddenLargePictureGivesItsTexturesBackWhileASmallOneAndAChangedSpriteKeepThem)
{
    Renderer& renderer = Drive().Draw();
    const NodeRef large = Make(R"(<image sprite="InGame/Bg/city1"/>)");
    const NodeRef twin = Make(R"(<image sprite="InGame/Bg/city1" alpha="0.5"/>)");
    const NodeRef small = Make(R"(<image sprite="Img/Icon/coin"/>)");
    Drive().Draw();
    // Returns the uploads caused by one change. A texture given back shows up as 1 when its
    // picture returns, a kept one as 0.
    const auto drawnAgain = [&](const std::function<void()>& change) {
        const std::size_t before = renderer.TextureUploads();
        change();
        Drive().Frame();
        Drive().Draw();
        return renderer.TextureUploads() - before;
    };

    // The twin still shows it.
    EXPECT_EQ(drawnAgain([&] { large->SetActive(false); }), 0u);
    // Now nobody shows the picture. The release itself uploads nothing; the next line reveals it,
    // as the picture needs a new upload.
    EXPECT_EQ(drawnAgain([&] { twin->SetActive(false); }), 0u);
    EXPECT_EQ(drawnAgain([&] { large->SetActive(true); }), 1u);
    EXPECT_EQ(drawnAgain([&] { small->SetActive(false); }), 0u);
    EXPECT_EQ(drawnAgain([&] { small->SetActive(true); }), 0u);

    const auto image = large->GetComponent<Image>();
    const SpritePtr city = image->GetSprite();
    EXPECT_EQ(drawnAgain([&] { image->SetSprite(Resources::Instance().Load<Sprite>("InGame/Bg/city2")); }), 1u);
    // The first sprite kept its textures while it was swapped out, unlike one that is hidden. The
    // twin is still inactive and so does not keep them in use.
    EXPECT_EQ(drawnAgain([&] { image->SetSprite(city); }), 0u);
    EXPECT_EQ(drawnAgain([&] { image->SetEnabled(false); }), 0u);
    EXPECT_EQ(drawnAgain([&] { image->SetEnabled(true); }), 1u);
}

TEST_F(Widgets, TheWorldIsSortedAndTheCanvasMaskedAndFadedAboveIt)
{
    // The layer counts before the order: the sprite with order 3 names no layer and stays behind.
    // Within Level, 2 covers 1, so blue must win.
    Make(R"(<node>
              <sprite sprite="Img/Board/well" scale="9" material="single" color="#0000ff" sorting-layer="Level" order="2"/>
              <sprite sprite="Img/Board/well" scale="9" material="single" color="#00ff00" sorting-layer="Level" order="1"/>
              <sprite sprite="Img/Board/well" scale="9" material="single" color="#00ff00" order="3"/>
            </node>)")
        ->SetParent({});
    // The mask cuts the 1000 wide image to 100. Half-faded red over blue gives about 128 red and
    // 127 blue inside, and plain blue outside.
    Make(R"(<node size="100" mask="true" alpha="0.5"><image size="1000" color="#ff0000"/></node>)");

    const Bitmap frame = Drive().Draw().ReadPixels();
    const Bitmap::Pixel inside = frame.At(frame.width / 2, frame.height / 2);
    const Bitmap::Pixel outside = frame.At(frame.width / 2 + frame.height / 10, frame.height / 2);
    EXPECT_NEAR(inside.r, 128, 2);
    EXPECT_NEAR(inside.b, 127, 3);
    EXPECT_THAT((std::array<int, 3>{outside.r, outside.g, outside.b}), ElementsAre(0, 0, testing::Gt(250)));
}

} // namespace
