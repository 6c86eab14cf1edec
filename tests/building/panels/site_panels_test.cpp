// The region, pathway, fence and gate panels: what a selection shows, what an entry changes on the
// selected objects and in the design's defaults, and the area readouts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/site_panels.h"
#include "building/site/fence_regeneration.h"
#include "building/site/pathway_regeneration.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "panel_fixture.h"

namespace {

// Clicks and types in the site panels, then compares what the controls show with the selected
// objects and with the defaults in doc_.settings. The fixture's builders add an object to the
// floor, fill in its fields and select it, and selections add up from one call to the next. Tests
// therefore deselect their objects before the next case or before showing a tool's defaults.
// Objects are prepared first and the panel refreshed afterwards, since it takes its contents from
// them at that point.
class SitePanelTest : public PanelTest {
protected:
    // A selected rectangle of the kind, w by h plan units (24 to the foot).
    PlanObject* Region(int16_t kind, float w, float h) {
        // The rectangle lies flat: the middle coordinate is the height and stays 0, while w runs
        // along x and h along z.
        PlanObject* obj = Outline(kind, true, {{0, 0, 0}, {w, 0, 0}, {w, 0, h}, {0, 0, h}});
        SelectAll(obj);
        return obj;
    }
    // A selected straight pathway 240 plan units (10 feet) long, regenerated.
    PlanObject* Pathway(float width, bool straight) {
        PlanObject* obj = Outline(ObjectKind::Pathway, false, {{0, 0, 0}, {240, 0, 0}});
        // Width and shape are set before the regeneration, so that the pathway is built with them.
        // A 1 in IntParams[1] means straight and a 0 curved.
        obj->LineWidth = width;
        obj->IntParams[1] = straight ? 1 : 0;
        RegeneratePathway(obj);
        SelectAll(obj);
        return obj;
    }
    // A selected fence of the style along 240 plan units, with custom values 50 to 54.
    PlanObject* Fence(int32_t style) {
        PlanObject* obj = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {240, 0, 0}});
        // A fence keeps its style in Material.
        obj->Material = style;
        for (int i = 0; i < 5; i++) {
            // Each slot gets a different number, so a panel that mixed up two slots would show the
            // wrong one. From slot 0 on they are span length, span height, post height, post width
            // and gate height.
            obj->Params[i] = 50.0f + (float)i;
        }
        SelectAll(obj);
        return obj;
    }
    static bool Visible(int id) {
        // This reads the control's own style bit. IsWindowVisible would also need the panel and
        // its parents to be visible, and would report false for a shown control in a hidden
        // window.
        return (GetWindowLongA(GetDlgItem(Panel(), id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static bool Checked(int id) {
        return IsDlgButtonChecked(Panel(), id) == BST_CHECKED;
    }
    static void Click(int id) {
        SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0);
    }
    // Shows the current tool's panel.
    static void ChooseTool(int16_t tool) {
        // Callers make sure nothing is selected first, so that the panel shows the tool's defaults
        // and not an object's values.
        g_App.currentToolId = tool;
        UpdatePropertyPanel(0);
    }
};

TEST_F(SitePanelTest, EachSiteObjectAndToolShowsItsPanel) {
    struct Case {
        int16_t kind;
        int16_t tool;  // with kind 0: the tool's defaults
        int shownKind;
        int field;     // a control only that panel has
        const char* title;
    };
    // The pathway and fence tools share a panel kind with their objects, while the gate panel is
    // known by its tool id. A null title skips the title check, since those panels are told apart
    // by a control of their own.
    const Case cases[] = {
        {ObjectKind::PropertyLine, 0, ObjectKind::PropertyLine, IDC_REGION_TITLE, "Property Line"},
        {ObjectKind::FillRegion, 0, ObjectKind::FillRegion, IDC_REGION_TITLE, "Fill"},
        {ObjectKind::GroundFill, 0, ObjectKind::GroundFill, IDC_REGION_TITLE, "Ground Fill Region"},
        {ObjectKind::Pathway, 0, ObjectKind::Pathway, IDC_PATHWAY_STRAIGHT, nullptr},
        {ObjectKind::Fence, 0, ObjectKind::Fence, IDC_FENCE_CUSTOM, nullptr},
        {0, kPathwayTool, ObjectKind::Pathway, IDC_PATHWAY_STRAIGHT, nullptr},
        {0, kFenceTool, ObjectKind::Fence, IDC_FENCE_CUSTOM, nullptr},
        {0, kGateTool, kGateTool, IDC_GATE_WIDTH, nullptr},
    };
    for (const Case& c : cases) {
        PlanObject* obj = nullptr;
        if (c.kind != 0) {
            obj = c.kind == ObjectKind::Pathway ? Pathway(36, false) : c.kind == ObjectKind::Fence ? Fence(kPicketFence)
                                                                                         : Region(c.kind, 48, 48);
            // The selection tool is made current so that the panel shown comes from the object and
            // not from a drawing tool.
            g_App.currentToolId = kSelectObjectsTool;
            UpdatePropertyPanel(1);
        } else {
            ChooseTool(c.tool);
        }
        ASSERT_NE(nullptr, Panel()) << c.kind << " " << c.tool;
        EXPECT_EQ(c.shownKind, PanelKindShown()) << c.kind << " " << c.tool;
        EXPECT_NE(nullptr, GetDlgItem(Panel(), c.field)) << c.kind << " " << c.tool;
        if (c.title) {
            EXPECT_EQ(c.title, Text(Panel(), IDC_REGION_TITLE));
        }
        if (obj) {
            // The object stays on the floor but is deselected, or the next case would show a mixed
            // selection.
            SelectAll(obj, false);
        }
    }
}

TEST_F(SitePanelTest, CalcAreaSumsTheSelectedRegionsInTheDesignsUnits) {
    // At 24 units to the foot this is 10 by 5 feet. The next two are 5 by 5 and 1 by 0.5, which
    // makes 75.5 in all.
    Region(ObjectKind::PropertyLine, 240, 120);        // 50 sq.ft.
    Region(ObjectKind::FillRegion, 120, 120);          // 25
    Region(ObjectKind::GroundFill, 24, 12);            // 0.5
    PlanObject* other = Region(ObjectKind::GroundFill, 240, 240);
    // This one would add 100 square feet, so a sum that took in unselected regions would be far
    // off.
    SelectAll(other, false);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::PropertyLine, PanelKindShown());
    // The readout stays hidden until the button is clicked.
    EXPECT_FALSE(Visible(IDC_SITE_AREA));
    Click(IDC_SITE_CALC_AREA);
    EXPECT_TRUE(Visible(IDC_SITE_AREA));
    // The escape \xB1 is the plus-minus sign in the Windows Western code page.
    EXPECT_EQ("76 sq.ft.(\xB1)", Text(Panel(), IDC_SITE_AREA)) << "75.5 rounds away from zero";

    // With no region selected any more it reads 0, in the design's own unit.
    for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
        SelectAll(obj, false);
    }
    // The unit is changed without refreshing the panel, so the next click has to read the setting
    // again.
    doc_.settings->UnitSystem = kUnitSystemMetric;
    Click(IDC_SITE_CALC_AREA);
    EXPECT_EQ("0 sq.m.(\xB1)", Text(Panel(), IDC_SITE_AREA));
}

