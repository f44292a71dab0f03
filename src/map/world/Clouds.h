#pragma once

#include "framework/scenes/Pan.h"

#include <array>

// The clouds over a city that is still shut. The nearer the player has come, the thinner they are.
class CloudPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent, int city);
    void RefreshData(int city);

private:
    std::array<engine::NodeRef, 3> m_panLevels; // the thickest first
};

// The clouds that part when the main screen first appears. Its popups wait for them.
class CloudAnimationPan final : public Vantrel::Pan
{
public:
    engine::NodeRef Create(Vantrel::Scene& scene, const engine::NodeRef& parent);
    // Starts the animation.
    void RefreshData();
    bool IsFinish() const { return m_isFinish; }

private:
    void OnPostEnter();

    bool m_isFinish = false;
};

// Sits on the parting clouds and hands the screen over when their clip ends.
class CloudAnimationEnd final : public engine::Component
{
public:
    void OnAnimationEnd();

    bool OnMessage(std::string_view name, std::string_view argument) override;
};
