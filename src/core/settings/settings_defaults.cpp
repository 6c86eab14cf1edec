// The defaults of the settings block that follow from the block alone, and the option bits
// that mirror its dimension style, choice and precision codes.
#include "core/settings/design_settings.h"

#include <cstring>

#include "core/ids/command_ids.h"

namespace {

// Called first by FillSettingsDefaults. Of the values here only GridVisible depends on newDesign;
// the snap and minor grid settings are the same for both kinds of block.
void SetViewAndGridDefaults(DesignSettings* s, bool newDesign) {
    s->Reserved0 = 0.5f;
    s->Reserved4 = -0.5f;
    s->Reserved8 = 1;
    // X 2400 and Z -2400 equal BoundsMaxX and BoundsMinZ from SetDrawingAndAreaDefaults, so the
    // origin starts on a corner of the default design area. Nothing derives one from the other: a
    // new default area needs these two literals changed as well.
    s->PlanOriginX = 2400.0f;
    s->PlanOriginOffset = 0.0f;
    s->PlanOriginZ = -2400.0f;
    s->ViewPlane = 2;
    s->GridEnabled = 1;
    s->SelectOptionA = 0;
    s->SelectOptionB = 0;
    s->Reserved27 = 1;
    s->Reserved28 = 0;
    s->GridVisible = newDesign ? 1 : 0;
    s->SnapToGrid = 1;
    // Grid spacing and snap spacing are separate pairs: with 12 here and 1 below, there are twelve
    // snap steps to a grid square in each direction.
    s->GridSpacingX = 12.0f;
    s->GridSpacingZ = 12.0f;
    s->SnapGridX = 1.0f;
    s->SnapGridZ = 1.0f;
    s->DocumentOptionA = 50;
    s->ShellValue = 12.0f;
    s->GridStyle = 1;
    s->ShowDrevelImage = 0;
    s->DrevelImageScale[0] = 1.0f;
    s->DrevelImageScale[1] = 1.0f;
    s->SnapOffset = 12.0f;
    s->ShowMinorGridLines = 1;
    s->AutoSnap = 1;
    s->LaserAlignment = 1;
    // 0x2F sets bits 0 to 3 and bit 5 and leaves bit 4 clear.
    s->SnapKinds = 0x2F;
}

void SetDrawingAndAreaDefaults(DesignSettings* s) {
    s->LineStyle = 6;
    s->LineWeight = 1;
    s->CustomLineWeight = 10;
    s->ObjectEditLevel = 0;
    s->ObjectAutoDimensions = 1;
    s->TextOption = 0;
    s->WallDimensionMethod = 0;

    // The area is centred on zero and 4800 units on each side (2400 - -2400). Set3DViewDefaults
    // reads BoundsMaxZ to place the eye, so these lines have to run before it.
    s->BoundsMinZ = -2400.0f;
    s->BoundsMinX = -2400.0f;
    s->BoundsMaxZ = 2400.0f;
    s->BoundsMaxX = 2400.0f;
    const int16_t sheet[5] = {19, 1, 1, 1, 1};
    memcpy(s->SheetSize, sheet, sizeof sheet);
    s->LotSizeUnit = 1;
    s->LotWidth = 200.0f;
    s->LotDepth = 200.0f;
}

void SetDimensionAndOptionDefaults(DesignSettings* s, bool newDesign) {
    // The style is stored as a command code, not as an index. SyncDimensionStyleFlags subtracts
    // the first code again, so this default has offset 3 and corresponds to option bit 3 (0x8).
    // The bit itself is not set here.
    s->DimensionStyle = IDM_DIMENSION_END_STYLE_FIRST + 3;
    s->ConstructorValues[0] = 0.0f;
    s->ConstructorValues[1] = 0.0f;
    s->ChoiceCode = kChoiceCodeNone;
    s->Reserved108 = 4.0f;
    s->Reserved112 = 9;
    s->RenderColor = {0xFFFF, 0xFFFF, 0xFFFF};
    s->ShapeLineColor = {0x0000, 0x0000, 0x0000};
    s->ForegroundColor = {0x0000, 0x0000, 0x0000};
    s->BackgroundColor = {0xFFFF, 0xFFFF, 0xFFFF};
    s->DisplayPrecision = IDM_PRECISION_LAST;
    s->Reserved140 = 24;
    s->DocumentOptionB = 1;
    // The ratio agrees with the two scale values below: 1 / 0.0277778 is about 36. The three are
    // written as separate literals, so a change to one needs the others recalculated.
    s->ScaleRatio = 36.0f;
    s->ScaleUnitFrom = 1;
    s->DisplayUnit = 1;
    s->RescaleOnScale = 0;
    s->ScaleFirstValue = 1.0f;
    s->ScaleSecondValue = 0.0277778f;
    s->CurveSegments = 10;
    s->MultigonSides = 6;
    s->Reserved166 = 50;
    s->PickRadius = 12;
    s->SmoothTension = 8;
    // One of the three values that depend on newDesign, with GridVisible and AutoDimensions: a new
    // design starts at the smaller zoom of 0.5625.
    s->PlanZoom = newDesign ? 0.5625f : 0.9f;
    s->ToolValue = 100;
    s->DrawFromCenter = 0;
    s->Reserved179 = 0;
    s->CommandCode = IDM_TITLE_FILE_NAME;
    s->AutoDimensions = newDesign ? 0 : 1;
    s->OpeningCallouts = 1;
    s->ShowFraming = 0;
    s->Reserved1348 = {0xFFFF, 0xFFFF, 0xFFFF};
    // The colour channels are 16 bits wide, and each here repeats an 8-bit value in both bytes:
    // 0xD0 * 257 = 0xD0D0. That way 0xFF becomes the full 0xFFFF.
    s->InactiveColor = {0xD0D0, 0xE8E8, 0xFFFF};
    s->SiteValue = 0.0f;
}

void Set3DViewDefaults(DesignSettings* s) {
    s->RenderStyle = 5;
    s->Reserved236 = 9;
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = 0.0f;
    // Derived from the design area, with the default bounds 2400 - 125 = 2275. If the bounds were
    // not filled yet, the eye would be placed from whatever the block held before. It is computed
    // once and does not follow later changes of the area.
    s->EyePosition[2] = s->BoundsMaxZ - 125.0f;
    // The initialiser goes by member order: ValueC, ValueD and ValueH are integers, the others
    // floats.
    s->ProjectionValues = {100000.0f, 9.0f, 30, 12, 2000.0f, 45.0f, 50000.0f, 4};
    s->MovementSpeed = 8;
    s->SkyColor = {0xFFFF, 0xFFFF, 0xFFFF};
    s->Reserved404 = 1;
    s->Reserved406 = 1;
    s->RoofOptionB = 0;
    s->NavigationMode = 1;
    s->CameraTilt = 20.0f;
    s->CameraHeading = 330.0f;
    s->NavigationFlagA = 0;
    SetCustomColorDefaults(s);
    s->DefaultTextureId = 1550;
    s->ImageExportFlag = 0;
    s->Reserved1362 = 0.25f;
    s->ExchangeValues[0] = 200.0f;
    s->ExchangeValues[1] = 100.0f;
    s->ExchangeValues[2] = -200.0f;
    s->ImageQuality = 8;
    s->ViewDistance = 40000.0f;
    s->ElevationZoom = 1.0f;
    s->NorthAngle = 0.0f;
    s->Reserved1398 = 0.0f;
    s->ViewStateA = 0;
    s->Reserved1406 = 5;
    s->Modified = 0;
    s->HideDoorsIn3D = 0;
    s->TextureValue = 235;
    s->TrensaMode = 0;
    s->ViewStateB = 0;
    s->ShadowQuality = 5;
    s->ViewFlags = 0;
    s->RunStateC = 0;
    s->CrossHairsVisible = 0;
    s->CutawayState = 0;
    s->CutawayMode = 0;
    // The fly-around camera starts well back from the point it circles: at 0 it would stand on
    // that point and show nothing but the ground under it.
    s->FlyAroundDistance = 2000.0f;
    s->WalkthroughElevation = 120.0f;
    s->CameraOffset[0] = 0.0f;
    s->CameraOffset[1] = 0.0f;
    s->EyeTilt = 0.0f;
    s->ViewOptionC = 1;
    s->NavigationFlagC = 0;
    s->Reserved3649 = 0;
    s->ViewAngleCode = 5318;
    s->ViewAngle = 38.0f;
    s->FieldOfView = 45.0f;
    s->ViewHeading = 270.0f;
    s->FlyAroundRadius = 2400.0f;
    s->ElevationView[0] = 0.0f;
    s->ElevationView[1] = 0.0f;
    s->ElevationView[2] = 0.0f;
    s->ElevationView[3] = 0.75f;
    s->ElevationViewShown = 0;
    s->FoldariMode = 0;
    for (int32_t& value : s->CustomMaterial) {
        value = 0;
    }
}

// Lengths are in inches. ApplyMetricDefaults replaces imperial defaults afterwards, so it has to
// run after this fill, not before it.
void SetWallDoorWindowRoofDefaults(DesignSettings* s) {
    s->CustomWallThickness = 5.0f;
    s->WallThickness = 4.0f;
    // StairHeight and ColumnHeight also default to 96, each as its own literal; changing the wall
    // height here does not move them.
    s->WallHeight = 96.0f;
    s->WallColor = {0xE0E0, 0xE0E0, 0xE0E0};
    s->Reserved256[0] = 0.0f;
    s->Reserved256[1] = 0.0f;
    s->DoorStyle = 501;
    s->DoorWidth = 30.0f;
    s->DoorHeight = 80.0f;
    s->DoorTrimWidth = 3.0f;
    s->WallLineColor = {0xB0B0, 0x7C7C, 0x1E1E};
    s->WindowStyle = 600;
    s->WindowOptionA = 0;
    s->WindowOptionB = 1;
    s->WindowWidth = 36.0f;
    s->WindowHeight = 56.0f;
    // Elevation 24 plus WindowHeight 56 gives 80, the same figure as DoorHeight. Changing one of
    // the three ends that match.
    s->WindowElevation = 24.0f;
    s->WindowTrimWidth = 3.0f;
    s->WindowColor = {0xB0B0, 0x7C7C, 0x1E1E};
    s->Reserved312 = 12;
    s->RoofPitch = 7.0f;
    s->RoofOverhang = 10.0f;
    s->RoofOptionA = 1;
    s->Reserved324[0] = 0;
    s->Reserved324[1] = 0;
    s->RoofColor = {0xEEEE, 0xD6D6, 0xA8A8};
    s->DimensionOption = 11;
    s->DimensionColor = {0x0000, 0x0000, 0x0000};
    s->ZoomStep = 0.5f;
    s->PrintScale = 9;
    s->StudSpacing = 16.0f;
    for (uint8_t& soffit : s->RoofToolSoffits) {
        soffit = 1;
    }
    s->SoffitDepth = 18.0f;
    s->CurvedWallSegmentLength = 42.0f;
    for (int16_t& scale : s->MaterialScales) {
        scale = 100;
    }
    s->PerimeterColor = {0xF2F2, 0xF2F2, 0xFFFF};
    s->WallValueA = 0.5f;
    s->WallOptionA = 0;
    s->WallHeightC = 120.0f;
    s->WallHeightD = 168.0f;
    s->WallPitchA = 10.0f;
    s->WallPitchB = 10.0f;
    s->WallDimensionFlags = 0;
    s->WallDimensionTo = 0;
    s->WallStyle = 0;
    s->WallOptionB = 1;
    s->DoorElevation = 0.0f;
    s->RoofElevationMode = 0;
    s->OpeningDetail[0] = 8;
    s->OpeningDetail[1] = 3;
    s->OpeningDetail[2] = 3;
    s->SkylightStyle = 800;
    s->SkylightWidth = 36.0f;
    s->SkylightHeight = 56.0f;
    s->SkylightTrimWidth = 3.0f;
    s->OpeningDetailB = 5;
}

void SetSiteDefaults(DesignSettings* s) {
    s->Reserved714 = 0;
    s->FillStyle = 0;
    s->Reserved718 = 0;
    s->PathwayStyle = 0;
    s->Reserved722 = 0;
    s->PathwayWidth = 36.0f;
    s->Reserved728[0] = 2.0f;
    s->Reserved728[1] = 2.0f;
    s->Reserved728[2] = 5.5f;
    s->Reserved740 = 1;
    s->EdgingColor = {0xC7C7, 0x9B9B, 0x7070};
    s->FenceStyle = 703;
    s->Reserved750[0] = 6.0f;
    s->Reserved750[1] = 36.0f;
    s->Reserved750[2] = 3.0f;
    s->Reserved750[3] = 4.0f;
    s->FenceColor = {0xFFFF, 0xFFFF, 0xFFFF};
    s->GateWidth = 36.0f;
    s->Reserved776 = 36.0f;
    s->GateColor = {0xFFFF, 0xFFFF, 0xFFFF};
    s->TerrainTextureId = 1158;
    s->PlantAge = 18.0f;
    s->TopoSlopeAngle = 5.0f;
    s->TopoElevation = 0.0f;
    s->EyeDropperState = 0;
    // 65535 sets the low 16 bits of each 32-bit entry. The stored value is positive, so it is not
    // equal to -1.
    for (int32_t& filter : s->FloriskFilters) {
        filter = 65535;
    }
    s->FloriskActive = 0;
    s->ExcavationDepth = 36.0f;
    s->PathwayShape = 0;
    s->FenceSpanLength = 72.0f;
    s->FenceSpanHeight = 72.0f;
    s->FencePostWidth = 24.0f;
    s->FencePostHeight = 72.0f;
    s->FenceGateHeight = 72.0f;
    s->TerrainPatchSize = 72.0f;
    s->RenderPatchLines = 1;
    s->RenderLotBase = 1;
    s->ContourScale = 4.0f;
    s->AutoGenerateTerrain = 1;
    s->TerrainGridSize[0] = 0;
    s->TerrainGridSize[1] = 0;
    s->TopographyChanged = 0;
    s->EdgingWidth = 4.0f;
    s->EdgingDepth = 4.0f;
    s->EdgingHeight = 5.0f;
    s->EdgingWidth2 = 0;
    s->VaryEdgingHeights = 1;
    s->FlipEdgingFace = 0;
}

void SetStairDeckFloorDefaults(DesignSettings* s) {
    s->StairWidth = 48.0f;
    s->StairStepHeight = 7.0f;
    s->StairStepDepth = 10.0f;
    s->StairHandrailHeight = 36.0f;
    s->StairLeftHandrail = 1;
    s->StairRightHandrail = 1;
    s->RailingHeight = 36.0f;
    s->RailingBalusterSpacing = 6.0f;
    s->RailingOptionA = 1;
    s->RailingOptionB = 1;
    s->StairHeight = 96.0f;
    s->StairSkirtWalls = 1;
    s->StairOpenSteps = 0;
    s->StairStringers = 0;
    s->StairLongStringerBase = 0;

    s->DeckHeight = 24.0f;
    s->DeckHandrails = 1;
    s->DeckHandrailHeight = 36.0f;
    s->DeckBalusterSpacing = 6.0f;
    s->DeckSkirting = 1;
    s->Reserved1433 = 0;
    s->DeckStepLeftHandrail = 1;
    s->DeckStepRightHandrail = 1;
    s->DeckStepWidth = 60.0f;
    // Equal to DeckHeight above, so the default steps and the default deck agree at 24; the two
    // are independent fields.
    s->DeckStepHeight = 24.0f;
    s->FoundationValue = 12.0f;
    s->FoundationBeamWidth = 12.0f;
    s->FoundationBeamDepth = 12.0f;
    s->FoundationPierDiameter = 12.0f;
    s->FloorThickness = 12.0f;
    for (int32_t& value : s->SectionSymbolValues) {
        value = 8;
    }
    s->DuctWidth = 12.0f;
    s->DuctDepth = 20.0f;
    s->DeckOpenSteps = 0;
    s->FloorValue = 2.0f;
}

void SetPlanDefaults(DesignSettings* s) {
    // The same mask as PlanVisibility[1] below, and CurrentPlanBits is 0x2, which is bit 1. A
    // different starting plan means changing all of these together.
    s->VisiblePlans = 0x10E;
    // Entries 2 to 7 each hold 0x102 plus the bit of their own index: entry 4 is 0x102 | 0x10 =
    // 0x112. Entries 0, 1 and 8 do not follow that pattern, so the table cannot be replaced by a
    // loop over all nine.
    const uint32_t planVisibility[9] = {0x301, 0x10E, 0x106, 0x10A, 0x112, 0x122, 0x142, 0x182, 0x182};
    memcpy(s->PlanVisibility, planVisibility, sizeof planVisibility);
    s->CurrentPlanBits = 0x2;
    s->WorkingElevation = 0.0f;
    s->NavigationFlagB = 0;
    s->FramingPlanVisibility = 0x253;
}

void SetFixtureDefaults(DesignSettings* s) {
    s->Reserved1548[0] = 60.0f;
    s->Reserved1548[1] = 30.0f;
    s->TubLength = 60.0f;
    s->TubWidth = 30.0f;
    s->ShowerLength = 48.0f;
    s->ShowerWidth = 36.0f;
    s->SinkLength = 20.0f;
    s->SinkWidth = 17.0f;
    s->SinkWallOffset = 0.0f;
    s->SinkStyle = 0;
    s->TubWallOffset = 0.0f;
    s->TubStyle = 0;
    s->ShowerWallOffset = 0.0f;
    s->ShowerStyle = 0;
    s->ToiletLength = 24.0f;
    s->ToiletWidth = 30.0f;
    s->ToiletWallOffset = 0.0f;
    for (int16_t& style : s->FixtureStyles) {
        style = 0;
    }
}

void SetIdentifierAndTextDefaults(DesignSettings* s) {
    // Both counters restart at 1 whatever the block held. Filling the block of a design that
    // already has numbered objects or points therefore loses its counts.
    s->NextObjectId = 1;
    s->NextPointId = 1;
    // The zeroed structure leaves the weight and width to the font mapper and clears the unused
    // end of the face name, so no stray bytes reach the raw stored block.
    LOGFONTA font = {};
    // A negative height asks Windows for a character height of 13 units; a positive one would mean
    // the cell height, including internal leading.
    font.lfHeight = -13;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 0x34;
    // Six bytes are the five letters and the terminating zero.
    memcpy(font.lfFaceName, "Arial", 6);
    s->TextFont = font;
}

void SetColorDefaults(DesignSettings* s) {
    const RGB16 planColors[9] = {
        {0xC0C0, 0x0000, 0x0000}, {0x0000, 0x0000, 0x0000}, {0xFFFF, 0x8080, 0x0000},
        {0x0000, 0xC0C0, 0xC0C0}, {0x0000, 0x0000, 0xC0C0}, {0xC0C0, 0x0000, 0xC0C0},
        {0xC0C0, 0x7C7C, 0x2020}, {0x0000, 0xC0C0, 0x0000}, {0x0000, 0x4040, 0x8888},
    };
    memcpy(s->PlanColors, planColors, sizeof planColors);
    s->ShowTopographyLines = 1;
    s->TopographyLineColor = {0xC1C1, 0xDDDD, 0xC1C1};
    s->WireBackgroundColor = {0x0000, 0x0000, 0x0000};
    s->GridColor = {0xE6E6, 0xE6E6, 0xE6E6};
    s->MinorGridColor = {0xF0F0, 0xF0F0, 0xF0F0};
    s->FramingColor = {0xC0C0, 0x0000, 0x0000};
}

void SetSymbolAndLightingDefaults(DesignSettings* s) {
    const int32_t symbolValues[4] = {80, 63, 80, 2};
    memcpy(s->SymbolValues, symbolValues, sizeof symbolValues);
    s->LightProperties = 0;
    s->LightSwitchOn = 1;
    s->LightSwitchGlow = 1;
    s->LightValues[0] = 75.0f;
    s->LightValues[1] = 25.0f;

    s->SunlightOn = 1;
    s->SunAzimuth = 135.0f;
    s->SunAltitude = 30.0f;
    s->SunOption = -1;
    s->LightIntensity = 100;
    s->AmbientLight = 1.12f;
    s->AutoAdjustLight = 1;
    PhotoRenderBlock& photo = s->PhotoRenderSettings;
    // Clearing the whole record first zeroes the unused bytes and FlagsD, which no line below
    // sets. Without it a refilled block would keep their old contents, and those bytes are stored
    // in files.
    photo = {};
    photo.ValueA = 210;
    photo.FlagA = 1;
    photo.ValueB = 1;
    photo.ValueC = 90;
    photo.FlagB = 1;
    photo.ValueD = 90;
    photo.ValueE = 5;
    photo.FlagC = 1;
    photo.ValueF = 3;
    photo.ValueG = 0;
    photo.Color = {0xFFFF, 0xFFFF, 0xFFFF};
    photo.ValueH = 90;
    photo.ValueI = 1200.0f;
    photo.ValueJ = 24.0f;
    photo.ValueK = 0.04f;
    photo.ValueL = 0.02f;
    s->PhotoRenderStyle = IDM_3D_PHOTO_REALISTIC_RENDERING_SHADED;
}

// The material words are FramingFlag bits, which ApplyFramingDefaults copies unchanged into new
// objects. A replacement value should hold at most one of the material bits Wood, Steel, Concrete,
// Block and Foam.
void SetFramingDefaults(DesignSettings* s) {
    s->JoistAngle = 0;
    s->JoistSpacing = 24.0f;
    s->JoistSize = 10.0f;
    // 2099204 is 0x200804: Joists, RimJoist and Wood. FloorFraming below uses the same word.
    s->JoistMaterial = 2099204;
    s->BeamWidth = 8.0f;
    s->BeamDepth = 12.0f;
    // FramingFlag::BeamSteel; the column default below, 0x2000, is ColumnSteel.
    s->BeamMaterial = 0x10000;
    s->ColumnHeight = 96.0f;
    s->ColumnDiameter = 6.0f;
    s->ColumnMaterial = 0x2000;
    s->FoundationPierDepth = 36.0f;
    // RimJoist and Wood, without the Joists bit that the floor default has.
    s->CutoutFraming = 0x804;
    s->FloorFraming = {16.0f, 90.0f, 2099204};
    memset(s->Reserved3842, 0, sizeof s->Reserved3842);
    // 6297732 is 0x601884: Decking, Joists, PostPiers, RimJoist and Wood, plus 0x80, which
    // FramingFlag does not name and which would be lost if the word were rebuilt from the names.
    // ApplyObjectDefaults picks the seven sizes by index: spacing 16, size 10, joist angle 90,
    // board width 6, board angle 0, pier depth 36, pier diameter 12.
    s->DeckFraming = {6297732, {16.0f, 10.0f, 90.0f, 6.0f, 0.0f, 36.0f, 12.0f}};
    // Here the sizes come before the material, the reverse of DeckFraming: rafter size 10, rafter
    // spacing 16, truss spacing 16. 0x104 is Rafters and Wood; without the Rafters bit the roof
    // would be framed with trusses.
    s->RoofFraming = {{10.0f, 16.0f, 16.0f}, 0x104};
    // FramingFlag::Wood. ApplyObjectDefaults also gives this word to every object kind it has no
    // case for, so a change reaches beyond stairs.
    s->StairFraming = 4;
}

void SetAnimationDefaults(DesignSettings* s) {
    s->AnimationLength = 2;
    s->AnimationShowFlags = 0x3F;
    s->AnimationValue = 0;
    s->AnimationRenderShadows = 0;
    s->AnimationVideoSize = 1;
    s->AnimationVideoQuality = 3;
    s->ExchangeColor = {0x0000, 0x0000, 0x0000};
}

// Only adds a bit. The Sync functions clear their own group first, or the bit of the previous code
// would stay set beside the new one. The bit number must be 0 to 31.
void SetOptionBit(DesignSettings* s, int bit) {
    s->OptionFlags |= (uint32_t)1 << bit;
}

} // namespace

