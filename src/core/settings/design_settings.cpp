// Creation, defaults and flag synchronisation of the design settings block.
#include "core/settings/design_settings.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/shared_attributes.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/texture_names.h"
#include "core/units/measurement_defaults.h"

// The stored layout must not drift: every field sits at its file offset.
#define SETTINGS_OFFSET(field, offset) \
    static_assert(offsetof(DesignSettings, field) == (offset), "DesignSettings." #field " moved")
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// These compile-time checks hold the block to its stored byte layout, on which the rest of the
// code leans: InitDesignSettings clears the block as one run of bytes, and ResetSettingsAfterRead
// repairs it in place. Inserting, removing, resizing or reordering a field moves the offsets after
// it and stops the build at the first fields that shifted. The numbers describe existing data, so
// a failing check calls for a change in the struct and not in the number.
SETTINGS_OFFSET(Reserved0, 0);
SETTINGS_OFFSET(Reserved4, 4);
SETTINGS_OFFSET(Reserved8, 8);
// Four bytes wide but starting at 10, which is no multiple of four. The struct therefore has to be
// packed to two bytes or less; with natural four-byte alignment this field would land at 12 and
// everything behind it would shift.
SETTINGS_OFFSET(PlanOriginX, 10);
SETTINGS_OFFSET(PlanOriginOffset, 14);
SETTINGS_OFFSET(PlanOriginZ, 18);
SETTINGS_OFFSET(ViewPlane, 22);
SETTINGS_OFFSET(GridEnabled, 24);
SETTINGS_OFFSET(SelectOptionA, 25);
SETTINGS_OFFSET(SelectOptionB, 26);
SETTINGS_OFFSET(Reserved27, 27);
SETTINGS_OFFSET(Reserved28, 28);
SETTINGS_OFFSET(GridVisible, 29);
SETTINGS_OFFSET(SnapToGrid, 30);
// The Unused fields are one-byte fillers behind an odd run of byte-sized fields. Here SnapToGrid
// takes byte 30 and the filler byte 31, so GridSpacingX starts at the even offset 32. Dropping a
// filler moves all that follows.
SETTINGS_OFFSET(Unused31, 31);
SETTINGS_OFFSET(GridSpacingX, 32);
SETTINGS_OFFSET(GridSpacingZ, 36);
SETTINGS_OFFSET(SnapGridX, 40);
SETTINGS_OFFSET(SnapGridZ, 44);
SETTINGS_OFFSET(DocumentOptionA, 48);
SETTINGS_OFFSET(ShellValue, 50);
SETTINGS_OFFSET(LineStyle, 54);
SETTINGS_OFFSET(LineWeight, 56);
SETTINGS_OFFSET(CustomLineWeight, 58);
SETTINGS_OFFSET(BoundsMinZ, 60);
SETTINGS_OFFSET(BoundsMinX, 64);
SETTINGS_OFFSET(BoundsMaxZ, 68);
SETTINGS_OFFSET(BoundsMaxX, 72);
SETTINGS_OFFSET(SheetSize, 76);
SETTINGS_OFFSET(LotSizeUnit, 86);
SETTINGS_OFFSET(LotWidth, 88);
SETTINGS_OFFSET(LotDepth, 92);
SETTINGS_OFFSET(DimensionStyle, 96);
SETTINGS_OFFSET(ConstructorValues, 98);
SETTINGS_OFFSET(ChoiceCode, 106);
SETTINGS_OFFSET(Reserved108, 108);
SETTINGS_OFFSET(Reserved112, 112);
// Colour fields take six bytes, as 114 to 120 here, so a colour type of another size cannot simply
// be swapped in.
SETTINGS_OFFSET(RenderColor, 114);
SETTINGS_OFFSET(ShapeLineColor, 120);
SETTINGS_OFFSET(ForegroundColor, 126);
SETTINGS_OFFSET(BackgroundColor, 132);
SETTINGS_OFFSET(DisplayPrecision, 138);
SETTINGS_OFFSET(Reserved140, 140);
SETTINGS_OFFSET(DocumentOptionB, 142);
SETTINGS_OFFSET(Unused143, 143);
SETTINGS_OFFSET(ScaleRatio, 144);
SETTINGS_OFFSET(ScaleUnitFrom, 148);
SETTINGS_OFFSET(DisplayUnit, 150);
SETTINGS_OFFSET(RescaleOnScale, 152);
SETTINGS_OFFSET(Unused153, 153);
SETTINGS_OFFSET(ScaleFirstValue, 154);
SETTINGS_OFFSET(ScaleSecondValue, 158);
SETTINGS_OFFSET(CurveSegments, 162);
SETTINGS_OFFSET(MultigonSides, 164);
SETTINGS_OFFSET(Reserved166, 166);
SETTINGS_OFFSET(PickRadius, 168);
SETTINGS_OFFSET(SmoothTension, 170);
SETTINGS_OFFSET(PlanZoom, 172);
SETTINGS_OFFSET(ToolValue, 176);
SETTINGS_OFFSET(DrawFromCenter, 178);
SETTINGS_OFFSET(Reserved179, 179);
SETTINGS_OFFSET(OptionFlags, 180);
SETTINGS_OFFSET(CommandCode, 184);
// The template is embedded in the block and spans 48 bytes, 186 to 234. InitDesignSettings passes
// its address on to be filled in place, so it lives exactly as long as the block.
SETTINGS_OFFSET(PropertyTemplate, 186);
SETTINGS_OFFSET(RenderStyle, 234);
SETTINGS_OFFSET(Reserved236, 236);
SETTINGS_OFFSET(CustomWallThickness, 238);
SETTINGS_OFFSET(WallThickness, 242);
SETTINGS_OFFSET(WallHeight, 246);
SETTINGS_OFFSET(WallColor, 250);
SETTINGS_OFFSET(Reserved256, 256);
SETTINGS_OFFSET(DoorStyle, 264);
SETTINGS_OFFSET(DoorWidth, 266);
SETTINGS_OFFSET(DoorHeight, 270);
SETTINGS_OFFSET(DoorTrimWidth, 274);
SETTINGS_OFFSET(WallLineColor, 278);
SETTINGS_OFFSET(WindowStyle, 284);
SETTINGS_OFFSET(WindowOptionA, 286);
SETTINGS_OFFSET(WindowOptionB, 288);
SETTINGS_OFFSET(WindowWidth, 290);
SETTINGS_OFFSET(WindowHeight, 294);
SETTINGS_OFFSET(WindowElevation, 298);
SETTINGS_OFFSET(WindowTrimWidth, 302);
SETTINGS_OFFSET(WindowColor, 306);
SETTINGS_OFFSET(Reserved312, 312);
SETTINGS_OFFSET(RoofPitch, 314);
SETTINGS_OFFSET(RoofOverhang, 318);
SETTINGS_OFFSET(RoofOptionA, 322);
SETTINGS_OFFSET(Reserved324, 324);
SETTINGS_OFFSET(RoofColor, 328);
SETTINGS_OFFSET(DimensionOption, 334);
SETTINGS_OFFSET(DimensionColor, 336);
SETTINGS_OFFSET(UnitSystem, 342);
SETTINGS_OFFSET(PrintZoom, 344);
SETTINGS_OFFSET(ZoomStep, 348);
SETTINGS_OFFSET(PrintScale, 352);
SETTINGS_OFFSET(EyePosition, 354);
SETTINGS_OFFSET(ProjectionValues, 366);
SETTINGS_OFFSET(MovementSpeed, 396);
SETTINGS_OFFSET(SkyColor, 398);
SETTINGS_OFFSET(Reserved404, 404);
SETTINGS_OFFSET(Reserved406, 406);
SETTINGS_OFFSET(Unused407, 407);
SETTINGS_OFFSET(RoofOptionB, 408);
SETTINGS_OFFSET(NavigationMode, 410);
SETTINGS_OFFSET(CameraTilt, 412);
SETTINGS_OFFSET(CameraHeading, 416);
SETTINGS_OFFSET(NavigationFlagA, 420);
SETTINGS_OFFSET(Unused421, 421);
SETTINGS_OFFSET(CustomColors, 422);
// Four bytes wide, 710 to 714, while TerrainTextureId has only two, 786 to 788. That is why
// ResetSettingsAfterRead narrows the one id and not the other.
SETTINGS_OFFSET(DefaultTextureId, 710);
SETTINGS_OFFSET(Reserved714, 714);
SETTINGS_OFFSET(FillStyle, 716);
SETTINGS_OFFSET(Reserved718, 718);
SETTINGS_OFFSET(Unused719, 719);
SETTINGS_OFFSET(PathwayStyle, 720);
SETTINGS_OFFSET(Reserved722, 722);
SETTINGS_OFFSET(Unused723, 723);
SETTINGS_OFFSET(PathwayWidth, 724);
SETTINGS_OFFSET(Reserved728, 728);
SETTINGS_OFFSET(Reserved740, 740);
SETTINGS_OFFSET(Unused741, 741);
SETTINGS_OFFSET(EdgingColor, 742);
SETTINGS_OFFSET(FenceStyle, 748);
SETTINGS_OFFSET(Reserved750, 750);
SETTINGS_OFFSET(FenceColor, 766);
SETTINGS_OFFSET(GateWidth, 772);
SETTINGS_OFFSET(Reserved776, 776);
SETTINGS_OFFSET(GateColor, 780);
SETTINGS_OFFSET(TerrainTextureId, 786);
SETTINGS_OFFSET(PlantAge, 788);
SETTINGS_OFFSET(GridStyle, 792);
SETTINGS_OFFSET(StairWidth, 794);
SETTINGS_OFFSET(StairStepHeight, 798);
SETTINGS_OFFSET(StairStepDepth, 802);
SETTINGS_OFFSET(StairHandrailHeight, 806);
SETTINGS_OFFSET(StairLeftHandrail, 810);
SETTINGS_OFFSET(StairRightHandrail, 811);
SETTINGS_OFFSET(RailingHeight, 812);
SETTINGS_OFFSET(RailingBalusterSpacing, 816);
SETTINGS_OFFSET(RailingOptionA, 820);
SETTINGS_OFFSET(RailingOptionB, 821);
// Texts are stored inside the block as fixed arrays. This one spans 822 to 1334, which is 512
// bytes, or 511 characters and the closing zero.
SETTINGS_OFFSET(DrevelImagePath, 822);
SETTINGS_OFFSET(ShowDrevelImage, 1334);
SETTINGS_OFFSET(Unused1335, 1335);
SETTINGS_OFFSET(DrevelImageScale, 1336);
SETTINGS_OFFSET(AutoDimensions, 1344);
SETTINGS_OFFSET(OpeningCallouts, 1345);
SETTINGS_OFFSET(ShowFraming, 1346);
SETTINGS_OFFSET(Unused1347, 1347);
SETTINGS_OFFSET(Reserved1348, 1348);
SETTINGS_OFFSET(InactiveColor, 1354);
SETTINGS_OFFSET(ImageExportFlag, 1360);
SETTINGS_OFFSET(Unused1361, 1361);
SETTINGS_OFFSET(Reserved1362, 1362);
SETTINGS_OFFSET(ExchangeValues, 1366);
SETTINGS_OFFSET(ImageQuality, 1378);
SETTINGS_OFFSET(ViewDistance, 1382);
SETTINGS_OFFSET(StudSpacing, 1386);
SETTINGS_OFFSET(ElevationZoom, 1390);
SETTINGS_OFFSET(NorthAngle, 1394);
SETTINGS_OFFSET(Reserved1398, 1398);
SETTINGS_OFFSET(ViewStateA, 1402);
SETTINGS_OFFSET(Reserved1406, 1406);
SETTINGS_OFFSET(Modified, 1410);
SETTINGS_OFFSET(HideDoorsIn3D, 1414);
SETTINGS_OFFSET(DeckHeight, 1418);
SETTINGS_OFFSET(DeckHandrails, 1422);
SETTINGS_OFFSET(Unused1423, 1423);
SETTINGS_OFFSET(DeckHandrailHeight, 1424);
SETTINGS_OFFSET(DeckBalusterSpacing, 1428);
SETTINGS_OFFSET(DeckSkirting, 1432);
SETTINGS_OFFSET(Reserved1433, 1433);
SETTINGS_OFFSET(DeckStepLeftHandrail, 1434);
SETTINGS_OFFSET(DeckStepRightHandrail, 1435);
SETTINGS_OFFSET(DeckStepWidth, 1436);
SETTINGS_OFFSET(DeckStepHeight, 1440);
SETTINGS_OFFSET(VisiblePlans, 1444);
SETTINGS_OFFSET(PlanVisibility, 1448);
SETTINGS_OFFSET(CurrentPlanBits, 1484);
SETTINGS_OFFSET(TextureValue, 1488);
SETTINGS_OFFSET(TrensaMode, 1490);
SETTINGS_OFFSET(Unused1491, 1491);
SETTINGS_OFFSET(ViewStateB, 1492);
SETTINGS_OFFSET(WorkingElevation, 1494);
SETTINGS_OFFSET(WorkingElevationShown, 1498);
SETTINGS_OFFSET(NavigationFlagB, 1504);
SETTINGS_OFFSET(Unused1505, 1505);
SETTINGS_OFFSET(ShadowQuality, 1506);
SETTINGS_OFFSET(FoundationValue, 1508);
SETTINGS_OFFSET(FoundationBeamWidth, 1512);
SETTINGS_OFFSET(FoundationBeamDepth, 1516);
SETTINGS_OFFSET(FoundationPierDiameter, 1520);
SETTINGS_OFFSET(FloorThickness, 1524);
SETTINGS_OFFSET(SectionSymbolValues, 1528);
SETTINGS_OFFSET(Reserved1548, 1548);
SETTINGS_OFFSET(TubLength, 1556);
SETTINGS_OFFSET(TubWidth, 1560);
SETTINGS_OFFSET(ShowerLength, 1564);
SETTINGS_OFFSET(ShowerWidth, 1568);
SETTINGS_OFFSET(DuctWidth, 1572);
SETTINGS_OFFSET(DuctDepth, 1576);
SETTINGS_OFFSET(TopoSlopeAngle, 1580);
SETTINGS_OFFSET(TopoElevation, 1584);
SETTINGS_OFFSET(EyeDropperState, 1588);
SETTINGS_OFFSET(FloriskFilters, 1592);
SETTINGS_OFFSET(FloriskActive, 1612);
SETTINGS_OFFSET(Unused1613, 1613);
SETTINGS_OFFSET(ViewFlags, 1614);
SETTINGS_OFFSET(RunStateC, 1618);
SETTINGS_OFFSET(CrossHairsVisible, 1619);
SETTINGS_OFFSET(RoofToolSoffits, 1620);
SETTINGS_OFFSET(SoffitDepth, 1624);
SETTINGS_OFFSET(CutawayState, 1628);
SETTINGS_OFFSET(CutawayMode, 1632);
SETTINGS_OFFSET(ExcavationDepth, 1634);
SETTINGS_OFFSET(CurvedWallSegmentLength, 1638);
SETTINGS_OFFSET(MaterialScales, 1642);
SETTINGS_OFFSET(PerimeterColor, 1650);
SETTINGS_OFFSET(NextObjectId, 1656);
SETTINGS_OFFSET(NextPointId, 1660);
// The 60 bytes from 1664 to 1724 match the Windows LOGFONT with one-byte characters: 28 bytes of
// numbers and flags, then 32 for the face name. The wide-character variant is 92 bytes and would
// fail the next check.
SETTINGS_OFFSET(TextFont, 1664);
SETTINGS_OFFSET(FlyAroundDistance, 1724);
SETTINGS_OFFSET(WalkthroughElevation, 1728);
SETTINGS_OFFSET(CameraOffset, 1732);
SETTINGS_OFFSET(PlanColors, 1740);
SETTINGS_OFFSET(SnapOffset, 1794);
SETTINGS_OFFSET(WallValueA, 1798);
SETTINGS_OFFSET(WallOptionA, 1802);
SETTINGS_OFFSET(WallHeightC, 1804);
SETTINGS_OFFSET(WallHeightD, 1808);
SETTINGS_OFFSET(WallPitchA, 1812);
SETTINGS_OFFSET(WallPitchB, 1816);
SETTINGS_OFFSET(WallDimensionFlags, 1820);
SETTINGS_OFFSET(WallDimensionTo, 1824);
SETTINGS_OFFSET(WallStyle, 1826);
SETTINGS_OFFSET(WallOptionB, 1830);
SETTINGS_OFFSET(DoorElevation, 1834);
SETTINGS_OFFSET(StairHeight, 1838);
SETTINGS_OFFSET(StairSkirtWalls, 1842);
SETTINGS_OFFSET(StairOpenSteps, 1843);
SETTINGS_OFFSET(SymbolValues, 1844);
SETTINGS_OFFSET(LightProperties, 1860);
SETTINGS_OFFSET(LightSwitchOn, 1861);
SETTINGS_OFFSET(RoofElevationMode, 1862);
SETTINGS_OFFSET(DeckOpenSteps, 1864);
SETTINGS_OFFSET(Unused1865, 1865);
SETTINGS_OFFSET(PathwayShape, 1866);
SETTINGS_OFFSET(ObjectEditLevel, 1868);
SETTINGS_OFFSET(ObjectAutoDimensions, 1872);
SETTINGS_OFFSET(TextOption, 1876);
SETTINGS_OFFSET(WallDimensionMethod, 1880);
SETTINGS_OFFSET(SunlightOn, 1882);
SETTINGS_OFFSET(Unused1883, 1883);
SETTINGS_OFFSET(SunAzimuth, 1884);
SETTINGS_OFFSET(SunAltitude, 1888);
SETTINGS_OFFSET(SunOption, 1892);
SETTINGS_OFFSET(LightIntensity, 1894);
SETTINGS_OFFSET(EyeTilt, 1896);
SETTINGS_OFFSET(AmbientLight, 1900);
SETTINGS_OFFSET(DefaultTextureName, 1904);
SETTINGS_OFFSET(TerrainTextureName, 2416);
SETTINGS_OFFSET(FenceSpanLength, 2928);
SETTINGS_OFFSET(FenceSpanHeight, 2932);
SETTINGS_OFFSET(FencePostWidth, 2936);
SETTINGS_OFFSET(FencePostHeight, 2940);
SETTINGS_OFFSET(FenceGateHeight, 2944);
SETTINGS_OFFSET(TerrainPatchSize, 2948);
SETTINGS_OFFSET(RenderPatchLines, 2952);
SETTINGS_OFFSET(RenderLotBase, 2953);
SETTINGS_OFFSET(TopographyPath, 2954);
SETTINGS_OFFSET(OpeningDetail, 3466);
SETTINGS_OFFSET(LightSwitchGlow, 3478);
SETTINGS_OFFSET(Unused3479, 3479);
SETTINGS_OFFSET(SkylightStyle, 3480);
SETTINGS_OFFSET(SkylightWidth, 3482);
SETTINGS_OFFSET(SkylightHeight, 3486);
SETTINGS_OFFSET(SkylightTrimWidth, 3490);
SETTINGS_OFFSET(OpeningDetailB, 3494);
SETTINGS_OFFSET(ShowTopographyLines, 3498);
SETTINGS_OFFSET(Unused3499, 3499);
SETTINGS_OFFSET(TopographyLineColor, 3500);
SETTINGS_OFFSET(ImperialFormat, 3506);
SETTINGS_OFFSET(MetricFormat, 3508);
SETTINGS_OFFSET(AngleFormat, 3510);
SETTINGS_OFFSET(SiteValue, 3512);
SETTINGS_OFFSET(AutoAdjustLight, 3516);
SETTINGS_OFFSET(StairStringers, 3517);
SETTINGS_OFFSET(StairLongStringerBase, 3518);
SETTINGS_OFFSET(ViewOptionC, 3519);
SETTINGS_OFFSET(NavigationFlagC, 3520);
SETTINGS_OFFSET(LastViewName, 3521);
SETTINGS_OFFSET(Reserved3649, 3649);
SETTINGS_OFFSET(WireBackgroundColor, 3650);
SETTINGS_OFFSET(GridColor, 3656);
SETTINGS_OFFSET(MinorGridColor, 3662);
SETTINGS_OFFSET(LightValues, 3668);
SETTINGS_OFFSET(ViewAngleCode, 3676);
SETTINGS_OFFSET(ViewAngle, 3680);
SETTINGS_OFFSET(FieldOfView, 3684);
SETTINGS_OFFSET(ViewHeading, 3688);
SETTINGS_OFFSET(FlyAroundRadius, 3692);
SETTINGS_OFFSET(ShowMinorGridLines, 3696);
SETTINGS_OFFSET(Unused3697, 3697);
SETTINGS_OFFSET(ElevationView, 3698);
SETTINGS_OFFSET(ElevationViewShown, 3714);
SETTINGS_OFFSET(FoldariMode, 3715);
SETTINGS_OFFSET(SinkLength, 3716);
SETTINGS_OFFSET(SinkWidth, 3720);
SETTINGS_OFFSET(SinkWallOffset, 3724);
SETTINGS_OFFSET(SinkStyle, 3728);
SETTINGS_OFFSET(TubWallOffset, 3730);
SETTINGS_OFFSET(TubStyle, 3734);
SETTINGS_OFFSET(ShowerWallOffset, 3736);
SETTINGS_OFFSET(ShowerStyle, 3740);
SETTINGS_OFFSET(ToiletLength, 3742);
SETTINGS_OFFSET(ToiletWidth, 3746);
SETTINGS_OFFSET(ToiletWallOffset, 3750);
SETTINGS_OFFSET(FixtureStyles, 3754);
SETTINGS_OFFSET(ContourScale, 3766);
SETTINGS_OFFSET(AutoGenerateTerrain, 3770);
SETTINGS_OFFSET(Unused3771, 3771);
SETTINGS_OFFSET(TerrainGridSize, 3772);
SETTINGS_OFFSET(TopographyChanged, 3780);
SETTINGS_OFFSET(Unused3781, 3781);
SETTINGS_OFFSET(JoistAngle, 3782);
SETTINGS_OFFSET(JoistSpacing, 3786);
SETTINGS_OFFSET(JoistSize, 3790);
SETTINGS_OFFSET(JoistMaterial, 3794);
SETTINGS_OFFSET(BeamWidth, 3798);
SETTINGS_OFFSET(BeamDepth, 3802);
SETTINGS_OFFSET(BeamMaterial, 3806);
SETTINGS_OFFSET(ColumnHeight, 3810);
SETTINGS_OFFSET(ColumnDiameter, 3814);
SETTINGS_OFFSET(ColumnMaterial, 3818);
SETTINGS_OFFSET(FoundationPierDepth, 3822);
SETTINGS_OFFSET(CutoutFraming, 3826);
SETTINGS_OFFSET(FloorFraming, 3830);
SETTINGS_OFFSET(Reserved3842, 3842);
// Framing records sit in the block by value and are assigned as a whole in ApplyMetricDefaults.
// This one has 32 bytes, 3858 to 3890: a four-byte code and seven floats.
SETTINGS_OFFSET(DeckFraming, 3858);
SETTINGS_OFFSET(RoofFraming, 3890);
SETTINGS_OFFSET(StairFraming, 3906);
SETTINGS_OFFSET(FramingColor, 3910);
SETTINGS_OFFSET(FramingPlanVisibility, 3916);
SETTINGS_OFFSET(FloorValue, 3920);
SETTINGS_OFFSET(AnimationLength, 3924);
SETTINGS_OFFSET(AnimationShowFlags, 3928);
SETTINGS_OFFSET(AnimationValue, 3932);
SETTINGS_OFFSET(AnimationRenderShadows, 3936);
SETTINGS_OFFSET(Unused3937, 3937);
SETTINGS_OFFSET(AnimationVideoSize, 3938);
SETTINGS_OFFSET(AnimationVideoQuality, 3942);
SETTINGS_OFFSET(ExchangeColor, 3946);
SETTINGS_OFFSET(EdgingWidth, 3952);
SETTINGS_OFFSET(EdgingDepth, 3956);
SETTINGS_OFFSET(EdgingHeight, 3960);
SETTINGS_OFFSET(EdgingWidth2, 3964);
SETTINGS_OFFSET(VaryEdgingHeights, 3968);
SETTINGS_OFFSET(FlipEdgingFace, 3972);
SETTINGS_OFFSET(CustomMaterial, 3976);
SETTINGS_OFFSET(PhotoRenderSettings, 3992);
SETTINGS_OFFSET(PhotoRenderStyle, 4038);
SETTINGS_OFFSET(AutoSnap, 4040);
SETTINGS_OFFSET(LaserAlignment, 4041);
// No field follows to be checked, so this entry fixes where SnapKinds begins but says nothing
// about its length.
SETTINGS_OFFSET(SnapKinds, 4042);
#pragma GCC diagnostic pop

// Shared by the whole program and kept outside the settings block, so clearing a block leaves it
// alone. ApplyMetricDefaults overwrites it for all documents at once.
float AccessoryDefaultSize = 2.0f;
// Also program-wide. ApplyMetricDefaults replaces entries 0, 2, 3 and 4 by position, so the order
// of the five values matters.
float CeilingBuilderDefaults[5] = {12.0f, 96.0f, 12.0f, 3.0f, 18.0f};

namespace {

// A design window made for a new plan (rather than for a file being opened).
bool IsNewDesignCase() {
    // The answer comes from the current document, not from the block being filled. Without a
    // current document the case counts as not new.
    const Document* doc = g_App.currentDocument;
    return doc != nullptr && doc->viewModeFlag != 0;
}

} // namespace

// Gives the live block of the current document, not a copy, so writes through it take effect at
// once. The result is null without a document and also when the document has no block yet; callers
// must test it, as the selection setters do before they touch points. It is looked up anew on each
// call, so a pointer kept across a change of document still refers to the earlier one.
DesignSettings* CurrentDesignSettings() {
    const Document* document = g_App.currentDocument;
    return document ? document->settings : nullptr;
}

// The new block is handed to the caller and not attached to a document here. Should the allocation
// yield null, InitDesignSettings returns at once and the caller receives that null.
DesignSettings* CreateDesignSettings() {
    DesignSettings* settings = AllocRecordOf<DesignSettings>("DesignSettings");
    InitDesignSettings(settings);
    return settings;
}

// Brings a block to its start state in a fixed order: zero everything, fill the general defaults,
// put the user's measurement choices on top, derive the flags, then take the template and
// elevation record from the result. The current document must already be set, since its
// viewModeFlag picks between the new-design values and the others. All earlier content of the
// block is lost, so changes such as ApplyMetricDefaults belong after this call.
void InitDesignSettings(DesignSettings* s) {
    if (!s) {
        return;
    }
    bool newDesign = IsNewDesignCase();
    // Covers reserved and filler bytes too, so a field that no later step assigns reads as zero.
    // This works only while the struct holds plain data; a member with a constructor or owned
    // memory would be wrecked by it.
    memset(s, 0, sizeof *s);

    // Has to come after the clearing, which would wipe it, and before the assignments below, which
    // are meant to win where both set the same field.
    FillSettingsDefaults(s, newDesign);

    s->PrintZoom = newDesign ? 0.5625f : 0.9f;
    // Must be settled before the snap grid is chosen at the end of this function, because that
    // step reads UnitSystem back from the block.
    s->UnitSystem = g_MeasurementDefaults.DefaultToImperial ? kUnitSystemImperial : kUnitSystemMetric;
    s->ImperialFormat = g_MeasurementDefaults.ImperialFormat;
    s->MetricFormat = g_MeasurementDefaults.MetricFormat;
    s->AngleFormat = g_MeasurementDefaults.AngleFormat;

    // A plain assignment, not an OR: only bit 19 is set afterwards, and any flag bit set earlier
    // is dropped. The sync calls therefore stand after it.
    s->OptionFlags = 0x80000;
    SyncDimensionStyleFlags(s);
    SyncPrecisionFlags(s);
    SyncSettingsChoiceFlags(s);

    // The template and the elevation record are taken from the block as it now stands.
    ResetSharedAttributes(s, &s->PropertyTemplate);
    GetWorkingElevation(s, &s->WorkingElevationShown);

    // Only a new design gets a snap grid matched to its units; otherwise SnapGridX and SnapGridZ
    // keep what the earlier steps left in them.
    if (newDesign) {
        // Lengths are in inches under either unit system. Imperial snaps to 12, one foot; metric
        // snaps to 9.84251, which is 25 cm (25 / 2.54).
        float snap = s->UnitSystem == kUnitSystemImperial ? 12.0f : 9.84251f;
        s->SnapGridX = snap;
        s->SnapGridZ = snap;
    }

    // Program-wide colours go back to their start values with every new block. The theme
    // colour is the light grey (242, 242, 242) lightened in HSV and capped: always (240, 240, 240).
    g_App.screenColor = {0xCACA, 0xCFCF, 0xDDDD};
    g_App.themeLightColour = RGB(240, 240, 240);
}

// Replaces imperial start sizes with round metric ones, still expressed in inches: 94.4882 is 240
// cm, as 240 / 2.54 shows. Besides the block it changes the layers of the current document and the
// program-wide accessory and ceiling values, so it is more than a setter for the block passed in.
// With a null block or no current document it changes nothing at all. It does not assign
// UnitSystem itself; that choice is made separately.
void ApplyMetricDefaults(DesignSettings* s) {
    if (!s || !g_App.currentDocument) {
        return;
    }
    // 19.685 inches is 50 cm.
    s->GridSpacingX = 19.685f;
    s->GridSpacingZ = 19.685f;
    // The two thicknesses are 12 cm and 10 cm.
    s->CustomWallThickness = 4.72441f;
    s->WallThickness = 3.937f;
    // The same 240 cm is used below for WalkthroughElevation, StairHeight, ColumnHeight and each
    // layer's Height. A different storey height means going through all of them.
    s->WallHeight = 94.4882f;
    // The door is 83 cm wide and 201.5 cm high.
    s->DoorWidth = 32.6772f;
    s->DoorHeight = 79.3307f;
    s->DoorTrimWidth = 2.75591f;
    s->WindowWidth = 35.4331f;
    s->WindowHeight = 53.1496f;
    s->WindowElevation = 33.4646f;
    s->WindowTrimWidth = 2.75591f;
    s->Reserved312 = 11;
    s->RoofOverhang = 9.6f;
    SetCustomColorDefaults(s);
    s->PathwayWidth = 35.4331f;
    s->GateWidth = 35.4331f;
    s->StairWidth = 31.4961f;
    // A step is 19 cm high and 25 cm deep.
    s->StairStepHeight = 7.48031f;
    s->StairStepDepth = 9.84252f;
    s->StairHandrailHeight = 35.4331f;
    s->RailingHeight = 35.4331f;
    s->RailingBalusterSpacing = 5.90551f;
    // 40 cm. ResetSettingsAfterRead keeps stud spacings of 6 inches or more, so this value
    // survives a read.
    s->StudSpacing = 15.748f;
    s->DeckHeight = 23.622f;
    s->DeckHandrailHeight = 35.4331f;
    s->DeckBalusterSpacing = 5.90551f;
    s->DeckStepWidth = 59.0551f;
    s->DeckStepHeight = 23.622f;
    s->FoundationValue = 11.811f;
    s->FoundationBeamWidth = 11.811f;
    s->FoundationBeamDepth = 11.811f;
    s->FoundationPierDiameter = 11.811f;
    s->FloorThickness = 11.811f;
    // The pair repeats the tub's 180 by 75 cm assigned next and fills exactly the eight bytes up
    // to TubLength.
    s->Reserved1548[0] = 70.8661f;
    s->Reserved1548[1] = 29.5276f;
    s->TubLength = 70.8661f;
    s->TubWidth = 29.5276f;
    s->ShowerLength = 47.2441f;
    s->ShowerWidth = 35.4331f;
    s->DuctWidth = 11.811f;
    s->DuctDepth = 19.685f;
    s->SoffitDepth = 19.685f;
    // 100 cm. ResetSettingsAfterRead puts its own fixed length here, so this one holds only until
    // a block is read.
    s->CurvedWallSegmentLength = 39.3701f;
    s->WalkthroughElevation = 94.4882f;
    s->SnapOffset = 11.811f;
    s->WallValueA = 0.787402f;
    s->WallHeightC = 118.11f;
    s->WallHeightD = 169.291f;
    s->WallPitchA = 9.6f;
    s->WallPitchB = 9.6f;
    s->StairHeight = 94.4882f;
    s->FenceSpanLength = 70.8661f;
    s->FenceSpanHeight = 70.8661f;
    s->FencePostWidth = 23.622f;
    s->FencePostHeight = 70.8661f;
    s->FenceGateHeight = 70.8661f;
    s->SkylightWidth = 35.4331f;
    s->SkylightHeight = 59.0551f;
    s->SkylightTrimWidth = 2.75591f;
    s->SinkLength = 35.4331f;
    s->SinkWidth = 23.622f;
    s->ToiletLength = 23.622f;
    s->ToiletWidth = 32.6772f;
    s->JoistSpacing = 15.748f;
    s->JoistSize = 9.84252f;
    s->BeamWidth = 7.874f;
    s->BeamDepth = 11.811f;
    s->ColumnHeight = 94.4882f;
    s->ColumnDiameter = 5.90551f;
    s->FoundationPierDepth = 35.4331f;
    // The braces replace the whole record, and the values go to members by position: two floats
    // and then the code, 12 bytes in all. Reordering the record's members would silently change
    // what each number sets.
    s->FloorFraming = {15.748f, 90.0f, 2099204};
    // Here the code comes first and the seven floats follow, the reverse of the floor and roof
    // records.
    s->DeckFraming = {6297732, {15.748f, 9.84252f, 90.0f, 5.90551f, 0.0f, 35.4331f, 11.811f}};
    // The inner braces fill the three floats and the code comes last, for 16 bytes in total.
    s->RoofFraming = {{9.84252f, 15.748f, 15.748f}, 0x104};

    // Walks every layer of the current document, hidden and inactive ones included, unlike the
    // selection walks that skip those. The document is known to exist because of the test at the
    // top.
    for (Layer* layer = g_App.currentDocument->firstLayer; layer; layer = layer->Next) {
        // Written with one more digit than WallHeight's 94.4882, and the two round to different
        // floats. Compare layer and wall heights with a tolerance, not for equality.
        layer->Height = 94.48819f;
    }
    // 5 cm in place of 2 inches, for the whole program and not just this document.
    AccessoryDefaultSize = 1.9685f;
    // Entry 1 is not assigned here and keeps its current value, 96 from the initialiser. The
    // others become 30, 30, 8 and 45 cm.
    CeilingBuilderDefaults[0] = 11.811f;
    CeilingBuilderDefaults[2] = 11.811f;
    CeilingBuilderDefaults[3] = 3.1496f;
    CeilingBuilderDefaults[4] = 17.7165f;
}

// Forces a zero into the last byte of each text, because bytes read from storage need not contain
// one and string functions would run on into the next field. A shorter text is unchanged; one that
// fills its array loses its last character, so LastViewName with its 128 bytes keeps at most 127.
// The sizeof expressions rely on the fields being arrays: turned into pointers, they would give
// the pointer's size.
void TerminateSettingsTexts(DesignSettings* s) {
    if (!s) {
        return;
    }
    s->DrevelImagePath[sizeof s->DrevelImagePath - 1] = '\0';
    s->DefaultTextureName[sizeof s->DefaultTextureName - 1] = '\0';
    s->TerrainTextureName[sizeof s->TerrainTextureName - 1] = '\0';
    s->TopographyPath[sizeof s->TopographyPath - 1] = '\0';
    s->LastViewName[sizeof s->LastViewName - 1] = '\0';
    // LF_FACESIZE is the Windows constant for the face name's length, 32 with the closing zero.
    s->TextFont.lfFaceName[LF_FACESIZE - 1] = '\0';
}

// Makes a block usable after its bytes have been read: drops stored state that must not carry
// over, replaces unusable numbers, closes the texts and finally turns texture names into ids. It
// works in place and expects the block to be filled already; running it before the read would have
// no lasting effect.
void ResetSettingsAfterRead(DesignSettings* s) {
    if (!s) {
        return;
    }
    // These fields are cleared whatever was stored, so each opened design starts with them off.
    s->CutawayState = 0;
    s->CrossHairsVisible = 0;
    s->RunStateC = 0;
    s->HideDoorsIn3D = 0;
    s->ShowFraming = 0;
    // Set without looking at the stored value, so a length saved with the block is always
    // replaced.
    s->CurvedWallSegmentLength = 42.0f;
    // The block counts as unmodified after reading. The repairs below do not set the mark again,
    // so a corrected value alone does not make the design look changed.
    s->Modified = 0;
    // The OR adds one bit and leaves the other stored bits of this entry as they were.
    s->PlanVisibility[8] |= 0x100;
    // Written as a negated test so that a NaN is caught too: every comparison with NaN is false,
    // and the negation sends it to the default. A stored 5.9 or 0 becomes 16, while 6 and the
    // metric 15.748 stay. Rewriting it as "less than 6" would let NaN through.
    if (!(s->StudSpacing >= 6.0f)) {
        s->StudSpacing = 16.0f;
    }
    // The same negated form: zero, negative values and NaN become 1, so a usable zoom is above
    // zero.
    if (!(s->ElevationZoom > 0.0f)) {
        s->ElevationZoom = 1.0f;
    }
    // Has to run before the names are used below, since registering a name without a closing zero
    // could read past its array.
    TerminateSettingsTexts(s);
    // An id of -1 together with a stored name means the texture is known only by name. Any other
    // id is kept as it is, and with an empty name the id stays -1, so nothing is registered for a
    // design without such a texture.
    if (s->DefaultTextureId == -1 && s->DefaultTextureName[0] != '\0') {
        s->DefaultTextureId = RegisterTextureName(s->DefaultTextureName);
    }
    if (s->TerrainTextureId == -1 && s->TerrainTextureName[0] != '\0') {
        // The cast fits the two-byte field, so the registered id must lie within 16 bits, at most
        // 32767, to be kept unchanged.
        s->TerrainTextureId = (int16_t)RegisterTextureName(s->TerrainTextureName);
    }
}
