/*
 * Peoples the social network with samples: some get a game account with scores to beat, the others
 * get none and can be invited. AddSampleFriends creates them once, marked as samples in the
 * database. LeaveWelcomeRequests finds them by that mark and sends a newcomer four requests in
 * their names, so it has an effect only after the samples were added.
 */
#include "social/SampleFriends.h"

#include "engine/formats/Crypto.h"
#include "game/Player.h"
#include "social/People.h"

#include <algorithm>

#include <fmt/format.h>

namespace services
{
namespace
{

struct Sample
{
    std::string_view name;
    int levelUnlocked; // 0 for someone who does not play, and can be invited
    int skill;         // how much of a level's time is left when they finish, in percent
};

// The position in this list is also the portrait, which AddSampleFriends counts up from 0. The
// first four entries send the welcome requests.
constexpr Sample kSamples[kFirstFreePortrait] = {
    {"Marlo", 3, 10}, {"Ines", 7, 20}, {"Tobin", 12, 30}, {"Yuna", 21, 40}, {"Oskar", 34, 25}, {"Priya", 58, 55},
    {"Wren", 0, 0},   {"Felix", 0, 0}, {"Amara", 0, 0},   {"Hugo", 0, 0},   {"Noor", 0, 0},    {"Luca", 0, 0},
};

constexpr int kPointsPerSecondLeft = 10;

// Varies from level to level, so that the leaderboards are not all in one order.
std::int64_t SampleScore(Tables& tables, const Sample& sample, int level)
{
    // The remainder runs from 0 to 20, so the share of time left strays at most 10 points from the
    // skill. For Marlo (3, 10), level 0 gives 10 + 15 - 10 = 15 percent and level 1 gives 10 + 22
    // % 21 - 10 = 1 percent. A playing sample needs a skill of at least 10, or the time left could
    // turn negative.
    constexpr int kSpread = 21;
    const int percentLeft = sample.skill + (level * 7 + sample.levelUnlocked * 5) % kSpread - kSpread / 2;
    const int secondsLeft = tables.SecondsOfLevel(level) * percentLeft / 100;
    return tables.PairsOfLevel(level) * tables.DefaultPairPoints() + secondsLeft * kPointsPerSecondLeft;
}

void AddProgress(Context& context, std::int64_t person, const Sample& sample)
{
    Player player(context, context.database.Insert("INSERT INTO users (person) VALUES (?)", {person}));
    player.Create(engine::Crypto::NewGuid());

    // Levels count from 0, so the frontier can be no higher than LevelCount() - 1. With 20 levels,
    // Priya's 58 becomes 19, and levels 0 to 18 get a score.
    const int levelUnlocked = std::min(sample.levelUnlocked, context.tables.LevelCount() - 1);
    for (int level = 0; level < levelUnlocked; ++level)
        player.RecordLevel(level, SampleScore(context.tables, sample, level), context.tables.PairsOfLevel(level), 0);
    context.database.Execute("UPDATE players SET level_unlocked = ?, city_unlocked = ? WHERE uid = ?",
                             {levelUnlocked, context.tables.CityOfLevel(levelUnlocked), player.Uid()});
}

std::vector<Row> FindSamples(Context& context)
{
    return context.database.Rows("SELECT id FROM people WHERE is_sample ORDER BY id");
}

} // namespace

void AddSampleFriends(Context& context)
{
    if (!context.settings.sampleFriends || !FindSamples(context).empty())
        return;

    int portrait = 0;
    for (const Sample& sample : kSamples)
    {
        const std::int64_t person = AddPerson(context, fmt::format("{} (sample)", sample.name), portrait++, true);
        // The others get no row in users, and that is what makes ListFriends offer them for
        // invitation.
        if (sample.levelUnlocked > 0)
            AddProgress(context, person, sample);
    }
}

void LeaveWelcomeRequests(Context& context, std::int64_t newcomer)
{
    const std::vector<Row> samples = FindSamples(context);
    if (samples.empty())
        return;

    // The challenge is for the first level, the only one that every player can enter.
    Tables& tables = context.tables;
    const AppRequest welcome[] = {{"send", tables.SocialObjectId("life")},
                                  {"send", tables.SocialObjectId("magic_wand")},
                                  {"askfor", tables.SocialObjectId("ticket_1")},
                                  {"turn", "", "0"}};
    // Samples come in order of id, so Marlo sends the life and Yuna, the fourth, the challenge.
    // There must be at least as many samples as requests, or at() throws.
    for (std::size_t index = 0; index < std::size(welcome); ++index)
        DeliverRequest(context, NewRequestId(), samples.at(index).Integer(0), newcomer, welcome[index]);
}

} // namespace services
