#pragma once

#include "engine/graphics/Drawable.h"

#include <vector>

namespace engine
{

// Sparks, confetti and the like: copies of one sprite thrown from the node's rectangle, in the node's own units.
// It starts afresh whenever it becomes active. In the world it shows only when it has a sorting layer.
class ParticleSystem final : public SpriteDrawable
{
public:
    struct Range
    {
        float min = 0;
        float max = 0;
    };

    struct Settings
    {
        int burst = 0;   // particles at the start
        float rate = 0;  // further particles per second
        float delay = 0; // seconds before the start
        Range life{1, 1};
        Range startSize{32, 32};
        Range startSpeed;
        Range direction{0, 360};
        Range startRotation;
        Range spin;
        float endScale = 1;
        float gravity = 0;
        float drag = 0;
        std::vector<Color> colors; // each particle takes one; none leaves the sprite as it is
    };

    explicit ParticleSystem(Settings settings) : m_settings(std::move(settings)) {}

    Settings& GetSettings() { return m_settings; }

    void OnFrame() override;
    void OnActiveChange(bool isActive) override;
    bool DrawsInWorld() const override { return !SortingLayer().empty(); }
    void Draw(Renderer& renderer, const Transform& toScreen, float alpha) override;

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        float size, angle, spin, life;
        Color color;
        float age = 0;
    };

    void Emit();

    Settings m_settings;
    std::vector<Particle> m_particles;
    float m_time = 0;
    int m_emitted = 0;
};

} // namespace engine
