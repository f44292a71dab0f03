/*
 * The tests push, change and free scenes on a stage that runs the game's frames, and check what
 * the player would see and which objects are still alive. Probe popups write each step of their
 * life into a shared list, so that the order of calls can be compared. References to scenes and
 * nodes turn empty when their object is destroyed, which is how the tests tell hidden from gone.
 * The later cases cover dialogs, effects, lists, sliders, the back key and events.
 */
#include "data/tables/DataMgr.h"
#include "engine/app/Application.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widgets.h"
#include "framework/events/EventSystem.h"
#include "framework/scenes/Popup.h"
#include "framework/scenes/SceneFactory.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/DynamicList.h"
#include "framework/ui/Effects.h"
#include "framework/ui/ScrollViewUpdate.h"
#include "framework/ui/SliderUpdate.h"
#include "framework/ui/Sprites.h"
#include "level/LevelSprites.h"
#include "support/Stage.h"

namespace
{
using namespace Vantrel;
using engine::NodeRef;
using testing::ElementsAre;
using testing::IsEmpty;

struct Calls : engine::Service<Calls>
{
    std::vector<std::string> list;
};

// Empties the list as well, so each check sees only the calls since the one before.
std::vector<std::string> TakeCalls()
{
    return std::exchange(Calls::Instance().list, {});
}

// Writes down its life. Its button runs "onTap", and the end of its clip "out" runs "onOut".
template <char Name>
class Probe final : public Popup
{
public:
    // Each probe has a cache group of its own, such as "group A", so that one can be freed without
    // the others. They share the message box layout for its button.
    Probe() : Popup(std::string("group ") + Name, "UI/Common/message_box") {}

    void Enter(const SceneData& data) override
    {
        Popup::Enter(data);
        Note("enter");
        AddButtonAction("btn_confirm", data.GetOr<engine::Action>("onTap"));
        m_onOut = data.GetOr<engine::Action>("onOut");
    }
    void PostEnter() override { Note("post"); }
    void OnLostTop(bool) override { Note("lost"); }
    void OnBecomeTop(bool) override { Note("top"); }
    void Exit() override
    {
        Note("exit");
        Popup::Exit();
    }
    void DidOut() override
    {
        Hide();
        // Copied first, because the action may open this same scene again, and its Enter would
        // replace the member while it runs.
        if (const engine::Action onOut = m_onOut)
            onOut();
        // Comes last, so that a scene reopened by the action is already in use when its group is
        // freed.
        SceneManager::Instance().FreeSceneGroup(CacheGroupName());
    }

private:
    // The brackets matter: they make a string first, giving "A enter". A char added to the bare
    // literal would only move a pointer.
    static void Note(const std::string& call) { Calls::Instance().list.push_back(Name + (" " + call)); }

    engine::Action m_onOut;
};

class Scenes : public Stage
{
protected:
    void SetUp() override
    {
        Stage::SetUp();
        SceneFactory::Instance().Register<Probe<'A'>>("A");
        SceneFactory::Instance().Register<Probe<'B'>>("B");
        SceneFactory::Instance().Register<Probe<'C'>>("C");
    }