TEST_F(SitePanelTest, PathwayStylesShowOnlyWhileEverySelectedPathwayShares) {
    struct Case {
        std::vector<bool> straight;
        bool curvedShown, straightShown;
    };
    // In the last row the first and last pathways agree and only the middle one differs, which
    // catches a comparison that looks at the ends alone.
    const Case cases[] = {
        {{false}, true, false},
        {{true, true}, false, true},
        {{false, true}, false, false},
        {{true, false, true}, false, false},
    };
    for (const Case& c : cases) {
        std::vector<PlanObject*> made;
        for (bool straight : c.straight) {
            made.push_back(Pathway(36, straight));
        }
        UpdatePropertyPanel(1);
        ASSERT_EQ(ObjectKind::Pathway, PanelKindShown());
        EXPECT_EQ(c.curvedShown, Checked(IDC_PATHWAY_CURVED)) << c.straight.size();
        EXPECT_EQ(c.straightShown, Checked(IDC_PATHWAY_STRAIGHT)) << c.straight.size();
        for (PlanObject* obj : made) {
            SelectAll(obj, false);
        }
    }
}

TEST_F(SitePanelTest, PathwayEditsReachEverySelectedPathwayAndTheDefaults) {
    PlanObject* first = Pathway(36, false);
    PlanObject* second = Pathway(48, true);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::Pathway, PanelKindShown());
    EXPECT_EQ("", Text(Panel(), IDC_PATHWAY_WIDTH)) << "widths differ";
    EXPECT_TRUE(Visible(IDC_SITE_CALC_AREA));

    Type(IDC_PATHWAY_WIDTH, "36\t");
    // One entry reaches both pathways, although only the second had a different width, and the
    // default follows.
    EXPECT_EQ(36.0f, first->LineWidth);
    EXPECT_EQ(36.0f, second->LineWidth);
    EXPECT_EQ(36.0f, doc_.settings->PathwayWidth);
    // Two surfaces of 10 by 3 feet.
    Click(IDC_SITE_CALC_AREA);
    // Widths count 12 to the foot and outline points 24, so 36 is 3 feet and 240 is 10 feet. Two
    // surfaces of 30 make 60.
    EXPECT_EQ("60 sq.ft.(\xB1)", Text(Panel(), IDC_SITE_AREA));
    Type(IDC_PATHWAY_WIDTH, "0.01\t");
    EXPECT_EQ(36.0f, first->LineWidth) << "the least width is above 0.01";
    EXPECT_EQ(Length(36.0f), Text(Panel(), IDC_PATHWAY_WIDTH)) << "the refused text goes back";
    // The readout is brought back first, so that its disappearance can be put down to the typing
    // that follows.
    Click(IDC_SITE_CALC_AREA);
    // There is no tab here, so the entry is still unfinished: the readout hides on the first
    // change of the text. The default is still 36 further down.
    Type(IDC_PATHWAY_WIDTH, "4");
    EXPECT_FALSE(Visible(IDC_SITE_AREA)) << "editing the width hides the readout";

    Click(IDC_PATHWAY_STRAIGHT);
    EXPECT_EQ(1, first->IntParams[1]);
    EXPECT_EQ(1, second->IntParams[1]);
    EXPECT_EQ(1, doc_.settings->PathwayShape);
    EXPECT_TRUE(Checked(IDC_PATHWAY_STRAIGHT));

    // The tool shows the defaults and no readout.
    SelectAll(first, false);
    SelectAll(second, false);
    ChooseTool(kPathwayTool);
    EXPECT_FALSE(Visible(IDC_SITE_CALC_AREA));
    EXPECT_EQ(Length(36.0f), Text(Panel(), IDC_PATHWAY_WIDTH));
    EXPECT_TRUE(Checked(IDC_PATHWAY_STRAIGHT));
}

