// The design stream in tests: capture what writers produce and hand bytes to readers as a loaded
// file, plus big-endian byte strings for building expected records by hand.
#pragma once
#include <cstdint>
#include <string>

// Starts writing at `version` into a fresh write buffer; TakeStreamCapture ends the run and returns
// the bytes written.
void BeginStreamCapture(int32_t version);
std::string TakeStreamCapture();

// Points the stream at a copy of `bytes` as a loaded file of `version`; EndStreamRead releases it,
// puts the stream back to idle and says whether the reader ran out of data or met damage.
void BeginStreamRead(const std::string& bytes, int32_t version);
bool EndStreamRead();

// Big-endian encodings of typed values.
std::string Be16(int32_t value);
std::string Be32(int32_t value);
std::string BeFloat(float value);

// Hex dump of a byte string, for failure messages.
std::string HexDump(const std::string& bytes);
