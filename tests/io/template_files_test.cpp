// Template files: their objects join the open design in any version the program reads, with new
// serials, while their settings never reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/template_files.h"
#include "support/message_box_script.h"

namespace {

// Writes the fixture's design out as template bytes, empties its floors and loads the file back,
// then checks what arrived on the active layer. The objects have to be written before the layers
// are emptied, since they are the source of the template. MakeTemplate gives the file a plant age
// that the open design does not keep, which exposes settings leaking in, and Positions reduces a
// layer to coordinates so that loads of different versions can be compared.
class TemplateFilesTest : public DesignFileTest {
  protected:
    // The plan positions of every point of the layer's objects and their members, in order.
    static std::vector<float> Positions(const Layer* layer) {
        std::vector<float> values;
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            // The walk takes the object and its first child, which covers the groups of these
            // tests, as they have one member. An object without children adds a null here, which
            // the point loop passes over.
            for (const PlanObject* o : {obj, static_cast<const PlanObject*>(obj->FirstChild)}) {
                for (const PathPoint* p = o ? o->FirstPoint : nullptr; p; p = p->Next) {
                    values.push_back(p->X);
                    values.push_back(p->Y);
                }
            }
        }
        return values;
    }

    // A template of the first floor's objects and a group on the second, at `version`, with
    // settings of its own.
    std::string MakeTemplate(int32_t version) {
        const float age = doc_.settings->PlantAge;
        // The plant age is changed just while the bytes are made and put back afterwards, so a 77
        // found in the design later can have come from the template alone.
        doc_.settings->PlantAge = 77.0f;
        std::string bytes = DesignBytes(version);
        doc_.settings->PlantAge = age;
        return bytes;
    }
};

TEST_F(TemplateFilesTest, OldAndNewTemplatesAddTheSameObjectsWithNewSerials) {
    PlanObject* line = AddObject(first_, ObjectKind::Line, 2);
    PlanObject* polygon = AddObject(first_, ObjectKind::Polygon, 4);
    PlanObject* group = AddObject(second_, ObjectKind::Group, 0);
    AddMember(group, ObjectKind::Line, 2);
    for (PlanObject* obj : {line, polygon}) {
        UpdateTextureProjection(obj);
        AssignRowLengths(obj);
    }
    const std::string newer = WriteDesignFile("New.QTF", MakeTemplate(11500));
    const std::string older = WriteDesignFile("Old.QTF", MakeTemplate(10350));
    // The serial is copied now because EmptyLayer removes the line, and `line` must not be used
    // after that.
    const uint32_t lineSerial = line->Serial;
    EmptyLayer(first_);
    EmptyLayer(second_);
    // A plan bit set after the templates were written shows that loaded objects take the design's
    // current plan and not the stored one.
    doc_.settings->CurrentPlanBits = 0x100;
    doc_.activeLayer = first_;

    std::vector<float> positions[2];
    const std::string paths[2] = {newer, older};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(LoadTemplateFile(paths[i].c_str()));
        // The three are the line and the polygon of the first floor and the group of the second;
        // the group's member hangs below it and is not counted.
        EXPECT_EQ(3, ObjectCount(first_)) << paths[i] << ": every floor's objects join the current floor";
        EXPECT_EQ(0, ObjectCount(second_));
        EXPECT_NE(77.0f, doc_.settings->PlantAge) << "the template's settings stay out of the design";
        for (PlanObject* obj = first_->FirstObject; obj; obj = obj->Next) {
            EXPECT_EQ(0x100, obj->PlanBits);
            EXPECT_NE(lineSerial, obj->Serial);
        }
        EXPECT_EQ("", CheckLayerLinks(first_));
        // The positions are kept before the layer is emptied for the next file, and the two sets
        // must match exactly.
        positions[i] = Positions(first_);
        EmptyLayer(first_);
    }
    EXPECT_EQ(positions[0], positions[1]);
}

TEST_F(TemplateFilesTest, ProtectedGroupsAndUnknownVersionsAreNotTakenOver) {
    PlanObject* group = AddObject(first_, ObjectKind::Group, 0);
    group->GroupCode = 3;
    AddMember(group, ObjectKind::Line, 2);
    AddObject(first_, ObjectKind::Line, 2);
    const std::string path = WriteDesignFile("Kit.QTF", MakeTemplate(11500));
    std::string later = MakeTemplate(11500);
    // The version stands in the first four bytes, high byte first. The number 10600 lies between
    // 10350 and 11500, which both load, so a version is not accepted just for being within that
    // range.
    later.replace(0, 4, BigEndian32(10600));
    const std::string unknown = WriteDesignFile("Later.QTF", later);
    EmptyLayer(first_);

    // Loading succeeds even though the group is left out, so the return value does not tell
    // whether every object was taken.
    ASSERT_TRUE(LoadTemplateFile(path.c_str()));
    ASSERT_EQ(1, ObjectCount(first_)) << "the protected group stays with its library";
    EXPECT_EQ(ObjectKind::Line, first_->FirstObject->Kind);
    // The layer is emptied so that the later count of 0 proves the refused file added nothing.
    EmptyLayer(first_);

    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    EXPECT_FALSE(LoadTemplateFile(unknown.c_str()));
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("This template file has been damaged, or was created by a more recent version of Quarn Domivo.",
              script.Shown()[0].text);
    EXPECT_EQ(0, ObjectCount(first_));
    EXPECT_FALSE(LoadTemplateFile(PathOf("Missing.QTF").c_str()));
    EXPECT_EQ(1u, script.Shown().size()) << "a missing file says nothing";
}

} // namespace
