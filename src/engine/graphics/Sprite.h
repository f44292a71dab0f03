#pragma once

#include "engine/Forward.h"

#include <string>
#include <string_view>

namespace engine
{

class Json;
class Picture;

// A picture with its measures. Its size is in canvas units; in the world, UnitsPerWorldUnit of them make one unit.
class Sprite
{
public:
    struct Border
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static constexpr std::string_view kExtension = ".png";

    // A PNG or JPEG file; null when it is neither, broken or absurdly large.
    static SpritePtr Decode(std::string_view path, std::string bytes);

    const std::string& Name() const { return m_name; }
    Vec2 Size() const { return m_size; }
    Vec2 Pivot() const { return m_pivot; }
    // The rim that keeps its size when an image stretches the sprite.
    const Border& GetBorder() const { return m_border; }
    float UnitsPerWorldUnit() const { return m_unitsPerWorldUnit; }
    // In world units, around the pivot.
    Rect Bounds() const;
    const Picture& GetPicture() const { return *m_picture; }

private:
    bool TakeMeasures(const Json& measures);

    std::string m_name;
    std::shared_ptr<const Picture> m_picture;
    Vec2 m_size;
    Vec2 m_pivot{0.5f, 0.5f};
    Border m_border;
    float m_unitsPerWorldUnit = 100;
};

} // namespace engine
