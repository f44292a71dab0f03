#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"

#include <map>
#include <string>
#include <string_view>

namespace Vantrel
{

// Keeps each mould loaded until a scene that used it is destroyed.
class MouldManager : public engine::Service<MouldManager>
{
public:
    // Null for a missing mould, which is remembered too.
    engine::MouldPtr GetMould(std::string_view path, std::string_view cacheGroupName);
    void FreeMould(std::string_view path);

private:
    std::map<std::string, engine::MouldPtr, std::less<>> m_loadedMoulds;
};

} // namespace Vantrel
