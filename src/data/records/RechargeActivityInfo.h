#pragma once

#include "data/masking/SecretJson.h"
#include "data/records/AccountRecord.h"
#include "engine/platform/DateTime.h"

// The game server's limited coin offer: when it ends, how its popup looks and when that was last shown.
class RechargeActivityInfo final : public AccountRecord
{
public:
    RechargeActivityInfo();

    // Milliseconds since 1970.
    std::int64_t ActEndTime() const;
    void SetActEndTime(std::int64_t time);
    engine::DateTime LastPopupActivityTime() const;
    void SetLastPopupActivityTime(engine::DateTime time);

    // Chosen by the server: they may name moulds that do not exist.
    const std::string& MenuMouldName() const { return m_menuMouldName; }
    void SetMenuMouldName(std::string name) { m_menuMouldName = std::move(name); }
    const std::string& CellMouldName() const { return m_cellMouldName; }
    void SetCellMouldName(std::string name) { m_cellMouldName = std::move(name); }

    bool IsActivityOpening() const;
    // Once a day while the offer is open.
    bool ShouldPopupActivity() const;
    // Saves this record of the current account.
    void SetHasPopupedActivity();

    // In ticks; negative once the offer has ended.
    std::int64_t GetRemaingActivityTime() const;
    std::string GetRemaingActivityTimeString() const;

    // The offer's end is a moment already; only the popup's last showing moves.
    bool MoveTimesBy(engine::TimeSpan change) override;
    // The popup was not shown later than now.
    bool LimitTimesTo(engine::DateTime now) override;

    void Save(const std::string& uidString) const override;
    void Load(const std::string& uidString) override;

private:
    void Merge(const engine::Json& json) override;

    SecretJson m_secretJson{SecretJson::Type::Object};
    std::string m_menuMouldName;
    std::string m_cellMouldName;
};
