#pragma once

#include "engine/assets/AssetSource.h"

#include <filesystem>

struct zip;

namespace engine
{

// A zip archive of built assets under their asset paths. It is open for as long as somebody holds it; assets loaded
// from it outlive it.
class AssetPack final : public AssetSource
{
public:
    // Null when the file is missing or is no archive. While the pack is open, Resources::LoadLinked looks into it.
    static std::shared_ptr<AssetPack> Open(const std::filesystem::path& file);
    ~AssetPack() override;

    // The asset whose path ends in that name, or null.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name)
    {
        return std::static_pointer_cast<const T>(LoadAsset(AssetKind::Of<T>(), PathOf(name, T::kExtension)));
    }

private:
    explicit AssetPack(zip* archive) : m_archive(archive) {}

    std::string PathOf(std::string_view name, std::string_view extension) const;
    std::optional<std::string> ReadBytes(const std::string& file) override;

    zip* m_archive;
};

} // namespace engine
