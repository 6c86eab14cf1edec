// The workshop test fixture.
#include "workshop_fixture.h"

#include "support/test_files.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/object_files.h"
#include "workshop/model/bounds.h"
#include "workshop/model/material_store.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

using namespace workshop;

namespace workshop_test {

// Gives each test a workshop with one current document and temporary files, and helpers that build
// shapes and pass designs through files. SetUp has to succeed first, because the helpers use its
// document's first layer and its temporary folder. AddShape is the base for shapes: it makes the
// points, links the shape into a layer and then computes what is derived from them. Load and Save
// go through real files, so a test works with the bytes a file holds.
void WorkshopTest::SetUp() {
    ResetWorkshopState();
    ResetCamera();
    g_ObjectFiles = ObjectFileState{kNewestObjectVersion, 0, false, false, false, false};
    ASSERT_TRUE(InitMaterialStore());
    surface_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
    doc_ = CreateDocument();
    ASSERT_NE(doc_, nullptr);
    CurrentDocument = doc_;
    CurrentSurface = surface_;
    folder_ = MakeTempFolder("workshop");
}

void WorkshopTest::TearDown() {
    // This pointer aims into dataFolder_, so it is cleared and not freed.
    g_Workshop.WorkshopDataFolder = nullptr;
    FreeDocument(doc_);
    CurrentDocument = nullptr;
    CurrentSurface = nullptr;
    FreeMaterialStore();
    if (surface_) {
        DestroyWindow(surface_);
    }
    RemoveFolderTree(folder_);
}

std::string WorkshopTest::TempPath(const char* name) const {
    return folder_ + "\\" + name;
}

std::string WorkshopTest::UseDataFolder() {
    dataFolder_ = TempPath("data");
    CreateDirectoryA(dataFolder_.c_str(), nullptr);
    CreateDirectoryA((dataFolder_ + "\\Undo").c_str(), nullptr);
    // The program gets the string's own buffer, so dataFolder_ must not change while the pointer
    // is in use.
    g_Workshop.WorkshopDataFolder = &dataFolder_[0];
    return dataFolder_;
}

bool WorkshopTest::Load(const std::string& bytes) {
    const std::string path = TempPath("read.qob");
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return workshop::LoadObjectFile(path.c_str());
}

std::string WorkshopTest::Save(int32_t version, bool keepPalette) {
    const std::string path = TempPath("saved.qob");
    workshop::g_ObjectFiles.writeVersion = version;
    EXPECT_TRUE(workshop::SaveObjectFile(path.c_str(), keepPalette));
    // The version is global state; left at an older value it would also apply to later saves in
    // the same test.
    workshop::g_ObjectFiles.writeVersion = workshop::kNewestObjectVersion;
    return ReadFileBytes(path);
}

PlanObject* WorkshopTest::AddShape(const std::vector<float>& xyz, bool closed, int rows, Layer* on, int16_t kind) {
    const RGB16 colour = {0x0000, 0x4040, 0x8888};
    PlanObject* shape = CreateShape(kind, closed ? 1 : 0, 1, &colour, &colour, 1.0f, 6, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
    // Only whole triples become points: with 7 numbers, i = 0 and i = 3 pass and the seventh
    // number is ignored.
    for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
        AppendPathPoint(CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, xyz[i], xyz[i + 1], xyz[i + 2], nullptr,
                                         nullptr, shape),
                        shape);
    }
    shape->pointRows = static_cast<int16_t>(rows);
    AddObjectToLayer(shape, on ? on : layer());
    UpdateObjectBoundsAll(shape);
    RebuildShapeMapping(shape, false);
    MeasureRowPaths(shape);
    return shape;
}

PlanObject* WorkshopTest::AddSquare(float x, float z, float side, Layer* on) {
    // The first corner is not repeated at the end, since the closed flag supplies the last edge.
    return AddShape({x, 0, z, x + side, 0, z, x + side, 0, z + side, x, 0, z + side}, true, 1, on);
}

PlanObject* WorkshopTest::Group(const std::vector<PlanObject*>& members) {
    // The list must not be empty, because its first member decides the layer for the group and for
    // every member.
    Layer* on = members.front()->layer;
    PlanObject* group = CreateShape(kShapeGroup, 1, 0, nullptr, nullptr, 1.0f, 6, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
    AddObjectToLayer(group, on);
    PlanObject* last = nullptr;
    for (PlanObject* member : members) {
        // A member leaves its old list first, while its links still describe that list; the lines
        // below then rewrite them for the group's chain.
        UnlinkPlanObject(member);
        member->parent = group;
        member->layer = on;
        member->prev = last;
        if (last) {
            last->next = member;
        } else {
            group->firstChild = member;
        }
        last = member;
    }
    UpdateObjectBoundsAll(group);
    return group;
}

std::string GoldenImage(const char* name) {
    return ReadFileBytes(TestProgramFolder() + "\\workshop_data\\" + name);
}

std::vector<PlanObject*> Shapes(const Layer* layer) {
    std::vector<PlanObject*> shapes;
    // A null layer gives an empty vector.
    for (PlanObject* shape = layer ? layer->firstShape : nullptr; shape; shape = shape->next) {
        shapes.push_back(shape);
    }
    return shapes;
}

} // namespace workshop_test
