// Custom components read from the component libraries and fitted to fixtures, units and edging.
#include "building/openings/custom_components.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "building/generation/generated_parts.h"
#include "building/geometry/surface_elevations.h"
#include "building/openings/opening_parts.h"
#include "building/site/edging_regeneration.h"
#include "building/site/site_regeneration.h"
#include "content/library_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/object_exchange_files.h"
#include "io/object_file_records.h"
#include "io/object_records.h"
#include "io/symbol_files.h"
#include "io/symbol_links.h"
#include "io/undo_ring.h"

namespace {

// Code ranges do not overlap, so a code has at most one family: 93 falls in 91 to 94 and finds the
// sink entry. Codes 90 to 97 are the fixtures on walls. 88, 98 and 121 to 123 stand free as
// groups, and edging has its own entry. ChangeCustomComponentType branches on this split, so a new
// row must fit wholly into one of the three sorts.
const ComponentFamily kFamilies[] = {
    {5457, 18, 88, 88, "Custom Ceiling Fan Type"},
    {5462, 19, 91, 94, "Custom Sink Type"},
    {5463, 20, 95, 96, "Custom Tub Type"},
    {5464, 21, 97, 97, "Custom Shower Type"},
    {5458, 22, 98, 98, "Custom Water Heater Type"},
    {5459, 23, 121, 121, "Custom Furnace Type"},
    {5460, 24, 122, 122, "Custom Air Conditioner Type"},
    {5461, 25, 123, 123, "Custom Heatpump Type"},
    {5465, 26, 90, 90, "Custom Toilet Type"},
    {5543, 27, ObjectKind::Edging, ObjectKind::Edging, "Custom Edging Type"},
};

constexpr int16_t kCustomComponentStyle = 196;
constexpr int32_t kFirstFixtureCode = 90;
constexpr int32_t kLastFixtureCode = 97;
// Added to half the wall thickness when a fixture is set against a wall, so that its back does not
// lie in the same plane as the wall face.
constexpr float kFaceClearance = 0.1f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr int kNameSize = 250;
constexpr int kGreenSize = 520;
// Handed to the profile reader as the default, so a missing key can be told from a key that holds
// 0. A width of 0 counts as given.
constexpr int kAbsent = -1;
constexpr float kPlacingToolsDefaultSize = 24.0f;
// Default text for a missing key. It doubles as the mark of absence, so a component really named
// this reads as unnamed.
constexpr char kAbsentText[] = "Done";
constexpr char kUnreadableText[] = "This file has been damaged, or was not created by Quarn 3D Vextor.";
constexpr char kNoFileText[] = "Cannot find the custom component file.";
constexpr char kNo2DText[] = "The selected custom component file contains no 2D objects.";
constexpr char kNo3DText[] = "The selected custom component file contains no 3D objects.";
constexpr char kNoEdgingText[] = "Cannot find the custom edging file.";
constexpr char kNoEdging2DText[] = "The selected custom edging file contains no 2D objects.";
constexpr char kNoEdging3DText[] = "The selected custom edging file contains no 3D objects.";
// The edging's flag word bit of a flipped face (beside kVaryEdgingHeights).
constexpr int32_t kEdgingFaceFlipped = 0x2;

bool IsFixtureCode(int32_t code) {
    return code >= kFirstFixtureCode && code <= kLastFixtureCode;
}

// Sinks are the one fixture sort whose elevation comes from the information file or the
// countertop. The other fixtures keep the elevation already in their record.
bool IsSinkCode(int32_t code) {
    return code >= 91 && code <= 94;
}

void Warn(const char* text) {
    // The box has no owner window, so MB_TASKMODAL is what disables the thread's other top-level
    // windows until the user answers.
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// The side file of a library item: its path with the last three characters replaced. False for a
// path of fewer than five characters or one that does not fit.
bool SidePath(const char* path, const char* extension, char* out, size_t size) {
    const size_t length = strlen(path);
    // The length must stay below size because the terminating zero is copied too.
    if (length < 5 || length >= size) {
        return false;
    }
    memcpy(out, path, length + 1);
    // Three characters are overwritten in place and the terminator copied above stays valid: with
    // "qod", "tub1.abc" becomes "tub1.qod". The dot is not checked, and the extension must have at
    // least three characters.
    memcpy(out + length - 3, extension, 3);
    return true;
}

// The information file's texts, each read into a buffer of its key's bound.
struct ComponentInfo {
    int width = kAbsent, depth = kAbsent, elevation = kAbsent;
    int varyHeight = 0;
    char name[kNameSize] = {};
    char description[kNameSize] = {};
    char green[kGreenSize] = {};
    // Just the default text marks a missing name. A description must also be non-empty, so that no
    // empty parentheses are added to a name.
    bool HasName() const { return strcmp(name, kAbsentText) != 0; }
    bool HasDescription() const { return description[0] && strcmp(description, kAbsentText) != 0; }
};

ComponentInfo ReadComponentInfo(const char* info) {
    ComponentInfo read;
    // The call returns an unsigned value, and the cast turns the default back into -1. A missing
    // information file gives the same defaults as missing keys, so callers need no separate test
    // for the file.
    read.width = (int)GetPrivateProfileIntA("Description", "Width", kAbsent, info);
    read.depth = (int)GetPrivateProfileIntA("Description", "Depth", kAbsent, info);
    read.elevation = (int)GetPrivateProfileIntA("Description", "Elev", kAbsent, info);
    read.varyHeight = (int)GetPrivateProfileIntA("Description", "VaryHeight", 0, info);
    GetPrivateProfileStringA("Description", "ObjectName", kAbsentText, read.name, sizeof read.name, info);
    GetPrivateProfileStringA("Description", "ObjectDescription", kAbsentText, read.description,
                             sizeof read.description, info);
    GetPrivateProfileStringA("GreenInfo", "GreenDescription", "", read.green, sizeof read.green, info);
    return read;
}

void ReplaceText(char** field, const char* text) {
    // The old text is freed before the new one is copied, so text must not point into the field
    // being replaced.
    FreeRecord(*field);
    *field = text ? CopyText(text, "ObjectText") : nullptr;
}

// The name (with its description in parentheses) as the object's name text, and the green text.
void TakeDescription(PlanObject* obj, const ComponentInfo& info) {
    // The old name goes even when the file has none, so a component never keeps the name of the
    // one before it. Callers that want to keep the old name test HasName first.
    FreeRecord(obj->Text1);
    obj->Text1 = nullptr;
    if (info.HasName()) {
        // Room for the longest pair: 249 characters, " (", 249 characters, ")" and the terminator
        // come to 502 of the 508 bytes.
        char text[2 * kNameSize + 8];
        if (info.HasDescription()) {
            // "Basin" with the description "Oval" gives "Basin (Oval)".
            snprintf(text, sizeof text, "%s (%s)", info.name, info.description);
        } else {
            snprintf(text, sizeof text, "%s", info.name);
        }
        ReplaceText(&obj->Text1, text);
    }
}

void TakeGreenText(PlanObject* obj, const ComponentInfo& info) {
    // An empty green text is stored as null, not as an empty string.
    ReplaceText(&obj->Text2, info.green[0] ? info.green : nullptr);
}

// The middle and reach of every point of a list of parts, in plan x and y and in height.
struct PartExtent {
    // The box starts empty, and the first point replaces both ends. A list without points leaves
    // the start values, whose middle means nothing, so a caller that may have an empty list must
    // test minX <= maxX first.
    float minX = kEmptyBoxMin, minY = kEmptyBoxMin, minH = kEmptyBoxMin;
    float maxX = kEmptyBoxMax, maxY = kEmptyBoxMax, maxH = kEmptyBoxMax;
    float MidX() const { return (minX + maxX) / 2.0f; }
    float MidY() const { return (minY + maxY) / 2.0f; }
    float SizeX() const { return maxX - minX; }
    float SizeY() const { return maxY - minY; }
    float SizeH() const { return maxH - minH; }
};

void ExtendByParts(const PlanObject* parts, PartExtent* e, bool members) {
    for (const PlanObject* part = parts; part; part = part->Next) {
        // Path points alone count. Tangents are left out, so a curve that bulges past its end
        // points is measured by those points.
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            e->minX = p->X < e->minX ? p->X : e->minX;
            e->maxX = p->X > e->maxX ? p->X : e->maxX;
            e->minY = p->Y < e->minY ? p->Y : e->minY;
            e->maxY = p->Y > e->maxY ? p->Y : e->maxY;
            e->minH = p->Height < e->minH ? p->Height : e->minH;
            e->maxH = p->Height > e->maxH ? p->Height : e->maxH;
        }
        // With members set, the walk goes down through the children of children as well. Without
        // it, just the objects of the list itself are measured.
        if (members) {
            ExtendByParts(part->FirstChild, e, true);
        }
    }
}

PartExtent ExtentOf(const PlanObject* parts, bool members = false) {
    PartExtent e;
    ExtendByParts(parts, &e, members);
    return e;
}

bool IsZeroHandle(const float* h) {
    // Both parts exactly zero mean that the point has no tangent on that side, so there is nothing
    // to turn or scale.
    return h[kAxisX] == 0.0f && h[kAxisY] == 0.0f;
}

void FinishPart(PlanObject* part) {
    // Bounds, texture projection and row lengths are derived from the points, so this must run
    // after each change of a part's points and before anything reads those values.
    UpdateObjectBoundsAll(part);
    UpdateTextureProjection(part);
    AssignRowLengths(part);
}

// The turn last given to the parts, kept with the first part (radians on walls, degrees for
// free-standing units): the next placement starts by taking it back.
float& StoredTurn(PlanObject* firstPart) {
    // The reference lies inside the first part, so the list must not be empty. Whoever puts
    // another part at the head of the list must carry the value over, or the next placement takes
    // back the wrong turn.
    return firstPart->Age;
}

// Turns a point and its tangents by `turn` about (cx, cy).
void TurnPoint(PathPoint* p, float cx, float cy, float turn) {
    // Tangents are offsets from their point, so they turn about 0,0 while the point itself turns
    // about the given centre. For the same reason a plain move leaves them alone.
    for (float* h : {p->ControlA, p->ControlB}) {
        if (!IsZeroHandle(h)) {
            RotatePointAbout(&h[kAxisX], &h[kAxisY], 0.0f, 0.0f, turn);
        }
    }
    RotatePointAbout(&p->X, &p->Y, cx, cy, turn);
}

void MovePartsBy(PlanObject* parts, float dx, float dy, bool members) {
    for (PlanObject* part = parts; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            p->X += dx;
            p->Y += dy;
        }
        if (members) {
            MovePartsBy(part->FirstChild, dx, dy, true);
        }
        FinishPart(part);
    }
}

