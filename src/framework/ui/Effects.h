#pragma once

#include "engine/Forward.h"

#include <string>
#include <string_view>

namespace Vantrel
{
class Scene;
}

// Placing effect moulds. A duration of 0 or less leaves the effect for the caller to remove, and an empty parent
// yields nothing.
namespace UIUtils
{

inline constexpr std::string_view kLevelSortingLayer = "Level";

void ScaleParticleSystem(const engine::NodeRef& object, float scale, bool scaleObj);
// For the active sprite renderers and particles of the tree.
void SetTreeRendererSortingOrder(const engine::NodeRef& root, std::string_view layerName, int order);

void PlayEffectOnWorld(Vantrel::Scene& scene, engine::Vec2 position, float scale, std::string_view effect,
                       float duration);
engine::NodeRef PlaceEffectOnObject(Vantrel::Scene& scene, const engine::NodeRef& parent, std::string_view effect,
                                    float duration, int sortingOrder);
engine::NodeRef PlaceEffectAnimationOnLevelObject(Vantrel::Scene& scene, const engine::NodeRef& parent,
                                                  std::string_view effect, float duration, int sortingOrder);
// The same from a pool, to which the effect returns after the duration.
engine::NodeRef PlaceCachedEffectAnimationOnLevelObject(Vantrel::Scene& scene, const engine::NodeRef& parent,
                                                        std::string_view effect, float duration, int sortingOrder);

void PlayAnimMould(Vantrel::Scene& scene, std::string_view animMould, float time, std::string_view cacheGroupName);
engine::NodeRef PlayAnimMould(const engine::NodeRef& parent, std::string_view animMould, float time,
                              std::string_view cacheGroupName);

} // namespace UIUtils
