// Plan objects: creation with the design's defaults, unlinking, and release depth first through
// everything an object owns.
#include "core/records/plan_object.h"

#include "core/app/app_state.h"
#include "core/base/check.h"
#include "core/base/memory.h"
#include "core/base/unset_value.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/message_box.h"

namespace {

void ReleaseObject(PlanObject* obj, bool unlink) {
    DropObjectSceneRecords(obj);
    if (g_App.workshopSourceObject == obj) {
        // A later return from the workshop must not reach a freed object.
        g_App.workshopSourceObject = nullptr;
    }
    if (obj->OwnedBuffer) {
        FreeRecord(obj->OwnedBuffer);
        obj->OwnedBuffer = nullptr;
        obj->OwnedRecord = nullptr;
    }
    if (unlink) {
        UnlinkPlanObject(obj);
    }
    FreeKindRecord(obj);
    FreeRecord(obj->FontRecord);
    obj->FontRecord = nullptr;
    // The linked object belongs to its holder alone; SetLinkedObject keeps it out of every list,
    // and unlinking it here as well means a list can never keep a freed object.
    if (PlanObject* linked = obj->LinkedObject) {
        obj->LinkedObject = nullptr;
        ReleaseObject(linked, true);
    }
    FreePathPoints(obj);
    FreePlantInfo(obj->PlantInfo);
    obj->PlantInfo = nullptr;
    FreeRecord(obj->Text1);
    FreeRecord(obj->Text2);
    obj->Text1 = nullptr;
    obj->Text2 = nullptr;
    if (obj->Kind == ObjectKind::VistaluxImage) {
        FreeRecord(obj->OwnedRecord);
        obj->OwnedRecord = nullptr;
    }
    FreePlanObjectList(&obj->FirstChild);
    FreePlanObjectList(&obj->GeneratedParts);
    FreePlanObjectList(&obj->ComponentParts);
    FreeRecord(obj);
}

} // namespace

PlanObject* CreatePlanObject(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* fillColour,
                             const RGB16* lineColour, float lineWidth, int16_t lineStyle, int16_t option,
                             const float* bounds, PathPoint* firstPoint, PlanObject* firstChild,
                             PlanObject* parent, ::Layer* layer, void* kindData) {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return nullptr;
    }
    DesignSettings* settings = doc->settings;
    if (!settings) {
        ShowMessageBox(FrameWindow(), "Cannot create the object - this document is not initialized.",
                       g_App.messageCaption, MB_OK);
        return nullptr;
    }
    PlanObject* obj = AllocRecordOf<PlanObject>("PlanObject");
    if (!obj) {
        return nullptr;
    }
    obj->Kind = kind;
    obj->Closed = closed;
    obj->Selectable = selectable;
    if (fillColour) {
        obj->FillColour = *fillColour;
    }
    if (lineColour) {
        obj->LineColour = *lineColour;
    }
    obj->LineWidth = lineWidth;
    obj->LineStyle = lineStyle;
    obj->Option = option;
    if (bounds) {
        for (int i = 0; i < 4; i++) {
            obj->Bounds2D[i] = bounds[i];
        }
    }
    obj->FirstPoint = firstPoint;
    obj->FirstChild = firstChild;
    obj->Parent = parent;
    obj->Layer = layer;
    obj->KindData = kindData;

    obj->PointRows = 1;
    obj->RowsClosed = 1;
    obj->TextureProjection = 2;
    obj->Needs3DRebuild = 1;
    obj->Age = settings->PlantAge;
    obj->Elevation = settings->WorkingElevation;
    for (auto& pair : obj->TextureScales) {
        pair[0] = 100;
        pair[1] = 100;
    }
    obj->ReflectionRef = -1;
    obj->FramingSizes[0] = 0.25f;
    obj->FramingSizes[1] = 0.25f;
    obj->Serial = (uint32_t)settings->NextObjectId++;
    ApplyFramingDefaults(obj, nullptr);
    SetUnset(obj->RunTimeValues, 4);
    return obj;
}

void FreePlanObject(PlanObject* obj) {
    if (obj) {
        ReleaseObject(obj, true);
    }
}

void FreePlanObjectList(PlanObject** head) {
    if (!head) {
        return;
    }
    while (PlanObject* obj = *head) {
        *head = obj->Next;
        if (obj->Next) {
            obj->Next->Prev = nullptr;
        }
        obj->Prev = nullptr;
        obj->Next = nullptr;
        obj->Parent = nullptr;
        obj->Layer = nullptr;
        ReleaseObject(obj, false);
    }
}

void UnlinkPlanObject(PlanObject* obj) {
    if (!obj) {
        return;
    }
    PlanObject* prev = obj->Prev;
    PlanObject* next = obj->Next;
    if (prev) {
        prev->Next = next;
    } else if (PlanObject* parent = obj->Parent) {
        // Members, generated parts and component parts all point back to their owner: move the
        // head of whichever of its lists starts with this object. A part held by a kind record's
        // own list heads none of them and leaves the owner untouched.
        if (parent->FirstChild == obj) {
            parent->FirstChild = next;
        } else if (parent->GeneratedParts == obj) {
            parent->GeneratedParts = next;
        } else if (parent->ComponentParts == obj) {
            parent->ComponentParts = next;
        }
    } else if (obj->Layer && obj->Layer->FirstObject == obj) {
        obj->Layer->FirstObject = next;
    }
    if (next) {
        next->Prev = prev;
    }
    obj->Prev = nullptr;
    obj->Next = nullptr;
    obj->Layer = nullptr;
}

void AppendObjectToList(PlanObject** head, PlanObject* obj) {
    if (!head || !obj) {
        return;
    }
    obj->Prev = nullptr;
    obj->Next = nullptr;
    if (!*head) {
        *head = obj;
        return;
    }
    PlanObject* last = *head;
    while (last->Next) {
        last = last->Next;
    }
    last->Next = obj;
    obj->Prev = last;
}

void SetLinkedObject(PlanObject* holder, PlanObject* linked) {
    if (!holder || holder->LinkedObject == linked) {
        return;
    }
    if (linked) {
        // The holder must not sit inside the tree it would own.
        for (PlanObject* up = holder; up; up = up->Parent) {
            CHECK(up != linked);
        }
        UnlinkPlanObject(linked);
        linked->Parent = nullptr;
    }
    PlanObject* previous = holder->LinkedObject;
    holder->LinkedObject = linked;
    FreePlanObject(previous);
}