void DeselectParts(PlanObject* parts) {
    for (PlanObject* part = parts; part; part = part->Next) {
        SetObjectSelected(part, kDeselectObjects, 0);
    }
}

// The object's file, read afresh: old parts freed first. False, after the family's messages, when
// the file gave no 2D or no 3D objects.
bool ReadComponentParts(PlanObject* obj, const char* path, const char* no2D, const char* no3D) {
    // Both lists are emptied before the load, so after a refusal the object's earlier parts are
    // gone. Callers that must keep the old parts on failure read into a work object instead.
    FreePlanObjectList(&obj->GeneratedParts);
    FreePlanObjectList(&obj->ComponentParts);
    LoadWorkshopObjectFile(path, obj);
    // The 2D list is tested first, so a file with neither sort of object gives one message, not
    // two.
    if (!obj->ComponentParts) {
        Warn(no2D);
        return false;
    }
    if (!obj->GeneratedParts) {
        Warn(no3D);
        return false;
    }
    return true;
}

// A bare object of `kind` on the current floor that a file is read into, linked nowhere.
PlanObject* NewWorkObject(int16_t kind) {
    Document* doc = g_App.currentDocument;
    // The new object is created on the active layer, so without one there is no work object. The
    // caller owns the result and must free it with FreePlanObject.
    if (!doc || !doc->activeLayer) {
        return nullptr;
    }
    return CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr,
                            nullptr, doc->activeLayer, nullptr);
}

