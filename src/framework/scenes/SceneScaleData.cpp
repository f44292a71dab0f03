#include "framework/scenes/SceneScaleData.h"

#include "data/tables/DataMgr.h"
#include "data/tables/Table.h"
#include "framework/Log.h"

namespace Vantrel
{

SceneScaleData::SceneScaleData()
{
    try
    {
        m_sceneScaleData = LoadTable();
    }
    catch (const TableError& error)
    {
        // Every screen is built through here, the one that would report a bad update included.
        GameUtils::LogError(error.what());
    }
}

engine::Json SceneScaleData::LoadTable()
{
    return DataMgr::LoadDataTable("scene_scale_data", true, "scene_name");
}

float SceneScaleData::ScaleOf(std::string_view sceneName) const
{
    const engine::Json* row = m_sceneScaleData.Find(sceneName);
    return row ? static_cast<float>(row->TryDouble("scale").value_or(1)) : 1;
}

} // namespace Vantrel
