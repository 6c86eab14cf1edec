// The VRML text of the 3D scene: the header, one Shape per polygon with the record's colour, the
// records left out, and the file's line ends whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "exchange/design_imports.h"
#include "exchange/vrml_export.h"
#include "support/test_design.h"
#include "view3d/scene/scene_records.h"

namespace {

// Keeps every scene record it builds in records_, so a test can pass the first one to
// VrmlSceneText as the head of a list and leave the freeing to TearDown.
class VrmlTest : public DesignTest {
protected:
    void TearDown() override {
        for (SceneRecord* r : records_) {
            FreeSceneRecord(r);
        }
        DesignTest::TearDown();
    }

    // A record of `recordClass` with one face per corner list, chained after the previous one.
    SceneRecord* Record(int16_t recordClass, const std::vector<std::vector<SceneVertex>>& faces) {
        SceneRecord* r = CreateSceneRecord();
        r->recordClass = recordClass;
        for (const auto& corners : faces) {
            SceneVertex* v = nullptr;
            if (!corners.empty()) {
                // kTriangle is shared by the tests, so each face gets its own copy of the corners.
                // The fixture frees no vertex block itself; it only frees the record the face was
                // appended to.
                v = static_cast<SceneVertex*>(AllocRecord(corners.size() * sizeof(SceneVertex), "SceneVertices"));
                memcpy(v, corners.data(), corners.size() * sizeof(SceneVertex));
                AppendSceneFace(v, (int32_t)corners.size(), 0, 1, 0, r);
            } else {
                // A face whose corners went missing.
                SceneVertex* one = static_cast<SceneVertex*>(AllocRecord(sizeof(SceneVertex), "SceneVertices"));
                // The face is appended with one real corner and its count is zeroed afterwards,
                // which gives a face that is in the record but has nothing to draw.
                SceneFace* face = AppendSceneFace(one, 1, 0, 1, 0, r);
                face->vertexCount = 0;
            }
        }
        // The link is set before push_back, while back() is still the previous record.
        if (!records_.empty()) {
            records_.back()->next = r;
        }
        records_.push_back(r);
        return r;
    }

    std::vector<SceneRecord*> records_;
};

const std::vector<SceneVertex> kTriangle = {{0, 96, 0, 0, 0, 0}, {10, 96, 0, 0, 0, 0}, {0, 96, 10.5f, 0, 0, 0}};

TEST_F(VrmlTest, AnEmptySceneIsTheHeaderAlone) {
    // The height is written in whole numbers: 119.5 comes out as 120, and the top bound 2400
    // becomes the third coordinate.
    doc_.settings->WalkthroughElevation = 119.5f;
    doc_.settings->BoundsMaxZ = 2400.0f;
    EXPECT_EQ("#VRML V2.0 utf8\nViewpoint {position 0 120 2400}\n", VrmlSceneText(nullptr));
}

TEST_F(VrmlTest, APolygonIsOneShapeInItsRecordsColour) {
    SceneRecord* white = Record(kSceneClassOrdinary, {kTriangle});
    // Full 65535 must come out as 1.00. Slot B is black, so a wrong choice of slot for an ordinary
    // record would show as 0.00.
    white->colourA = {65535, 65535, 65535};
    white->colourB = {0, 0, 0};
    const std::string text = VrmlSceneText(white);
    const std::string shape =
        "Shape {\nappearance Appearance {\nmaterial Material {\nambientIntensity .35\n"
        "diffuseColor 1.00 1.00 1.00\n}\n}\ngeometry IndexedFaceSet {\ncoord Coordinate {\n"
        "point [0.00 -96.00 0.00,\n10.00 -96.00 0.00,\n0.00 -96.00 10.50]\n}\ncoordIndex [0 1 2 ]\n"
        "convex FALSE\nsolid FALSE\n}\n}\n";
    EXPECT_NE(std::string::npos, text.find(shape)) << text;
}

TEST_F(VrmlTest, ColourChoiceAndRecordsLeftOut) {
    // The record only holds the address of this local. It sets no colourA of its own, so the green
    // found below has to come through the pointer.
    RGB16 referenced = {0, 65535, 0};
    SceneRecord* ordinary = Record(kSceneClassOrdinary, {kTriangle});
    ordinary->colourRefA = &referenced;
    SceneRecord* slotB = Record(kSceneClassSecondMaterial, {kTriangle});
    // Red in slot B is the expected colour; blue in slot A is there to show up if the wrong slot
    // is read.
    slotB->colourB = {65535, 0, 0};
    slotB->colourA = {0, 0, 65535};
    Record(kSceneClassPlant, {kTriangle});
    Record(kSceneClassPicturePlane, {kTriangle});
    Record(kSceneClassOrdinary, {{}});
    const std::string text = VrmlSceneText(ordinary);
    size_t shapes = 0;
    for (size_t at = text.find("Shape {"); at != std::string::npos; at = text.find("Shape {", at + 1)) {
        ++shapes;
    }
    // Five records are chained, but the plant, the picture plane and the face without corners give
    // no shape, which leaves two.
    EXPECT_EQ(2u, shapes);
    EXPECT_NE(std::string::npos, text.find("diffuseColor 0.00 1.00 0.00"));
    EXPECT_NE(std::string::npos, text.find("diffuseColor 1.00 0.00 0.00"));
    EXPECT_EQ(std::string::npos, text.find("point [\n"));
}

TEST_F(VrmlTest, TheFileHasLineFeedsAndPointsInACommaLocale) {
    SceneRecord* r = Record(kSceneClassOrdinary, {kTriangle});
    // 32767 / 65535 is just under one half and rounds to 0.50, a value that needs a decimal
    // separator.
    r->colourA = {32767, 32767, 32767};
    // The string setlocale returns may be overwritten by the next call, so the name is copied
    // before the locale changes.
    const std::string saved = setlocale(LC_NUMERIC, nullptr);
    // Locale names differ between systems. If neither is installed the check still runs in the
    // current locale, and the failure text tells which case it was.
    const bool comma = setlocale(LC_NUMERIC, "German") || setlocale(LC_NUMERIC, "de_DE");
    const std::string text = VrmlSceneText(r);
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(std::string::npos, text.find("diffuseColor 0.50 0.50 0.50")) << (comma ? "comma locale" : "C locale");

    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    const std::string path = std::string(dir) + "vrml_export_test.wrl";
    ExportVrml(path.c_str());
    // Binary mode keeps the bytes as stored; text mode on Windows would turn CR LF into LF and
    // hide a carriage return.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    in.close();
    // Without a 3D window the file holds the header alone.
    EXPECT_EQ(VrmlSceneText(nullptr), bytes.str());
    EXPECT_EQ(std::string::npos, bytes.str().find('\r'));
    remove(path.c_str());
}

} // namespace
