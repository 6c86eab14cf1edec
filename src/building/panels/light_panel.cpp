// The light panels: the selected fixture lights' (PROP_LIGHT), the Fixture Light tool's
// (PROP_LIGHT_TOOL, which also picks the next fixture's style) and the flood lights' (PROP_SPOT).
// Every change goes at once into the selected lights and into the design's light defaults, which
// the light tools give new lights. Slider moves reach the 3D view only with Apply, which also
// stores their one undo step; the check boxes store theirs at once.
#include "building/panels/light_panel.h"

#include <cstdio>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "io/symbol_codes.h"
#include "io/undo_ring.h"

// Turns clicks and scroll messages from three kinds of light panel into edits of the selected
// lights. HandleLightPanelMessage passes each request to an Apply or Scroll helper, which writes
// through ForEachSelectedLight and copies the value into the design's settings. With nothing
// selected, only those defaults change, as the tool panel needs. In the other direction, the Fill
// functions load the controls, merging one light per call. g_LightSliders links the two
// directions: filling sets it, and the next scroll step starts from it, so a panel must be filled
// before its sliders are used.
LightSliderValues g_LightSliders = {63, 80, 2, 75.0f, 25.0f};
// Zero matches no row of kLightStyles, so no menu item is checked until a fill or a choice has set
// a picture.
int32_t g_LightStyleBitmapShown = 0;

