#pragma once

#include "engine/Forward.h"
#include "engine/core/Services.h"
#include "sdk/local/StandIns.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace sdk::local
{

// What a device gives an SDK: a place above the game for its dialogs, a turn on the main thread, private storage,
// and somewhere to send its reports.
class Stage : public engine::Service<Stage>
{
public:
    explicit Stage(const StandInOptions& options);

    // Shows a mould of "UI/StandIn/" until the caller destroys it.
    engine::NodeRef ShowDialog(std::string_view name);
    // Makes the dialog's button close it and then act.
    static void CloseOnTap(const engine::NodeRef& dialog, std::string_view buttonName, engine::Action action);

    void Later(engine::Action action);

    // Enciphered, and on the disk at once.
    void Remember(std::string_view key, const engine::Json& value) const;
    std::optional<engine::Json> Recall(std::string_view key) const;
    static void Forget(std::string_view key);

    // What a real SDK would send away stays here: the latest lines, oldest first.
    void Report(std::string line);
    const std::deque<std::string>& Reports() const { return m_reports; }

private:
    const engine::NodeRef& Canvas();

    std::function<void(const engine::NodeRef&)> m_localise;
    std::string m_cipherKey;
    std::string m_cipherVector;
    engine::NodeRef m_canvas;
    std::deque<std::string> m_reports;
};

} // namespace sdk::local
