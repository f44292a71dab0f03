/*
 * Walks the content folder recursively and loads every mould file by its relative path, so that
 * one which fails to load is named.
 */
#include "engine/assets/Resources.h"
#include "engine/mould/Mould.h"
#include "support/Stage.h"

namespace
{

using Content = Stage;

TEST_F(Content, EveryMouldLoads)
{
    engine::Resources& resources = engine::Resources::Instance();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.ContentFolder()))
    {
        std::filesystem::path path = entry.path().lexically_relative(resources.ContentFolder());
        if (path.extension() == engine::Mould::kExtension)
        {
            // Load takes the path without its extension.
            EXPECT_TRUE(resources.Load<engine::Mould>(path.replace_extension().string())) << path;
        }
    }
}

} // namespace
