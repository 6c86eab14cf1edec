// TEMPORARY: byte hashes of the sample design in every version of both formats.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/plan_object.h"
#include "exchange_fixture.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"

namespace {

// Prints a size and a hash of the sample design for each listed version of both formats, in a
// normal and a compact build, so that two runs can be compared line by line. Each round empties
// both layers, builds the sample in first_, writes it, reads it into second_ and writes that
// again. The test has no expectation of its own; a change shows only in the printed lines.
class GoldenTest : public ExchangeTest {};

unsigned long long Hash(const std::string& s) {
    unsigned long long h = 1469598103934665603ULL;
    // Reading the bytes as unsigned matters: a signed byte from 0x80 up would be sign-extended and
    // flip the upper bits of the hash too.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

constexpr int32_t kDesign[] = {10000, 10300, 10350, 10351, 10400, 10410, 10450, 10500, 10700, 10701,
                               10750, 10800, 10900, 11000, 11100, 11200, 11400, 11410, 11420, 11500};

TEST_F(GoldenTest, Hashes) {
    for (int compact = 0; compact < 2; compact++) {
        for (int32_t v : kDesign) {
            // Both layers start empty, so neither objects of the previous version nor those read
            // back from it are counted again.
            EmptyLayer(first_);
            EmptyLayer(second_);
            BuildSampleObjects(compact != 0);
            std::string w = WriteLayer(first_, v);
            bool damaged = false;
            int n = ReadRecords(w, v, second_, &damaged);
            // A second hash that differs from the first shows that this version loses or changes
            // something on the way through the reader.
            std::string again = WriteLayer(second_, v);
            printf("GOLDEN design %d %d size=%zu h=%016llx read=%d dmg=%d again=%zu h=%016llx\n", compact, v,
                   w.size(), Hash(w), n, damaged, again.size(), Hash(again));
        }
        for (int32_t v : kExchangeVersions) {
            EmptyLayer(first_);
            EmptyLayer(second_);
            BuildSampleObjects(compact != 0);
            std::string w = WriteExchangeLayer(first_, v);
            bool damaged = false;
            int n = ReadExchangeLayer(w, v, second_, &damaged);
            std::string again = WriteExchangeLayer(second_, v);
            printf("GOLDEN exchange %d %d size=%zu h=%016llx read=%d dmg=%d again=%zu h=%016llx\n", compact, v,
                   w.size(), Hash(w), n, damaged, again.size(), Hash(again));
        }
    }
    EmptyLayer(first_);
    EmptyLayer(second_);
}

} // namespace
