// Saved 3D views: the list of a design, what a view keeps and gives back, and its menu.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"
#include "view3d/window/saved_views.h"

namespace {

class SavedViewTest : public DesignTest {
protected:
    void TearDown() override {
        FreeSavedViews();
        FreeLayer(doc_.elevEditLayer);
        DesignTest::TearDown();
    }

    SavedView3D* Save(const char* name) {
        SavedView3D* view = CreateSavedView();
        EXPECT_NE(nullptr, view);
        lstrcpynA(view->Name, name, kSavedViewNameSize);
        return view;
    }

    // The names in list order, checking that every link mirrors its neighbour.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        SavedView3D* prev = nullptr;
        for (SavedView3D* view = doc_.savedViews; view; view = view->Next) {
            EXPECT_EQ(prev, view->Prev) << view->Name;
            names.push_back(view->Name);
            prev = view;
        }
        return names;
    }

    struct Item {
        std::string text;
        UINT id;
        bool grayed;
    };
    static std::vector<Item> Items(HMENU menu) {
        std::vector<Item> items;
        for (int i = 0; i < GetMenuItemCount(menu); i++) {
            char text[256] = "";
            GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
            UINT state = GetMenuState(menu, i, MF_BYPOSITION);
            items.push_back({(state & MF_SEPARATOR) ? "-" : text, GetMenuItemID(menu, i), (state & MF_GRAYED) != 0});
        }
        return items;
    }
};

TEST_F(SavedViewTest, ViewsKeepTheCameraAndTheListStaysLinked) {
    DesignSettings* s = doc_.settings;
    s->NavigationMode = 2;
    s->CameraHeading = 135.0f;
    s->EyePosition[1] = -40.0f;
    s->ViewStateB = 3;
    s->ElevationView[3] = 1.5f;
    g_App.texturedWire = 1;
    SavedView3D* porch = Save("Porch");
    EXPECT_EQ(2, porch->NavigationMode);
    EXPECT_EQ(135.0f, porch->FlyAzimuth);
    EXPECT_EQ(-40.0f, porch->WalkEyeX);
    EXPECT_EQ(3, porch->OrthographicView);
    EXPECT_EQ(1.5f, porch->ElevationZoom);
    EXPECT_EQ(1, porch->TexturedWireframe);

    SavedView3D* hall = Save("Hall");
    SavedView3D* second = Save("Porch");
    Save("porch");
    EXPECT_EQ(4, CountSavedViews());
    EXPECT_EQ(porch, FindSavedView("Porch")) << "the first of a name, compared exactly";
    EXPECT_EQ(nullptr, FindSavedView("PORCH"));

    // Update refreshes the view named by the current view name.
    lstrcpynA(s->LastViewName, "Hall", sizeof s->LastViewName);
    s->CameraHeading = 10.0f;
    UpdateSavedView();
    EXPECT_EQ(10.0f, hall->FlyAzimuth);
    EXPECT_EQ(135.0f, porch->FlyAzimuth);

    EXPECT_EQ(1, DeleteSavedView(hall));
    EXPECT_EQ((std::vector<std::string>{"Porch", "Porch", "porch"}), Names());
    EXPECT_EQ(1, DeleteSavedView(porch));
    EXPECT_EQ(second, doc_.savedViews);
    EXPECT_EQ((std::vector<std::string>{"Porch", "porch"}), Names());
    EXPECT_EQ(0, DeleteSavedView(nullptr));
    FreeSavedViews();
    EXPECT_EQ(0, CountSavedViews());
    EXPECT_EQ(nullptr, doc_.savedViews);
}

