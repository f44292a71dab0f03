/*
 * Instantiates effect moulds, sets their lifetime and fits their scale or sorting order to where
 * they are placed. New effects pass through Lasting, which rejects a missing one, so the callers
 * use the result unchecked. The cached variant borrows from the shared EffectPool instead and
 * switches its effects off after the duration rather than destroying them.
 */
#include "framework/ui/Effects.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/mould/Mould.h"
#include "framework/DelayedCalls.h"
#include "framework/assets/AssetLoading.h"
#include "framework/scenes/Scene.h"
#include "framework/ui/EffectPool.h"

#include <fmt/format.h>

using namespace Vantrel;
using engine::NodeRef;

namespace UIUtils
{
namespace
{

// Gives a new effect its time to live.
NodeRef Lasting(const NodeRef& effect, std::string_view path, float duration)
{
    if (!effect)
        throw std::logic_error(fmt::format("the effect {} is missing", path));
    if (duration > 0)
        effect->DestroyAfter(duration);
    return effect;
}

} // namespace

void ScaleParticleSystem(const NodeRef& object, float scale, bool scaleObj)
{
    const auto systems = object->GetComponentsInTree<engine::ParticleSystem>(true);
    for (const auto& system : systems)
    {
        // Changes the system's settings in place, so a second call multiplies again: a size of 2
        // to 4 scaled twice by 0.5 ends at 0.5 to 1.
        engine::ParticleSystem::Settings& settings = system->GetSettings();
        for (auto* range : {&settings.startSize, &settings.startSpeed, &settings.startRotation})
            *range = {range->min * scale, range->max * scale};
    }
    // An object without particle systems keeps its scale even when scaleObj is set.
    if (scaleObj && !systems.empty())
        object->SetUniformScale(scale);
}

void SetTreeRendererSortingOrder(const NodeRef& root, std::string_view layerName, int order)
{
    for (const auto& drawable : root->GetComponentsInTree<engine::Drawable>())
    {
        drawable->SetSortingLayer(std::string(layerName));
        drawable->SetSortingOrder(order);
    }
}

void PlayEffectOnWorld(Scene& scene, engine::Vec2 position, float scale, std::string_view effect, float duration)
{
    const NodeRef object = Lasting(scene.InstantiateMould(engine::Node::Find("Game"), effect, false), effect, duration);
    object->SetWorldPosition(position);
    ScaleParticleSystem(object, scale, true);
}

NodeRef PlaceEffectOnObject(Scene& scene, const NodeRef& parent, std::string_view effect, float duration,
                            int sortingOrder)
{
    if (!parent)
        return {};

    const NodeRef object = Lasting(scene.InstantiateMould(parent, effect, false), effect, duration);
    // Fits the particles to the parent's horizontal world scale and leaves the object's own scale
    // alone.
    ScaleParticleSystem(object, parent->WorldScale().x, false);
    // Only a drawable on the object itself gets the order, not those of its children.
    if (const auto drawable = object->GetComponent<engine::Drawable>())
        drawable->SetSortingOrder(sortingOrder);
    return object;
}

NodeRef PlaceEffectAnimationOnLevelObject(Scene& scene, const NodeRef& parent, std::string_view effect, float duration,
                                          int sortingOrder)
{
    if (!parent)
        return {};

    const NodeRef object = Lasting(scene.InstantiateMould(parent, effect, false), effect, duration);
    SetTreeRendererSortingOrder(object, kLevelSortingLayer, sortingOrder);
    return object;
}

NodeRef PlaceCachedEffectAnimationOnLevelObject(Scene& scene, const NodeRef& parent, std::string_view effect,
                                                float duration, int sortingOrder)
{
    if (!parent)
        return {};

    auto& pool = engine::Services::Get<EffectPool>();
    // The effect stays in the pool's list while in use; being active is what marks it as taken.
    NodeRef object = pool.GetFromPool(effect);
    if (object)
    {
        object->SetParent(parent);
        // Must come before the sorting order, which reaches active renderers only.
        object->SetActive(true);
        SetTreeRendererSortingOrder(object, kLevelSortingLayer, sortingOrder);
    }
    else
    {
        // The duration of 0 keeps Lasting from destroying an object that the pool is to hand out
        // again.
        object = PlaceEffectAnimationOnLevelObject(scene, parent, effect, 0, sortingOrder);
        pool.AddToPool(effect, object);
    }

    // Switching it off frees it for reuse, and leaving the parent keeps it from being destroyed
    // along with that parent. With a duration of 0 or less, the caller has to switch it off.
    if (duration > 0)
        GameUtils::DelayCallAction(duration, object->Guard([object] {
            object->SetActive(false);
            object->SetParent({});
        }));
    return object;
}

void PlayAnimMould(Scene& scene, std::string_view animMould, float time, std::string_view cacheGroupName)
{
    PlayAnimMould(scene.RootObject(), animMould, time, cacheGroupName);
}

NodeRef PlayAnimMould(const NodeRef& parent, std::string_view animMould, float time, std::string_view cacheGroupName)
{
    const engine::MouldPtr mould = Utils::LoadAndCacheAssetPack<engine::Mould>(animMould, cacheGroupName);
    // A mould that failed to load becomes an empty object here, so that Lasting throws with its
    // path.
    const NodeRef object = Lasting(mould ? mould->Instantiate(parent) : nullptr, animMould, time);
    object->SetActive(true);
    return object;
}

} // namespace UIUtils
