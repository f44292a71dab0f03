#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/core/Services.h"

#include <filesystem>
#include <vector>

namespace engine
{

// The assets built into the game, by asset path: "UI/Common/message_box", without an extension. A path that would
// leave the content folder finds nothing.
class Resources final : public Service<Resources>, public AssetSource
{
public:
    // Uses the folders "content" and "packs" beside the running program's own.
    Resources();
    Resources(std::filesystem::path contentFolder, std::filesystem::path shippedPacksFolder);

    const std::filesystem::path& ContentFolder() const { return m_contentFolder; }
    const std::filesystem::path& ShippedPacksFolder() const { return m_shippedPacksFolder; }

    template <class T>
    std::shared_ptr<const T> Load(std::string_view assetPath)
    {
        return std::static_pointer_cast<const T>(LoadAsset(AssetKind::Of<T>(), assetPath));
    }

    // For a reference inside another asset: the open packs come first, the newest of them before the others.
    template <class T>
    std::shared_ptr<const T> LoadLinked(std::string_view assetPath)
    {
        return std::static_pointer_cast<const T>(LoadLinkedAsset(AssetKind::Of<T>(), assetPath));
    }

private:
    friend class AssetPack;

    void AddOpenPack(std::weak_ptr<AssetSource> pack);
    std::shared_ptr<const void> LoadLinkedAsset(const AssetKind& kind, std::string_view assetPath);
    std::optional<std::string> ReadBytes(const std::string& file) override;

    std::filesystem::path m_contentFolder;
    std::filesystem::path m_shippedPacksFolder;
    std::vector<std::weak_ptr<AssetSource>> m_openPacks;
};

} // namespace engine