namespace {

// A fixture group whose subkind is this keeps its settings on the group alone.
constexpr int32_t kGroupWithoutLightMembers = 83;

// The slider groups: the box, the end labels and the value's frame go with their bar.
struct SliderGroup {
    int16_t bar, box, low, high, frame;
};
// The value text is not listed here: EnableSliderGroup takes its id from kSliders. A bar therefore
// needs a row in both tables.
const SliderGroup kSliderGroups[] = {
    {IDC_LIGHT_DIMMER, IDC_LIGHT_DIMMER_GROUP, IDC_LIGHT_DIMMER_LOW, IDC_LIGHT_DIMMER_HIGH, IDC_LIGHT_DIMMER_FRAME},
    {IDC_LIGHT_RADIUS, IDC_LIGHT_RADIUS_GROUP, IDC_LIGHT_RADIUS_LOW, IDC_LIGHT_RADIUS_HIGH, IDC_LIGHT_RADIUS_FRAME},
    {IDC_LIGHT_FALLOFF, IDC_LIGHT_FALLOFF_GROUP, IDC_LIGHT_FALLOFF_LOW, IDC_LIGHT_FALLOFF_HIGH,
     IDC_LIGHT_FALLOFF_FRAME},
    {IDC_LIGHT_GLOW_DIMMER, IDC_LIGHT_GLOW_DIMMER_GROUP, IDC_LIGHT_GLOW_DIMMER_LOW, IDC_LIGHT_GLOW_DIMMER_HIGH,
     IDC_LIGHT_GLOW_DIMMER_FRAME},
    {IDC_LIGHT_GLOW_SIZE, IDC_LIGHT_GLOW_SIZE_GROUP, IDC_LIGHT_GLOW_SIZE_LOW, IDC_LIGHT_GLOW_SIZE_HIGH,
     IDC_LIGHT_GLOW_SIZE_FRAME},
};

// Columns: bar, value text, low, high, reversed, line step, page step. The steps have the sign
// that moves the thumb the way the user scrolls: positive on a reversed bar, negative on a plain
// one. SB_LINERIGHT subtracts the step, so the dimmer goes from 63 to 62 and its thumb from 192 to
// 193, while the radius goes from 80 to 81 and its thumb moves right as well.
const LightSliderBar kSliders[] = {
    {IDC_LIGHT_DIMMER, IDC_LIGHT_DIMMER_VALUE, 0, 255, true, 1, 10},
    {IDC_LIGHT_RADIUS, IDC_LIGHT_RADIUS_VALUE, 60, 100, false, -1, -1},
    {IDC_LIGHT_FALLOFF, IDC_LIGHT_FALLOFF_VALUE, 0, 4, true, 1, 1},
    {IDC_LIGHT_GLOW_DIMMER, IDC_LIGHT_GLOW_DIMMER_VALUE, 0, 255, false, -1, -10},
    {IDC_LIGHT_GLOW_SIZE, IDC_LIGHT_GLOW_SIZE_VALUE, 0, 100, false, -1, -10},
};

// The fixture styles in the order of the style menu, with their pictures.
struct LightStyle {
    int32_t picture;
    int32_t code;
};
// The one link between pictures and codes, read in both directions by LightStylePicture and
// LightStyleCode. Picture numbers also serve as menu command ids, so they must stay unique and
// nonzero.
const LightStyle kLightStyles[] = {
    {551, SymbolCode::RecessedLight},    {550, SymbolCode::FixtureLight},
    {552, SymbolCode::RecessedUpLight},  {553, SymbolCode::HeatVentLight},
    {554, SymbolCode::VentLight},        {555, SymbolCode::PathLight},
    {556, SymbolCode::LandscapeLightUp}, {557, SymbolCode::LandscapeLightDown},
    {558, SymbolCode::PointLight},       {559, SymbolCode::PointLightUp},
    {560, SymbolCode::PointLightDown},
};
constexpr int kLightStyleCount = sizeof kLightStyles / sizeof kLightStyles[0];

bool Checked(HWND panel, int16_t id) {
    return IsDlgButtonChecked(panel, id) == BST_CHECKED;
}

void EnableSliderGroup(HWND panel, int16_t bar, bool enable) {
    // Used below without a null test, so `bar` must be one of the ids in kSliders.
    const LightSliderBar* slider = FindLightSlider(bar);
    for (const SliderGroup& group : kSliderGroups) {
        if (group.bar == bar) {
            for (int16_t id : {group.bar, group.box, group.low, group.high, group.frame, slider->valueText}) {
                EnablePanelItem(panel, id, enable);
            }
        }
    }
}

// The box and its sliders are switched separately because the box must stay usable while the glow
// is off, or it could not be turned on again.
void EnableGlowControls(HWND panel, bool box, bool groups) {
    EnablePanelItem(panel, IDC_LIGHT_GLOW, box);
    EnableSliderGroup(panel, IDC_LIGHT_GLOW_DIMMER, groups);
    EnableSliderGroup(panel, IDC_LIGHT_GLOW_SIZE, groups);
}

void EnableRadiusFalloff(HWND panel, bool enable) {
    EnableSliderGroup(panel, IDC_LIGHT_RADIUS, enable);
    EnableSliderGroup(panel, IDC_LIGHT_FALLOFF, enable);
}

// The value a slider holds; the glow values are kept as floats and judged as whole numbers.
int32_t Remembered(int16_t bar) {
    switch (bar) {
    case IDC_LIGHT_DIMMER:
        return g_LightSliders.dimmer;
    case IDC_LIGHT_RADIUS:
        return g_LightSliders.radius;
    case IDC_LIGHT_FALLOFF:
        return g_LightSliders.falloff;
    case IDC_LIGHT_GLOW_DIMMER:
        // The cast drops the fraction, so 74.9 is judged as 74. The mixed mark -1.0f comes out as
        // exactly -1, which callers test for.
        return (int32_t)g_LightSliders.glowDimmer;
    default:
        // Glow size has no case of its own here or in the switches below; a new slider without a
        // case would be taken for it.
        return (int32_t)g_LightSliders.glowSize;
    }
}

void Remember(int16_t bar, int32_t value) {
    switch (bar) {
    case IDC_LIGHT_DIMMER:
        g_LightSliders.dimmer = value;
        break;
    case IDC_LIGHT_RADIUS:
        g_LightSliders.radius = value;
        break;
    case IDC_LIGHT_FALLOFF:
        g_LightSliders.falloff = value;
        break;
    case IDC_LIGHT_GLOW_DIMMER:
        // Once the user scrolls, the glow values are whole numbers; fractions can only come from a
        // light or from the defaults.
        g_LightSliders.glowDimmer = (float)value;
        break;
    default:
        g_LightSliders.glowSize = (float)value;
        break;
    }
}

// The slider's value into a light (the whole numbers of radius and falloff as floats) and into
// the design's light defaults.
void WriteSliderValue(PlanObject* light, int16_t bar, int32_t value) {
    // The field layout that MergeLightSliders reads back: the dimmer in IntParams[1], then radius,
    // falloff, glow dimmer and glow size in Params[1] to Params[4]. Change both functions
    // together.
    switch (bar) {
    case IDC_LIGHT_DIMMER:
        light->IntParams[1] = value;
        break;
    case IDC_LIGHT_RADIUS:
        light->Params[1] = (float)value;
        break;
    case IDC_LIGHT_FALLOFF:
        light->Params[2] = (float)value;
        break;
    case IDC_LIGHT_GLOW_DIMMER:
        light->Params[3] = (float)value;
        break;
    default:
        light->Params[4] = (float)value;
        break;
    }
}

void WriteSliderDefault(DesignSettings* s, int16_t bar, int32_t value) {
    // The defaults use other indexes than a light does: SymbolValues[0] holds the style code, so
    // the dimmer, radius and falloff follow at 1 to 3, and the glow pair sits in LightValues. A
    // radius of 80 is Params[1] in a light but SymbolValues[2] here.
    switch (bar) {
    case IDC_LIGHT_DIMMER:
        s->SymbolValues[1] = value;
        break;
    case IDC_LIGHT_RADIUS:
        s->SymbolValues[2] = value;
        break;
    case IDC_LIGHT_FALLOFF:
        s->SymbolValues[3] = value;
        break;
    case IDC_LIGHT_GLOW_DIMMER:
        s->LightValues[0] = (float)value;
        break;
    default:
        s->LightValues[1] = (float)value;
        break;
    }
}

void ShowSliderText(HWND panel, const LightSliderBar& slider, int32_t value) {
    char text[16];
    // The text counts from the bar's left end rather than giving the stored value: a dimmer of 63
    // reads 192, a radius of 80 reads 20.
    snprintf(text, sizeof text, "%ld", (long)LightSliderText(slider, value));
    SetDlgItemTextA(panel, slider.valueText, text);
}

void ShowSlider(HWND panel, int16_t bar, int32_t value) {
    const LightSliderBar* slider = FindLightSlider(bar);
    HWND window = GetDlgItem(panel, bar);
    // The range goes in before the position because SetScrollPos clamps to the range in force.
    // Only the second call redraws, so the bar is painted once.
    SetScrollRange(window, SB_CTL, slider->low, slider->high, FALSE);
    SetScrollPos(window, SB_CTL, LightSliderPosition(*slider, value), TRUE);
    ShowSliderText(panel, *slider, value);
}

// Selected lights that differ: the bar at its range's start, no value shown.
void ShowMixedSlider(HWND panel, int16_t bar) {
    const LightSliderBar* slider = FindLightSlider(bar);
    HWND window = GetDlgItem(panel, bar);
    SetScrollRange(window, SB_CTL, slider->low, slider->high, FALSE);
    // Zero lies below the radius bar's range, so that bar is clamped to 60, its left end.
    SetScrollPos(window, SB_CTL, 0, TRUE);
    SetDlgItemTextA(panel, slider->valueText, "");
}

// Call it once per selected light, with `first` true for the first one only. The first light sets
// the value and a differing one replaces it with -1. The mixed state then lasts: with 80, 90, 80
// the third light is compared with -1, not with 80.
void MergeWholeSlider(HWND panel, int16_t bar, int32_t value, int32_t* remembered, bool first) {
    if (first) {
        *remembered = value;
        ShowSlider(panel, bar, value);
    } else if (value != *remembered) {
        *remembered = -1;
        ShowMixedSlider(panel, bar);
    }
}

// Compares the unrounded floats, so 75.2 and 75.4 count as different although each alone would
// show as 75.
void MergeGlowSlider(HWND panel, int16_t bar, float value, float* remembered, bool first) {
    if (first) {
        *remembered = value;
        ShowSlider(panel, bar, (int32_t)value);
    } else if (value != *remembered) {
        *remembered = -1.0f;
        ShowMixedSlider(panel, bar);
    }
}

int32_t Rounded(float value) {
    // Adding a half before the truncating cast rounds non-negative values to the nearest whole
    // number: 79.6 gives 80, 2.4 gives 2.
    return (int32_t)(value + 0.5f);
}

void MergeLightSliders(HWND panel, const PlanObject* light, bool first) {
    MergeWholeSlider(panel, IDC_LIGHT_DIMMER, light->IntParams[1], &g_LightSliders.dimmer, first);
    // Radius and falloff are rounded before the comparison, so 79.8 and 80.1 count as the same 80.
    // The glow values below are compared exactly.
    MergeWholeSlider(panel, IDC_LIGHT_RADIUS, Rounded(light->Params[1]), &g_LightSliders.radius, first);
    MergeWholeSlider(panel, IDC_LIGHT_FALLOFF, Rounded(light->Params[2]), &g_LightSliders.falloff, first);
    MergeGlowSlider(panel, IDC_LIGHT_GLOW_DIMMER, light->Params[3], &g_LightSliders.glowDimmer, first);
    MergeGlowSlider(panel, IDC_LIGHT_GLOW_SIZE, light->Params[4], &g_LightSliders.glowSize, first);
}

// The tool panels: the design's light defaults on the boxes and sliders, and in the sliders'
// remembered values.
void ShowLightDefaults(HWND panel, const DesignSettings* s) {
    CheckDlgButton(panel, IDC_LIGHT_SWITCH, s->LightSwitchOn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(panel, IDC_LIGHT_GLOW, s->LightSwitchGlow ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(panel, IDC_LIGHT_AMBIENT, s->LightProperties ? BST_CHECKED : BST_UNCHECKED);
    // Replaces all five values at once, along with any -1 left from a mixed selection. The
    // initializers must follow the field order of LightSliderValues.
    g_LightSliders = {s->SymbolValues[1], s->SymbolValues[2], s->SymbolValues[3], s->LightValues[0], s->LightValues[1]};
    ShowSlider(panel, IDC_LIGHT_DIMMER, g_LightSliders.dimmer);
    ShowSlider(panel, IDC_LIGHT_RADIUS, g_LightSliders.radius);
    ShowSlider(panel, IDC_LIGHT_FALLOFF, g_LightSliders.falloff);
    ShowSlider(panel, IDC_LIGHT_GLOW_DIMMER, (int32_t)g_LightSliders.glowDimmer);
    ShowSlider(panel, IDC_LIGHT_GLOW_SIZE, (int32_t)g_LightSliders.glowSize);
}

// The controls a fixture style leaves enabled; the value texts of radius and falloff shown again
// when they come back.
void ApplyStyleEnabling(HWND panel, int32_t code) {
    const LightControls controls = LightCodeControls(code);
    // The style alone decides here: the glow sliders follow the box's enabling, not its check
    // mark.
    EnableGlowControls(panel, controls.glow, controls.glow);
    EnableRadiusFalloff(panel, controls.radiusFalloff);
    EnablePanelItem(panel, IDC_LIGHT_AMBIENT, controls.ambient);
}

void RefreshSliderTexts(HWND panel) {
    for (const LightSliderBar& slider : kSliders) {
        const int32_t value = Remembered(slider.bar);
        // A mixed slider keeps its empty text, since -1 is a mark and not a value to show.
        if (value != -1) {
            ShowSliderText(panel, slider, value);
        }
    }
}

// Chooses which objects an edit reaches, and also which panel is answering: several handlers skip
// steps or refuse commands for flood lights.
enum class LightTargets { kFixtures, kFloodLights };

// Every selected light of the current floor: the fixture groups with their members (unless the
// group keeps its settings alone), or the flood lights on its walls. Each changed group or wall is
// marked for a rebuild, and the 3D frame is stale. Answers how many lights were met.
template <typename Write>
int ForEachSelectedLight(Layer* floor, LightTargets targets, Write write) {
    int count = 0;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (targets == LightTargets::kFixtures) {
            // A fixture is recognised by the light code in its group's Material, so an edit that
            // overwrote that field could hide the group from this walk.
            if (obj->Kind != ObjectKind::Group || !IsFixtureLightCode(obj->Material) || !IsObjectSelected(obj)) {
                continue;
            }
            // The group is written first, with the flag true, and its members after it with false.
            // Most writers ignore the flag and give both the same values; ApplyAmbient relies on
            // it.
            write(obj, true);
            if (obj->Subkind != kGroupWithoutLightMembers) {
                for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                    write(member, false);
                }
            }
            // Set for every group met, whether or not the writer changed a value.
            obj->Needs3DRebuild = 1;
            count++;
        } else if (obj->Kind == ObjectKind::Wall) {
            bool changed = false;
            for (PlanObject* item = obj->FirstChild; item; item = item->Next) {
                // A flood light is a child of its wall and counts as selected through a selected
                // point, whereas a fixture is asked for as a whole object.
                if (item->Kind == ObjectKind::WallSymbol && item->Subkind == SymbolCode::FloodLight &&
                    HasSelectedPoint(item)) {
                    write(item, false);
                    changed = true;
                    count++;
                }
            }
            // The wall is what gets rebuilt, so it is marked once however many of its flood lights
            // changed.
            if (changed) {
                obj->Needs3DRebuild = 1;
            }
        }
    }
    // With no light met, as when only the defaults are being set, the 3D frame is left as it is.
    if (count > 0) {
        g_App.view3DFrameStale = 1;
    }
    return count;
}

// The design, its settings and its current floor; null for any of them missing.
Layer* EditedFloor(DesignSettings** settings) {
    // `settings` is written only on success, so callers start it at null and need to test just the
    // returned floor.
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer) {
        return nullptr;
    }
    *settings = doc->settings;
    return doc->activeLayer;
}