// Copies of every object of the list and of its members, appended to `*head` with `parent`.
void CopyPartsInto(PlanObject* source, PlanObject** head, PlanObject* parent, int16_t kind, int32_t shapeCode,
                   int32_t subkind) {
    // The tree is flattened: A with children B and C, followed by D, gives the single list A, B,
    // C, D, all under the same parent. Members are reached even when the copy of their owner
    // fails.
    for (PlanObject* part = source; part; part = part->Next) {
        PlanObject* copy = CopyOutlineWithoutMembers(part);
        if (copy) {
            copy->Kind = kind;
            // A shape code or subkind of 0 means that the copy keeps the value of its source.
            if (shapeCode) {
                copy->Material = shapeCode;
            }
            if (subkind) {
                copy->Subkind = subkind;
            }
            copy->Parent = parent;
            copy->Layer = parent->Layer;
            AppendObjectToList(head, copy);
            SetObjectSelected(copy, kDeselectObjects, 0);
            UpdateObjectBoundsAll(copy);
        }
        CopyPartsInto(part->FirstChild, head, parent, kind, shapeCode, subkind);
    }
}

} // namespace

const ComponentFamily* ComponentFamilyOfMode(int16_t barMode) {
    for (const ComponentFamily& family : kFamilies) {
        if (family.barMode == barMode) {
            return &family;
        }
    }
    return nullptr;
}