TEST_F(SavedViewTest, ApplyingAViewGivesTheSettingsBack) {
    DesignSettings* s = doc_.settings;
    AddDefaultFloors();
    doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    PlanObject* note = AddObject(doc_.elevEditLayer, 1, 2);
    note->FirstPoint->Selected = 1;

    s->NavigationMode = 3;
    s->RenderStyle = 2;
    s->ViewDistance = 5000.0f;
    s->AmbientLight = 0.25f;
    s->ElevationView[0] = 90.0f;
    g_App.texturedWire = 0;
    Save("Garden");
    s->NavigationMode = 1;
    s->RenderStyle = 0;
    s->ViewDistance = 100.0f;
    s->AmbientLight = 0.75f;
    g_App.texturedWire = 1;
    s->ShowFraming = 1;

    ApplySavedView(1);   // past the end: nothing
    EXPECT_EQ(1, s->NavigationMode);

    ApplySavedView(0);
    EXPECT_EQ(3, s->NavigationMode);
    EXPECT_EQ(2, s->RenderStyle);
    EXPECT_EQ(5000.0f, s->ViewDistance);
    EXPECT_EQ(0.25f, s->AmbientLight);
    EXPECT_EQ(0, g_App.texturedWire);
    EXPECT_STREQ("Garden", s->LastViewName);
    EXPECT_EQ(0, s->ShowFraming) << "the stair-and-deck mode ends";
    EXPECT_EQ(1, note->FirstPoint->Selected) << "the same direction keeps the annotations selected";

    s->ElevationView[0] = 180.0f;
    ApplySavedView(0);
    EXPECT_EQ(90.0f, s->ElevationView[0]);
    EXPECT_EQ(0, note->FirstPoint->Selected) << "another direction deselects them";
}

TEST_F(SavedViewTest, MenuOffersWhatTheViewsAllow) {
    DesignSettings* s = doc_.settings;
    HMENU menu = BuildSavedViewsMenu();
    ASSERT_NE(nullptr, menu);
    std::vector<Item> items = Items(menu);
    DestroyMenu(menu);
    ASSERT_EQ(2u, items.size()) << "no views: no view items and no separators";
    EXPECT_EQ(kSaveViewCommand, items[0].id);
    EXPECT_FALSE(items[0].grayed);
    EXPECT_EQ(kOrganizeViewsCommand, items[1].id);
    EXPECT_TRUE(items[1].grayed);

    Save("North");
    Save("South");
    lstrcpynA(s->LastViewName, "South", sizeof s->LastViewName);
    menu = BuildSavedViewsMenu();
    items = Items(menu);
    DestroyMenu(menu);
    ASSERT_EQ(7u, items.size());
    EXPECT_EQ("North", items[0].text);
    EXPECT_EQ(kFirstSavedViewCommand, items[0].id);
    EXPECT_EQ(kFirstSavedViewCommand + 1u, items[1].id);
    EXPECT_EQ("-", items[2].text);
    EXPECT_EQ("Update: South", items[3].text);
    EXPECT_EQ(kUpdateViewCommand, items[3].id);
    EXPECT_EQ("-", items[4].text);
    EXPECT_FALSE(items[6].grayed);

    // Update goes once no view has the current name; 30 views grey the save; the paper model
    // greys everything.
    lstrcpynA(s->LastViewName, "East", sizeof s->LastViewName);
    while (CountSavedViews() < kMaxSavedViews + 5) {
        Save("More");
    }
    s->FoldariMode = 1;
    menu = BuildSavedViewsMenu();
    items = Items(menu);
    DestroyMenu(menu);
    ASSERT_EQ(31u + 3u, items.size()) << "views past the last apply command are not listed";
    for (const Item& item : items) {
        EXPECT_NE("Update: East", item.text);
        if (item.text != "-") {
            EXPECT_TRUE(item.grayed) << item.text;
        }
    }
    s->FoldariMode = 0;
    menu = BuildSavedViewsMenu();
    items = Items(menu);
    DestroyMenu(menu);
    EXPECT_TRUE(items[items.size() - 2].grayed) << "Save at 30 views";
    EXPECT_FALSE(items.back().grayed);
}

} // namespace
