/*
 * Answers small questions about the device: a word for the platform, pad or phone, and two values
 * fetched from Java classes.
 */
#include "framework/Platform.h"

#include "engine/platform/Device.h"
#include "engine/platform/JavaBridge.h"

#include <cmath>

using engine::JavaBridge;

std::string Vantrel::Utils::GetPlatformName()
{
    using enum engine::Platform;
    switch (engine::Device::Instance().GetPlatform())
    {
    case Editor:
        return "editor";
    case MacOs:
        return "osx";
    case Windows:
        return "windows";
    case Ios:
        return "ios";
    case Android:
        return "android";
    case Web:
        return "webgl";
    default:
        return "others";
    }
}

std::string GameUtils::GetDeviceType()
{
    constexpr double kSmallestPadInches = 7;
    const engine::ScreenInfo& screen = engine::Device::Instance().Screen();
    // Pixels divided by dots per inch give inches. At 320 dpi, 1080 x 1920 has a diagonal of about
    // 2203 pixels or 6.9 inches, a phone; 1200 x 1920 gives about 7.1 inches, a pad.
    return std::hypot(screen.width, screen.height) / screen.dpi >= kSmallestPadInches ? "pad" : "phone";
}

std::string PlatfromUtils::GetCountry()
{
    return JavaBridge::Instance().StaticObject(JavaBridge::kLocaleClass)->Call("getCountry", {}).AsString();
}

int PlatfromUtils::GetSDKLevel()
{
    return JavaBridge::Instance().StaticObject(JavaBridge::kVersionClass)->Field("SDK_INT").AsInt();
}
