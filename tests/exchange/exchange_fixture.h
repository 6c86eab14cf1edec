// Shared set-up of the exchange tests: the sample design of the object record tests written as
// exchange records and read back.
#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "../io/record_fixture.h"
#include "building/site/edging_regeneration.h"
#include "support/test_bytes.h"

struct Layer;

class ExchangeTest : public RecordTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes every top-level object of `layer` as an exchange object tree at `version`;
    // `boundaries`, when given, receives the offsets at which the trees end.
    std::string WriteExchangeLayer(Layer* layer, int32_t version, std::set<size_t>* boundaries = nullptr);

    // Reads object records (tag 300 each) from `bytes` stored at `version` onto `layer`, linked,
    // until the data ends or is damaged. Returns the number of objects read; `damaged` tells
    // whether the run met damage.
    int ReadExchangeLayer(const std::string& bytes, int32_t version, Layer* layer, bool* damaged = nullptr);

    // A filled wall of three points on the first floor with one child of `kind` whose opening
    // record of `style` spans the wall's first segment; returns the child.
    PlanObject* AddWallWithOpening(int16_t kind, int16_t style);

private:
    int32_t savedTextureId_ = 0;
    EdgingHeightSource savedHeightSource_ = nullptr;
};
