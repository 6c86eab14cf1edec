// Little-endian byte strings for building fixtures of the exchange family of files by hand.
#pragma once
#include <cstdint>
#include <string>

std::string Little16(int32_t value);
std::string Little32(int32_t value);
std::string LittleFloat(float value);
