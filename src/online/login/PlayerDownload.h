#pragma once

#include "engine/formats/Json.h"

// What every kind of login does with the player object that it has downloaded for the current account.
namespace PlayerDownload
{

// The gifts, tickets and invitations, and the server's settings.
void TakeServerState(const engine::Json& player);
// Merges it into the account, saves that, and makes it the one this device starts with.
void TakeRecords(const engine::Json& player);
// Settles the spends and purchases that an earlier run could not finish, and uploads what was played offline.
void FinishOpenBusiness(const engine::Json& player);

// Saves all of the current account under its uid, and makes it the one this device starts with.
void SaveAsDeviceDefault();

} // namespace PlayerDownload
