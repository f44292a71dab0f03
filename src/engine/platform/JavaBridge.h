#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// An object on the Java side. Arguments and results are texts, numbers, booleans or null; an unknown method or field
// gives null. It speaks to the game of its own accord through SendMessage.
class JavaObject
{
public:
    virtual ~JavaObject() = default;

    virtual Json Call(std::string_view /*method*/, const std::vector<Json>& /*arguments*/) { return {}; }
    virtual Json Field(std::string_view /*name*/) const { return {}; }
};

// The way to the platform's Java classes. A desktop has none, so stand-ins answer: the bridge brings its own for the
// locale and the system version, and the application registers those of the plug-ins.
class JavaBridge : public Service<JavaBridge>
{
public:
    static constexpr std::string_view kLocaleClass = "java.util.Locale";
    static constexpr std::string_view kVersionClass = "android.os.Build$VERSION";

    JavaBridge();

    void Register(std::string_view className, std::shared_ptr<JavaObject> staticObject);
    // The one object that the class offers (its instance, or its default); null when there is no such class.
    std::shared_ptr<JavaObject> StaticObject(std::string_view className) const;

private:
    std::map<std::string, std::shared_ptr<JavaObject>, std::less<>> m_classes;
};

} // namespace engine
