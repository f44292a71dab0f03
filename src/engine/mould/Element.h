#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A mistake in a mould; the message begins with the file and the line.
class MouldError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One element of a mould's XML, and where it was written.
struct Element
{
    struct Attribute
    {
        std::string name;
        std::string value;
    };

    // Throws MouldError.
    static Element Parse(std::string_view assetPath, std::string_view xml);

    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
    void Set(const Attribute& attribute);
    // Removes the attribute and returns its value; empty when there is none.
    std::string Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view fault) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string origin;
};

} // namespace engine
