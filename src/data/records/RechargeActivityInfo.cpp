/*
 * Keeps an offer's end as a UTC moment and its popup's last showing as local time, both inside
 * m_secretJson. Merge takes the end and the mould names from the server's JSON, and
 * ShouldPopupActivity weighs both times. SetHasPopupedActivity stamps a showing and saves it,
 * which the plain setters do not.
 */
#include "data/records/RechargeActivityInfo.h"

#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreManager.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Clock.h"
#include "framework/time/Watch.h"

#include <algorithm>

using engine::Clock;
using engine::DateTime;
using engine::Json;
using Vantrel::Watch;

namespace
{

constexpr std::string_view kEntry = "RechargeActivityInfo";
constexpr std::string_view kMenuEntry = "RechargeActivityMenu";
constexpr std::string_view kCellEntry = "RechargeActivityCell";

constexpr std::string_view kActEndTime = "ActEndTime";
constexpr std::string_view kLastPopupActivityTime = "LastPopupActivityTime";

} // namespace

RechargeActivityInfo::RechargeActivityInfo()
{
    // An end of 0 is the Unix epoch, so the offer counts as over until Merge or Load brings a
    // later end. Yesterday as the last showing keeps today's popup due.
    SetActEndTime(0);
    SetLastPopupActivityTime(Clock::Instance().Now().AddDays(-1));
}

std::int64_t RechargeActivityInfo::ActEndTime() const
{
    return m_secretJson[kActEndTime];
}

void RechargeActivityInfo::SetActEndTime(std::int64_t time)
{
    m_secretJson.Set(kActEndTime, time);
}

DateTime RechargeActivityInfo::LastPopupActivityTime() const
{
    return DateTime(m_secretJson[kLastPopupActivityTime]);
}

void RechargeActivityInfo::SetLastPopupActivityTime(DateTime time)
{
    m_secretJson.Set(kLastPopupActivityTime, time.Ticks());
}

bool RechargeActivityInfo::IsActivityOpening() const
{
    return GetRemaingActivityTime() > 0;
}

bool RechargeActivityInfo::ShouldPopupActivity() const
{
    return IsActivityOpening() && Watch::IsDayBeforeThisDay(LastPopupActivityTime());
}

void RechargeActivityInfo::SetHasPopupedActivity()
{
    SetLastPopupActivityTime(Clock::Instance().Now());
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::RechargeActivityInfo);
}

std::int64_t RechargeActivityInfo::GetRemaingActivityTime() const
{
    // Moments, not local times: the offer ends when the server ends it, whatever the zone and its summer time.
    return (DateTime::UnixEpoch().AddMilliseconds(ActEndTime()) - Clock::Instance().UtcNow()).Ticks();
}

std::string RechargeActivityInfo::GetRemaingActivityTimeString() const
{
    // An ended offer reads as zero time left, not a negative one.
    const std::int64_t ticks = std::max<std::int64_t>(GetRemaingActivityTime(), 0);
    return Watch::GetFormattedTime(ticks / engine::TimeSpan::kTicksPerMillisecond);
}

bool RechargeActivityInfo::MoveTimesBy(engine::TimeSpan change)
{
    SetLastPopupActivityTime(LastPopupActivityTime() + change);
    // The time has moved in every case, so LocalAccount::FollowZone must count this record among
    // those to save.
    return true;
}

bool RechargeActivityInfo::LimitTimesTo(DateTime now)
{
    // A time equal to now is within the limit; false keeps the record out of the save.
    if (LastPopupActivityTime() <= now)
        return false;
    SetLastPopupActivityTime(now);
    return true;
}

void RechargeActivityInfo::Merge(const Json& json)
{
    const Json* offer = json.Find("rechargeAct");
    if (!offer)
        return;

    // Both fields are read before anything is stored, so a read that throws leaves the record as
    // it was.
    const std::vector<std::string> moulds = engine::Split((*offer)["mouldName"].AsString(), ',');
    SetActEndTime((*offer)["actEndTime"].AsLong());
    // With "a,b" the menu gets "a" and the cell "b"; with "a" alone the cell keeps its earlier
    // name. Further names are ignored.
    m_menuMouldName = moulds[0];
    if (moulds.size() > 1)
        m_cellMouldName = moulds[1];
}

void RechargeActivityInfo::Save(const std::string& uidString) const
{
    PrefStoreExtend::SaveToKey(uidString, kEntry, m_secretJson.ToJson().Dump());
    PrefStoreExtend::SaveToKey(uidString, kMenuEntry, m_menuMouldName);
    PrefStoreExtend::SaveToKey(uidString, kCellEntry, m_cellMouldName);
}

void RechargeActivityInfo::Load(const std::string& uidString)
{
    PrefStoreExtend::ReadJsonEntry(uidString, kEntry,
                                   [this](const Json& saved) { m_secretJson = m_secretJson.OverlaidWith(saved); });
    // A missing or undecipherable entry keeps the present name, while one that deciphers to an
    // empty text replaces it.
    m_menuMouldName = PrefStoreExtend::LoadFromKey(uidString, kMenuEntry).value_or(m_menuMouldName);
    m_cellMouldName = PrefStoreExtend::LoadFromKey(uidString, kCellEntry).value_or(m_cellMouldName);
}
