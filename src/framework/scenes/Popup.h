#pragma once

#include "framework/scenes/Scene.h"

namespace Vantrel
{

// The life cycle that popups share: built from one mould on the popup canvas, it leaves by its clip "out" and is
// then freed with its cache group, so that each showing builds it anew. The group "global" is never freed.
class Popup : public Scene
{
public:
    static constexpr std::string_view kGlobalGroup = "global";

    Popup(std::string cacheGroupName, std::string mouldPath);

    void Create() override;
    void Exit() override { PlayOut(); }
    void DidOut() override;

protected:
    // Whether it is on the popup stack, and not just on its way out.
    bool IsOpen() const;
    // Closes this popup if it is still open, wherever it stands on the stack.
    void Close(bool refreshBelowScene = true);
    // Close, as a button's action or for a reply that may arrive after the popup has gone.
    engine::Action CloseIfOpen(bool refreshBelowScene = true);

private:
    std::string m_mouldPath;
};

} // namespace Vantrel
