/*
 * Tests the rules of the board without a scene: which tiles are free, how faces are dealt, which
 * pair a hint or magnet picks, and how a layout file is read. The board fixture lays tiles from a
 * list of places and then asks for free tiles, faces or pairs by tile index. The dealing tests
 * share one global random generator, so the order of their calls is part of what they check. The
 * layout tests go from JSON text to places, or to the reason for a refusal.
 */
#include "data/tables/StarThresholds.h"
#include "engine/formats/Json.h"
#include "framework/random/GameRandom.h"
#include "level/rules/Board.h"
#include "level/rules/LevelGenerator.h"
#include "level/rules/LevelLayout.h"
#include "level/rules/SpecialTiles.h"

#include <gmock/gmock.h>

namespace
{

using Place = LevelLayout::Place;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<int> Indices(const TileList& tiles)
{
    std::vector<int> indices;
    for (const Tile* tile : tiles)
        indices.push_back(tile->Index);
    return indices;
}

// Inherits from Board as well as from the test class, so that the tests can call the members of
// Board directly on themselves.
class BoardRules : public testing::Test, protected Board
{
protected:
    void Lay(std::vector<Place> places)
    {
        // The limits are fixed, and the places used in this file stay within them: the furthest
        // are at x 16, y 12 and z 2.
        PlaceTiles({.Places = std::move(places), .ExplicitPlaces = {}, .MaxX = 20, .MaxY = 20, .MaxZ = 3});
        Deal(true);
    }

    // Thirty tiles on three layers, with one to four pairs of a face.
    void LayPyramid(const LevelGenerator::Difficulty& difficulty)
    {
        // Eight a, six b, six c, four d and two each of e, f and g make thirty letters, one for
        // each place below. A change to the rows has to keep the two counts equal.
        const std::string faces = "aaaaaaaabbbbbbccccccddddeeffgg";
        LevelLayout layout{.Places = {}, .ExplicitPlaces = {}, .MaxX = 10, .MaxY = 4, .MaxZ = 2};
        const auto addRow = [&](int firstX, int count, int y, int z) {
            // The number of places laid so far picks the letter, so the first place gets the first
            // letter and so on across all rows.
            for (int i = 0; i < count; ++i)
                layout.Places.push_back({firstX + 2 * i, y, z, faces.substr(layout.Places.size(), 1)});
        };
        // Three rows of six, then two rows of five, then one of two: 18 + 10 + 2 = 30. The middle
        // layer is shifted by one cell in both directions, so each of its tiles rests on four
        // tiles below.
        for (const int y : {0, 2, 4})
            addRow(0, 6, y, 0);
        for (const int y : {1, 3})
            addRow(1, 5, y, 1);
        addRow(4, 2, 2, 2);
        PlaceTiles(layout);
        // The sizes 12, 6 and 3 are MaxX + 2, MaxY + 2 and MaxZ + 1 of the layout above and have
        // to follow it.
        LevelGenerator::Instance().Init(difficulty, 12, 6, 3);
    }

    std::string Faces() const
    {
        std::string faces;
        for (const Tile* tile : Tiles())
            faces += tile->IsRemoved ? "." : tile->Face;
        return faces;
    }

    std::vector<int> Free() const
    {
        // A copy of the list, so that erasing from it leaves the board as it is.
        TileList tiles = Tiles();
        std::erase_if(tiles, [](const Tile* tile) { return !tile->IsInFreeList; });
        return Indices(tiles);
    }

    Tile& At(int index) const { return *Tiles()[index]; }

