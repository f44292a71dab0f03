#pragma once

#include "framework/scenes/Popup.h"

// Four pairs of a tile set on a background. Data: "tileset" and "background", their ids.
class ShopPreview final : public Vantrel::Popup
{
public:
    ShopPreview();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void DidOut() override;

private:
    void ShowBackground(std::string_view backgroundId) const;
    void ShowTiles(std::string_view tilesetId) const;

    engine::ImageRef m_imgPreviewBg;
    std::vector<engine::ImageRef> m_tiles;
};