void ScrollLightSlider(HWND panel, WPARAM wParam, LPARAM lParam, LightTargets targets) {
    DesignSettings* s = nullptr;
    Layer* floor = EditedFloor(&s);
    HWND bar = (HWND)lParam;
    // A scroll message from a control carries that control's handle in lParam; it is null when the
    // window's own scroll bar sent it. An unknown control id gives no slider, and the message then
    // changes nothing.
    const LightSliderBar* slider = bar ? FindLightSlider((int16_t)GetDlgCtrlID(bar)) : nullptr;
    if (!floor || !slider) {
        return;
    }
    int32_t value = Remembered(slider->bar);
    // A mixed slider has no common value to step from, so it starts at 0. For the radius, a step
    // from 0 lands below the range and the bar then brings it to 60.
    if (value == -1) {
        value = 0;
        Remember(slider->bar, 0);
    }
    int32_t position = 0;
    // The high word carries the thumb position for SB_THUMBPOSITION; the cast keeps it signed.
    if (!LightSliderRequest(*slider, LOWORD(wParam), value, (int16_t)HIWORD(wParam), &position)) {
        return;
    }
    // The bar clamps the position into its range; the value is read back from it.
    SetScrollPos(bar, SB_CTL, position, TRUE);
    // Reading back the clamped position keeps the value in range. Page right on a dimmer of 5 asks
    // for value -5, position 260; the bar stops at 255, which reads back as 0.
    value = LightSliderValueAt(*slider, GetScrollPos(bar, SB_CTL));
    Remember(slider->bar, value);
    WriteSliderDefault(s, slider->bar, value);
    ShowSliderText(panel, *slider, value);
    // Every selected light gets the same absolute value, not the same step, so a mixed selection
    // becomes uniform with the first move.
    ForEachSelectedLight(floor, targets, [slider, value](PlanObject* light, bool) {
        WriteSliderValue(light, slider->bar, value);
    });
    // No undo step until Apply, but closing the design asks to save the change.
    CountDesignChange();
}