    static SceneManager& Manager() { return SceneManager::Instance(); }
};

TEST_F(Scenes, AChangeOfScreenClosesThePopupsFromTheTopAndEndsWithPostEnter)
{
    EXPECT_TRUE(Manager().PushScene("A"));
    EXPECT_TRUE(Manager().PushScene("B"));
    // Refused because B is already on top; the list below shows that it was not entered twice.
    EXPECT_FALSE(Manager().PushScene("B"));
    EXPECT_FALSE(Manager().PushScene("Unknown"));
    EXPECT_THAT(TakeCalls(), ElementsAre("A enter", "B enter", "A lost"));

    Manager().ChangeToScene("C");
    // The new screen enters while the popups are still open. Then B closes, which makes A the top
    // for a moment before it closes too, and only after that does C become the top and get its
    // PostEnter.
    EXPECT_THAT(TakeCalls(), ElementsAre("C enter", "B exit", "A top", "A exit", "C top", "C post"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Scenes, APopupPushedAgainFromUnderAnotherLeavesNothingBehindWhenItCloses)
{
    for (const char* name : {"A", "B", "A"})
        Manager().PushScene(name);
    EXPECT_THAT(Popups(), ElementsAre("A", "B", "A"));

    Manager().PopScene(false);
    // The stack named A twice, but there is one scene behind both. Closing it takes out both
    // places, so that the lower one does not stay as an empty entry.
    EXPECT_THAT(Popups(), ElementsAre("B"));
}

TEST_F(Scenes, FreeingEveryGroupLeavesTheCurrentScreenUntilItHides)
{
    const SceneRef cached = Manager().GetScene("B");
    Manager().ChangeToScene("A");
    const SceneRef current = Manager().CurrentScene();
    Manager().FreeAllSceneGroup();
    // B was only cached and goes at once, while A is on screen and must last.
    EXPECT_FALSE(cached);
    EXPECT_TRUE(current->IsShown());
    // The old A has left the cache, so asking for the name makes a second scene.
    EXPECT_NE(Manager().GetScene("A"), current);

    Manager().HideCurrentScene();
    EXPECT_FALSE(current);
}

TEST_F(Scenes, NodesAreFoundAndRemovedByNameAndTag)
{
    const NodeRef root = Make(R"(<node tag="top">
        <node name="box"><node name="x" tag="gone"/></node>
        <node name="skip"><node name="x"/></node>
        <node name="x"/>
    </node>)");
    const NodeRef boxed = Scene::FindChildObject(root, "box/x");
    // A bare name finds the root's own child, although the one in the box comes earlier in the
    // tree.
    const NodeRef direct = Scene::FindChildObject(root, "x");
    EXPECT_EQ(direct->Parent(), root);
    // The third argument names a branch that is not searched, so the "x" below "skip" is missing
    // here.
    EXPECT_THAT(Scene::FindAllChildrenWithName(root, "x", "skip"), ElementsAre(boxed, direct));
    EXPECT_EQ(Scene::FindParentWithTag(boxed, "top"), root);

    Scene::RemoveChildrenWithTag(root, "gone");
    EXPECT_FALSE(boxed);
    // What remains is the one below "skip", now that nothing is left out, and the root's own.
    EXPECT_EQ(Scene::FindAllChildrenWithName(root, "x").size(), 2u);
}

TEST_F(Scenes, HidingDestroysOnlyTheRootsOwnMarkedChildren)
{
    const SceneRef scene = Manager().PushScene("A");
    const NodeRef child = engine::Node::Create("child", scene->RootObject());
    const NodeRef deeper = engine::Node::Create("deeper", scene->Require("btn_confirm"));
    // The misspelt tag is the one that Hide looks for, so it must stay as it is.
    child->SetTag("DestoryWhenHide");
    deeper->SetTag("DestoryWhenHide");
    scene->Hide();
    EXPECT_FALSE(child);
    // It hangs below the button, not directly below the root, so its tag is ignored.
    EXPECT_TRUE(deeper);
}

TEST_F(Scenes, OnlyAVerySmallScreenScalesTheScenesOfTheTable)
{
    const SceneRef scene = Manager().GetScene("A");
    // Renames the scene and runs PostCreate again, since the name decides whether the scene is
    // scaled.
    const auto scaleAt = [&](std::string name, float dpi) {
        engine::Device::Instance().SetScreen({.width = 840, .height = 630, .dpi = dpi});
        scene->RootObject()->SetName(std::move(name));
        scene->PostCreate();
        return scene->RootObject()->LocalScale().x;
    };
    EXPECT_EQ(scaleAt("mission_complete", 0), 1);
    // The screen's diagonal is 1050 pixels. At 250 dpi that makes 4.2 inches, which is small
    // enough to scale; at 249 it is slightly more, and nothing is scaled. A dpi of 0 leaves the
    // scale alone too.
    EXPECT_EQ(scaleAt("mission_complete", 249), 1);
    EXPECT_EQ(scaleAt("message_box", 250), 1);
    // A suffix such as "(copy)" must not keep a scene from being found in the table.
    EXPECT_GT(scaleAt("mission_complete(copy)", 250), 1);
}

TEST_F(Scenes, TheHistoryLeadsBack)
{
    const auto history = [] { return Manager().GetCurrentHistoryKey(); };
    // The key lists the newest screen first, so the screens given as A, B, C read backwards.
    Manager().BackToAndChangeToScene("SplashScene", std::vector<std::string>{"A", "B", "C"});
    EXPECT_EQ(history(), "C_B_A_SplashScene");
    Manager().GoBack();
    EXPECT_EQ(history(), "B_A_SplashScene");
    Manager().GoBackAndChangeToScene("C");
    // B is dropped before C is added, which puts C directly after A.
    EXPECT_EQ(history(), "C_A_SplashScene");
    Manager().BackToScene("A");
    EXPECT_EQ(history(), "A_SplashScene");
    // B is no longer in the history, so there is nothing to go back to. It ends up as the only
    // entry, and one more step back does not remove it.
    Manager().BackToScene("B");
    Manager().GoBack();
    EXPECT_EQ(history(), "B");
}

TEST_F(Scenes, AScreenMayFreeItselfFromItsOwnButton)
{
    const SceneRef scene = Manager().GetScene("A");
    Manager().ChangeToScene("A", {{"onTap", [scene] {
                                       // Runs inside the button's own callback. Freeing the group
                                       // must not destroy the scene under it, and even after Hide
                                       // the callback has to be able to finish.
                                       Manager().FreeSceneGroup("group A");
                                       EXPECT_TRUE(scene->IsShown());
                                       scene->Hide();
                                   }}});
    Tap("btn_confirm");

    EXPECT_FALSE(scene);
    EXPECT_FALSE(IsVisible("btn_confirm"));
    // The name can still be used afterwards: a new scene is made for it.
    EXPECT_TRUE(Manager().GetScene("A"));
}

TEST_F(Scenes, APopupThatReopensItselfSurvivesFreeingItsOwnGroupUntilItHides)
{
    const engine::Action close = [] { Manager().PopScene(false); };
    // The first tap closes the popup. When its closing clip ends, "onOut" pushes A again before
    // the probe frees the group, so the free meets a scene that is open once more. The second
    // opening has no "onOut", so the next tap closes it for good.
    const SceneRef popup =
        Manager().PushScene("A", {{"onTap", close}, {"onOut", [close] {
                                                         Manager().PushScene("A", {{"onTap", close}});
                                                     }}});

    Tap("btn_confirm");
    EXPECT_TRUE(popup);
    EXPECT_THAT(Popups(), ElementsAre("A"));
    Tap("btn_confirm");
    EXPECT_FALSE(popup);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Scenes, OpenTopmostScenesOutliveTheirGroupAndEachOther)
{
    Manager().AddTopmostScene("A");
    Manager().AddTopmostScene("B");
    const SceneRef lower = Manager().GetScene("A");
    // A is open beneath B, so freeing its group may not take it off the screen.
    Manager().FreeSceneGroup("group A");
    Manager().RemoveTopmostScene("B");
    // Closing B must bring A back as the topmost, although its group is already gone.
    EXPECT_EQ(Manager().TopmostSceneName(), "A");

    Manager().RemoveTopmostScene("A");
    Wait(1);
    EXPECT_FALSE(lower);
    EXPECT_FALSE(Manager().HasTopmostScene());
}

TEST_F(Scenes, ASharedSceneStaysOnlyWhileEachNewScreenAsksForIt)
{
    const SceneRef shared = Manager().AddSharedScene("A");
    Manager().ChangeToScene("B");
    // Asked for again after the change to B, so it stays. After the change to C no one asks, and
    // it goes.
    Manager().AddSharedScene("A");
    Wait(1);
    EXPECT_TRUE(shared->IsShown());

    Manager().ChangeToScene("C");
    Wait(1);
    EXPECT_FALSE(shared);
}

TEST_F(Scenes, AButtonIgnoresRepeatsAndAHiddenSceneDropsItsDelayedCalls)
{
    int taps = 0;
    const SceneRef scene = Manager().PushScene("A", {{"onTap", [&] { ++taps; }}});
    Wait(1);
    // The second tap follows without a pause, so it is swallowed. The 0.3 seconds waited further
    // down are enough for the button to answer again.
    Do("tap btn_confirm");
    Do("tap btn_confirm");
    EXPECT_EQ(taps, 1);

    Wait(0.3f);
    scene->DelayCallFunc(0.5f, [&] { taps += 10; });
    Tap("btn_confirm");
    scene->Hide();
    Wait(1);
    // Two taps counted. Had the delayed call survived the hiding, it would be 12.
    EXPECT_EQ(taps, 2);
}

TEST_F(Scenes, LabelsAreLocalisedAndAMissingKeyIsMarked)
{
    // A label's name is "str_" and the key of its text. "str_cancel" lies one level deeper to show
    // that the whole tree is searched.
    const NodeRef root = Make(R"(<node><node><text name="str_cancel"/></node><text name="str_x" text="old"/></node>)");
    Scene::replaceText(root);

    EXPECT_EQ(root->Require<engine::Label>("str_cancel")->Text(), Text("cancel"));
    // An unknown key leaves the old text in place, with an "@" behind it.
    EXPECT_EQ(root->Require<engine::Label>("str_x")->Text(), "old@");
    // Puts a fresh table in place of the one that was asked for the missing key.
    engine::Services::Install(std::make_unique<TextData>());
}

TEST_F(Scenes, MessageBoxesCloseBeforeTheirCallbackExceptForAQuestionsConfirm)
{
    int confirmed = 0;
    // The callback opens another box. The first must be closed by then, or it would close the new
    // one instead.
    UIUtils::ShowMessageBox("First", "Go on", [] { UIUtils::ShowMessageBox("Second"); });
    Tap("btn_confirm");
    EXPECT_EQ(TextOf("txt_content"), "Second");
    // No label was given for the second box, so its button has the default one.
    EXPECT_EQ(TextOf("str_confirm"), Text("confirm"));
    Tap("btn_confirm");

    UIUtils::ShowConfirmBox("Do you really want to leave this level?", [&] { ++confirmed; }, {});
    // Confirming a question leaves the box open, which is why "btn_cancel" can still be tapped
    // further down.
    Tap("btn_confirm");
    Shot("message_box_two_button");
    UIUtils::ShowWaiting();
    // Shown twice but hidden once: the waiting screen does not count its calls, and a single hide
    // frees the buttons beneath it.
    UIUtils::ShowWaiting();
    EXPECT_FALSE(CanTap("btn_cancel"));
    UIUtils::HideWaiting();
    Tap("btn_cancel");
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Scenes, ATooltipGrowsWithItsTextAndAPromptPassesBy)
{
    const SceneRef scene = Manager().PushScene("A");
    UIUtils::ShowTooltips(scene, scene->Require("btn_confirm"), "A tip that is too long for one line of the bubble.");
    // The text has to fit, and the box must have grown for it.
    EXPECT_FALSE(Seen("pan_box/txt_content")->GetComponent<engine::Label>()->Overflows());
    EXPECT_GT(Seen("pan_box")->Size().y, 150);
    Wait(1);
    Shot("tooltip");
    Tap("tooltips");

    UIUtils::ShowPrompt({}, "cancel");
    // The prompt was given a key and shows the text that belongs to it.
    EXPECT_EQ(TextOf("prompt/txt_content"), Text("cancel"));
    Wait(3);
    // The tooltip went with the tap, the prompt by itself.
    EXPECT_FALSE(scene->FindChildObject("tooltips") || scene->FindChildObject("prompt"));
}

TEST_F(Scenes, CachedScenesTakeUpAnotherLanguage)
{
    // Fetched but never shown, so its labels can only change through the refresh and not by
    // entering.
    const SceneRef box = Manager().GetScene("MessageBoxTwoButton");
    TextData::Instance().ChooseLanguage("German");
    Manager().RefreshTextForAllSceneGroup();
    EXPECT_EQ(box->Require<engine::Label>("str_cancel")->Text(), "Abbrechen");
}

TEST_F(Scenes, AnEffectInTheWorldStandsWhereItIsPutAndGoesAfterItsTime)
{
    UIUtils::PlayEffectOnWorld(*Manager().CurrentScene(), {1, 2}, 0.5f, "UI/TutorialMenu/tileset_clear_away_effect", 1);
    const NodeRef effect = engine::Node::Find("tileset_clear_away_effect");
    EXPECT_EQ(effect->WorldPosition(), (engine::Vec2{1, 2}));
    EXPECT_EQ(effect->WorldScale().x, 0.5f);
    // Just past the one second that the effect was given.
    Wait(1.1f);
    EXPECT_FALSE(effect);
}

TEST_F(Scenes, APooledEffectIsReusedOnlyAfterItsTime)
{
    const auto place = [parent = engine::Node::Create("tile")] {
        return UIUtils::PlaceCachedEffectAnimationOnLevelObject(*Manager().CurrentScene(), parent, "UI/Mascot/wave",
                                                                0.5f, 3);
    };
    const NodeRef first = place();
    // The first effect is still within its half second, so a second one has to be made.
    EXPECT_NE(place(), first);
    Wait(0.6f);
    // Taken off its tile but not destroyed, so the next request can have it back.
    EXPECT_FALSE(first->Parent());
    EXPECT_EQ(place(), first);
}

TEST_F(Scenes, AnEffectTakesTheScaleOfItsPlaceAndGoesAfterItsTime)
{
    constexpr std::string_view kEffect = "InGame/effect_tessorin_solved";
    Scene& scene = *Manager().CurrentScene();
    const auto sparkSize = [](const NodeRef& effect) {
        // The largest size at which a spark starts. Particles carry a size of their own, so it has
        // to be scaled along with the node.
        return effect->GetComponentsInTree<engine::ParticleSystem>(true).at(0)->GetSettings().startSize.max;
    };
    const NodeRef parent = engine::Node::Create("place");
    const NodeRef plain = UIUtils::PlaceEffectOnObject(scene, parent, kEffect, 0, 0);
    parent->SetUniformScale(2);
    const NodeRef doubled = UIUtils::PlaceEffectOnObject(scene, parent, kEffect, 0.5f, 0);
    // The first was placed at scale 1 and keeps its size although its parent grows later; the
    // second was placed at scale 2.
    EXPECT_FLOAT_EQ(sparkSize(doubled), 2 * sparkSize(plain));

    Wait(0.6f);
    // A time of 0 means that the effect stays, while the other had half a second.
    EXPECT_TRUE(plain);
    EXPECT_FALSE(doubled);
}

TEST_F(Scenes, AnUnknownPictureGivesItsFallback)
{
    using namespace UIUtils;
    // The fallbacks are looked up in the data tables, so these have to be loaded first.
    ASSERT_TRUE(DataMgr::Instance().LoadAll());
    const std::pair<engine::SpritePtr, engine::SpritePtr> cases[] = {
        {GetImageSprite("Trophy", "unknown", "group A"), GetImageSprite("Trophy", "trophy_10001", "group A")},
        {GetStoreCellBgSprite("unknown", "group A"), GetStoreCellBgSprite("storebg_10001", "group A")},
        {GetItemSprite("99999", "group A"), GetItemSprite("30001", "group A")},
        {GetInGameBgSprite("29999", 20), GetInGameBgSprite("20001", 0)}};
    for (const auto& [unknown, fallback] : cases)
    {
        // Two missing pictures would be equal as well, so the first has to be a real one.
        EXPECT_NE(unknown, nullptr);
        EXPECT_EQ(unknown, fallback);
    }
}

TEST_F(Scenes, AListMakesViewsAsTheyComeIntoSightAndClearingCancelsThosePending)
{
    std::vector<int> made;
    const NodeRef root = Make(R"(<list size="300 290" script="ScrollViewUpdate"/>)");
    DynamicList list;
    list.SetScrollPane(root->GetComponent<engine::ScrollView>());
    list.CreateCellUIFunc = [&](const NodeRef& content, DynamicListCell& cell) {
        // The row number travels as the cell's data, so the list of views made can be read as
        // rows.
        made.push_back(std::any_cast<int>(cell.cellData));
        return engine::Node::Create("cell", content);
    };
    for (int row = 0; row < 30; ++row)
        list.AddCell(row, 0, -100.f * static_cast<float>(row), 300, 100, 0.5f, 1);
    list.EndFillList({300, 3000});
    // The pane is 290 high and a row 100, so the rows from 0, 100 and 200 are in sight and the one
    // from 300 is not. These views are made at once, before any frame has run.
    EXPECT_THAT(std::exchange(made, {}), ElementsAre(0, 1, 2));

    // Position 0 is the lower end: the pane then shows 2710 to 3000, which is rows 27 to 29.
    root->GetComponent<ScrollViewUpdate>()->ScrollTo({0, 0}, 0.01f);
    Wait(0.2f);
    EXPECT_THAT(std::exchange(made, {}), ElementsAre(27, 28, 29));
    // Out of sight, a view is switched off and kept.
    EXPECT_FALSE(list.Cells().front().cellUI->IsActive());

    // Halfway down the pane shows 1355 to 1645, that is rows 13 to 16. While scrolling, a single
    // frame makes just the first of them, so clearing the list now must cancel the other three.
    root->GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0.5f);
    Drive().Frame();
    list.ClearList();
    Wait(0.2f);
    EXPECT_THAT(made, ElementsAre(13));
}

TEST_F(Scenes, ASliderRunsOverItsEndToALowerValue)
{
    const NodeRef bar = Make(R"(<bar value="0.5" script="SliderUpdate FPSDisplay"/>)");
    bar->GetComponent<SliderUpdate>()->init(0.3f);
    Wait(0.4f);
    // The target 0.3 is below the present 0.5, so the bar first fills to its end and starts again
    // from 0. It moves by 1 per second: after 0.4 seconds it is at 0.9.
    EXPECT_NEAR(bar->GetComponent<engine::Slider>()->Value(), 0.9f, 0.02f);
    Wait(0.5f);
    // From 0.9 it is 0.1 to the end and 0.3 from the start, 0.4 seconds in all, so it has stopped
    // at its target by now.
    EXPECT_EQ(bar->GetComponent<engine::Slider>()->Value(), 0.3f);
    Drive().Draw();
}

TEST_F(Scenes, TheBackKeyQuitsOnlyOnAndroid)
{
    // Linux goes first, so that its check cannot see a quit left over from Android.
    for (const engine::Platform platform : {engine::Platform::Linux, engine::Platform::Android})
    {
        engine::Device::Instance().SetPlatform(platform);
        engine::Input::Instance().FeedBackKey();
        Drive().Frame();
        EXPECT_EQ(engine::Application::IsQuitting(), platform == engine::Platform::Android);
    }
}

struct Listener : engine::Object
{
    void OnValue(int value) { sum += value; }
    void OnOnce()
    {
        sum += 100;
        // Removes itself while the event is still being delivered, which must not upset the
        // listeners after it.
        EventSystem::Instance().RemoveEventListener("event", this, &Listener::OnOnce);
    }

    int sum = 0;
};

TEST(Events, AListenerCountsOnceMayRemoveItselfAndGoesWithItsOwner)
{
    const engine::Services services;
    EventSystem& events = EventSystem::Instance();
    Listener listener;
    auto shortLived = std::make_unique<Listener>();
    events.AddEventListener("event", &listener, &Listener::OnOnce);
    events.AddEventListener("event", &listener, &Listener::OnValue);
    // The same method a second time must not be called twice.
    events.AddEventListener("event", &listener, &Listener::OnValue);
    events.AddEventListener("event", shortLived.get(), &Listener::OnValue);

    events.TriggerEvent("event", 1);
    EXPECT_EQ(shortLived->sum, 1);
    // Its owner dies without unsubscribing, so the next event must pass it over.
    shortLived.reset();
    events.TriggerEvent("event", 2);
    // The first event gives 100 and 1, the second only 2. It would be 203 if OnOnce had stayed,
    // and 106 if OnValue counted twice.
    EXPECT_EQ(listener.sum, 103);
}

} // namespace
