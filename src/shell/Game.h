#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

enum class PayCenterMssage;

namespace engine
{
class Json;
}

namespace OstCommon
{
struct PayItem;
}

// The application root: it starts the game, ticks the countdowns, sees it into and out of the background, and tells
// the game when the window loses the focus.
class Game final : public engine::Component
{
public:
    static Game& Instance();

    // Buys a coin pack, and hears the pay centre's outcome. Both are defined beside the coin store.
    static void Purchase(const OstCommon::PayItem& payItem);
    static void PayCenterDelegate(PayCenterMssage msg, const engine::Json& data);

    const engine::NodeRef& CanvasObject() const { return m_canvasObject; }
    const engine::NodeRef& PopupCanvasObject() const { return m_popupCanvasObject; }
    const engine::NodeRef& TopmostCanvasObject() const { return m_topmostCanvasObject; }
    const engine::NodeRef& MainCamera() const { return m_mainCamera; }

    // A return from the background logs in again only from this moment on, in UTC.
    engine::DateTime NextLoginTime() const { return m_nextLoginTime; }
    void SetNextLoginTime(engine::DateTime time) { m_nextLoginTime = time; }
    // Starts the cooldown that the game settings give.
    void PutOffNextLogin();
    // The splash screen has finished.
    bool IsStart() const { return m_isStart; }
    void SetIsStart(bool isStart) { m_isStart = isStart; }

    void OnStart() override;
    void OnFrame() override;
    void OnPauseChange(bool isPause) override;
    void OnFocusChange(bool hasFocus) override;

private:
    static void KeepTimesToClock();
    void GoToBackground();
    void ReturnFromBackground();

    engine::NodeRef m_canvasObject;
    engine::NodeRef m_popupCanvasObject;
    engine::NodeRef m_topmostCanvasObject;
    engine::NodeRef m_mainCamera;
    engine::DateTime m_nextLoginTime;
    bool m_isStart = false;
};
