#include "engine/core/Object.h"

#include "engine/core/Services.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{
namespace
{
std::uint64_t s_lastInstanceId = 0;
std::vector<std::unique_ptr<Object>> s_retired;
} // namespace

Object::Object() : m_stage(std::make_shared<LifeStage>(LifeStage::Alive)), m_instanceId(++s_lastInstanceId) {}

Object::~Object()
{
    *m_stage = LifeStage::Released;
}

void ThrowDeadHandle(const std::type_info& type)
{
    throw std::logic_error(std::string("use of an empty or destroyed handle: ") + type.name());
}

void Retire::operator()(Object* object) const
{
    std::unique_ptr<Object> retired(object);
    object->OnRetire();
    *object->m_stage = LifeStage::Retired;
    if (Services::Exist())
        s_retired.push_back(std::move(retired));
}

void ReleaseRetiredObjects()
{
    // Releasing one object can retire those it owns.
    while (!s_retired.empty())
        std::exchange(s_retired, {}).clear();
}

} // namespace engine