const ComponentFamily* ComponentFamilyOfCategory(int16_t category) {
    for (const ComponentFamily& family : kFamilies) {
        if (family.category == category) {
            return &family;
        }
    }
    return nullptr;
}

const ComponentFamily* ComponentFamilyOfCode(int32_t code) {
    for (const ComponentFamily& family : kFamilies) {
        if (code >= family.firstCode && code <= family.lastCode) {
            return &family;
        }
    }
    return nullptr;
}

bool ComponentChosenFor(int32_t code) {
    const ComponentFamily* family = ComponentFamilyOfCode(code);
    const LibraryBarState& bar = g_App.libraryBar;
    // Chosen entries count from 1, so a remembered entry below 1 means that nothing is chosen. The
    // family test comes first because the mode is taken from it and indexes the remembered
    // entries.
    return family && bar.mode == family->barMode && bar.rememberedEntry[family->barMode] >= 1;
}

void MirrorPartList(PlanObject* parts, int axis, float centre) {
    for (PlanObject* part = parts; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // The value is reflected about the centre: with centre 10, a point at 13 goes to 7.
            // Mirroring again brings it back.
            float* value = axis == kAxisX ? &p->X : &p->Y;
            *value = centre - (*value - centre);
            // Tangents are relative to their point, so a change of sign along the axis is enough.
            // The points keep their order, so an outline now runs round the other way.
            p->ControlA[axis] = -p->ControlA[axis];
            p->ControlB[axis] = -p->ControlB[axis];
        }
        FinishPart(part);
        part->Needs3DRebuild = 1;
    }
}

bool LoadWorkshopObjectFile(const char* path, PlanObject* obj) {
    Document* doc = g_App.currentDocument;
    if (!path || !obj || !doc || !doc->settings || !PlanViewWindow()) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    const int32_t version = ReadObjectFileHeader();
    // The checks run from left to right and stop at the first failure, so settings and objects are
    // not read from a stream whose header is damaged or whose version is out of range.
    bool read = !StreamDamaged() && version >= kFirstObjectFileVersion && version <= kObjectFileVersion;
    read = read && ReadObjectFileSettings() && ReadObjectFileBody(obj);
    // Closing comes before the message, so the file is not held open while the box waits for the
    // user.
    file.Close();
    if (!read) {
        ShowUnrecognizedFileMessage(kUnreadableText);
        return false;
    }
    CentreSymbolPrototype(obj, true);
    DeselectParts(obj->ComponentParts);
    for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // The height as read is kept as the base. RegenerateCustomComponent starts from it
            // each time, and without it the lift of one placement would be added to that of the
            // last.
            p->Elevation = p->Height;
        }
    }
    if (obj->GeneratedParts) {
        // Fresh parts have not been turned. Any other value here would be taken back as a turn at
        // the first placement.
        StoredTurn(obj->GeneratedParts) = 0.0f;
    }
    return doc->activeLayer != nullptr;
}

void ClearComponentParts(PlanObject* obj) {
    if (!obj) {
        return;
    }
    FreePlanObjectList(&obj->GeneratedParts);
    FreePlanObjectList(&obj->ComponentParts);
    if (OpeningRecord* record = OpeningRecordOf(obj)) {
        record->style = 0;
    }
}