void ApplySwitch(HWND panel, Layer* floor, DesignSettings* s, LightTargets targets) {
    const bool on = Checked(panel, IDC_LIGHT_SWITCH);
    // The light's flag is the inverse of the setting: 0 in IntParams[0] means on, while
    // LightSwitchOn is 1 for on.
    ForEachSelectedLight(floor, targets, [on](PlanObject* light, bool) { light->IntParams[0] = on ? 0 : 1; });
    s->LightSwitchOn = on ? 1 : 0;
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Light Switch On/Off"));
}

void ApplyGlow(HWND panel, Layer* floor, DesignSettings* s, LightTargets targets) {
    const bool on = Checked(panel, IDC_LIGHT_GLOW);
    // A light keeps its glow state in Age: 0 for on, 1 for off. Both Fill functions read the box
    // back from there.
    ForEachSelectedLight(floor, targets, [on](PlanObject* light, bool) { light->Age = on ? 0.0f : 1.0f; });
    s->LightSwitchGlow = on ? 1 : 0;
    // On the flood panel this handler leaves the glow sliders' enabling alone.
    if (targets == LightTargets::kFixtures) {
        EnableSliderGroup(panel, IDC_LIGHT_GLOW_DIMMER, on);
        EnableSliderGroup(panel, IDC_LIGHT_GLOW_SIZE, on);
    }
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Light Switch Glow On/Off"));
    if (targets == LightTargets::kFixtures) {
        RedrawDesignViews();
    }
}

