#pragma once

#include "framework/scenes/Pan.h"
#include "map/world/LevelCondition.h"

#include <optional>

// A level on the map: a numbered button whose one picture shows the level's condition.
class LevelIconSinglePan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kStarClip = "level_icon_star"; // and the number of stars
    static constexpr std::string_view kNewOpenClip = "level_icon_new_open";
    static constexpr std::string_view kCheckClip = "level_icon_check";
    static constexpr float kCheckSeconds = 0.42f;

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // An empty callback keeps the earlier one.
    void RefreshData(int index, engine::Action callback = {});

    // These two work only on the current main screen.

    // Holds until the level's condition changes.
    void SetMissionCheckEnable(bool isEnable);
    // Gives way to the map's animated icon for the length of that clip.
    void PlayerAnimation(std::string_view name);

private:
    void ShowPicture(const LevelCondition& condition);

    engine::ButtonRef m_btnBase;
    engine::ImageRef m_imgBase;
    engine::LabelRef m_txtLevel;
    int m_index = 0;
    std::optional<LevelCondition> m_condition;
};