bool ApplySelectedComponentFile(PlanObject* symbol) {
    Document* doc = g_App.currentDocument;
    OpeningRecord* record = OpeningRecordOf(symbol);
    if (!doc || !doc->settings || !symbol) {
        return false;
    }
    char path[MAX_PATH];
    if (!GetSelectedPreviewFile(path, sizeof path)) {
        Warn(kNoFileText);
        return false;
    }
    if (record) {
        // If the file is then refused, ClearComponentParts sets the style to 0, not to the style
        // the fixture had before.
        record->style = kCustomComponentStyle;
    }
    if (!ReadComponentParts(symbol, path, kNo2DText, kNo3DText)) {
        ClearComponentParts(symbol);
        return false;
    }
    char infoPath[MAX_PATH];
    if (!SidePath(path, "qod", infoPath, sizeof infoPath)) {
        // A path that yields no information path still counts as a success: the parts are in
        // place, and the record's sizes and the texts stay as they were.
        return true;
    }
    const ComponentInfo info = ReadComponentInfo(infoPath);
    const DesignSettings* settings = doc->settings;
    if (record && IsFixtureCode(symbol->Subkind)) {
        // The file's sizes are in plan units and the record holds display units. A missing key
        // leaves the record's own size, to which the parts are scaled later.
        if (info.width != kAbsent) {
            record->width = PlanUnitsToDisplay((float)info.width, settings, false);
        }
        if (info.depth != kAbsent) {
            // For a fixture the record's height field holds its depth in plan.
            // RegenerateCustomComponent compares it with the parts' y size.
            record->height = PlanUnitsToDisplay((float)info.depth, settings, false);
        }
        if (IsSinkCode(symbol->Subkind)) {
            if (info.elevation != kAbsent) {
                record->elevation = PlanUnitsToDisplay((float)info.elevation, settings, false);
            } else {
                SetSinkElevationFromCountertop(symbol);
            }
        }
    }
    TakeDescription(symbol, info);
    TakeGreenText(symbol, info);
    return true;
}

void RegenerateCustomComponent(PlanObject* symbol, int flip) {
    const Document* doc = g_App.currentDocument;
    OpeningRecord* record = OpeningRecordOf(symbol);
    if (!record || !doc || !doc->settings || symbol->Kind != ObjectKind::WallSymbol || !symbol->GeneratedParts) {
        return;
    }
    PlanObject* parts = symbol->GeneratedParts;
    // Take the last placement back: the turn about the parts' middle, the heights to their base.
    const PartExtent placed = ExtentOf(parts);
    // The turn is taken back about the middle of the parts as they stand now. Where they end up
    // does not matter, because their extent is measured afresh below and they are moved from
    // there.
    const float undo = -StoredTurn(parts);
    for (PlanObject* part = parts; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            if (undo != 0.0f) {
                TurnPoint(p, placed.MidX(), placed.MidY(), undo);
            }
            // Scale is not taken back, and need not be, because the factors below are worked out
            // from the parts' present size.
            p->Height = p->Elevation;
        }
        FinishPart(part);
    }
    if (flip) {
        // The flip must come after the turn is taken back, since left and right lie along x just
        // while the parts are unturned. Each list is mirrored about its own middle, so neither
        // shifts sideways.
        MirrorPartList(parts, kAxisX, ExtentOf(parts).MidX());
        MirrorPartList(symbol->ComponentParts, kAxisX, ExtentOf(symbol->ComponentParts).MidX());
    }
    const PartExtent bare = ExtentOf(parts);
    // The anchor is the middle of the width and the lowest y, which is the back of the fixture.
    // Scaling and turning leave this point fixed, and the final move puts it on the wall.
    const float x0 = bare.MidX(), y0 = bare.minY;
    // Cleared before the early returns below: the parts are unturned now, and an old value left
    // here would be taken back a second time at the next call.
    StoredTurn(parts) = 0.0f;
    if (!symbol->Parent) {
        return;
    }
    const DesignSettings* settings = doc->settings;
    const float floorDepth = OpeningFloorDepth(symbol->Parent, record, settings);
    // Measured from the middle of the wall: a thickness of 6 and an offset of 2 give 3 + 0.1 + 2 =
    // 5.1.
    const float setOff = HostThickness(symbol->Parent, settings) / 2.0f + kFaceClearance + record->swingOrOffset;
    float tx = 0.0f, ty = 0.0f, turn = 0.0f;
    if (!WallPlacement(record, setOff, &tx, &ty, &turn)) {
        return;
    }
    StoredTurn(parts) = turn;
    const bool fixture = IsFixtureCode(symbol->Subkind);
    // Parts 20 wide with a record width of 30 get the factor 1.5. At the next placement they
    // measure 30 and the factor is 1, so sizes do not grow. An extent of 0 keeps the factor 1 and
    // avoids a division by zero.
    const float sx = fixture && bare.SizeX() > 0.0f && bare.SizeX() != record->width ? record->width / bare.SizeX() : 1.0f;
    const float sy = fixture && bare.SizeY() > 0.0f && bare.SizeY() != record->height ? record->height / bare.SizeY() : 1.0f;
    const float lift = floorDepth + record->elevation;
    for (PlanObject* part = parts; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            if (sx != 1.0f || sy != 1.0f) {
                for (float* h : {p->ControlA, p->ControlB}) {
                    if (!IsZeroHandle(h)) {
                        ScalePointAbout(&h[kAxisX], &h[kAxisY], 0.0f, 0.0f, sx, sy);
                    }
                }
                // Scaling goes before turning, because width and depth match x and y just in the
                // unturned position.
                ScalePointAbout(&p->X, &p->Y, x0, y0, sx, sy);
            }
            if (turn != 0.0f) {
                TurnPoint(p, x0, y0, turn);
            }
            // The anchor x0, y0 lands exactly on tx, ty, and every other point moves by the same
            // amount.
            p->X += tx - x0;
            p->Y += ty - y0;
            // Subtracting raises the part, as heights count downwards here: a base height of 0
            // with a floor depth of 4 and an elevation of 30 gives -34.
            p->Height -= lift;
        }
        FinishPart(part);
        part->Needs3DRebuild = 1;
    }
}

