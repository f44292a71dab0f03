/*
 * Reads a whole file into memory, and gives an empty result for any failure to size or read it,
 * not just for a missing file.
 */
#include "core/ReadFile.h"

#include <fstream>

namespace services
{

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace services
