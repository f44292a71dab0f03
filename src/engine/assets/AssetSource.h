#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine
{

// What a source must know of an asset type T, which declares
//
//     static constexpr std::string_view kExtension = ".png";
//     static std::shared_ptr<const T> Decode(std::string_view path, std::string bytes); // null when bad
struct AssetKind
{
    template <class T>
    static AssetKind Of()
    {
        return {typeid(T), T::kExtension, [](std::string_view path, std::string bytes) -> std::shared_ptr<const void> {
                    return T::Decode(path, std::move(bytes));
                }};
    }

    std::type_index type;
    std::string_view extension;
    std::shared_ptr<const void> (*decode)(std::string_view path, std::string bytes);
};

// Files by asset path, each decoded once and then shared.
class AssetSource
{
public:
    virtual ~AssetSource() = default;

    // Null when the asset is missing or bad, or is being decoded just now (it refers to itself).
    std::shared_ptr<const void> LoadAsset(const AssetKind& kind, std::string_view assetPath);

    // Forgets the assets that nobody else holds.
    void UnloadUnused();
    template <class T>
    void UnloadUnused()
    {
        DropUnused(m_assetsByType[typeid(T)]);
    }

protected:
    virtual std::optional<std::string> ReadBytes(const std::string& file) = 0;

private:
    using Assets = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

    static std::size_t DropUnused(Assets& assets);

    std::map<std::type_index, Assets> m_assetsByType;
};

} // namespace engine
