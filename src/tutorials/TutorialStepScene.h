#pragma once

#include "data/records/MissionTutorialInfo.h"
#include "data/records/TutorialInfo.h"
#include "tutorials/TutoralBaseScene.h"

#include <variant>

// The cycle that every step of both tutorials goes through: it dims the screen and comes in, Begin lays the first
// hole, and Finish records the step and lets it go out. A step states only what is its own.
class TutorialStepScene : public TutoralBaseScene
{
public:
    // What the step is shown over, which decides what it holds still meanwhile.
    enum class Over
    {
        Popup,
        Map,         // the map's own arrow hides
        Level,       // tiles take no taps, and the time stands still
        UntimedLevel // tiles take no taps
    };

    struct Script
    {
        std::string_view className;
        std::string_view layout;
        std::variant<std::monostate, TutorialInfo::TutorialStep, MissionTutorialInfo::TutorialStep> step;
        Over over;
        std::string_view finishButton; // none when the step ends on something else
    };

    explicit TutorialStepScene(const Script& script) : m_script(script) {}

    void Create() final;
    void Enter(const Vantrel::SceneData& data) override;
    void Exit() final { PlayOut(); }
    void DidIn() final;
    void DidOut() final;

protected:
    virtual void Begin() = 0;
    // When the step has gone from the screen. By default it runs the data's "callback".
    virtual void AfterOut();

    void Finish();
    engine::Action Finishing();
    void FinishOn(std::string_view eventName);

    // Each takes the place of the hole and the arrow before it.
    void DimAll();
    // The player can use the object.
    void OpenHole(const engine::NodeRef& object);
    // The same for a button at the right of a level, with the arrow at it.
    void LetUse(const engine::NodeRef& button);
    // The same for a booster's button, which she can use even when she holds none of the booster.
    void LetTry(const engine::NodeRef& button, std::string_view itemId);
    // A tap on the object is ours; by default nothing comes of it.
    void CatchHole(
        const engine::NodeRef& object, engine::Action onTap = [] {});
    // Only those two tiles take taps.
    void LetMatch(int tile1, int tile2, engine::Action onMatched);
    void ClearDimming();

    void PlayClip(std::string_view clip);
    engine::NodeRef DataNode(std::string_view key) const { return m_data.Get<engine::NodeRef>(key); }
    const Vantrel::SceneData& Data() const { return m_data; }

private:
    void PlaceMascots();
    void HoldScreenBelow(bool isHeld) const;
    void MakeWayForMessages();
    void LeaveWithScreenBelow();
    bool IsOverItsScreen() const;
    void OnFinishingEvent();
    void Record() const;

    Script m_script;
    Vantrel::SceneData m_data;
    engine::Handle<Vantrel::Scene> m_screenBelow;
    std::string_view m_finishingEvent;
};
