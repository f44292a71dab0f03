#pragma once

#include "data/tables/TableRows.h"
#include "framework/scenes/Pan.h"

#include <array>
#include <string>
#include <vector>

class MissionInfo;

// The base of every cell that shows one of the current player's mission slots. Its mould has a panel for each view, of
// which one shows at a time; the cell follows the slot's state and counts its cooldown down.
class MissionSlotPan : public Vantrel::Pan
{
public:
    // Shows the view of the slot's state.
    void RefreshData();
    // Hides the cell, or shows and refreshes it.
    void Show(bool isShown);
    // Stops following the slot. A cell that is dropped does so by itself.
    virtual void Destroy();

    // These only switch the panel; each kind of cell adds what its panel shows.
    virtual void OnStateMission();
    virtual void OnStateCooldown();
    virtual void OnStateDone();

protected:
    const engine::NodeRef& CreateCell(Vantrel::Scene& scene, const engine::NodeRef& parent, int index,
                                      std::string_view mouldPath);

    int Index() const { return m_index; }
    const MissionInfo& Mission() const;

    // Every frame.
    virtual void UpdateCountdown();
    // Hours, minutes and seconds, unless the cell has no room for them.
    virtual std::string CooldownText() const;

    const std::vector<engine::NodeRef>& Panels() const { return m_panels; }
    void ShowOnly(std::string_view panelName);
    void SetText(std::string_view labelName, std::string_view text) const;
    void SetAction(std::string_view buttonName, engine::Action action) const;
    void SetAwardIcon(std::string_view imageName) const;
    // The slot's own board of that size: "middle" or "large".
    void SetBoard(const engine::NodeRef& image, std::string_view size) const;

private:
    void OnMissionStateChange(int index);
    void ShowCooldownLeft();

    int m_index = 0;
    std::vector<engine::NodeRef> m_panels;
    engine::NodeRef m_panMissionCooldown;
    engine::SliderRef m_sliderCooldown;
    engine::LabelRef m_txtCooldown;
};

template <class Cell>
using MissionCells = std::array<engine::Owned<Cell>, kMissionSlotCount>;

// One cell for each slot, beside the holder: the middle one stands on it, the others one holder's width to each side.
template <class Cell>
MissionCells<Cell> CreateMissionCells(Vantrel::Scene& scene, const engine::NodeRef& holder)
{
    MissionCells<Cell> cells;
    for (int index = 0; index < kMissionSlotCount; ++index)
    {
        cells[index] = engine::MakeOwned<Cell>();
        const engine::NodeRef root = cells[index]->Create(scene, holder->Parent(), index);
        const engine::Vec2 offset{static_cast<float>(index - 1) * holder->Size().x, 0};
        root->SetAnchors(holder->AnchorMin(), holder->AnchorMax());
        root->SetAnchoredPosition(holder->AnchoredPosition() + offset);
    }
    return cells;
}
