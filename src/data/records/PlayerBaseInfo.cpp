/*
 * Keeps one player's coins, lives, prompt times and mini-game prize in a single masked JSON
 * object, with the accepted requests and the replay levels held beside it. The number of lives is
 * never stored: it is worked out on demand from the capacity, the extra lives and the time at
 * which all lives will be back, so gaining or losing a life mostly means moving that time. The
 * constructor gives the fields their defaults, Load lays a save over them, and Merge then applies
 * what the server sends. Times are stored as ticks, which lets MoveTimesBy and LimitTimesTo treat
 * them by key.
 */
#include "data/records/PlayerBaseInfo.h"

#include "data/JsonReaders.h"
#include "data/save/PrefStoreExtend.h"
#include "engine/platform/Clock.h"
#include "framework/Log.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

using engine::Clock;
using engine::DateTime;
using engine::Json;

namespace
{

constexpr int kInitialMaxLives = 5;

// Both names are part of the save format; a changed name would leave existing saves unread.
constexpr std::string_view kEntry = "PlayerBaseInfo";
constexpr std::string_view kAcceptedRequestsEntry = "AcceptedRequests";

// These names are the keys in memory and in the saved JSON alike, so renaming one makes older
// saves fall back to the default for that field.
constexpr std::string_view kCoins = "Coins";
constexpr std::string_view kIsPaidUser = "IsPaidUser";
constexpr std::string_view kMaxLives = "MaxLives";
constexpr std::string_view kLifeFullTime = "LifeFullTime";
constexpr std::string_view kLastShowSendSecondTime = "LastShowSendSecondTime";
constexpr std::string_view kLastShowMiniGameTime = "LastShowMiniGameTime";
constexpr std::string_view kLastMiniGameTime = "LastMiniGameTime";
constexpr std::string_view kMiniGameAwardType = "MiniGameAwardType";
constexpr std::string_view kMiniGameAwardAmount = "MiniGameAwardAmount";
constexpr std::string_view kLastFacebookConnectTime = "LastFacebookConnectTime";
constexpr std::string_view kExtraLives = "ExtraLives";

// The times of the last spin and of the once-a-day prompts.
constexpr std::array kLastTimes = {kLastShowSendSecondTime, kLastShowMiniGameTime, kLastMiniGameTime,
                                   kLastFacebookConnectTime};

} // namespace

PlayerBaseInfo::PlayerBaseInfo()
{
    const DateTime now = Clock::Instance().Now();
    // Dating the prompts a day back means that none of them counts as shown today for a new
    // player.
    const DateTime yesterday = now.AddDays(-1);

    // Not through SetCoins: a listener would ask for the account that is still being built.
    m_secretJson.Set(kCoins, 0);
    SetIsPaidUser(false);
    // Written directly because SetMaxLives also refills, and for that it reads the full time and
    // the extra lives, which have no value yet.
    m_secretJson.Set(kMaxLives, kInitialMaxLives);
    // A full time that is not in the future means no life is missing, so a new player starts with
    // all 5.
    SetLifeFullTime(now);
    SetLastShowSendSecondTime(yesterday);
    SetLastShowMiniGameTime(yesterday);
    SetLastMiniGameTime(yesterday);
    SetMiniGameAwardType(kNoAward);
    SetMiniGameAwardAmount(0);
    SetLastFacebookConnectTime(yesterday);
    SetExtraLives(0);
}

std::int64_t PlayerBaseInfo::Coins() const
{
    return m_secretJson[kCoins];
}

void PlayerBaseInfo::SetCoins(std::int64_t coins)
{
    m_secretJson.Set(kCoins, coins);
    Vantrel::EventSystem::Instance().TriggerEvent(Events::RefreshCoins);
}

bool PlayerBaseInfo::IsPaidUser() const
{
    return m_secretJson[kIsPaidUser] == 1;
}

void PlayerBaseInfo::SetIsPaidUser(bool isPaid)
{
    m_secretJson.Set(kIsPaidUser, isPaid);
}

