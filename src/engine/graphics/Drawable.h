#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{

class Renderer;

// A component that shows something. Under a canvas, drawables are drawn in tree order; in the world, by sorting
// layer (the unnamed one lowest, the others by name), then by sorting order.
class Drawable : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    Material GetMaterial() const { return m_material; }
    void SetMaterial(Material material) { m_material = material; }

    const std::string& SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(std::string layer) { m_sortingLayer = std::move(layer); }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Whether it shows outside a canvas.
    virtual bool DrawsInWorld() const { return false; }
    virtual void Draw(Renderer& renderer, const Transform& toScreen, float alpha) = 0;

protected:
    Color Tint(float alpha) const { return m_color.WithAlpha(m_color.a * alpha); }

private:
    Color m_color;
    Material m_material = Material::Default;
    std::string m_sortingLayer;
    int m_sortingOrder = 0;
};

// A drawable that shows one sprite, and counts itself among its picture's viewers while it is shown.
class SpriteDrawable : public Drawable
{
public:
    ~SpriteDrawable() override;

    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite);

    void OnCreate() override;
    void OnActiveChange(bool isActive) override;

private:
    void View(bool isViewing, bool isHidden);

    SpritePtr m_sprite;
    bool m_isViewing = false;
};

} // namespace engine
