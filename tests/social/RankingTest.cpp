/*
 * Builds small rankings from friends with fixed scores and compares what comes out with an
 * expected order. RankingOf makes the input for each test, and Spelled turns the rows into a short
 * string that shows order, ranks and invitations at once. The scroll test reads its position
 * straight from the ranking.
 */
#include "social/ranking/Ranking.h"

#include "support/AccountTest.h"

#include <set>

namespace
{

using CellType = RankingCellData::CellType;
using RankingTest = AccountTest;

FacebookFriendList People(int count)
{
    FacebookFriendList people;
    for (int i = 0; i < count; ++i)
        people.push_back(std::make_shared<FacebookFriendData>(FacebookFriendData{std::to_string(i), "", "", ""}));
    return people;
}

// The friends have 100, 200 ... points, all reached at the time 5.
Ranking RankingOf(int friends, int ownScore, int invitable, std::int64_t ownTime = 9)
{
    std::vector<RankingCellData> scores{{CellType::Self, nullptr, ownScore, ownTime}};
    // The player's own row is already in the list, so the size is 1 for the first friend, who gets
    // 100 points.
    for (const FacebookFriendPtr& player : People(friends))
        scores.emplace_back(CellType::Player, player, 100 * static_cast<int>(scores.size()), 5);
    return Ranking(scores, People(invitable));
}

// "S" for the player, a friend's rank counted from 1, and "+" for an invitation.
std::string Spelled(const Ranking& ranking)
{
    std::string rows;
    for (const RankingCellData& row : ranking.Rows())
        rows += row.mCellType == CellType::Self ? "S" : row.Index < 0 ? "+" : std::to_string(row.Index + 1);
    return rows;
}

TEST_F(RankingTest, InvitationsFillAShortListAndTakeEveryFourthPlaceOfALongOne)
{
    const struct
    {
        int friends;
        int invitable;
        std::string rows;
    } cases[] = {{0, 9, "S+++++"}, {0, 0, "S"},       {2, 9, "12S+++"},        {2, 1, "12S+"},
                 {4, 9, "1234S+"}, {5, 9, "123+45S"}, {9, 9, "123+456+789+S"}, {9, 1, "123+456789S"}};
    // Two friends and the player make three rows, which three invitations fill up to six. Nine
    // friends bring invitations to rows 4, 8 and 12.
    for (const auto& [friends, invitable, rows] : cases)
        EXPECT_EQ(Spelled(RankingOf(friends, 0, invitable)), rows);

    // A second row with the same invited friend would make insert return false.
    std::set<FacebookFriendPtr> shown;
    const Ranking alone = RankingOf(0, 0, 5);
    for (const RankingCellData& row : alone.Rows())
        EXPECT_TRUE(shown.insert(row.mFacebookFriendData).second);
}

TEST_F(RankingTest, OfEqualScoresTheEarlierStandsAbove)
{
    EXPECT_EQ(Spelled(RankingOf(2, 200, 0, 4)), "S23");
    EXPECT_EQ(Spelled(RankingOf(2, 200, 0, 6)), "1S3");

    Ranking ranking = RankingOf(6, 0, 9);
    EXPECT_EQ(ranking.CurrentRank(), 8);
    // The third friend also has 300 points but reached them at 5, so four friends stay above.
    ranking.SetOwnScore(300, 1000);
    EXPECT_EQ(Spelled(ranking), "1234S56++");
}

TEST_F(RankingTest, ScrollsThePlayerToTheFourthRow)
{
    EXPECT_EQ(RankingOf(7, 900, 0).ScrollPosition(), 1);
    // Four friends have more than 350, so the player is fifth of eight.
    EXPECT_EQ(RankingOf(7, 350, 0).ScrollPosition(), 0.5f);
    EXPECT_EQ(RankingOf(7, 0, 0).ScrollPosition(), 0);
}

} // namespace
