// City database; read with the sun-position work.
#include "plan/city_database.h"

void LoadCityDatabase(const char*) {}
