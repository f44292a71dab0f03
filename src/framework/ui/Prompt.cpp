/*
 * Turns two messages into actions on its node, setting the label's text or destroying the node,
 * and returns false for other names.
 */
#include "framework/ui/Prompt.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace Vantrel
{

bool Prompt::OnMessage(std::string_view name, std::string_view argument)
{
    if (name == "init")
        GetNode().Require<engine::Label>("txt_content")->SetText(argument);
    else if (name == "OnAnimEnd")
        GetNode().Destroy();
    else
        return false;
    return true;
}

} // namespace Vantrel
