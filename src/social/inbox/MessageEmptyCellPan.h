#pragma once

#include "framework/scenes/Pan.h"

// What an empty inbox shows: a way to send friends a gift, so that they may send one back.
class MessageEmptyCellPan final : public Vantrel::Pan
{
public:
    static constexpr std::string_view kMould = "UI/MessageMenu/message_empty_cell";

    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // The mould says it all.
    void RefreshData() {}
};