// Ambient light goes on the members only: the group keeps its light code where they keep it.
void ApplyAmbient(HWND panel, Layer* floor, DesignSettings* s) {
    const int32_t on = Checked(panel, IDC_LIGHT_AMBIENT) ? 1 : 0;
    // The flag spares the group because its Material is the code ForEachSelectedLight finds it by;
    // in a member the same field holds the ambient flag.
    ForEachSelectedLight(floor, LightTargets::kFixtures, [on](PlanObject* light, bool group) {
        if (!group) {
            light->Material = on;
        }
    });
    s->LightProperties = (uint8_t)on;
    // Counts the change without storing an undo step, as a slider move does; the switch and glow
    // boxes store one.
    CountDesignChange();
}

void ApplyToView(bool markStale) {
    if (markStale) {
        g_App.view3DFrameStale = 1;
    }
    // SendMessage returns only after the frame window has handled the 3D command, so the undo step
    // is stored after that.
    SendMessageA(FrameWindow(), WM_COMMAND, IDM_3D_3D_RENDERING_3D_SHADOWS, 0);
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Light Properties"));
}

// The style menu of the Fixture Light tool: the eleven fixture pictures, the one on the button
// checked. The choice becomes the next fixture's style.
void ChooseLightStyle(HWND panel, DesignSettings* s) {
    // Starts as nulls so that the cleanup below can pass over pictures that failed to load.
    HBITMAP pictures[kLightStyleCount] = {};
    bool loaded = true;
    for (int i = 0; i < kLightStyleCount; i++) {
        pictures[i] = (HBITMAP)LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(kLightStyles[i].picture),
                                          IMAGE_BITMAP, 0, 0, 0);
        // One failed picture clears `loaded` for good, and the menu then gets no items at all
        // rather than a partial list.
        loaded = loaded && pictures[i];
    }
    HMENU menu = CreatePopupMenu();
    for (int i = 0; loaded && i < kLightStyleCount; i++) {
        if (i > 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
        const bool current = kLightStyles[i].picture == g_LightStyleBitmapShown;
        // With MF_BITMAP the last argument is a bitmap handle, not text. The item's id is its
        // picture number, so the returned choice can go straight to LightStyleCode.
        AppendMenuA(menu, MF_BITMAP | (current ? MF_CHECKED : 0), kLightStyles[i].picture, (const char*)pictures[i]);
    }
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, IDC_LIGHT_STYLE), &button);
    // TPM_RETURNCMD makes the call return the chosen id, 0 for none, and TPM_NONOTIFY keeps the
    // menu from sending a command of its own.
    const int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            button.left, (button.top + button.bottom) / 2, FrameWindow(), nullptr);
    DestroyMenu(menu);
    // DestroyMenu does not free bitmaps used by its items, so they are deleted here, after the
    // menu that showed them is gone. This runs before the test of `choice`, so a dismissed menu
    // frees them too.
    for (HBITMAP picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    if (choice == 0) {
        return;
    }
    // Picture 552, for example, gives RecessedUpLight; that code goes into SymbolValues[0], where
    // FillLightPanel finds it when the tool panel is next filled.
    const int32_t code = LightStyleCode(choice);
    g_LightStyleBitmapShown = LightStylePicture(code);
    SetPanelButtonPicture(panel, IDC_LIGHT_STYLE, g_LightStyleBitmapShown, false);
    s->SymbolValues[0] = code;
    ApplyStyleEnabling(panel, code);
    RefreshSliderTexts(panel);
}

