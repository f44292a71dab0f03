#pragma once

#include "engine/Forward.h"

#include <vector>

namespace engine
{

class Drawable;
class Renderer;

// Draws one frame of the scene: the world's sprites in sorting order, then each canvas in tree order, then overlays.
class ScenePainter
{
public:
    void Paint(Renderer& renderer, bool isInMotion);

private:
    struct WorldItem
    {
        Drawable* drawable;
        Transform toScreen;
        float alpha;
    };

    void PaintLayers(Renderer& renderer);
    void CollectWorld(Node& node, const Transform& parentToScreen, float parentAlpha);
    void PaintWorld(Renderer& renderer);
    static void PaintCanvasNode(Renderer& renderer, Node& node, const Transform& parentToScreen, float parentAlpha);

    std::vector<WorldItem> m_worldItems;
};

} // namespace engine
