/*
 * Builds a popup that shows how a tile set and a background look together. Creation collects the
 * image nodes, entering loads the background and eight tiles for the ids in the scene data, and
 * leaving drops those sprites again. The const helpers change the shared nodes and rely on
 * creation having gathered them.
 */
#include "store/shop/ShopPreview.h"

#include "engine/assets/Resources.h"
#include "engine/mould/Mould.h"
#include "engine/platform/Random.h"
#include "engine/ui/Widgets.h"
#include "framework/random/GameRandom.h"
#include "framework/text/TextData.h"
#include "level/LevelSprites.h"
#include "level/board/LevelRenderer.h"
#include "store/Wares.h"

#include <algorithm>
#include <array>

using namespace engine;
using namespace Vantrel;

namespace
{

constexpr int kPairs = 4;
constexpr int kTiles = 2 * kPairs;
constexpr std::string_view kSuits = "abc";
constexpr int kFacesPerSuit = 9;

// Both upper bounds are one past the last value, so the result runs from "a1" to "c9".
std::string RandomFace()
{
    const char suit = kSuits[Random::Instance().Range(0, static_cast<int>(kSuits.size()))];
    return suit + std::to_string(Random::Instance().Range(1, kFacesPerSuit + 1));
}

} // namespace

ShopPreview::ShopPreview() : Popup("shop_preview", "UI/ShopMenu/shop_preview") {}

void ShopPreview::Create()
{
    Popup::Create();
    m_imgPreviewBg = Require<Image>("img_preview_bg");
    for (int number = 1; number <= kTiles; ++number)
        m_tiles.push_back(Require<Image>("tile" + std::to_string(number)));
    AddButtonAction("btn_close", CloseIfOpen(false));
}

void ShopPreview::Enter(const SceneData& data)
{
    Popup::Enter(data);
    const auto& tilesetId = data.Get<std::string>("tileset");
    const auto& backgroundId = data.Get<std::string>("background");
    ShowBackground(backgroundId);
    ShowTiles(tilesetId);
    Require<Label>("txt_infor")->SetText(Text("preview_tile_bg", Wares::Name(tilesetId), Wares::Name(backgroundId)));
}

void ShopPreview::DidOut()
{
    // The sprites are released before UnloadUnused, because images that still held them would keep
    // them in use.
    m_imgPreviewBg->SetSprite(nullptr);
    for (const ImageRef& tile : m_tiles)
        tile->SetSprite(nullptr);
    Popup::DidOut();
    Resources::Instance().UnloadUnused();
}

void ShopPreview::ShowBackground(std::string_view backgroundId) const
{
    m_imgPreviewBg->SetSprite(UIUtils::GetInGameBgSprite(backgroundId, 0));
    m_imgPreviewBg->SetNativeSize();

    Node& picture = m_imgPreviewBg->GetNode();
    const Vec2 frame = Require("pan_preview_bg")->Size();
    // The larger ratio makes the picture cover the frame: a 300x400 picture in a 600x400 frame
    // gets max(2, 1) = 2 and overhangs vertically.
    picture.SetUniformScale(std::max(frame.x / picture.Size().x, frame.y / picture.Size().y));
}

void ShopPreview::ShowTiles(std::string_view tilesetId) const
{
    std::array<std::string, kPairs> faces;
    std::generate(faces.begin(), faces.end(), RandomFace);

    // Shuffled places modulo 4 put each drawn face on two tiles: places 1 and 5 both take
    // faces[1].
    const std::vector<int> places = GameUtils::GetRandomSequenceForDebug(kTiles);
    for (int i = 0; i < kTiles; ++i)
        m_tiles[i]->SetSprite(
            LevelRenderer::LoadTileMould(tilesetId, faces[places[i] % kPairs], CacheGroupName())->GetSprite());
    LevelRenderer::UnLoadTilesetPackage(tilesetId);
}