// Overwrites a block in place, and the order matters in one spot: the area defaults must precede
// the 3D view defaults. Text fields such as DrevelImagePath and TopographyPath are not touched, so
// a used block keeps them, while CreateDesignSettings starts from zeros.
void FillSettingsDefaults(DesignSettings* s, bool newDesign) {
    if (!s) {
        return;
    }
    SetViewAndGridDefaults(s, newDesign);
    SetDrawingAndAreaDefaults(s);
    SetDimensionAndOptionDefaults(s, newDesign);
    Set3DViewDefaults(s);
    SetWallDoorWindowRoofDefaults(s);
    SetSiteDefaults(s);
    SetStairDeckFloorDefaults(s);
    SetPlanDefaults(s);
    SetFixtureDefaults(s);
    SetIdentifierAndTextDefaults(s);
    SetColorDefaults(s);
    SetSymbolAndLightingDefaults(s);
    SetFramingDefaults(s);
    SetAnimationDefaults(s);
}

// OptionFlags is shared: bits 0 to 6 mirror the dimension style, 9 to 11 the choice code and 12 to
// 18 the precision. Each Sync function changes only its own group. Call the matching one after
// changing a code, since nothing here updates the bits by itself.
void SyncDimensionStyleFlags(DesignSettings* s) {
    if (!s) {
        return;
    }
    s->OptionFlags &= ~0x7Fu;
    // A code outside the range leaves all seven bits clear. The seven-bit mask also limits the
    // range to seven codes; an eighth would spill into bit 7, which SharedAttributesOfSettings
    // reads as a separate value.
    if (s->DimensionStyle >= kFirstDimensionStyleCode && s->DimensionStyle <= kLastDimensionStyleCode) {
        SetOptionBit(s, s->DimensionStyle - kFirstDimensionStyleCode);
    }
}

