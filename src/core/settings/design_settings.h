// DesignSettings: the per-design settings block. Its bytes are stored raw in design, undo and
// recovery files, so the layout below is a file format: little-endian, unaligned, 4046 bytes.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "core/base/rgb16.h"
#include "core/ids/command_ids.h"

#pragma pack(push, 1)

// What the selected objects have in common (line-weight and pattern pane): a `first` flag,
// then pairs of a same-flag and a value, each pair on an even offset.
struct SharedAttributes {
    uint8_t first;
    uint8_t patternSame;
    int16_t pattern;
    uint8_t lineColourSame;
    uint8_t unused5;
    RGB16 lineColour;
    uint8_t lineWidthSame;
    uint8_t unused13;
    int16_t lineWidth;
    uint8_t fillColourSame;
    uint8_t unused17;
    RGB16 fillColour;
    uint8_t lineStyleSame;
    uint8_t unused25;
    int16_t lineStyle;
    uint8_t dimensionBit7Same;
    uint8_t unused29;
    int16_t dimensionBit7;
    uint8_t dimensionStyleSame;
    uint8_t unused33;
    int16_t dimensionStyle;
    uint8_t dimensionBit8Same;
    uint8_t unused37;
    int16_t dimensionBit8;
    uint8_t dimensionPlacementSame;
    uint8_t unused41;
    int16_t dimensionPlacement;
    uint8_t textAlignmentSame;
    uint8_t unused45;
    int16_t textAlignment;
};
static_assert(sizeof(SharedAttributes) == 48, "SharedAttributes is a 48-byte record");

// The common elevation of the selection (working-elevation slider).
struct SharedElevation {
    uint8_t first;
    uint8_t same;
    float value;
};
static_assert(sizeof(SharedElevation) == 6, "SharedElevation is a 6-byte record");

// Eight 3D projection values kept in the block; nothing reads them.
struct ProjectionValueSet {
    float ValueA;
    float ValueB;
    int32_t ValueC;
    int32_t ValueD;
    float ValueE;
    float ValueF;
    float ValueG;
    int16_t ValueH;
};
static_assert(sizeof(ProjectionValueSet) == 30, "projection values are 30 bytes");

// "Floor Framing Properties": joist spacing, angle and the framing material bits.
struct FloorFramingSet {
    float Spacing;
    float Angle;
    uint32_t Material;
};

// "Deck Framing Properties": the material bits and seven sizes.
struct DeckFramingSet {
    uint32_t Material;
    float Values[7];
};

// "Roof Framing Properties": three sizes and the material bits.
struct RoofFramingSet {
    float Values[3];
    uint32_t Material;
};

// Photo-render options read by the render settings and the exported lights.
struct PhotoRenderBlock {
    int16_t ValueA;     // 3992
    uint8_t FlagA;      // 3994
    uint8_t Unused3995;
    int16_t ValueB;     // 3996
    int16_t ValueC;     // 3998
    uint8_t FlagB;      // 4000
    uint8_t Unused4001;
    int16_t ValueD;     // 4002
    int16_t ValueE;     // 4004
    uint8_t FlagC;      // 4006
    uint8_t FlagsD[3];  // 4007
    int16_t ValueF;     // 4010
    int16_t ValueG;     // 4012
    RGB16 Color;        // 4014
    int16_t ValueH;     // 4020
    float ValueI;       // 4022
    float ValueJ;       // 4026
    float ValueK;       // 4030
    float ValueL;       // 4034
};
static_assert(sizeof(PhotoRenderBlock) == 46, "photo-render settings are 46 bytes");

