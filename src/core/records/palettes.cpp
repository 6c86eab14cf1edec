// Palettes of the current design: their records, the design's list of them, the active palette and
// the content of their entries.
#include "core/records/palettes.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_materials.h"
#include "core/records/document.h"

namespace {

// Builds, searches, edits and frees the palette list of the design that is current at the moment
// of the call. CreateDefaultPalette makes a detached record through CreatePaletteRecord, fills it
// and only then links it, so a failed allocation leaves the design's list as it was. Lookups are
// linear walks: first to the palette flagged active, then through its entries by id. Edits go
// through CopyPaletteEntryContent, which replaces content but leaves id and links alone. Selecting
// a palette, or saving one with activation, moves the active flag before the palette bar is
// rebuilt.
Document* CurrentDesign() {
    return g_App.currentDocument;
}

// Clears both pointers after freeing, so the entry can take new texts or be freed again without
// touching the old ones.
void FreeEntryTexts(PaletteEntry* entry) {
    FreeRecord(entry->textureName);
    FreeRecord(entry->sourceName);
    entry->textureName = nullptr;
    entry->sourceName = nullptr;
}

// Stores an empty text as null, so "no text" has a single form for readers to test.
char* CopyEntryText(const char* text) {
    return text && text[0] ? CopyText(text, "PaletteText") : nullptr;
}

// Appends a palette at the end of the design's list.
void LinkPalette(Document* doc, Palette* palette) {
    palette->prev = nullptr;
    palette->next = nullptr;
    if (!doc->palettes) {
        doc->palettes = palette;
        return;
    }
    Palette* last = doc->palettes;
    while (last->next) {
        last = last->next;
    }
    last->next = palette;
    palette->prev = last;
}

// A palette with neither a predecessor nor the head position leaves the head alone, so calling
// this for a detached palette does not disturb the list.
void UnlinkPalette(Document* doc, Palette* palette) {
    if (palette->prev) {
        palette->prev->next = palette->next;
    } else if (doc->palettes == palette) {
        doc->palettes = palette->next;
    }
    if (palette->next) {
        palette->next->prev = palette->prev;
    }
    palette->prev = nullptr;
    palette->next = nullptr;
}

// Appends an empty entry after `last` (the palette's last entry, null for none) and returns it;
// null when memory runs out.
PaletteEntry* AppendNewEntry(Palette* palette, PaletteEntry* last, int32_t id) {
    // The texture id, both texts and the next link are not set below, so this relies on
    // AllocRecordOf handing out cleared memory; list walks and FreePaletteRecord depend on those
    // null pointers.
    PaletteEntry* entry = AllocRecordOf<PaletteEntry>("PaletteEntry");
    if (!entry) {
        return nullptr;
    }
    entry->id = id;
    entry->kind = kPaletteEntryEmpty;
    entry->scaleX = 100;
    entry->scaleY = 100;
    for (int16_t& channel : entry->extraColor) {
        channel = 255;
    }
    entry->red = 255;
    entry->green = 255;
    entry->blue = 255;
    if (last) {
        last->next = entry;
        entry->prev = last;
    } else {
        // With no `last` the new entry becomes the head, replacing whatever `entries` held, so
        // null may be passed only for a palette without entries.
        palette->entries = entry;
    }
    return entry;
}

} // namespace

Palette* CreatePaletteRecord() {
    Palette* palette = AllocRecordOf<Palette>("Palette");
    if (!palette) {
        return nullptr;
    }
    PaletteEntry* last = nullptr;
    for (int32_t id = 1; id <= kPaletteEntries; id++) {
        // Handing the previous entry back in as `last` spares a walk of the list for each of the
        // 150 appends.
        last = AppendNewEntry(palette, last, id);
        if (!last) {
            // A palette always holds all its entries; a partial one is no palette.
            FreePaletteRecord(palette);
            return nullptr;
        }
    }
    return palette;
}

void FreePaletteRecord(Palette* palette) {
    if (!palette) {
        return;
    }
    // `next` is read before the entry is freed, and the texts go before the record that holds
    // their only pointers.
    PaletteEntry* entry = palette->entries;
    while (entry) {
        PaletteEntry* next = entry->next;
        FreeEntryTexts(entry);
        FreeRecord(entry);
        entry = next;
    }
    FreeRecord(palette);
}

Palette* CreateDefaultPalette() {
    Document* doc = CurrentDesign();
    if (!doc) {
        return nullptr;
    }
    Palette* palette = CreatePaletteRecord();
    if (!palette) {
        return nullptr;
    }
    const char* group = GetLocalizedString("Group ");
    for (int i = 0; i < kPaletteSections; i++) {
        // The number follows the localised text directly, so the blank in "Group " is what
        // separates them: index 0 gives "Group 1", index 14 "Group 15". A long translation is cut
        // to fit the title's 64 bytes.
        snprintf(palette->sectionNames[i], kPaletteSectionNameSize, "%s%d", group, i + 1);
    }
    lstrcpynA(palette->name, GetLocalizedString("Default Palette"), kPaletteNameSize);
    LinkPalette(doc, palette);
    return palette;
}

void AppendPaletteEntry(Palette* palette, int32_t id) {
    if (!palette) {
        return;
    }
    PaletteEntry* last = palette->entries;
    while (last && last->next) {
        last = last->next;
    }
    AppendNewEntry(palette, last, id);
}

