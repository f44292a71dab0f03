#pragma once

#include "framework/scenes/Pan.h"
#include "online/facebook/FacebookFriendData.h"

// The picture of a friend whose ticket helped to open a city.
class ReturnFavorFriendPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // The pictures of a row come in one after another, by their index.
    void RefreshData(const FacebookFriendData& friendData, int index);
};
