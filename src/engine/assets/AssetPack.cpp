#include "engine/assets/AssetPack.h"

#include "engine/assets/Resources.h"
#include "engine/formats/Zip.h"

#include <zip.h>

namespace engine
{

std::shared_ptr<AssetPack> AssetPack::Open(const std::filesystem::path& file)
{
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive)
        return nullptr;
    std::shared_ptr<AssetPack> pack(new AssetPack(archive));
    Resources::Instance().AddOpenPack(pack);
    return pack;
}

AssetPack::~AssetPack()
{
    zip_discard(m_archive);
}

std::string AssetPack::PathOf(std::string_view name, std::string_view extension) const
{
    const std::string fileName = std::string(name).append(extension);
    const zip_int64_t index = zip_name_locate(m_archive, fileName.c_str(), ZIP_FL_NODIR | ZIP_FL_NOCASE);
    const char* entry = index < 0 ? nullptr : zip_get_name(m_archive, index, 0);
    if (!entry)
        return {};
    const std::string_view file = entry;
    return std::string(file.substr(0, file.size() - extension.size()));
}

std::optional<std::string> AssetPack::ReadBytes(const std::string& file)
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(m_archive, file.c_str(), 0), zip_fclose);
    return Zip::ReadEntry(entry.get());
}

} // namespace engine
