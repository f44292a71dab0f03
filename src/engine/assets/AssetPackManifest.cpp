#include "engine/assets/AssetPackManifest.h"

#include "engine/formats/Json.h"

#include <set>

namespace engine
{

std::shared_ptr<const AssetPackManifest> AssetPackManifest::Decode(std::string_view, std::string bytes)
{
    try
    {
        const Json document = Json::Parse(bytes).value_or(Json());
        const auto manifest = std::make_shared<AssetPackManifest>();
        for (const auto& [pack, dependencies] : document["packs"].Members())
            for (const Json& dependency : dependencies.Items())
                manifest->m_dependencies[pack].push_back(dependency.AsString());
        return manifest;
    }
    catch (const JsonError&)
    {
        return nullptr;
    }
}

std::vector<std::string> AssetPackManifest::AllDependencies(const std::string& pack) const
{
    std::vector<std::string> reached = {pack};
    std::set<std::string> seen = {pack};
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (const auto direct = m_dependencies.find(reached[i]); direct != m_dependencies.end())
            for (const std::string& dependency : direct->second)
                if (seen.insert(dependency).second)
                    reached.push_back(dependency);
    reached.erase(reached.begin());
    return reached;
}

} // namespace engine