void SyncSettingsChoiceFlags(DesignSettings* s) {
    if (!s) {
        return;
    }
    s->OptionFlags &= ~((1u << 9) | (1u << 10) | (1u << 11));
    if (s->ChoiceCode >= IDM_UNIT_CHOICE_FIRST && s->ChoiceCode <= IDM_UNIT_CHOICE_LAST) {
        // The second choice code has offset 1 and sets bit 10 (0x400).
        SetOptionBit(s, 9 + (s->ChoiceCode - IDM_UNIT_CHOICE_FIRST));
    }
}

void SyncPrecisionFlags(DesignSettings* s) {
    if (!s) {
        return;
    }
    // The mask is 0x7F000. The default, IDM_PRECISION_LAST, sets the highest bit the range uses.
    s->OptionFlags &= ~(0x7Fu << 12);
    if (s->DisplayPrecision >= kFirstPrecisionCode && s->DisplayPrecision <= kLastPrecisionCode) {
        SetOptionBit(s, 12 + (s->DisplayPrecision - kFirstPrecisionCode));
    }
}

// The block is read without a null check, so the caller must pass a valid one.
SharedAttributes SharedAttributesOfSettings(const DesignSettings* settings, int16_t pattern, int16_t textAlignment) {
    // Zeroing first gives the unused bytes between the pairs a defined value.
    SharedAttributes r = {};
    r.first = 1;
    r.patternSame = 1;
    r.pattern = pattern;
    r.lineColourSame = 1;
    r.lineColour = settings->ForegroundColor;
    r.lineWidthSame = 1;
    r.lineWidth = settings->LineWeight;
    r.fillColourSame = 1;
    // The fill takes ShapeLineColor and the line above takes ForegroundColor. Both default to
    // black, so a mix-up would not show with a default block.
    r.fillColour = settings->ShapeLineColor;
    r.lineStyleSame = 1;
    r.lineStyle = settings->LineStyle;
    r.dimensionBit7Same = 1;
    // Shifting and masking gives 0 or 1. With OptionFlags 0x188, bits 7 and 8 both read as 1 and
    // the remaining 0x8 is the style bit. No Sync function clears these two bits, so they survive
    // a change of style.
    r.dimensionBit7 = (settings->OptionFlags >> 7) & 1;
    r.dimensionStyleSame = 1;
    // The full command code is passed on, not its offset or option bit; the same holds for
    // ChoiceCode below.
    r.dimensionStyle = settings->DimensionStyle;
    r.dimensionBit8Same = 1;
    r.dimensionBit8 = (settings->OptionFlags >> 8) & 1;
    r.dimensionPlacementSame = 1;
    r.dimensionPlacement = settings->ChoiceCode;
    r.textAlignmentSame = 1;
    r.textAlignment = textAlignment;
    return r;
}