TEST_F(SitePanelTest, FenceStyleButtonsFollowTheSelection) {
    struct Case {
        std::vector<int32_t> styles;
        int marked;  // 0: none
        bool customShown;
    };
    // A style the panel does not know, such as 999, marks the Privacy button. Mixed styles mark
    // none, even when the first and last fence agree.
    const Case cases[] = {
        {{kPicketFence}, IDC_FENCE_PICKET, false},
        {{kRailFence, kRailFence}, IDC_FENCE_RAIL, false},
        {{kPicketFence, kRanchFence}, 0, false},
        {{kRanchFence, kPicketFence, kRanchFence}, 0, false},
        {{999}, IDC_FENCE_PRIVACY, false},
        {{kCustomFence}, IDC_FENCE_CUSTOM, true},
    };
    for (const Case& c : cases) {
        std::vector<PlanObject*> made;
        for (int32_t style : c.styles) {
            made.push_back(Fence(style));
        }
        UpdatePropertyPanel(1);
        ASSERT_EQ(ObjectKind::Fence, PanelKindShown());
        // The loop needs the button ids to run without gaps from Privacy to Custom. When marked is
        // 0 no id matches it, so all the buttons must be clear.
        for (int id = IDC_FENCE_PRIVACY; id <= IDC_FENCE_CUSTOM; id++) {
            EXPECT_EQ(id == c.marked, Checked(id)) << c.styles[0] << " x" << c.styles.size() << " button " << id;
        }
        EXPECT_EQ(c.customShown, Visible(IDC_FENCE_POST_WIDTH)) << c.styles[0];
        EXPECT_EQ(c.customShown, Visible(IDC_FENCE_GATE_GROUP)) << c.styles[0];
        if (c.customShown) {
            // Post width sits in slot 3 and post height in slot 2, hence 53 and 52 from the
            // fixture's numbering.
            EXPECT_EQ(Length(53.0f), Text(Panel(), IDC_FENCE_POST_WIDTH)) << "the fence's own post width";
            EXPECT_EQ(Length(52.0f), Text(Panel(), IDC_FENCE_POST_HEIGHT));
        }
        for (PlanObject* obj : made) {
            SelectAll(obj, false);
        }
    }
}

