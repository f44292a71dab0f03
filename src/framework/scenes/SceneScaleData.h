#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <string_view>

namespace Vantrel
{

// The factors by which screens are scaled on a very small phone, from the table "scene_scale_data".
class SceneScaleData : public engine::Service<SceneScaleData>
{
public:
    SceneScaleData();

    // The table by scene name. Throws TableError.
    static engine::Json LoadTable();

    // 1 for a scene without a row.
    float ScaleOf(std::string_view sceneName) const;

private:
    engine::Json m_sceneScaleData;
};

} // namespace Vantrel
