// The city database of the sun-position tool.
#pragma once

// Reads the city database from the shared data folder (may be null); reports its own failures.
void LoadCityDatabase(const char* sharedDataFolder);