// Field names and meanings: lengths in inches (or the design's unit), angles in degrees; the
// design area, view origin and walk-through eye x and y in plan display units.
struct DesignSettings {
    float Reserved0; // 0
    float Reserved4; // 4
    int16_t Reserved8; // 8
    float PlanOriginX; // 10
    float PlanOriginOffset; // 14
    float PlanOriginZ; // 18
    int16_t ViewPlane; // 22
    uint8_t GridEnabled; // 24
    uint8_t SelectOptionA; // 25
    uint8_t SelectOptionB; // 26
    uint8_t Reserved27; // 27
    uint8_t Reserved28; // 28
    uint8_t GridVisible; // 29
    uint8_t SnapToGrid; // 30
    uint8_t Unused31; // 31, reserved
    float GridSpacingX; // 32
    float GridSpacingZ; // 36
    float SnapGridX; // 40
    float SnapGridZ; // 44
    int16_t DocumentOptionA; // 48
    float ShellValue; // 50
    int16_t LineStyle; // 54
    int16_t LineWeight; // 56
    int16_t CustomLineWeight; // 58
    float BoundsMinZ; // 60
    float BoundsMinX; // 64
    float BoundsMaxZ; // 68
    float BoundsMaxX; // 72
    int16_t SheetSize[5]; // 76
    int16_t LotSizeUnit; // 86
    float LotWidth; // 88
    float LotDepth; // 92
    int16_t DimensionStyle; // 96
    float ConstructorValues[2]; // 98
    int16_t ChoiceCode; // 106
    float Reserved108; // 108
    int16_t Reserved112; // 112
    RGB16 RenderColor; // 114
    RGB16 ShapeLineColor; // 120
    RGB16 ForegroundColor; // 126
    RGB16 BackgroundColor; // 132
    int16_t DisplayPrecision; // 138
    int16_t Reserved140; // 140
    uint8_t DocumentOptionB; // 142
    uint8_t Unused143; // 143, reserved
    float ScaleRatio; // 144
    int16_t ScaleUnitFrom; // 148
    int16_t DisplayUnit; // 150
    uint8_t RescaleOnScale; // 152
    uint8_t Unused153; // 153, reserved
    float ScaleFirstValue; // 154
    float ScaleSecondValue; // 158
    int16_t CurveSegments; // 162
    int16_t MultigonSides; // 164
    int16_t Reserved166; // 166
    int16_t PickRadius; // 168
    int16_t SmoothTension; // 170
    float PlanZoom; // 172
    int16_t ToolValue; // 176
    uint8_t DrawFromCenter; // 178
    uint8_t Reserved179; // 179
    uint32_t OptionFlags; // 180
    int16_t CommandCode; // 184
    SharedAttributes PropertyTemplate; // 186
    int16_t RenderStyle; // 234
    int16_t Reserved236; // 236
    float CustomWallThickness; // 238
    float WallThickness; // 242
    float WallHeight; // 246
    RGB16 WallColor; // 250
    float Reserved256[2]; // 256
    int16_t DoorStyle; // 264
    float DoorWidth; // 266
    float DoorHeight; // 270
    float DoorTrimWidth; // 274
    RGB16 WallLineColor; // 278
    int16_t WindowStyle; // 284
    int16_t WindowOptionA; // 286
    int16_t WindowOptionB; // 288
    float WindowWidth; // 290
    float WindowHeight; // 294
    float WindowElevation; // 298
    float WindowTrimWidth; // 302
    RGB16 WindowColor; // 306
    int16_t Reserved312; // 312
    float RoofPitch; // 314
    float RoofOverhang; // 318
    int16_t RoofOptionA; // 322
    int16_t Reserved324[2]; // 324
    RGB16 RoofColor; // 328
    int16_t DimensionOption; // 334
    RGB16 DimensionColor; // 336
    int16_t UnitSystem; // 342
    float PrintZoom; // 344
    float ZoomStep; // 348
    int16_t PrintScale; // 352
    float EyePosition[3]; // 354
    ProjectionValueSet ProjectionValues; // 366
    int16_t MovementSpeed; // 396
    RGB16 SkyColor; // 398
    int16_t Reserved404; // 404
    uint8_t Reserved406; // 406
    uint8_t Unused407; // 407, reserved
    int16_t RoofOptionB; // 408
    int16_t NavigationMode; // 410
    float CameraTilt; // 412
    float CameraHeading; // 416
    uint8_t NavigationFlagA; // 420
    uint8_t Unused421; // 421, reserved
    uint32_t CustomColors[72]; // 422
    int32_t DefaultTextureId; // 710
    int16_t Reserved714; // 714
    int16_t FillStyle; // 716
    uint8_t Reserved718; // 718
    uint8_t Unused719; // 719, reserved
    int16_t PathwayStyle; // 720
    uint8_t Reserved722; // 722
    uint8_t Unused723; // 723, reserved
    float PathwayWidth; // 724
    float Reserved728[3]; // 728
    uint8_t Reserved740; // 740
    uint8_t Unused741; // 741, reserved
    RGB16 EdgingColor; // 742
    int16_t FenceStyle; // 748
    float Reserved750[4]; // 750
    RGB16 FenceColor; // 766
    float GateWidth; // 772
    float Reserved776; // 776
    RGB16 GateColor; // 780
    int16_t TerrainTextureId; // 786
    float PlantAge; // 788
    int16_t GridStyle; // 792
    float StairWidth; // 794
    float StairStepHeight; // 798
    float StairStepDepth; // 802
    float StairHandrailHeight; // 806
    uint8_t StairLeftHandrail; // 810
    uint8_t StairRightHandrail; // 811
    float RailingHeight; // 812
    float RailingBalusterSpacing; // 816
    uint8_t RailingOptionA; // 820
    uint8_t RailingOptionB; // 821
    char DrevelImagePath[512]; // 822
    uint8_t ShowDrevelImage; // 1334
    uint8_t Unused1335; // 1335, reserved
    float DrevelImageScale[2]; // 1336
    uint8_t AutoDimensions; // 1344
    uint8_t OpeningCallouts; // 1345
    uint8_t ShowFraming; // 1346
    uint8_t Unused1347; // 1347, reserved
    RGB16 Reserved1348; // 1348
    RGB16 InactiveColor; // 1354
    uint8_t ImageExportFlag; // 1360
    uint8_t Unused1361; // 1361, reserved
    float Reserved1362; // 1362
    float ExchangeValues[3]; // 1366
    int32_t ImageQuality; // 1378
    float ViewDistance; // 1382
    float StudSpacing; // 1386
    float ElevationZoom; // 1390
    float NorthAngle; // 1394, true north in degrees, added to the sun's azimuth
    float Reserved1398; // 1398
    int32_t ViewStateA; // 1402
    int32_t Reserved1406; // 1406
    int32_t Modified; // 1410
    int32_t HideDoorsIn3D; // 1414
    float DeckHeight; // 1418
    uint8_t DeckHandrails; // 1422
    uint8_t Unused1423; // 1423, reserved
    float DeckHandrailHeight; // 1424
    float DeckBalusterSpacing; // 1428
    uint8_t DeckSkirting; // 1432
    uint8_t Reserved1433; // 1433
    uint8_t DeckStepLeftHandrail; // 1434
    uint8_t DeckStepRightHandrail; // 1435
    float DeckStepWidth; // 1436
    float DeckStepHeight; // 1440
    uint32_t VisiblePlans; // 1444
    uint32_t PlanVisibility[9]; // 1448
    uint32_t CurrentPlanBits; // 1484
    int16_t TextureValue; // 1488
    uint8_t TrensaMode; // 1490
    uint8_t Unused1491; // 1491, reserved
    int16_t ViewStateB; // 1492
    float WorkingElevation; // 1494
    SharedElevation WorkingElevationShown; // 1498
    uint8_t NavigationFlagB; // 1504
    uint8_t Unused1505; // 1505, reserved
    int16_t ShadowQuality; // 1506
    float FoundationValue; // 1508
    float FoundationBeamWidth; // 1512
    float FoundationBeamDepth; // 1516
    float FoundationPierDiameter; // 1520
    float FloorThickness; // 1524
    int32_t SectionSymbolValues[5]; // 1528
    float Reserved1548[2]; // 1548
    float TubLength; // 1556
    float TubWidth; // 1560
    float ShowerLength; // 1564
    float ShowerWidth; // 1568
    float DuctWidth; // 1572
    float DuctDepth; // 1576
    float TopoSlopeAngle; // 1580
    float TopoElevation; // 1584
    int32_t EyeDropperState; // 1588
    int32_t FloriskFilters[5]; // 1592
    uint8_t FloriskActive; // 1612
    uint8_t Unused1613; // 1613, reserved
    uint32_t ViewFlags; // 1614
    uint8_t RunStateC; // 1618
    uint8_t CrossHairsVisible; // 1619
    uint8_t RoofToolSoffits[4]; // 1620
    float SoffitDepth; // 1624
    int32_t CutawayState; // 1628
    int16_t CutawayMode; // 1632
    float ExcavationDepth; // 1634
    float CurvedWallSegmentLength; // 1638
    int16_t MaterialScales[4]; // 1642
    RGB16 PerimeterColor; // 1650
    int32_t NextObjectId; // 1656
    int32_t NextPointId; // 1660
    LOGFONTA TextFont; // 1664
    float FlyAroundDistance; // 1724
    float WalkthroughElevation; // 1728
    float CameraOffset[2]; // 1732
    RGB16 PlanColors[9]; // 1740
    float SnapOffset; // 1794
    float WallValueA; // 1798
    int16_t WallOptionA; // 1802
    float WallHeightC; // 1804
    float WallHeightD; // 1808
    float WallPitchA; // 1812
    float WallPitchB; // 1816
    int32_t WallDimensionFlags; // 1820
    int16_t WallDimensionTo; // 1824
    int32_t WallStyle; // 1826
    int32_t WallOptionB; // 1830
    float DoorElevation; // 1834
    float StairHeight; // 1838
    uint8_t StairSkirtWalls; // 1842
    uint8_t StairOpenSteps; // 1843
    int32_t SymbolValues[4]; // 1844
    uint8_t LightProperties; // 1860
    uint8_t LightSwitchOn; // 1861
    int16_t RoofElevationMode; // 1862
    uint8_t DeckOpenSteps; // 1864
    uint8_t Unused1865; // 1865, reserved
    int16_t PathwayShape; // 1866
    int32_t ObjectEditLevel; // 1868
    int32_t ObjectAutoDimensions; // 1872
    int32_t TextOption; // 1876
    int16_t WallDimensionMethod; // 1880
    uint8_t SunlightOn; // 1882
    uint8_t Unused1883; // 1883, reserved
    float SunAzimuth; // 1884
    float SunAltitude; // 1888
    int16_t SunOption; // 1892
    int16_t LightIntensity; // 1894
    float EyeTilt; // 1896
    float AmbientLight; // 1900
    char DefaultTextureName[512]; // 1904
    char TerrainTextureName[512]; // 2416
    float FenceSpanLength; // 2928
    float FenceSpanHeight; // 2932
    float FencePostWidth; // 2936
    float FencePostHeight; // 2940
    float FenceGateHeight; // 2944
    float TerrainPatchSize; // 2948
    uint8_t RenderPatchLines; // 2952
    uint8_t RenderLotBase; // 2953
    char TopographyPath[512]; // 2954
    int32_t OpeningDetail[3]; // 3466
    uint8_t LightSwitchGlow; // 3478
    uint8_t Unused3479; // 3479, reserved
    int16_t SkylightStyle; // 3480
    float SkylightWidth; // 3482
    float SkylightHeight; // 3486
    float SkylightTrimWidth; // 3490
    int32_t OpeningDetailB; // 3494
    uint8_t ShowTopographyLines; // 3498
    uint8_t Unused3499; // 3499, reserved
    RGB16 TopographyLineColor; // 3500
    int16_t ImperialFormat; // 3506
    int16_t MetricFormat; // 3508
    int16_t AngleFormat; // 3510
    float SiteValue; // 3512
    uint8_t AutoAdjustLight; // 3516
    uint8_t StairStringers; // 3517
    uint8_t StairLongStringerBase; // 3518
    uint8_t ViewOptionC; // 3519
    uint8_t NavigationFlagC; // 3520
    char LastViewName[128]; // 3521
    uint8_t Reserved3649; // 3649
    RGB16 WireBackgroundColor; // 3650
    RGB16 GridColor; // 3656
    RGB16 MinorGridColor; // 3662
    float LightValues[2]; // 3668
    int32_t ViewAngleCode; // 3676
    float ViewAngle; // 3680
    float FieldOfView; // 3684
    float ViewHeading; // 3688
    float FlyAroundRadius; // 3692
    uint8_t ShowMinorGridLines; // 3696
    uint8_t Unused3697; // 3697, reserved
    float ElevationView[4]; // 3698
    uint8_t ElevationViewShown; // 3714
    uint8_t FoldariMode; // 3715
    float SinkLength; // 3716
    float SinkWidth; // 3720
    float SinkWallOffset; // 3724
    int16_t SinkStyle; // 3728
    float TubWallOffset; // 3730
    int16_t TubStyle; // 3734
    float ShowerWallOffset; // 3736
    int16_t ShowerStyle; // 3740
    float ToiletLength; // 3742
    float ToiletWidth; // 3746
    float ToiletWallOffset; // 3750
    int16_t FixtureStyles[6]; // 3754
    float ContourScale; // 3766
    uint8_t AutoGenerateTerrain; // 3770
    uint8_t Unused3771; // 3771, reserved
    int32_t TerrainGridSize[2]; // 3772
    uint8_t TopographyChanged; // 3780
    uint8_t Unused3781; // 3781, reserved
    int32_t JoistAngle; // 3782
    float JoistSpacing; // 3786
    float JoistSize; // 3790
    uint32_t JoistMaterial; // 3794
    float BeamWidth; // 3798
    float BeamDepth; // 3802
    uint32_t BeamMaterial; // 3806
    float ColumnHeight; // 3810
    float ColumnDiameter; // 3814
    uint32_t ColumnMaterial; // 3818
    float FoundationPierDepth; // 3822
    uint32_t CutoutFraming; // 3826
    FloorFramingSet FloorFraming; // 3830
    uint8_t Reserved3842[16]; // 3842
    DeckFramingSet DeckFraming; // 3858
    RoofFramingSet RoofFraming; // 3890
    int32_t StairFraming; // 3906
    RGB16 FramingColor; // 3910
    uint32_t FramingPlanVisibility; // 3916
    float FloorValue; // 3920
    int32_t AnimationLength; // 3924
    uint32_t AnimationShowFlags; // 3928
    int32_t AnimationValue; // 3932
    uint8_t AnimationRenderShadows; // 3936
    uint8_t Unused3937; // 3937, reserved
    int32_t AnimationVideoSize; // 3938
    int32_t AnimationVideoQuality; // 3942
    RGB16 ExchangeColor; // 3946
    float EdgingWidth; // 3952
    float EdgingDepth; // 3956
    float EdgingHeight; // 3960
    int32_t EdgingWidth2; // 3964
    int32_t VaryEdgingHeights; // 3968
    int32_t FlipEdgingFace; // 3972
    int32_t CustomMaterial[4]; // 3976
    PhotoRenderBlock PhotoRenderSettings; // 3992
    int16_t PhotoRenderStyle; // 4038
    uint8_t AutoSnap; // 4040
    uint8_t LaserAlignment; // 4041
    uint32_t SnapKinds; // 4042
};