int PlayerBaseInfo::Lives() const
{
    // With the device's clock set back, more lives can seem to be missing than there are.
    return std::max(0, MaxLives() + ExtraLives() - MissingLives());
}

// Each started half hour before the full time stands for one missing life: with 45 minutes left
// the division gives 1 and the result is 2, with 10 minutes left it is 1. Once the full time has
// passed nothing is missing, however long ago that was.
int PlayerBaseInfo::MissingLives() const
{
    const std::int64_t ticksLeft = (LifeFullTime() - Clock::Instance().Now()).Ticks();
    if (ticksLeft <= 0)
        return 0;
    return 1 + static_cast<int>(ticksLeft / (kMinutesPerLife * engine::TimeSpan::kTicksPerMinute));
}

// With 2 lives missing and 45 minutes left, one more life leaves 15 minutes and so 1 missing. A
// count above what is missing puts the full time in the past, which still reads as exactly full;
// the surplus does not become extra lives.
void PlayerBaseInfo::IncreaseLife(int count)
{
    if (Lives() >= MaxLives())
        SetExtraLives(ExtraLives() + count);
    else
        SetLifeFullTime(LifeFullTime().AddMinutes(-static_cast<double>(count) * kMinutesPerLife));
}

// Extra lives are used up first, so the refill clock does not start while any are left. With no
// lives at all nothing changes.
void PlayerBaseInfo::DecreaseLife()
{
    // The later of the two times is the base, since a full time long past would otherwise swallow
    // the added half hour and the life would be back at once.
    if (ExtraLives() > 0)
        SetExtraLives(ExtraLives() - 1);
    else if (Lives() > 0)
        SetLifeFullTime(std::max(LifeFullTime(), Clock::Instance().Now()).AddMinutes(kMinutesPerLife));
}

int PlayerBaseInfo::MaxLives() const
{
    return static_cast<int>(m_secretJson[kMaxLives]);
}

// The new capacity has to be stored first, because IncreaseLife compares the lives with it. Going
// from 5 to 8 with 2 missing and 45 minutes left, the lives read 6, the refill of 2 takes an hour
// off the full time, and all 8 are there.
void PlayerBaseInfo::SetMaxLives(int capacity)
{
    m_secretJson.Set(kMaxLives, capacity);

    // Extra lives stay extra only when none is missing; otherwise they go into the refill.
    const int refill = std::max(MissingLives(), ExtraLives());
    // Cleared before the refill because Lives counts extra lives; left in place, they could lift
    // the total to the capacity and send the refill into extra lives while some are still missing.
    SetExtraLives(0);
    IncreaseLife(refill);
}

int PlayerBaseInfo::ExtraLives() const
{
    return static_cast<int>(m_secretJson[kExtraLives]);
}

void PlayerBaseInfo::SetExtraLives(int count)
{
    m_secretJson.Set(kExtraLives, count);
}

DateTime PlayerBaseInfo::LifeFullTime() const
{
    return DateTime(m_secretJson[kLifeFullTime]);
}

void PlayerBaseInfo::SetLifeFullTime(DateTime time)
{
    m_secretJson.Set(kLifeFullTime, time.Ticks());
}

DateTime PlayerBaseInfo::LastShowSendSecondTime() const
{
    return DateTime(m_secretJson[kLastShowSendSecondTime]);
}

void PlayerBaseInfo::SetLastShowSendSecondTime(DateTime time)
{
    m_secretJson.Set(kLastShowSendSecondTime, time.Ticks());
}

DateTime PlayerBaseInfo::LastShowMiniGameTime() const
{
    return DateTime(m_secretJson[kLastShowMiniGameTime]);
}

void PlayerBaseInfo::SetLastShowMiniGameTime(DateTime time)
{
    m_secretJson.Set(kLastShowMiniGameTime, time.Ticks());
}

DateTime PlayerBaseInfo::LastMiniGameTime() const
{
    return DateTime(m_secretJson[kLastMiniGameTime]);
}

void PlayerBaseInfo::SetLastMiniGameTime(DateTime time)
{
    m_secretJson.Set(kLastMiniGameTime, time.Ticks());
}

