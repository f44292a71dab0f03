#pragma once

#include "engine/Forward.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

// The effect objects made from one mould; an inactive one is free for reuse.
class EffectList
{
public:
    engine::NodeRef GetUnusedEffect();
    void AddEffect(engine::NodeRef effect) { m_list.push_back(std::move(effect)); }

private:
    std::vector<engine::NodeRef> m_list;
};

// Keeps effect objects for reuse, so that the effect of every removal is not made anew.
class EffectPool
{
public:
    engine::NodeRef GetFromPool(std::string_view mouldName) { return m_pool[std::string(mouldName)].GetUnusedEffect(); }
    void AddToPool(std::string_view mouldName, engine::NodeRef effect)
    {
        m_pool[std::string(mouldName)].AddEffect(std::move(effect));
    }

private:
    std::map<std::string, EffectList> m_pool;
};

} // namespace Vantrel
