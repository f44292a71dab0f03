#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A sound or a piece of music in Ogg Vorbis. It stays compressed until the mixer plays it.
class AudioClip
{
public:
    static constexpr std::string_view kExtension = ".ogg";
    static std::shared_ptr<const AudioClip> Decode(std::string_view path, std::string bytes);

    // The last component of its asset path.
    const std::string& Name() const { return m_name; }
    // In seconds.
    float Length() const { return m_length; }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_name;
    float m_length = 0;
    std::string m_bytes;
};

} // namespace engine
