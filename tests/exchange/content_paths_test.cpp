// Design files and exchange files name the pictures of a design by path; both readers hold such a
// path to one rule, so a hostile path one refuses is refused by the other too.
#include <gtest/gtest.h>

#include <string>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "exchange_fixture.h"

namespace {

class ContentPathTest : public ExchangeTest {
protected:
    PlanObject* AddPicture(const char* path) {
        PlanObject* picture = AddFilledObject(first_, ObjectKind::VistaluxImage, 2);
        picture->OwnedRecord = CopyText(path, "Picture.Path");
        return picture;
    }

    static std::string PathOf(const PlanObject* picture) {
        return picture && picture->OwnedRecord ? static_cast<const char*>(picture->OwnedRecord) : "";
    }

    // The path a picture stored with `path` has after a design file is read; "" for none.
    std::string ThroughDesignFile(const char* path) {
        AddPicture(path);
        const std::string bytes = WriteLayer(first_, 11500);
        EmptyLayer(first_);
        EXPECT_EQ(1, ReadRecords(bytes, 11500, second_)) << path;
        const std::string read = PathOf(second_->FirstObject);
        EmptyLayer(second_);
        return read;
    }

    // The same after an exchange file is read.
    std::string ThroughExchangeFile(const char* path) {
        AddPicture(path);
        const std::string bytes = WriteExchangeLayer(first_, 15000);
        EmptyLayer(first_);
        EXPECT_EQ(1, ReadExchangeLayer(bytes, 15000, second_)) << path;
        const std::string read = PathOf(second_->FirstObject);
        EmptyLayer(second_);
        return read;
    }
};

TEST_F(ContentPathTest, BothReadersRefuseTheSameHostilePaths) {
    const struct {
        const char* path;
        bool kept;
    } cases[] = {
        {"C:\\Photos\\House.jpg", true},
        {"House.jpg", true},
        {"C:\\Photos\\..House.jpg", true},      // a name that starts with two dots is no parent folder
        {"C:\\Photos\\House..jpg", true},
        {"\\\\server\\share\\House.jpg", false},  // another machine
        {"//server/share/House.jpg", false},
        {"\\/server\\House.jpg", false},
        {"..\\House.jpg", false},                 // up from wherever the file lies
        {"C:\\Photos\\..\\..\\Windows\\win.ini", false},
        {"Photos/../../House.jpg", false},
        {"C:\\Photos\\..", false},
    };
    for (const auto& c : cases) {
        const std::string expected = c.kept ? c.path : "";
        EXPECT_EQ(expected, ThroughDesignFile(c.path)) << "design file: " << c.path;
        EXPECT_EQ(expected, ThroughExchangeFile(c.path)) << "exchange file: " << c.path;
    }
}

} // namespace
