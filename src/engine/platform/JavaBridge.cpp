/*
 * Answers lookups of Java classes from a table keyed by class name. The constructor enters the
 * locale and version objects first, so a later Register under either name replaces them.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/Device.h"

namespace engine
{
namespace
{
class DesktopLocale final : public JavaObject
{
public:
    Json Call(std::string_view method, const std::vector<Json>&) override
    {
        return method == "getCountry" ? Json(Device::Instance().Country()) : Json();
    }
};

// A desktop offers no level of the mobile API.
class DesktopVersion final : public JavaObject
{
public:
    Json Field(std::string_view name) const override { return name == "SDK_INT" ? Json(0) : Json(); }
};
} // namespace

JavaBridge::JavaBridge()
{
    Register(kLocaleClass, std::make_shared<DesktopLocale>());
    Register(kVersionClass, std::make_shared<DesktopVersion>());
}

void JavaBridge::Register(std::string_view className, std::shared_ptr<JavaObject> staticObject)
{
    // An object replaced here lives on while a caller still holds the pointer it got from
    // StaticObject.
    m_classes[std::string(className)] = std::move(staticObject);
}

std::shared_ptr<JavaObject> JavaBridge::StaticObject(std::string_view className) const
{
    const auto found = m_classes.find(className);
    return found != m_classes.end() ? found->second : nullptr;
}

} // namespace engine
