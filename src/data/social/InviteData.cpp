/*
 * Updates only the members that the reply carries. Each value is read before the first assignment,
 * so a throw leaves the state as it was; a flag is true only for 1.
 */
#include "data/social/InviteData.h"

#include "data/JsonReaders.h"

void InviteData::Parse(const engine::Json& object)
{
    const std::optional<int> isActive = JsonReaders::OptionalInt(object, "isActive");
    const std::optional<int> isFinish = JsonReaders::OptionalInt(object, "isFinish");

    if (const engine::Json* ids = object.Find("facebookIdList"))
        FacebookIdList = JsonReaders::Texts(*ids);
    if (isActive)
        IsActive = *isActive == 1;
    if (isFinish)
        IsFinish = *isFinish == 1;
}
