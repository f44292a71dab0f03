#pragma once

#include "engine/core/Services.h"

#include <string>

namespace Vantrel::inline Core
{

// A place to note facts about the device for the whole run. What the machine itself reports is in engine::Device.
struct Device : engine::Service<Device>
{
    std::string Id;
    std::string MacAddress;
    std::string Type;
    std::string OSType;
    std::string OSVersion;
    std::string LocaleLanguage;
    std::string LocaleZone;
};

} // namespace Vantrel::inline Core
