// SavedView3D: a named snapshot of the settings that make up what the 3D pane shows (camera of
// the three navigation modes, cut-away, hidden elements, rendering style, lighting, fields of view
// and the elevation view). A design keeps them in a doubly linked list headed by its Document;
// the 3D navigation code makes, applies and frees them, the design files store them.
#pragma once
#include <cstdint>


constexpr int kSavedViewNameSize = 128;

// Each value copies the DesignSettings field named beside it.
struct SavedView3D {
    SavedView3D* Prev;
    char Name[kSavedViewNameSize];  // empty when created
    int16_t NavigationMode;         // NavigationMode: 1 walk-through, 2 fly-around, 3 aerial
    uint8_t FreeLook;               // ViewOptionC
    float FlyPitch;                 // CameraTilt
    float FlyAzimuth;               // CameraHeading
    float WalkHeading;              // EyePosition[0]
    float WalkEyeX;                 // EyePosition[1]
    float WalkEyeZ;                 // EyePosition[2]
    float FlyDistance;              // FlyAroundDistance
    float WalkEyeHeight;            // WalkthroughElevation
    float OrbitTargetX;             // CameraOffset[0]
    float OrbitTargetZ;             // CameraOffset[1]
    int32_t CutawayHeight;          // CutawayState
    int16_t CutawayMode;            // CutawayMode
    int32_t Hidden3DElements;       // ViewFlags
    uint8_t SettingByte420;         // NavigationFlagA
    int32_t HideDoors;              // HideDoorsIn3D
    uint8_t RenderLotBase;          // RenderLotBase
    uint8_t SettingByte3520;        // NavigationFlagC
    int16_t OrthographicView;       // ViewStateB
    int16_t RenderStyle;            // RenderStyle
    uint8_t TrensaOn;               // TrensaMode
    int16_t TrensaOpacity;          // TextureValue
    float LightBrightness;          // ViewDistance
    uint8_t SunlightOn;             // SunlightOn
    float SunDirection;             // SunAzimuth
    float SunAngle;                 // SunAltitude
    int16_t SunlightIntensity;      // LightIntensity
    float WalkPitch;                // EyeTilt
    float AmbientBrightness;        // AmbientLight
    uint8_t AdjustBackground;       // AutoAdjustLight
    int32_t CameraAngle;            // ViewAngleCode
    float OrbitFieldOfView;         // ViewAngle
    float WalkFieldOfView;          // FieldOfView
    uint8_t TexturedWireframe;      // the program-wide textured-wireframe flag, not a setting
    float AerialAzimuth;            // ViewHeading
    float AerialAltitude;           // FlyAroundRadius
    float ElevationAngle;           // ElevationView[0]
    float ElevationPanX;            // ElevationView[1]
    float ElevationPanY;            // ElevationView[2]
    float ElevationZoom;            // ElevationView[3]
    uint8_t ElevationViewOn;        // ElevationViewShown
    uint8_t PaperModelOn;           // FoldariMode
    SavedView3D* Next;
};

struct DesignSettings;

// Fields 3 to 44 of a view from the settings (and the program's textured-wireframe flag).
void CaptureSavedView(SavedView3D* view, const DesignSettings* settings);

// Allocates a view that copies the current design's view settings (and the program's textured-
// wireframe flag) with an empty name and appends it to the design's list, which owns it. Null
// without a design with settings or when out of memory.
SavedView3D* CreateSavedView();

// Number of views of the current design; 0 without one.
int32_t CountSavedViews();

// Frees every view of the current design and empties its list; nothing without settings.
void FreeSavedViews();

// Unlinks the view from the current design's list (its neighbours joined, the head moved on) and
// frees it. 0 without a design or view, else 1.
int DeleteSavedView(SavedView3D* view);

// The first view in list order whose name equals `name` exactly (lent), or null.
SavedView3D* FindSavedView(const char* name);
