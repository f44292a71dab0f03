#pragma once

#include <string>

namespace Vantrel::Utils
{
// The word by which the servers know this platform.
std::string GetPlatformName();
} // namespace Vantrel::Utils

namespace GameUtils
{
// "pad" from a screen diagonal of seven inches on, else "phone".
std::string GetDeviceType();
} // namespace GameUtils

// Facts that come over the Java bridge.
namespace PlatfromUtils
{
std::string GetCountry();
int GetSDKLevel();
} // namespace PlatfromUtils