#pragma pack(pop)

constexpr size_t kDesignSettingsSize = 4046;
static_assert(sizeof(DesignSettings) == kDesignSettingsSize, "DesignSettings is a 4046-byte block");

// Unit systems of UnitSystem.
constexpr int16_t kUnitSystemImperial = 3;
constexpr int16_t kUnitSystemMetric = 4;

// Command codes mirrored into OptionFlags.
constexpr int16_t kFirstDimensionStyleCode = IDM_DIMENSION_END_STYLE_FIRST;
constexpr int16_t kLastDimensionStyleCode = IDM_DIMENSION_END_STYLE_LAST;
constexpr int16_t kChoiceCodeNone = IDM_UNIT_CHOICE_NONE;
constexpr int16_t kFirstPrecisionCode = IDM_PRECISION_FIRST;
constexpr int16_t kLastPrecisionCode = IDM_PRECISION_LAST;

// The settings of the current design (lent); null when no design is open or it has none.
DesignSettings* CurrentDesignSettings();

// Allocates a zeroed block and fills it with InitDesignSettings; null when memory is exhausted.
// The caller owns the block and frees it with FreeRecord (it owns nothing else).
DesignSettings* CreateDesignSettings();

// Writes every default into the block (nothing for null). A current design whose window was made
// for a new plan gets the new-design values (zoom, grid visibility, dimensions, snap grid).
void InitDesignSettings(DesignSettings* settings);

