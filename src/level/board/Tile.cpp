/*
 * Keeps a tile's face, type and place in step with the scene object that shows it. TakeObject
 * binds the object's renderer, behaviour and shade, and the other methods work through those. The
 * place is stored as a position and a sorting order, so it can be applied again when tiles swap
 * places or an object moves to another tile. Special faces replace the sprite on the same object,
 * and a friend's picture is added when it arrives.
 */
#include "level/board/Tile.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/mould/Mould.h"
#include "engine/scene/Node.h"
#include "framework/assets/AssetLoading.h"
#include "framework/ui/Effects.h"
#include "level/board/LevelRenderer.h"
#include "level/board/TileBehavior.h"
#include "level/screens/LevelScene.h"
#include "online/facebook/FacebookFriendData.h"
#include "online/facebook/FacebookPictureLoader.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr std::string_view kFriendIconName = "friend_icon";
constexpr std::string_view kShadeName = "tile_shade";
constexpr std::string_view kChangeEffect = "InGame/effect_normal_prop_change";
constexpr float kChangeEffectTime = 1;
constexpr float kFriendPictureShare = 0.9f; // of the tile's pitch

} // namespace

std::string_view Tile::GetAwardTileFace(TileType type)
{
    switch (type)
    {
    case TileType::Star:
        return "s1";
    case TileType::Magnet:
        return "s2";
    case TileType::Clock:
        return "s3";
    // Other types have no award face, and callers test for the empty result.
    default:
        return {};
    }
}

SpritePtr Tile::GetSprite() const
{
    return m_renderer->GetSprite();
}

std::string Tile::ObjectName() const
{
    return fmt::format("[{}-{}]({},{},{})", Index, Face, CellX, CellY, CellZ);
}

void Tile::CreatSceneNode(std::string_view spriteName, const NodeRef& parent)
{
    const NodeRef object = LevelRenderer::LoadCurrentTileMould(spriteName)->Instantiate(parent);
    object->SetLayer(std::string(kObjectLayer));
    // The behaviour and the shade must be on the object before TakeObject looks them up.
    object->AddComponent<TileBehavior>();
    LevelScene::Instance()
        ->InstantiateMould(object, "InGame/tile_shade", false)
        ->SetLocalPosition(LevelRenderer::Sizes().BodyCentre());
    TakeObject(object);
    m_renderer->SetSortingLayer(std::string(UIUtils::kLevelSortingLayer));
    MakeObjectName();
}

void Tile::TakeObject(const NodeRef& object)
{
    m_tileObject = object;
    m_renderer = object->GetComponent<SpriteRenderer>();
    m_behavior = object->GetComponent<TileBehavior>();
    m_behavior->SetTile(*this);
    m_shade = object->Require<SpriteRenderer>(kShadeName);
    // Type decides whether the icon is required, so it must be right before an object is taken
    // over.
    m_friendIcon = Type == TileType::Friend ? object->Require<SpriteRenderer>(kFriendIconName) : nullptr;
}

void Tile::MakeObjectName()
{
    m_tileObject->SetName(ObjectName());
}

void Tile::SetSceneNodePosition(Vec2 position, int sortingOrder, float time)
{
    // The place is stored even for a removed tile, whose object is left alone below.
    m_originalPosition = position;
    m_sortingOrder = sortingOrder;
    // A tile on its way out finishes its exit; an undo brings it to its new place.
    if (IsRemoved)
        return;

    m_renderer->SetSortingOrder(sortingOrder);
    if (m_tileObject->LocalPosition() == position)
        return;
    if (time > 0)
    {
        // A movement still under way must stop first, or it would compete with the new one.
        StopMotion();
        MoveIn(time);
    }
    else
        UpdateLocalPos(position);
}

void Tile::SetChildrenRendererSortingOrder(int order)
{
    for (std::size_t child = 0; child < m_tileObject->ChildCount(); ++child)
    {
        // The shade is left out, since it belongs below the tile and not above it like the other
        // children.
        if (Node& node = m_tileObject->ChildAt(child); &node != &m_shade->GetNode())
            UIUtils::SetTreeRendererSortingOrder(&node, UIUtils::kLevelSortingLayer, order);
    }

    // Halfway to the layer below: over the tiles there, and under this tile's own neighbours.
    m_shade->SetEnabled(CellZ > 0);
    // With an order of 170 and 100 per layer the shade lies at 120. Both values must have been set
    // before this call.
    m_shade->SetSortingOrder(m_sortingOrder - m_orderPerLayer / 2);
}