bool ReplaceCustomComponent(PlanObject* group) {
    Document* doc = g_App.currentDocument;
    if (!group || !doc || !doc->settings) {
        return false;
    }
    char path[MAX_PATH];
    if (!GetSelectedPreviewFile(path, sizeof path)) {
        Warn(kNoFileText);
        return false;
    }
    const int32_t code = group->Material;
    // The file is read into a separate object, so the group stays untouched until the file has
    // proved to hold both sorts of objects. The length test matches the one in SidePath.
    PlanObject* work = strlen(path) >= 5 ? NewWorkObject((int16_t)code) : nullptr;
    if (!work) {
        return false;
    }
    const bool read = ReadComponentParts(work, path, kNo2DText, kNo3DText);
    if (read) {
        // The old members must be measured before they are freed, nested ones included. The new
        // ones form a flat list, so their extent needs no descent.
        const PartExtent before = ExtentOf(group->FirstChild, true);
        // Scene records go first, while the members they belong to still exist.
        for (PlanObject* member = group->FirstChild; member; member = member->Next) {
            DropObjectSceneRecords(member);
        }
        FreePlanObjectList(&group->ComponentParts);
        FreePlanObjectList(&group->FirstChild);
        CopyPartsInto(work->ComponentParts, &group->FirstChild, group, (int16_t)code, code, kSubkindAttachedComponent);
        const PartExtent after = ExtentOf(group->FirstChild);
        // A group that had no points gives no old middle, so the new members then stay where the
        // file put them.
        if (before.minX <= before.maxX) {
            // With the old middle at x 120 and the new one at 0, the members move by 120.
            MovePartsBy(group->FirstChild, before.MidX() - after.MidX(), before.MidY() - after.MidY(), false);
        }
        for (PlanObject* member = group->FirstChild; member; member = member->Next) {
            // The copies arrive deselected. Selecting them keeps the replaced unit selected for
            // the user's next step.
            SetObjectSelected(member, kSelectObjects, 0);
        }
        UpdateObjectBoundsAll(group);
        if (PlanObject* first = group->FirstChild) {
            first->Subkind = kSubkindAttachedComponent;
            // The zeros keep the shape codes and subkinds of the file's 3D objects, unlike the 2D
            // members, which take the group's code.
            CopyPartsInto(work->GeneratedParts, &first->GeneratedParts, first, ObjectKind::LibraryObject, 0, 0);
            if (first->GeneratedParts) {
                StoredTurn(first->GeneratedParts) = 0.0f;
            }
            char infoPath[MAX_PATH];
            if (SidePath(path, "qod", infoPath, sizeof infoPath)) {
                const ComponentInfo info = ReadComponentInfo(infoPath);
                if (info.HasName()) {
                    TakeDescription(first, info);
                    TakeGreenText(first, info);
                }
            }
            RegenerateByKind(first);
        }
    }
    FreePlanObject(work);
    return read;
}