// Writes the defaults of every field that follows from the block alone, over what it holds:
// neither the unit preferences, the option bits, the attribute template and the elevation record
// nor the program-wide colours that InitDesignSettings adds. Nothing for null.
void FillSettingsDefaults(DesignSettings* settings, bool newDesign);

// The attributes new shapes take from a settings block: every value marked the same, the block's
// colours, line weight and style and dimension values, with the given pattern and text alignment.
SharedAttributes SharedAttributesOfSettings(const DesignSettings* settings, int16_t pattern, int16_t textAlignment);

// Fills the colour chooser's 72 custom colours with their defaults.
void SetCustomColorDefaults(DesignSettings* settings);

// Replaces the imperial defaults by the metric ones, sets the heights of the current design's
// layers to 240 cm and the program-wide accessory and ceiling-builder defaults to metric sizes.
// Nothing for a null block or when no design is current.
void ApplyMetricDefaults(DesignSettings* settings);

// Bring the OptionFlags bits in line with DimensionStyle, ChoiceCode and DisplayPrecision.
void SyncDimensionStyleFlags(DesignSettings* settings);
void SyncSettingsChoiceFlags(DesignSettings* settings);
void SyncPrecisionFlags(DesignSettings* settings);

// Ends every text field of a block read from a file within its field (nothing for null).
void TerminateSettingsTexts(DesignSettings* settings);

// Resets the run-time fields of a block just read from a file and repairs values that must stay
// in range (stud spacing, elevation zoom, the Detail plan bit), and re-registers custom textures.
void ResetSettingsAfterRead(DesignSettings* settings);

// Program-wide defaults of two tools, which the metric defaults change.
// Default size of new wall accessories, in inches (2 at start, 5 cm after metric defaults).
extern float AccessoryDefaultSize;

// The five defaults of the ceiling and floor builder, in inches: 12, 96, 12, 3 and 18 at start.
extern float CeilingBuilderDefaults[5];
