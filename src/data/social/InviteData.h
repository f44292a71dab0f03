#pragma once

#include "engine/formats/Json.h"

#include <string>
#include <vector>

// The state of the award for inviting friends.
struct InviteData
{
    bool IsActive = false;
    bool IsFinish = false;
    std::vector<std::string> FacebookIdList; // the invited friends who joined

    void Parse(const engine::Json& object);
};
