#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A JSON document among the assets, as its text.
class TextAsset
{
public:
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<const TextAsset> Decode(std::string_view /*path*/, std::string bytes)
    {
        return std::make_shared<TextAsset>(std::move(bytes));
    }

    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace engine