void CenterComponentChildren(PlanObject* obj) {
    if (!obj || !obj->GeneratedParts) {
        return;
    }
    DropObjectSceneRecords(obj);
    PlanObject* root = GetRootObject(obj);
    // The 3D parts are measured apart from the plan symbol, and the difference between the two
    // middles is the move that puts one over the other.
    const PartExtent own = ExtentOf(obj->GeneratedParts);
    const PartExtent whole = ExtentOf(root && root != obj ? root->FirstChild : obj, true);
    const float cx = whole.MidX(), cy = whole.MidY();
    MovePartsBy(obj->GeneratedParts, cx - own.MidX(), cy - own.MidY(), false);
    float& stored = StoredTurn(obj->GeneratedParts);
    // Just the difference from the stored turn is applied, so repeated calls do not add up: stored
    // 30 and a rotation of 45 give 15 degrees, about 0.262 radians. The parts already lie on cx,
    // cy, so turning about that point keeps them centred.
    const float turn = (obj->Params[0] - stored) * kDegreesToRadians;
    if (turn != 0.0f) {
        for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
            for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
                TurnPoint(p, cx, cy, turn);
            }
            FinishPart(part);
        }
    }
    stored = obj->Params[0];
    for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
        part->Needs3DRebuild = 1;
    }
    RefreshObject3D(obj);
}

bool LoadCustomEdgingFile(PlanObject* edging) {
    Document* doc = g_App.currentDocument;
    if (!edging || !doc || !doc->settings) {
        return false;
    }
    char path[MAX_PATH];
    if (!GetSelectedPreviewFile(path, sizeof path)) {
        Warn(kNoEdgingText);
        return false;
    }
    PlanObject* work = strlen(path) >= 5 ? NewWorkObject(ObjectKind::Edging) : nullptr;
    if (!work) {
        return false;
    }
    const bool read = ReadComponentParts(work, path, kNoEdging2DText, kNoEdging3DText);
    if (read) {
        // The regeneration lays copies of the block along the run: its 3D parts are the edging's
        // component parts, its plan symbol the member list.
        edging->Subkind = kTemplateEdgingSubkind;
        DropObjectSceneRecords(edging);
        FreePlanObjectList(&edging->FirstChild);
        FreePlanObjectList(&edging->ComponentParts);
        FreePlanObjectList(&edging->GeneratedParts);
        // The lists are moved, not copied, so their objects must be given the edging as parent and
        // its layer before the work object goes.
        for (PlanObject** list : {&work->ComponentParts, &work->GeneratedParts}) {
            for (PlanObject* part = *list; part; part = part->Next) {
                part->Parent = edging;
                part->Layer = edging->Layer;
            }
        }
        edging->FirstChild = work->ComponentParts;
        edging->ComponentParts = work->GeneratedParts;
        // The work object must let go of the lists here, or freeing it below would take the
        // edging's new parts with it.
        work->ComponentParts = work->GeneratedParts = nullptr;
        PlanObject* block = edging->ComponentParts;
        if (edging->FirstPoint && block->FirstPoint) {
            CopyPointMaterials(edging->FirstPoint, block->FirstPoint);
        }
        const PartExtent read3D = ExtentOf(block);
        // The block is centred on 0,0 first, so that the mirroring about y 0 turns it over in
        // place instead of shifting it across the run.
        MovePartsBy(block, -read3D.MidX(), -read3D.MidY(), false);
        int32_t& flags = edging->IntParams[0];
        if (flags & kEdgingFaceFlipped) {
            MirrorPartList(block, kAxisY, 0.0f);
        }
        const PartExtent sizes = ExtentOf(block);
        const DesignSettings* settings = doc->settings;
        // Width, depth and height come from the 3D extent, not from the information file. The
        // parts are in display units, so the sizes are converted back to plan units.
        edging->Params[0] = DisplayUnitsToPlan(sizes.SizeX(), settings, false);
        edging->Params[1] = DisplayUnitsToPlan(sizes.SizeY(), settings, false);
        edging->Params[2] = DisplayUnitsToPlan(sizes.SizeH(), settings, false);
        // The limit depends on the block width, so the clamp must follow the new Params[0]: a
        // width of 24 allows a spacing down to -12.
        ClampEdgingSpacing(edging);
        FreeRecord(edging->Text1);
        edging->Text1 = nullptr;
        char infoPath[MAX_PATH];
        if (SidePath(path, "qod", infoPath, sizeof infoPath)) {
            const ComponentInfo info = ReadComponentInfo(infoPath);
            // Without a name in the information file, the edging keeps its green text and its Vary
            // Heights flag.
            if (info.HasName()) {
                TakeDescription(edging, info);
                TakeGreenText(edging, info);
                flags = info.varyHeight ? (flags | kVaryEdgingHeights) : (flags & ~kVaryEdgingHeights);
            }
        }
    }
    FreePlanObject(work);
    return read;
}

