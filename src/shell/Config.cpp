#include "shell/Config.h"

#include "framework/Settings.h"

namespace Config
{

std::string APP_ID()
{
    return Vantrel::Settings::Instance().Text("appId");
}

std::string APPCENTER_URL()
{
    return Vantrel::Settings::Instance().Text("appCentreUrl");
}

} // namespace Config
