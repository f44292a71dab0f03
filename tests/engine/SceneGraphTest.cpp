/*
 * Runs the engine's scene graph on a test stage and checks placement, component calls, routines,
 * tweens, clips and the XML moulds that nodes are built from. Make turns XML into nodes, while
 * Wait and Drive().Frame() move time on; routines and clips proceed only then. A NodeRef or
 * component handle turns false once its node is destroyed, which the tests use to see that
 * something is gone. Faults do not stop the frame but go to the log, where TakeFaults fetches
 * them.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/mould/Mould.h"
#include "engine/ui/Widgets.h"
#include "support/Stage.h"

namespace
{
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using SceneGraph = Stage;

// Allows for float rounding and accepts anything that has x and y. The position is written down
// first, so a failed check tells where the node really is.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// Writes down what the engine calls.
struct Diary final : Component
{
    // Inside the parentheses the name means the parameter, outside them the member. The list
    // belongs to the test, so the entries can still be read after the component is destroyed.
    explicit Diary(std::vector<std::string>* entries) : entries(*entries) {}

    void OnCreate() override { entries.push_back("create"); }
    void OnStart() override { entries.push_back("start"); }
    void OnFrame() override { entries.push_back("frame"); }
    void OnPauseChange(bool isPause) override { entries.push_back(isPause ? "pause" : "resume"); }
    void OnFocusChange(bool hasFocus) override { entries.push_back(hasFocus ? "focus" : "blur"); }
    void OnRemoved() override { entries.push_back("removed"); }
    bool OnMessage(std::string_view name, std::string_view argument) override
    {
        entries.push_back(std::string(name) + std::string(argument));
        // Destroys the node from within its own callback, which the engine has to survive.
        if (name == "vanish")
            GetNode().Destroy();
        return true;
    }

    std::vector<std::string>& entries;
};

TEST_F(SceneGraph, AnchorsPivotsAndTransformsPlaceANode)
{
    const NodeRef root = Make(R"(<node size="400 200" pos="100 0" scale="2">
                                   <node name="corner" anchor="top-left" pivot="top-left" pos="10 -20" size="50 30"/>
                                   <node name="inside" inset="10 20 30 40"/>
                                   <node name="turned" angle="90"><node name="tip" pos="100 0"/></node>
                                 </node>)");

    // The top left corner of a 400 by 200 parent lies at (-200, 100) from its centre, and pos adds
    // (10, -20).
    EXPECT_THAT(root->Require("corner")->LocalPosition(), IsAt(-190, 80));
    // The node reaches 30 down from its top left pivot, to (-190, 50). Scaled by 2 and moved by
    // 100 that is (-280, 100), and 100 units make 1 in the world.
    EXPECT_THAT(root->Require("corner")->WorldRect().min, IsAt(-2.8f, 1));
    EXPECT_THAT(root->Require("inside")->Size(), IsAt(360, 140));
    // The insets are left, top, right and bottom. The centre moves by (10 - 30) / 2 across and,
    // with y pointing up, by (40 - 20) / 2.
    EXPECT_THAT(root->Require("inside")->LocalPosition(), IsAt(-10, 10));
    EXPECT_THAT(root->Require("turned/tip")->WorldPosition(), IsAt(1, 2));

    // The way back: (-100, 0) less the root's 100 is (-200, 0), halved by the scale to (-100, 0),
    // and turned back by 90 degrees to (0, 100).
    root->Require("tip")->SetWorldPosition({-1, 0});
    EXPECT_THAT(root->Require("tip")->LocalPosition(), IsAt(0, 100));
}

TEST_F(SceneGraph, AComponentIsCalledOnlyWhileItsNodeIsActiveAndAlive)
{
    std::vector<std::string> calls;
    const NodeRef parent = Node::Create("parent");
    const auto diary = Node::Create("child", parent)->AddComponent<Diary>(&calls);

    // Created at once, but hidden before its first frame: "start" has to wait for a frame in which
    // the parent is active again.
    parent->SetActive(false);
    Drive().Frame();
    parent->SetActive(true);
    Drive().Frame();
    Do("background");
    Do("foreground");
    // Changes alone are passed on. The first "off", the second "on" and the last "off" repeat the
    // state there was, so five commands make one "focus" and one "blur".
    for (const char* focus : {"off", "on", "on", "off", "off"})
        Do(std::string("focus ") + focus);
    EXPECT_TRUE(SendMessage("child", "hello", " there"));
    parent->Destroy();
    Drive().Frame();

    EXPECT_FALSE(diary);
    EXPECT_THAT(calls,
                ElementsAre("create", "start", "frame", "pause", "resume", "focus", "blur", "hello there", "removed"));
}

TEST_F(SceneGraph, RoutinesRunLaterInOrderAndEndWithTheirHost)
{
    std::string calls;
    const NodeRef host = Node::Create("host");
    const NodeRef hidden = Node::Create("hidden");
    host->After(0.5f, [&] { calls += "late "; });
    host->After(0, [&] { calls += "soon "; });
    host->AtEndOfFrame([&] { calls += "end "; });
    host->After(0.1f, [&] { calls += "stopped "; }).Stop();
    hidden->After(0.1f, [&] { calls += "hidden "; });
    // The node is hidden right after this. Its routine then does not run, but the timed
    // destruction still happens.
    hidden->DestroyAfter(0.2f);
    hidden->SetActive(false);
    EXPECT_EQ(calls, "");

    // Stops just short of 0.5, so "late" is still to come; the next 0.1 takes the clock past it.
    Wait(0.45f);
    EXPECT_EQ(calls, "soon end ");
    EXPECT_FALSE(hidden);
    Wait(0.1f);
    EXPECT_EQ(calls, "soon end late ");
}

TEST_F(SceneGraph, ACallbackThatThrowsIsAFaultAndTheFrameGoesOn)
{
    bool wentOn = false;
    const NodeRef host = Node::Create("host");
    // Using an empty NodeRef throws. The engine has to catch that, log it and still run the
    // routine queued after it.
    host->After(0, [] { NodeRef()->SetActive(false); });
    host->After(0, [&] { wentOn = true; });
    Drive().Frame();

    EXPECT_TRUE(wentOn);
    EXPECT_THAT(Log::Instance().TakeFaults(), ElementsAre(HasSubstr("handle")));
}

TEST_F(SceneGraph, TweensEndExactlyOrWhereTheyAreStopped)
{
    int completions = 0;
    const NodeRef moved = Node::Create("moved");
    const NodeRef stopped = Node::Create("stopped");
    const NodeRef shaken = Node::Create("shaken");
    // 0.1f has no exact binary form, and the end is compared with ==, so the tween has to set its
    // target itself and not a sum of small steps.
    Tween::MoveTo(*moved, {0.1f, 7}, 0.5f, {.onComplete = [&] { ++completions; }});
    Tween::MoveTo(*stopped, {10, 0}, 0.5f, {Ease::Linear, [&] { ++completions; }});
    Tween::Shake(*shaken, {1, 1}, 0.4f);

    Wait(0.25f);
    EXPECT_NE(shaken->LocalPosition(), Vec2{});
    // Halfway through 0.5 seconds of linear movement to 10, so the node stays at 5. A stopped
    // tween does not call onComplete, which leaves one completion in all.
    Tween::Stop(*stopped);
    Wait(1);

    EXPECT_EQ(moved->LocalPosition(), (Vec2{0.1f, 7}));
    EXPECT_THAT(stopped->LocalPosition(), IsAt(5, 0));
    EXPECT_EQ(shaken->LocalPosition(), Vec2{});
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneGraph, ClipsPoseTheirTargetsFireEventsAndMayDestroyTheirOwnNode)
{
    std::vector<std::string> calls;
    const NodeRef root = Make(R"(<node>
          <node name="ball" pos="0 100"/>
          <clip name="drop" next="leave">
            <track target="ball" ease="linear" dy="0:50 1:0"/>
            <event at="0.5" call="half" arg="way"/>
          </clip>
          <clip name="leave"><event at="0.1" call="vanish"/><event at="0.1" call="never"/></clip>
        </node>)");
    root->AddComponent<Diary>(&calls);

    root->GetComponent<Animator>()->Play("drop");
    // The track's dy is added to the ball's own y, and playing poses it at once: 100 + 50.
    EXPECT_THAT(root->Require("ball")->LocalPosition(), IsAt(0, 150));
    Wait(0.6f);
    // At 0.6 of the way from 50 to 0 the offset is 20.
    EXPECT_THAT(root->Require("ball")->LocalPosition(), IsAt(0, 120));
    Wait(0.6f);

    // "drop" ends at 1 and "leave" follows, whose event at 0.1 destroys the node. The second event
    // of the same moment must not be sent any more.
    EXPECT_FALSE(root);
    // The number of frames depends on the length of a frame, so they are left out of the
    // comparison.
    std::erase(calls, "frame");
    EXPECT_THAT(calls, ElementsAre("create", "start", "halfway", "vanish", "removed"));
}

TEST_F(SceneGraph, MouldsShareStylesTagsAndRepeats)
{
    const NodeRef root = Make(R"(<mould>
          <style name="big" style="body" font="70"/>
          <define tag="card" caption="">
            <node size="100"><text if="$caption" name="$caption" style="big"/><node name="face"><slot/></node></node>
          </define>
          <node>
            <repeat count="2" from="1" step="120 0">
              <card name="card_${i}" caption="txt_$i" pos="5 0"><node name="guest"/></card>
            </repeat>
            <card name="bare" size="30 40"/>
          </node>
        </mould>)");

    EXPECT_EQ(root->Name(), "test");
    // The first repeat is not shifted and the second by one step: 5 + 120. The numbering starts at
    // 1 because of "from".
    EXPECT_THAT(root->FindChild("card_2")->LocalPosition(), IsAt(125, 0));
    EXPECT_TRUE(root->FindChild("card_2/face/guest"));
    EXPECT_EQ(root->Require<Label>("card_1/txt_1")->Style().fontSize, 70);
    // The caption is empty, so the text is left out and only "face" remains. The size given where
    // the tag is used replaces the 100 of its definition.
    EXPECT_EQ(root->FindChild("bare")->ChildCount(), 1u);
    EXPECT_THAT(root->FindChild("bare")->Size(), IsAt(30, 40));
}

TEST_F(SceneGraph, AMistakeInAMouldNamesTheFileTheLineAndTheFault)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<node>\n<node>\n</nod>", "UI/bad.xml:3: "},
        {"<node>\n\n<picture/></node>", "UI/bad.xml:3: <picture> is not a kind of node"},
        {"<node>\n<node colour='#fff'/></node>", "UI/bad.xml:2: <node> has no attribute \"colour\""},
        {"<node pos='1 two'/>", "cannot use the value \"two\""},
        {"<image sprite='Img/none'/>", "missing sprite \"Img/none\""},
        {"<text style='none'/>", "style \"none\""},
        {"<node><clip name='a'><track target='none' x='1'/></clip></node>", "no target \"none\""},
        {"<mould><define tag='a'><node><a/></node></define><a/></mould>", "grows without end"},
        {"<include mould='../secret'/>", "missing mould"}};
    for (const auto& [xml, fault] : cases)
    {
        EXPECT_EQ(Mould::Decode("UI/bad", xml), nullptr) << xml;
        // Exactly one fault for each mould, even for the tag that contains itself. Taking the
        // faults also clears them for the next case.
        EXPECT_THAT(Log::Instance().TakeFaults(), ElementsAre(HasSubstr(fault)));
    }
}

} // namespace