// The fixtures' and the flood lights' panels answer alike; only fixtures have Ambient and a style.
INT_PTR HandleLightPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, LightTargets targets) {
    INT_PTR result = 0;
    // The handling common to the panels comes first; a message it takes never reaches the light
    // commands.
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    if (message == WM_HSCROLL) {
        ScrollLightSlider(panel, wParam, lParam, targets);
        return TRUE;
    }
    DesignSettings* s = nullptr;
    Layer* floor = EditedFloor(&s);
    // Only button clicks go further, and only with a design, its settings and a current floor
    // present, so the handlers below need not test for them.
    if (message != WM_COMMAND || !floor || HIWORD(wParam) != BN_CLICKED) {
        return FALSE;
    }
    const bool fixtures = targets == LightTargets::kFixtures;
    switch (LOWORD(wParam)) {
    case IDC_LIGHT_SWITCH:
        ApplySwitch(panel, floor, s, targets);
        break;
    case IDC_LIGHT_GLOW:
        ApplyGlow(panel, floor, s, targets);
        break;
    case IDC_LIGHT_AMBIENT:
        // The flood panel reports this command as not handled; the style button below does the
        // same.
        if (!fixtures) {
            return FALSE;
        }
        ApplyAmbient(panel, floor, s);
        break;
    case IDC_LIGHT_APPLY:
        // The argument marks the 3D frame stale even if no light was changed; flood lights rely on
        // the mark their edits have already set.
        ApplyToView(fixtures);
        break;
    case IDC_LIGHT_STYLE:
        if (!fixtures) {
            return FALSE;
        }
        ChooseLightStyle(panel, s);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

INT_PTR CALLBACK LightPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleLightPanelMessage(panel, message, wParam, lParam, LightTargets::kFixtures);
}

INT_PTR CALLBACK FloodLightPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleLightPanelMessage(panel, message, wParam, lParam, LightTargets::kFloodLights);
}

} // namespace

