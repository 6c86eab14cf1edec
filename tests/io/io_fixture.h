// Shared set-up of the io tests: an idle stream before and after each test, an open design with
// settings, and helpers that capture what the writers produce.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/test_design.h"

class IoTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts writing into a fresh write buffer; TakeWritten ends the run and returns the bytes.
    void BeginCapture();
    std::string TakeWritten();

    // Points the stream at `bytes` as a loaded file (version set to `version`) for reading;
    // EndRead releases it and says whether the reader ran past the end.
    void BeginRead(const std::string& bytes, int32_t version);
    bool EndRead();

    std::string readBytes_;
};

// Big-endian byte strings for building fixtures by hand.
std::string BigEndian16(int32_t value);
std::string BigEndian32(int32_t value);
std::string BigEndianFloat(float value);

// Hex dump of a byte string, for failure messages.
std::string HexBytes(const std::string& bytes);