void Tile::OnTilesetChanged()
{
    // Special faces are loaded from a path without a tile set, so a change of set leaves them as
    // they are.
    if (Type == TileType::Normal)
        m_renderer->SetSprite(LevelRenderer::LoadCurrentTileMould(Face)->GetSprite());
}

void Tile::ChangeToAwardTile(TileType type)
{
    // A type without an award face changes nothing.
    if (const std::string_view face = GetAwardTileFace(type); !face.empty())
        ShowSpecialFace(face, type);
}

void Tile::ChangeToFriendTile(const FacebookFriendData& friendData)
{
    const NodeRef icon = Node::Create(std::string(kFriendIconName), m_tileObject);
    icon->SetLayer(std::string(kObjectLayer));
    // The icon's renderer must exist before the picture is asked for, because ShowFriendPicture
    // writes to it.
    m_friendIcon = icon->AddComponent<SpriteRenderer>();
    ShowSpecialFace(kFriendFace, TileType::Friend);
    FacebookPictureLoader::Instance().LoadPicture(friendData.Url, m_behavior->ToOwner(&Tile::ShowFriendPicture));
}

void Tile::ShowSpecialFace(std::string_view face, TileType type)
{
    Face = face;
    Type = type;
    m_renderer->SetSprite(Vantrel::Utils::LoadAndCacheAssetPack<Sprite>("Tile/" + Face, LevelScene::kCacheGroup));
    // The object's name contains the face, so it is made again after each change.
    MakeObjectName();
    PlaceEffect(kChangeEffect, kChangeEffectTime);
}

void Tile::ShowFriendPicture(const SpritePtr& picture)
{
    // Without a picture the tile keeps the plain friend face.
    if (!picture)
        return;

    const LevelRenderer::Measures& sizes = LevelRenderer::Sizes();
    m_friendIcon->SetSprite(picture);
    m_friendIcon->SetSortingLayer(std::string(UIUtils::kLevelSortingLayer));
    m_friendIcon->SetSortingOrder(m_sortingOrder + 1);
    Node& icon = m_friendIcon->GetNode();
    // Scales by width: with a half size of 0.5 the pitch is 1, and a picture 2 units wide is
    // scaled to 0.45.
    icon.SetUniformScale(2 * sizes.s_tileHalfSize.x * kFriendPictureShare / picture->Bounds().Width());
    icon.SetLocalPosition(sizes.FaceCentre());
}

// Takes over another tile's face, type and object but keeps this tile's own place, which
// ApplyPlace then gives to the object. Without a source object just the face and type change.
void Tile::AssignTileFaceObject(const std::string& srcFace, TileType type, const NodeRef& srcTileObject,
                                const NodeRef& effectAttached)
{
    Face = srcFace;
    Type = type;
    if (!srcTileObject)
        return;

    // Comes after the type is set, because TakeObject looks for a friend icon by it.
    TakeObject(srcTileObject);
    m_effectAttached = effectAttached;
    ApplyPlace();
}

// Exchanges the places of two tiles, while each keeps its face, type and object. The objects jump
// there without an animation. If this tile has an object, the other must have one too, since both
// are placed.
void Tile::SwitchWith(Tile& another)
{
    std::swap(CellX, another.CellX);
    std::swap(CellY, another.CellY);
    std::swap(CellZ, another.CellZ);
    std::swap(m_sortingOrder, another.m_sortingOrder);
    std::swap(m_originalPosition, another.m_originalPosition);
    if (!m_tileObject)
        return;

    ApplyPlace();
    another.ApplyPlace();
}

void Tile::ApplyPlace()
{
    UpdateLocalPos(m_originalPosition);
    m_renderer->SetSortingOrder(m_sortingOrder);
    // Uses m_sortingOrder for the shade and the order passed in for the other children, so both
    // follow the tile to its new place.
    SetChildrenRendererSortingOrder(m_sortingOrder + 1);
    // The name contains the cell, which may have changed.
    MakeObjectName();
}
