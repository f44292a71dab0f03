#pragma once

#include "framework/scenes/Pan.h"
#include "online/facebook/FacebookFriendData.h"

// A friend's picture and first name. Given a callback, a press selects or deselects it.
class FacebookFriendIconPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    void RefreshData(const FacebookFriendData& friendData, engine::Action callback);

    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool isSelected) { m_isSelected = isSelected; }

private:
    bool m_isSelected = false;
};