void FreePalette(Palette* palette) {
    Document* doc = CurrentDesign();
    if (!doc || !palette) {
        return;
    }
    // Unlinking comes first because it reads the neighbours from the record. No other palette is
    // flagged active in place of a freed active one.
    UnlinkPalette(doc, palette);
    FreePaletteRecord(palette);
}

void FreeAllPalettes() {
    Document* doc = CurrentDesign();
    if (!doc) {
        return;
    }
    Palette* palette = doc->palettes;
    // The design's list is emptied before the records go, so the design never points at a freed
    // palette during the loop.
    doc->palettes = nullptr;
    while (palette) {
        Palette* next = palette->next;
        FreePaletteRecord(palette);
        palette = next;
    }
}

Palette* GetCurrentPalette() {
    Document* doc = CurrentDesign();
    for (Palette* palette = doc ? doc->palettes : nullptr; palette; palette = palette->next) {
        if (palette->active == 1) {
            return palette;
        }
    }
    return nullptr;
}

PaletteEntry* GetCurrentPaletteData() {
    Palette* palette = GetCurrentPalette();
    return palette ? palette->entries : nullptr;
}

PaletteEntry* FindPaletteEntry(int32_t id) {
    return FindEntryOfPalette(GetCurrentPalette(), id);
}

// Matches the stored id rather than counting positions. The palette is const, but the entry
// returned may be changed.
PaletteEntry* FindEntryOfPalette(const Palette* palette, int32_t id) {
    for (PaletteEntry* entry = palette ? palette->entries : nullptr; entry; entry = entry->next) {
        if (entry->id == id) {
            return entry;
        }
    }
    return nullptr;
}

Palette* FindPaletteByName(const char* name) {
    Document* doc = CurrentDesign();
    if (!name) {
        return nullptr;
    }
    for (Palette* palette = doc ? doc->palettes : nullptr; palette; palette = palette->next) {
        if (strcmp(palette->name, name) == 0) {
            return palette;
        }
    }
    return nullptr;
}

bool PaletteNameExists(const char* name) {
    return FindPaletteByName(name) != nullptr;
}

void SetPaletteEntryTexts(PaletteEntry* entry, const char* textureName, const char* sourceName) {
    // Copies first: the new texts may be the entry's own.
    char* texture = CopyEntryText(textureName);
    char* source = CopyEntryText(sourceName);
    FreeEntryTexts(entry);
    entry->textureName = texture;
    entry->sourceName = source;
}

// Source and target may be the same entry, since the texts are duplicated before the old ones are
// freed.
void CopyPaletteEntryContent(const PaletteEntry* source, PaletteEntry* target) {
    if (!source || !target) {
        return;
    }
    target->kind = source->kind;
    target->red = source->red;
    target->green = source->green;
    target->blue = source->blue;
    target->textureId = source->textureId;
    target->scaleX = source->scaleX;
    target->scaleY = source->scaleY;
    SetPaletteEntryTexts(target, source->textureName, source->sourceName);
}

void SetPaletteEntry(int32_t id, const PaletteEntry* source) {
    PaletteEntry* entry = source ? FindPaletteEntry(id) : nullptr;
    if (!entry) {
        return;
    }
    // Normalising happens on the stored copy after the content is taken over. A custom texture
    // given with textureId 37 and red 10 is kept with textureId 0 and white; an empty entry passes
    // neither test and keeps the values it was given.
    CopyPaletteEntryContent(source, entry);
    if (entry->kind == kPaletteEntryColour || entry->kind == kPaletteEntryCustomTexture) {
        entry->textureId = 0;
    }
    if (entry->kind == kPaletteEntryTexture || entry->kind == kPaletteEntryCustomTexture) {
        entry->red = 255;
        entry->green = 255;
        entry->blue = 255;
    }
}

void SelectPaletteByName(const char* name) {
    Document* doc = CurrentDesign();
    if (!doc || !name) {
        return;
    }
    for (Palette* p = doc->palettes; p; p = p->next) {
        p->active = strcmp(p->name, name) == 0 ? 1 : 0;
    }
    RebuildPaletteBar();
}

bool SaveActivePaletteAs(const char* name, bool activate) {
    Palette* active = CurrentDesign() && name ? GetCurrentPalette() : nullptr;
    if (!active) {
        return false;
    }
    // Saving under its own name succeeds without work. It also guarantees that `target` below is a
    // different palette from `active`, so the copy and the flag change never act on one record.
    if (strcmp(active->name, name) == 0) {
        return true;
    }
    Palette* target = FindPaletteByName(name);
    if (!target) {
        // The new palette arrives with default titles and empty entries, all overwritten below;
        // its default name is replaced as well.
        target = CreateDefaultPalette();
    }
    if (!target) {
        return false;
    }
    snprintf(target->name, sizeof target->name, "%s", name);
    memcpy(target->sectionCollapsed, active->sectionCollapsed, sizeof target->sectionCollapsed);
    memcpy(target->sectionNames, active->sectionNames, sizeof target->sectionNames);
    const PaletteEntry* from = active->entries;
    // Both lists run in id order, so walking them side by side copies entry 1 to entry 1 and so
    // on; the walk stops at the end of the shorter list.
    for (PaletteEntry* to = target->entries; from && to; from = from->next, to = to->next) {
        CopyPaletteEntryContent(from, to);
    }
    if (activate) {
        active->active = 0;
        target->active = 1;
        RebuildPaletteBar();
    }
    return true;
}

void NoOpPaletteHook(int) {}
