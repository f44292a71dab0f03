/*
 * Reads one friend from a graph reply, where the picture's address sits two objects deep and
 * either level may be absent.
 */
#include "online/facebook/FacebookFriendData.h"

#include "engine/formats/Json.h"

void FacebookFriendData::Parse(const engine::Json& item)
{
    Id = item.TryString("id").value_or("");
    Name = item.TryString("name").value_or("");
    FirstName = item.TryString("first_name").value_or("");

    const engine::Json* picture = item.Find("picture");
    const engine::Json* data = picture ? picture->Find("data") : nullptr;
    Url = data ? data->TryString("url").value_or("") : "";
}
