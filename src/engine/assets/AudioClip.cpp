#include "engine/assets/AudioClip.h"

#include <cstdint>

namespace engine
{
namespace
{
constexpr std::string_view kPageMark("OggS\0", 5);
constexpr std::size_t kSamplesSoFarOffset = 6;
constexpr std::string_view kHeaderMark = "\x01vorbis";
constexpr std::size_t kSampleRateOffset = 12;

// The little-endian number at an offset from a mark; 0 when either is outside the bytes.
template <class Number>
Number NumberAt(std::string_view bytes, std::size_t mark, std::size_t offset)
{
    if (mark == std::string_view::npos || mark + offset + sizeof(Number) > bytes.size())
        return 0;
    Number number = 0;
    for (std::size_t i = sizeof(Number); i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
    return number;
}
} // namespace

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view path, std::string bytes)
{
    const auto sampleRate = NumberAt<std::uint32_t>(bytes, bytes.find(kHeaderMark), kSampleRateOffset);
    const auto samples = NumberAt<std::uint64_t>(bytes, bytes.rfind(kPageMark), kSamplesSoFarOffset);
    if (!bytes.starts_with(kPageMark) || sampleRate == 0 || samples == 0)
        return nullptr;

    const auto clip = std::make_shared<AudioClip>();
    clip->m_name = path.substr(path.rfind('/') + 1);
    clip->m_length = static_cast<float>(samples) / static_cast<float>(sampleRate);
    clip->m_bytes = std::move(bytes);
    return clip;
}

} // namespace engine
