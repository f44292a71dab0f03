#pragma once

#include <array>
#include <string_view>

// What friends can give each other for free, once a day.
enum class GiftKind
{
    Life,
    Surprise,
    Seconds,
    MagicWand,
    Undo
};

// The names under which a kind of gift is known.
struct Gift
{
    static constexpr std::array kItemKinds = {GiftKind::Surprise, GiftKind::Seconds, GiftKind::MagicWand,
                                              GiftKind::Undo};

    GiftKind kind;
    std::string_view key;          // in the table of social objects, in requests, and in the names of texts and icons
    std::string_view itemId;       // empty for a life
    std::string_view buttonSprite; // likewise

    static const Gift& Of(GiftKind kind);
    // Both are null when there is no such gift.
    static const Gift* FindByKey(std::string_view key);
    static const Gift* FindByItem(std::string_view itemId);

    bool IsLife() const { return kind == GiftKind::Life; }
    // Advances the achievements for lives or for gifts, without saving.
    void CountForAchievements(int count) const;
};
