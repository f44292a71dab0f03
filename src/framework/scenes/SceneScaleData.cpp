#include "framework/scenes/SceneScaleData.h"

#include "data/tables/DataMgr.h"

namespace Vantrel
{

SceneScaleData::SceneScaleData() : m_sceneScaleData(DataMgr::LoadDataTable("scene_scale_data", true, "scene_name")) {}

float SceneScaleData::ScaleOf(std::string_view sceneName) const
{
    const engine::Json* row = m_sceneScaleData.Find(sceneName);
    return row ? static_cast<float>(row->TryDouble("scale").value_or(1)) : 1;
}

} // namespace Vantrel
