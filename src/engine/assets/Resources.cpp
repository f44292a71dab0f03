#include "engine/assets/Resources.h"

#include "engine/platform/Files.h"

namespace engine
{
namespace
{
std::filesystem::path InstallFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}
} // namespace

Resources::Resources() : Resources(InstallFolder() / "content", InstallFolder() / "packs") {}

Resources::Resources(std::filesystem::path contentFolder, std::filesystem::path shippedPacksFolder)
    : m_contentFolder(std::move(contentFolder)), m_shippedPacksFolder(std::move(shippedPacksFolder))
{}

void Resources::AddOpenPack(std::weak_ptr<AssetSource> pack)
{
    std::erase_if(m_openPacks, [](const auto& open) { return open.expired(); });
    m_openPacks.insert(m_openPacks.begin(), std::move(pack));
}

std::shared_ptr<const void> Resources::LoadLinkedAsset(const AssetKind& kind, std::string_view assetPath)
{
    for (std::size_t i = 0; i < m_openPacks.size(); ++i)
        if (const auto pack = m_openPacks[i].lock())
            if (auto asset = pack->LoadAsset(kind, assetPath))
                return asset;
    return LoadAsset(kind, assetPath);
}

std::optional<std::string> Resources::ReadBytes(const std::string& file)
{
    return ReadFile(m_contentFolder / file);
}

} // namespace engine