    engine::Services m_services;
};

TEST_F(BoardRules, HalfOffsetNeighboursBlockAndCover)
{
    // Tile 1 lies between 0 and 2, each half a tile higher or lower, and both still block it. Tile
    // 3 is covered by the corners of 4 and 5. Taking off 2 opens the right side of 1, while 3
    // stays covered by 5 until that goes too.
    Lay({{0, 0, 0, "a"}, {2, 1, 0, "a"}, {4, 2, 0, "a"}, {10, 0, 0, "a"}, {11, 1, 1, "a"}, {9, 1, 1, "a"}});
    EXPECT_THAT(Free(), ElementsAre(0, 2, 4, 5));

    TakeOff(At(2));
    TakeOff(At(4));
    EXPECT_THAT(Free(), ElementsAre(0, 1, 5));
    EXPECT_FALSE(At(1).IsLeftFree);
    EXPECT_TRUE(At(1).IsRightFree);

    TakeOff(At(5));
    PutBack(At(2));
    EXPECT_THAT(Free(), ElementsAre(0, 2, 3));
}

// Stored replays depend on these values. They come from a separate model of the rules, not from this code.
TEST_F(BoardRules, ASeedGivesTheSameDealsAndSpecialTilesDrawForDraw)
{
    LayPyramid({.FirstDeal = 30, .Reshuffle = 60, .BackupPairs = 2});
    GameUtils::RandomSeed(987);
    LevelGenerator& generator = LevelGenerator::Instance();

    generator.Generate(Tiles(), nullptr);
    EXPECT_EQ(Faces(), "ddcaabeceabacbbcdbfagdaagbfcac");
    // Four pairs come back as eight tiles, partners side by side: 11 and 28 are both a, 10 and 13
    // both b. The choice draws from the same generator as the deal, so these calls cannot change
    // places.
    EXPECT_THAT(Indices(SpecialTiles::Choose(Tiles(), 4)), ElementsAre(11, 28, 10, 13, 15, 27, 24, 20));
    EXPECT_THAT(Indices(SpecialTiles::Choose(Tiles(), 9)),
                ElementsAre(9, 22, 23, 3, 28, 19, 10, 17, 5, 13, 29, 12, 24, 20, 26, 18, 8, 6));

    // Tile 29 was a c, and so is the flagged tile 2. Five c remain for the new deal, and the new
    // flagged tile, 23, is again a c, so the odd one is the tile that needs no partner.
    At(29).IsRemoved = true;
    generator.Generate(Tiles(), &At(2));
    EXPECT_EQ(Faces(), "egacbbdacgbddacbfafbbaccdeaaa.");
    EXPECT_EQ(generator.NewMagicFlagTile(), &At(23));
    // One more draw shows how far the generator has run. An extra or missing draw above would
    // change this number even if all faces came out the same.
    EXPECT_EQ(GameUtils::RandomRange(0, 1000000), 718770);
}

TEST_F(BoardRules, EvenTheHardestDealLeavesTwoPairsOpen)
{
    for (int seed = 1; seed <= 50; ++seed)
    {
        LayPyramid({.FirstDeal = 100, .Reshuffle = 100, .BackupPairs = 0});
        GameUtils::RandomSeed(seed);
        Deal();
        EXPECT_GE(GetFreePairCount(), 2) << "seed " << seed;
    }
}

TEST_F(BoardRules, AMissingPairIsMadeBySwappingPlaces)
{
    // Only the ends of the row are free, an a and a b, which is no pair. Tiles 2 and 3 therefore
    // swap places, which brings the second a to x 6. The cell map holds the index plus one, hence
    // 3 + 1.
    Lay({{0, 0, 0, "a"}, {2, 0, 0, "b"}, {4, 0, 0, "a"}, {6, 0, 0, "b"}});
    EXPECT_THAT(Free(), ElementsAre(0, 2));
    EXPECT_EQ(At(2).CellX, 6);
    EXPECT_EQ(CellMap().GetCellData(4, 0, 0), 3 + 1);
}

TEST_F(BoardRules, HintAndMagnetBreakTiesByTheOrderInWhichFacesBecameFree)
{
    Lay({{0, 0, 0, "a"},
         {0, 4, 0, "b"},
         {0, 8, 0, "b"},
         {0, 12, 0, "b"},
         {8, 0, 0, "a"},
         {8, 4, 0, "a"},
         {8, 8, 2, "c"},
         {8, 12, 0, "c"},
         {16, 0, 1, "d"},
         {16, 4, 2, "d"}});
    // The d pair lies on layers 2 and 1, the c pair on 2 and 0, and d is preferred. For the
    // magnet, a and b tie with three free tiles each; a was free first, and two of its three tiles
    // are taken, as the magnet works in pairs.
    EXPECT_EQ(FindHintPair(), TilePair(&At(9), &At(8)));
    EXPECT_THAT(Indices(*FindTilesNeedRemoveByMagnet()), ElementsAre(0, 4));

    // A face keeps its place while it has no free tile.
    for (const int index : {9, 0, 4, 5})
        TakeOff(At(index));
    for (const int index : {5, 4})
        PutBack(At(index));
    EXPECT_EQ(FindHintPair(), TilePair(&At(5), &At(4)));
}

TEST_F(BoardRules, ALoneFreeTileIsADeadEndUnlessTheWandFlaggedIt)
{
    // The upper tile covers the lower one, which leaves a single free tile. Once flagged, that
    // tile counts as a pair by itself, because its partner is already gone.
    Lay({{0, 0, 0, "a"}, {0, 0, 1, "a"}});
    EXPECT_TRUE(IsNoMove());

    SetMagicFlagTile(&At(1));
    EXPECT_FALSE(IsNoMove());
    EXPECT_TRUE(HasFreePair());
}

TEST(SpecialTileCounts, RoundInSinglePrecision)
{
    EXPECT_EQ(SpecialTiles::AwardPairCount(TileType::Magnet, 12), 1);
    EXPECT_EQ(SpecialTiles::AwardPairCount(TileType::Clock, 100), 5);
    EXPECT_EQ(SpecialTiles::AwardPairCount(TileType::Star, 200), 16);

    // The friend is due one pair after three fifths of the total, rounded down: 12 gives 7.2, so
    // 8, and 20 gives 12, so 13. Each total is tried on both sides of that edge.
    for (const auto& [total, due] : {std::pair{12, 8}, {20, 13}, {50, 31}, {100, 61}})
    {
        EXPECT_FALSE(SpecialTiles::IsFriendDue(total, due - 1)) << total;
        EXPECT_TRUE(SpecialTiles::IsFriendDue(total, due)) << total;
    }
    EXPECT_FALSE(SpecialTiles::IsFriendDue(11, 11));
}

TEST(StarThresholds, ProgressRunsFromStarToStarAndSurvivesEqualThresholds)
{
    // 60 and 80 per cent of 72 round up to 44 and 58 pairs, so 51 is 7 of the 14 between them. In
    // the next line both thresholds round up to 5, and the empty span must give 1 and not a
    // division by zero.
    EXPECT_FLOAT_EQ(StarThresholds(72, 60, 80).ProgressTowards(2, 51), 0.5f);
    EXPECT_FLOAT_EQ(StarThresholds(6, 70, 80).ProgressTowards(2, 5), 1);
}

LevelLayout Read(std::string_view text)
{
    return LevelLayout::FromJson(*engine::Json::Parse(text));
}

TEST(LevelLayout, ShiftsToTheOriginAndOrdersExplicitFacesByTheirOwnList)
{
    // A position is read as z, y, x and a key. The least x is -2 and the least y is 3, so both are
    // shifted to 0 and the other tile lands on 7, 1, 1. The explicit faces find their places by
    // key, 9 before 7, whatever the order of the positions.
    const LevelLayout layout =
        Read(R"({"tiles": [{"type": "a1", "pairs": 1}], "positions": [[0, 3, -2, 7], [1, 4, 5, 9]],
        "explicitTypes": [{"depth": 9, "type": "f3"}, {"depth": 7, "type": "f3"}]})");
    EXPECT_THAT(layout.Places, ElementsAre(testing::FieldsAre(0, 0, 0, "a1"), testing::FieldsAre(7, 1, 1, "a1")));
    EXPECT_THAT(layout.ExplicitPlaces,
                ElementsAre(testing::FieldsAre(7, 1, 1, "f3"), testing::FieldsAre(0, 0, 0, "f3")));
}

