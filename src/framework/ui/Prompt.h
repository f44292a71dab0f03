#pragma once

#include "engine/scene/Component.h"

namespace Vantrel
{

// The script of a passing line of text: the message "init" gives it its words, and it removes itself.
class Prompt final : public engine::Component
{
public:
    bool OnMessage(std::string_view name, std::string_view argument) override;
};

} // namespace Vantrel