TEST_F(SitePanelTest, ChoosingCustomShowsTheDesignsCustomValues) {
    PlanObject* fence = Fence(kPicketFence);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::Fence, PanelKindShown());
    Click(IDC_FENCE_CUSTOM);
    EXPECT_EQ(kCustomFence, fence->Material);
    EXPECT_EQ(kCustomFence, doc_.settings->FenceStyle);
    EXPECT_EQ(50.0f, fence->Params[0]) << "the fence keeps its own custom values";
    EXPECT_TRUE(Visible(IDC_FENCE_SPAN_LENGTH));
    // After the click the fields show the design's defaults, not the 50 the fence still holds. A
    // fence that was already custom when selected shows its own values instead.
    EXPECT_EQ(Length(doc_.settings->FenceSpanLength), Text(Panel(), IDC_FENCE_SPAN_LENGTH));
    EXPECT_EQ(Length(doc_.settings->FencePostWidth), Text(Panel(), IDC_FENCE_POST_WIDTH));
    EXPECT_TRUE(Checked(IDC_FENCE_CUSTOM));

    // Leaving the custom style hides the fields and their labels again.
    Click(IDC_FENCE_RANCH);
    EXPECT_EQ(kRanchFence, fence->Material);
    EXPECT_FALSE(Visible(IDC_FENCE_SPAN_LENGTH));
    EXPECT_FALSE(Visible(IDC_FENCE_FIRST_LABEL));
}

TEST_F(SitePanelTest, CustomValuesGoToCustomFencesAndAlwaysToTheDefaults) {
    PlanObject* custom = Fence(kCustomFence);
    PlanObject* picket = Fence(kPicketFence);
    // The picket fence is left out while the panel opens, because a mixed selection would hide the
    // custom fields. It is selected again afterwards without a refresh, so the fields stay while
    // both fences are selected.
    SelectAll(picket, false);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::Fence, PanelKindShown());
    SelectAll(picket);
    struct Case {
        int id;
        int param;
        // A pointer to member lets one loop check a different default in each case.
        float DesignSettings::*fallback;
    };
    const Case cases[] = {
        {IDC_FENCE_SPAN_LENGTH, 0, &DesignSettings::FenceSpanLength},
        {IDC_FENCE_SPAN_HEIGHT, 1, &DesignSettings::FenceSpanHeight},
        {IDC_FENCE_POST_WIDTH, 3, &DesignSettings::FencePostWidth},
        {IDC_FENCE_POST_HEIGHT, 2, &DesignSettings::FencePostHeight},
        {IDC_FENCE_GATE_HEIGHT, 4, &DesignSettings::FenceGateHeight},
    };
    for (const Case& c : cases) {
        // 60 lies outside the starting values 50 to 54, so a write to the wrong slot or to the
        // picket fence would show.
        Type(c.id, "60\t");
        EXPECT_EQ(60.0f, custom->Params[c.param]) << c.id;
        EXPECT_EQ(50.0f + (float)c.param, picket->Params[c.param]) << c.id;
        EXPECT_EQ(60.0f, doc_.settings->*c.fallback) << c.id;
    }
    // The least value is above 0 itself (the fence is then built with posts of an inch).
    Type(IDC_FENCE_POST_WIDTH, "0\t");
    // Zero is refused and the 60 from the loop stays; 0.5 is a whole number of sixteenths and is
    // stored exactly.
    EXPECT_EQ(60.0f, custom->Params[3]);
    Type(IDC_FENCE_POST_WIDTH, "0.5\t");
    EXPECT_EQ(0.5f, custom->Params[3]);

    // With only Picket fences selected no fence changes, but the default still does.
    SelectAll(custom, false);
    // The custom fence is no longer selected and keeps its 60, the picket fence is passed over,
    // and only the default becomes 80.
    Type(IDC_FENCE_SPAN_LENGTH, "80\t");
    EXPECT_EQ(60.0f, custom->Params[0]);
    EXPECT_EQ(50.0f, picket->Params[0]);
    EXPECT_EQ(80.0f, doc_.settings->FenceSpanLength);
}

TEST_F(SitePanelTest, TheGateWidthTakesTheMetricDefault) {
    ChooseTool(kGateTool);
    ASSERT_EQ(kGateTool, PanelKindShown());
    EXPECT_EQ(Length(36.0f), Text(Panel(), IDC_GATE_WIDTH));
    struct Case {
        const char* typed;
        float kept;
    };
    // The lower limit is 90 cm, about 35.4331 inches, and the upper one 360. Read to a sixteenth,
    // 35.4 becomes 35.375 and is refused, while 35.4331 becomes 35.4375 and is taken. Refused
    // entries leave the previous width.
    const Case cases[] = {
        {"48\t", 48.0f}, {"35.4\t", 48.0f}, {"35.4331\t", 35.4331f}, {"361\t", 35.4331f}, {"360\t", 360.0f},
    };
    for (const Case& c : cases) {
        Type(IDC_GATE_WIDTH, c.typed);
        // Typed lengths are read to the design's sixteenth of an inch.
        EXPECT_NEAR(c.kept, doc_.settings->GateWidth, 0.01f) << c.typed;
    }
}

} // namespace
