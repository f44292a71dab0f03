/*
 * Makes a widget's node block taps, without which PointerRouter would not find it.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Node.h"

namespace engine
{

void Widget::OnCreate()
{
    GetNode().SetBlocksTaps(true);
}

} // namespace engine