const LightSliderBar* FindLightSlider(int16_t bar) {
    for (const LightSliderBar& slider : kSliders) {
        if (slider.bar == bar) {
            // Points into the constant table, so it stays valid for the whole run and the caller
            // does not own it.
            return &slider;
        }
    }
    return nullptr;
}

int32_t LightSliderPosition(const LightSliderBar& slider, int32_t value) {
    // Subtracting from `high` alone is enough because both reversed sliders start at 0. A reversed
    // slider with another low end would need that added here and in LightSliderValueAt.
    return slider.reversed ? slider.high - value : value;
}

int32_t LightSliderValueAt(const LightSliderBar& slider, int32_t position) {
    return slider.reversed ? slider.high - position : position;
}

int32_t LightSliderText(const LightSliderBar& slider, int32_t value) {
    // Removing `low` makes the left end read 0: a radius of 60 to 100 shows as 0 to 40.
    return LightSliderPosition(slider, value) - slider.low;
}

bool LightSliderRequest(const LightSliderBar& slider, int code, int32_t value, int32_t thumb, int32_t* position) {
    if (value == -1) {
        value = 0;
    }
    switch (code) {
    case SB_THUMBPOSITION:
        *position = thumb;
        return true;
    case SB_LINELEFT:
        // Steps change the value, not the position; the conversion after the switch turns the
        // result into a bar position, which may lie outside the range until the bar clamps it.
        value += slider.line;
        break;
    case SB_LINERIGHT:
        value -= slider.line;
        break;
    case SB_PAGELEFT:
        value += slider.page;
        break;
    case SB_PAGERIGHT:
        value -= slider.page;
        break;
    default:
        // `position` is left unwritten here, so callers must test the answer before using it.
        return false;
    }
    *position = LightSliderPosition(slider, value);
    return true;
}

bool IsFixtureLightCode(int32_t code) {
    // Two inclusive code ranges, so the test depends on the numeric order of the SymbolCode
    // constants; a code added inside a range becomes a fixture light.
    return (code >= SymbolCode::FixtureLight && code <= SymbolCode::VentLight) ||
           (code >= SymbolCode::RecessedUpLight && code <= SymbolCode::PointLight);
}

LightControls LightCodeControls(int32_t code) {
    const bool fixture = IsFixtureLightCode(code);
    const bool landscapeSpot = code == SymbolCode::LandscapeLightUp || code == SymbolCode::LandscapeLightDown;
    LightControls controls = {};
    // FixtureLight comes out with the glow only. LandscapeLightUp has neither ambient nor glow. A
    // code that is no fixture light still keeps the glow, as that rule excludes just the two
    // landscape spots.
    controls.radiusFalloff = fixture && code != SymbolCode::FixtureLight;
    controls.ambient = controls.radiusFalloff && !landscapeSpot && code != SymbolCode::PathLight;
    controls.glow = !landscapeSpot;
    return controls;
}