TEST(LevelLayout, RefusesABrokenFileWithTheReason)
{
    // Both prefixes leave the object open, and each case closes it. One pair of a1 needs exactly
    // two positions, so one or four of them do not add up.
    const std::string pair = R"({"tiles": [{"type": "a1", "pairs": 1}], )";
    const std::string keyed = pair + R"("positions": [[0, 0, 0, 1], [0, 0, 2, 2]], "explicitTypes": )";
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "positions"},
        {pair + R"("positions": []})", "no tiles"},
        {pair + R"("positions": [[0, 0, 0]]})", "do not add up"},
        {pair + R"("positions": [[0, 0, 0], [0, 0, 2], [0, 0, 4], [0, 0, 6]]})", "do not add up"},
        {pair + R"("positions": [[0, 0, 0], [0, 1, 1]]})", "overlaps"},
        {pair + R"("positions": [[0, 0, 0], [-1, 0, 2]]})", "out of range"},
        {pair + R"("positions": [[0, 0, 0], [0, 0, 2147483647]]})", "out of range"},
        {R"({"tiles": [{"type": "../x", "pairs": 1}], "positions": [[0, 0, 0], [0, 0, 2]]})", "not a face name"},
        {pair + R"("positions": [[0, 0, 0, 1], [0, 0, 2, 1]], "explicitTypes": []})", "no key of its own"},
        {keyed + R"([{"depth": 1, "type": "a"}, {"depth": 1, "type": "a"}]})", "no position of its own"},
        {keyed + R"([{"depth": 1, "type": "a"}]})", "no explicit face"},
        {keyed + R"([{"depth": 1, "type": "a"}, {"depth": 2, "type": "b"}]})", "do not make pairs"},
    };
    for (const auto& refused : cases)
    {
        EXPECT_THAT([&] { Read(refused.first); }, testing::ThrowsMessage<InvalidLayout>(HasSubstr(refused.second)))
            << refused.first;
    }
}

} // namespace
