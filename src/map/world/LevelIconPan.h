#pragma once

#include "framework/scenes/Pan.h"

// A level's icon in separate pieces, which stands in for the plain one while it wins stars, opens or gets its check.
class LevelIconPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(int index);
    void SetMissionCheckEnable(bool isEnable);

    // Moves to where that node stands and plays the clip.
    void PlayerAnimation(std::string_view name, const engine::NodeRef& node);
    void RemoveAnimation();
    void SetActive(bool isActive) { ObjectInstance()->SetActive(isActive); }
    void Destroy() { ObjectInstance()->Destroy(); }
};