int32_t LightStylePicture(int32_t code) {
    for (const LightStyle& style : kLightStyles) {
        if (style.code == code) {
            return style.picture;
        }
    }
    return IDB_MIXED_CHOICE;
}

int32_t LightStyleCode(int32_t picture) {
    for (const LightStyle& style : kLightStyles) {
        if (style.picture == picture) {
            return style.code;
        }
    }
    return SymbolCode::FixtureLight;
}

HWND ShowLightPanel() {
    // Both templates run the same dialog procedure; only the controls they contain can differ.
    const char* name = PanelState().panelFromTool ? IDD_LIGHT_TOOL_PANEL : IDD_LIGHT_PANEL;
    return CreatePanelDialog(name, LightPanelProc);
}

HWND ShowFloodLightPanel() {
    return CreatePanelDialog(IDD_FLOOD_LIGHT_PANEL, FloodLightPanelProc);
}

void FillLightPanel(HWND panel, PlanObject* light, bool first) {
    const Document* doc = g_App.currentDocument;
    if (!panel || !doc || !doc->settings) {
        return;
    }
    const DesignSettings* s = doc->settings;
    // No light means the panel belongs to the tool, so it shows the defaults and the style button.
    // Otherwise call this once per selected light, `first` true for the first, to merge them.
    if (!light) {
        ShowLightDefaults(panel, s);
        const int32_t code = s->SymbolValues[0];
        g_LightStyleBitmapShown = LightStylePicture(code);
        SetPanelButtonPicture(panel, IDC_LIGHT_STYLE, g_LightStyleBitmapShown, false);
        ApplyStyleEnabling(panel, code);
        FocusPlanView();
        return;
    }
    const int32_t code = light->Kind;
    const LightControls controls = LightCodeControls(code);
    if (first) {
        // Clears the enabling left by an earlier selection, so the glow sliders start disabled and
        // come on only through the test below.
        EnableGlowControls(panel, false, false);
    }
    EnablePanelItem(panel, IDC_LIGHT_GLOW, controls.glow);
    SetCheckIfShared(panel, IDC_LIGHT_SWITCH, light->IntParams[0] == 0, first);
    SetCheckIfShared(panel, IDC_LIGHT_GLOW, light->Age == 0.0f, first);
    // The box is read after this light has been merged into it, so its state covers the lights
    // filled so far.
    if (Checked(panel, IDC_LIGHT_GLOW) && controls.glow) {
        EnableGlowControls(panel, true, true);
    }
    MergeLightSliders(panel, light, first);
    EnableRadiusFalloff(panel, controls.radiusFalloff);
    EnablePanelItem(panel, IDC_LIGHT_AMBIENT, controls.ambient);
    // Reads the member's ambient flag as ApplyAmbient writes it, with any nonzero value counting
    // as on.
    SetCheckIfShared(panel, IDC_LIGHT_AMBIENT, light->Material != 0, first);
    FocusPlanView();
}

void FillFloodLightPanel(HWND panel, PlanObject* light, bool first) {
    const Document* doc = g_App.currentDocument;
    if (!panel || !doc || !doc->settings) {
        return;
    }
    if (light) {
        // Apply is offered only for existing lights; the defaults alone have nothing to bring into
        // the 3D view.
        ShowPanelItem(panel, IDC_LIGHT_APPLY, true);
        SetCheckIfShared(panel, IDC_LIGHT_SWITCH, light->IntParams[0] == 0, first);
        // Any Age but 1 counts as glowing here, whereas the fixture panel accepts only 0. The
        // values ApplyGlow writes, 0 and 1, read the same in both.
        SetCheckIfShared(panel, IDC_LIGHT_GLOW, light->Age != 1.0f, first);
        MergeLightSliders(panel, light, first);
    } else {
        ShowPanelItem(panel, IDC_LIGHT_APPLY, false);
        ShowLightDefaults(panel, doc->settings);
    }
    FocusPlanView();
}
