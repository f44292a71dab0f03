// Shows how often a casual player earns stars on each level, and fails when a level is too hard.

#include "CasualPlayer.h"
#include "data/tables/StarThresholds.h"
#include "engine/formats/Json.h"
#include "level/rules/LevelLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using engine::Json;
using std::filesystem::path;

namespace
{

constexpr int kDefaultDeals = 500;

// The percentage of deals that must earn a star.
constexpr double kFirstCityTarget = 95;
constexpr double kTarget = 60;

// The percentage of deals that earned at least one, two and three stars.
using StarRates = std::array<double, StarThresholds::kStarCount>;

Json ReadJson(const path& file)
{
    std::ifstream stream(file);
    const auto json = Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
    if (!json)
        throw std::runtime_error("cannot read " + file.string());
    return *json;
}

// The table is nested under its own name: level_data comes from Data/level_data.json, under root
// and then level_data.
Json ReadTable(const path& content, const std::string& name)
{
    return ReadJson(content / "Data" / (name + ".json"))["root"][name];
}

// A tutorial level is played both dealt and with its fixed faces, and the worse counts.
StarRates Measure(const LevelLayout& layout, const Json& row, int pairCount, CasualPlayer player, int deals)
{
    const StarThresholds thresholds(pairCount, row["star_1"].AsInt(), row["star_2"].AsInt());
    const LevelGenerator::Difficulty difficulty{row["difficulty"].AsInt(), row["reshuffle_difficulty"].AsInt(),
                                                row["reshuffle_backup"].AsInt()};
    const auto measure = [&](bool useExplicitTypes) {
        StarRates rates{};
        for (int deal = 0; deal < deals; ++deal)
        {
            const int pairs = player.Play(layout, useExplicitTypes, difficulty, row["time"].AsInt());
            // A deal worth two stars raises both rates[0] and rates[1], so each rate includes the
            // better deals.
            for (int star = 0; star < thresholds.StarsFor(pairs); ++star)
                ++rates[star];
        }
        for (double& rate : rates)
            rate = 100 * rate / deals;
        return rates;
    };
    const StarRates dealt = measure(false);
    // Arrays compare element by element, so the one-star rate decides and the others matter only
    // in a tie: {90, 50, 10} counts as worse than {95, 20, 5}.
    return layout.ExplicitPlaces.empty() ? dealt : std::min(dealt, measure(true));
}

bool AreAllLevelsFair(const path& content, int deals)
{
    // The tables are joined by position: entry 7 of each and the layout named for index 7 belong
    // to one level.
    const Json levels = ReadTable(content, "level_data");
    const Json pairCounts = ReadTable(content, "level_pairs_count");
    const Json texts = ReadJson(content / "Text" / "English.json")["root"];

    bool areAllFair = true;
    fmt::print("{:24}{:>6}{:>6}{:>9}{:>9}{:>9}\n", "level", "pairs", "time", "1 star", "2 stars", "3 stars");
    for (unsigned index = 0; index < levels.Size(); ++index)
    {
        const Json& row = levels[index];
        const int pairCount = pairCounts[index].AsInt();
        const path file = content / "Level" / (LevelLayout::NameOf(static_cast<int>(index)) + ".json");
        // Seeding with the level's index makes a run repeatable and keeps a level's figures
        // independent of the levels before it.
        const StarRates rates =
            Measure(LevelLayout::FromJson(ReadJson(file)), row, pairCount, CasualPlayer(index), deals);

        // City 0 has the stricter target, and meeting a target exactly is enough: there 475 of 500
        // deals give 95 and pass, while 474 give 94.8 and do not.
        const bool isFair = rates[0] >= (row["city"].AsInt() == 0 ? kFirstCityTarget : kTarget);
        // Remembered rather than returned at once, so that the levels after a failing one are
        // still listed.
        areAllFair = areAllFair && isFair;
        // Levels are shown from 1, though the tables and text keys count from 0.
        fmt::print("{:3} {:20}{:6}{:6}{:8.1f}%{:8.1f}%{:8.1f}%{}\n", index + 1,
                   texts[fmt::format("level_name_{}", index)].AsString(), pairCount, row["time"].AsInt(), rates[0],
                   rates[1], rates[2], isFair ? "" : "  too hard");
    }
    return areAllFair;
}

} // namespace

int main(int argc, char** argv)
{
    // atoi() gives 0 for text that is no number, which the check below turns away with the usage
    // line.
    const int deals = argc == 3 ? std::atoi(argv[2]) : kDefaultDeals;
    if (argc < 2 || argc > 3 || deals < 1)
    {
        fmt::print(stderr, "usage: tessorin-balance BUILT_CONTENT_FOLDER [DEALS_PER_LEVEL]\n");
        return EXIT_FAILURE;
    }

    try
    {
        engine::Services services;
        // A level that is too hard and an exception end in the same exit code; only the output
        // tells them apart.
        return AreAllLevelsFair(argv[1], deals) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
