/*
 * Emits, moves and draws sparks that all show the component's one sprite. OnFrame works out how
 * many particles are due, emits the missing ones, then ages and moves them all and removes the
 * expired. Draw derives size and fade from each particle's age. Positions are in the node's own
 * space, so live particles follow the node when it moves.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine
{
namespace
{

// Full strength lasts until 60% of a life is over. At 80% the fade is 0.2 / 0.4 = 0.5.
constexpr float kFadingShareOfLife = 0.4f;

// Sparks have their own chance, so that an effect more or less changes nothing in a seeded game.
struct SparkChance : Random
{
    SparkChance() { Seed(1); }

    float In(ParticleSystem::Range range) { return Range(range.min, range.max); }
};

} // namespace

void ParticleSystem::OnActiveChange(bool isActive)
{
    SpriteDrawable::OnActiveChange(isActive);
    // Both switching on and switching off start the effect afresh, delay and burst included.
    m_particles.clear();
    m_time = 0;
    m_emitted = 0;
}

void ParticleSystem::OnFrame()
{
    const float delta = Time::Delta();
    m_time += delta;
    if (m_time >= m_settings.delay)
        for (const int due = m_settings.burst + static_cast<int>((m_time - m_settings.delay) * m_settings.rate);
             m_emitted < due; ++m_emitted)
            Emit();

    for (Particle& particle : m_particles)
    {
        particle.age += delta;
        // The floor of 0 keeps a long frame from reversing the motion: a drag of 4 over half a
        // second would otherwise give a factor of -1.
        particle.velocity = particle.velocity * std::max(0.f, 1 - m_settings.drag * delta);
        particle.velocity.y -= m_settings.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // This runs after emitting, so a particle with a life of 0 is gone before Draw divides by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit()
{
    auto& chance = Services::Get<SparkChance>();
    // The x axis of a turned, unscaled transform serves as a direction of length 1.
    const Vec2 heading = Transform::Of({}, {1, 1}, chance.In(m_settings.direction)).xAxis;
    const auto& colors = m_settings.colors;
    m_particles.push_back({.position = GetNode().LocalRect().At({chance.Value(), chance.Value()}),
                           .velocity = heading * chance.In(m_settings.startSpeed),
                           .size = chance.In(m_settings.startSize),
                           .angle = chance.In(m_settings.startRotation),
                           .spin = chance.In(m_settings.spin),
                           .life = chance.In(m_settings.life),
                           .color = colors.empty() ? GetColor() : colors[m_emitted % colors.size()]});
}

void ParticleSystem::Draw(Renderer& renderer, const Transform& toScreen, float alpha)
{
    const SpritePtr& sprite = GetSprite();
    if (!sprite)
        return;

    // Scaled to a width of 1, so that a particle's size is its width: a sprite of 64 by 32 becomes
    // 1 by 0.5.
    const Rect shape = Rect::Around({}, sprite->Size() / sprite->Size().x);
    for (const Particle& particle : m_particles)
    {
        const float lived = particle.age / particle.life;
        const float size = particle.size * Mix(1.f, m_settings.endScale, lived);
        const float fade = std::min(1.f, (1 - lived) / kFadingShareOfLife);
        renderer.Draw(sprite->GetPicture(),
                      {.rect = shape,
                       .toScreen = toScreen * Transform::Of(particle.position, {size, size}, particle.angle),
                       .tint = particle.color.WithAlpha(particle.color.a * alpha * fade),
                       .material = GetMaterial()});
    }
}

} // namespace engine