void ClampEdgingSpacing(PlanObject* edging) {
    // With a width of 16, a spacing of -10 becomes -8, while -5 or any positive spacing stays as
    // it is.
    if (edging->Params[3] < -edging->Params[0] / 2.0f) {
        edging->Params[3] = -edging->Params[0] / 2.0f;
    }
}

bool GetSelectedComponentSize(float* width, float* depth) {
    char path[MAX_PATH];
    if (!GetSelectedPreviewFile(path, sizeof path)) {
        Warn("Cannot find a custom component file.");
        return false;
    }
    char infoPath[MAX_PATH];
    // Returns before either size is written, and without a message, unlike the case where no file
    // is chosen.
    if (!SidePath(path, "qod", infoPath, sizeof infoPath)) {
        return false;
    }
    *width = (float)GetPrivateProfileIntA("Description", "Width", (int)kPlacingToolsDefaultSize, infoPath);
    *depth = (float)GetPrivateProfileIntA("Description", "Depth", (int)kPlacingToolsDefaultSize, infoPath);
    return true;
}

int ChangeCustomComponentType() {
    Document* doc = g_App.currentDocument;
    Layer* floor = doc ? doc->activeLayer : nullptr;
    const ComponentFamily* family = ComponentFamilyOfMode(g_App.libraryBar.mode);
    if (!floor || !doc->settings || !family) {
        return 0;
    }
    int changed = 0;
    // Testing the first code is enough, because no family reaches across the border of the fixture
    // range.
    const bool wallMounted = IsFixtureCode(family->firstCode);
    const bool edging = family->firstCode == ObjectKind::Edging;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (wallMounted && obj->Kind == ObjectKind::Wall) {
            PlanObject* next = nullptr;
            for (PlanObject* item = obj->FirstChild; item; item = next) {
                // The next item is fetched before this one is handled, so the walk can go on even
                // if refitting takes the item out of the wall's list.
                next = item->Next;
                // Fixtures hang in their wall's child list, so they are found through the walls,
                // and they qualify by a selected point instead of the selection of the whole
                // object.
                if (item->Kind != ObjectKind::WallSymbol || item->Subkind < family->firstCode ||
                    item->Subkind > family->lastCode || !HasSelectedPoint(item) || !OpeningRecordOf(item)) {
                    continue;
                }
                ApplySelectedComponentFile(item);
                changed++;
                if (FitWallAttachment(item, 0)) {
                    RefreshObject3D(item);
                }
            }
        } else if (edging && obj->Kind == ObjectKind::Edging && IsObjectSelected(obj)) {
            if (LoadCustomEdgingFile(obj)) {
                changed++;
            }
            RegenerateEdging(obj);
            RefreshObject3D(obj);
        } else if (!wallMounted && !edging && obj->Kind == ObjectKind::Group && obj->Material == family->firstCode &&
                   IsObjectSelected(obj)) {
            if (ReplaceCustomComponent(GetRootObject(obj))) {
                changed++;
            }
        }
    }
    RedrawDesignViews();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // The undo state is stored once, after the loop, so one undo takes back the change of all the
    // objects. With nothing changed, no empty step is added.
    if (changed) {
        StoreUndoState(GetLocalizedString(family->undoCaption));
        Invalidate3DView();
    }
    UpdatePropertyPanel(1);
    return changed;
}
