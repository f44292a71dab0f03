#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Names every pack and the packs it needs open beside it: {"packs": {"ui_shop": ["img_coin"], "img_coin": []}}.
class AssetPackManifest
{
public:
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<const AssetPackManifest> Decode(std::string_view path, std::string bytes);

    // Direct and indirect ones, each once, never the pack itself.
    std::vector<std::string> AllDependencies(const std::string& pack) const;

private:
    std::map<std::string, std::vector<std::string>> m_dependencies;
};

} // namespace engine
