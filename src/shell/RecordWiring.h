#pragma once

// Lets the player's records reach the trophies, play games and the servers. Call it before the account is first used.
void WireRecords();