DateTime PlayerBaseInfo::LastFacebookConnectTime() const
{
    return DateTime(m_secretJson[kLastFacebookConnectTime]);
}

void PlayerBaseInfo::SetLastFacebookConnectTime(DateTime time)
{
    m_secretJson.Set(kLastFacebookConnectTime, time.Ticks());
}

int PlayerBaseInfo::MiniGameAwardType() const
{
    return static_cast<int>(m_secretJson[kMiniGameAwardType]);
}

void PlayerBaseInfo::SetMiniGameAwardType(int type)
{
    m_secretJson.Set(kMiniGameAwardType, type);
}

int PlayerBaseInfo::MiniGameAwardAmount() const
{
    return static_cast<int>(m_secretJson[kMiniGameAwardAmount]);
}

void PlayerBaseInfo::SetMiniGameAwardAmount(int amount)
{
    m_secretJson.Set(kMiniGameAwardAmount, amount);
}

// Shifts all stored times by the same amount, so the time left until the lives are full stays the
// same relative to a clock that moved by that change.
bool PlayerBaseInfo::MoveTimesBy(engine::TimeSpan change)
{
    SetLifeFullTime(LifeFullTime() + change);
    // A new prompt time has to be added to kLastTimes, or neither this shift nor the limit below
    // will reach it.
    for (const std::string_view key : kLastTimes)
        m_secretJson.Set(key, (DateTime(m_secretJson[key]) + change).Ticks());
    return true;
}

// Pulls back times that lie too far ahead and leaves earlier ones alone. The result tells whether
// anything was changed.
bool PlayerBaseInfo::LimitTimesTo(DateTime now)
{
    bool hasMoved = false;
    const auto limit = [&](std::string_view key, DateTime latest) {
        if (DateTime(m_secretJson[key]) <= latest)
            return;
        m_secretJson.Set(key, latest.Ticks());
        hasMoved = true;
    };
    // With a capacity of 5 the full time may lie at most 150 minutes ahead; a later one would keep
    // the player waiting longer than losing every life could.
    limit(kLifeFullTime, now.AddMinutes(static_cast<double>(MaxLives()) * kMinutesPerLife));
    for (const std::string_view key : kLastTimes)
        limit(key, now);
    return hasMoved;
}

void PlayerBaseInfo::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kEntry, m_secretJson.ToJson().Dump());
    PrefStoreExtend::SaveToKey(uidString, kAcceptedRequestsEntry, m_acceptedRequests.ToJson().Dump());
}

void PlayerBaseInfo::Load(const std::string& uidString)
{
    // The saved fields are laid over a copy of the current ones, so fields that an older save
    // lacks keep their defaults. The copy replaces the record only after the check, so an
    // exception there leaves the record as it was.
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry, [this](const Json& saved) {
        SecretJson fields = m_secretJson.OverlaidWith(saved);
        JsonReaders::RequirePlausible({fields[kMaxLives], fields[kExtraLives], fields[kMiniGameAwardAmount]});
        m_secretJson = std::move(fields);
    });
    PrefStoreExtend::ReadJsonEntry(uidString, kAcceptedRequestsEntry,
                                   [this](const Json& saved) { m_acceptedRequests.FromJson(saved); });
}

// All values are read before the first is applied, so a reader that throws cannot leave the record
// half merged. An absent field keeps the device's value.
void PlayerBaseInfo::Merge(const Json& json)
{
    const std::optional<std::int64_t> coins = JsonReaders::OptionalLong(json, "bucks");
    const std::optional<int> isPay = JsonReaders::OptionalInt(json, "isPay");
    const std::vector<int> replayLevels = JsonReaders::Ints(JsonReaders::OptionalArray(json, "replayConfig"));

    if (coins)
        SetCoins(*coins);
    if (isPay)
        SetIsPaidUser(*isPay == 1);
    if (json.Has("replayConfig"))
        GameUtils::Log(fmt::format("replayConfig count={}", replayLevels.size()));
    // An empty list does not clear the set; the levels named earlier stay in it.
    if (!replayLevels.empty())
        m_replayConfig = {replayLevels.begin(), replayLevels.end()};
}
