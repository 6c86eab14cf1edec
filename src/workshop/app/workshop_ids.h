// Command, menu, control and resource ids of the workshop. The resource script includes this
// header too, so it holds plain #define lines only. Commands keep the numbers the design program
// and the workshop's tool strips send; never renumber one.
#pragma once

// File.
#define IDM_WS_EXIT                       1
#define IDM_WS_NEW                        2
#define IDM_WS_OPEN                       3
#define IDM_WS_CLOSE                      4
#define IDM_WS_SAVE                       5
#define IDM_WS_SAVE_AS                    6
#define IDM_WS_PRINTER_SETUP              8
#define IDM_WS_PRINT_WIREFRAME            9
// In the shape's menu below, 10 and 11 stand for other commands, so code that gets one of them has
// to know which menu sent it; the number alone cannot tell.
#define IDM_WS_OPEN_PATH                  10
#define IDM_WS_SAVE_FOR_HOST              11
// The shape's right-click menu, tracked apart from the menu bar, takes 10 and 11 again.
#define IDM_WS_SHAPE_REMOVE_POINT         10
#define IDM_WS_SHAPE_ADD_POINT            11
#define IDM_WS_SAVE_TO_LIBRARY            5450
#define IDM_WS_SAVE_TO_COMPONENTS         5478
// FIRST and LAST bound a run without gaps, so one range test takes the four exports and the id
// less FIRST gives a position from 0 to 3: 6502 - 6500 = 2 for EXPORT_12. An export added at the
// end has to move LAST as well.
#define IDM_WS_EXPORT_FIRST               6500
#define IDM_WS_EXPORT_7                   6500
#define IDM_WS_EXPORT_8                   6501
#define IDM_WS_EXPORT_12                  6502
#define IDM_WS_EXPORT_14                  6503
#define IDM_WS_EXPORT_LAST                6503
// The picture exports are no run: 5421 has no name here, so test for them one by one and not from
// BMP to TIFF.
#define IDM_WS_EXPORT_BMP                 5419
#define IDM_WS_EXPORT_JPEG                5420
#define IDM_WS_EXPORT_PNG                 5422
#define IDM_WS_EXPORT_TIFF                5423
#define IDM_WS_EXPORT_DXF_2D              5255
#define IDM_WS_EXPORT_DXF_3D              5256
#define IDM_WS_IMPORT_3DS                 5461
// The four print qualities stand in the same order as the IDM_WS_QUALITY ids and 86 above them:
// 5377 - 86 = 5291 for low, 5380 - 86 = 5294 for excellent.
#define IDM_WS_PRINT_LOW                  5377
#define IDM_WS_PRINT_HIGH                 5378
#define IDM_WS_PRINT_ULTRA                5379
#define IDM_WS_PRINT_EXCELLENT            5380
#define IDM_WS_LOAD_EXCHANGE              5257
#define IDM_WS_CLOSE_ALL                  9000

// Edit.
#define IDM_WS_DELETE                     21
#define IDM_WS_CUT                        18
#define IDM_WS_COPY                       19
#define IDM_WS_PASTE                      20
#define IDM_WS_CLEAR                      5199
#define IDM_WS_UNDO                       5390
#define IDM_WS_REDO                       5391
#define IDM_WS_UNDO_PREFERENCES           5392
#define IDM_WS_SELECT_ALL                 5003
#define IDM_WS_DETECT_ALL                 5004
#define IDM_WS_HIDE_DETECTION             5005
#define IDM_WS_DUPLICATE                  5006
#define IDM_WS_DUPLICATE_PROPERTIES       5007
// The two mirror commands are not neighbours. One more than 5008 is the Custom Options command, so
// the vertical one cannot be reached by adding to the horizontal one.
#define IDM_WS_MIRROR_HORIZONTAL          5008
#define IDM_WS_MIRROR_VERTICAL            5138
#define IDM_WS_LOCK                       5021
#define IDM_WS_UNLOCK                     5022
#define IDM_WS_GROUP                      5025
#define IDM_WS_UNGROUP                    5026
#define IDM_WS_FLIP_HORIZONTAL            5034
#define IDM_WS_FLIP_VERTICAL              5035
#define IDM_WS_NUDGE_UP                   5036
#define IDM_WS_NUDGE_DOWN                 5037
#define IDM_WS_NUDGE_LEFT                 5038
#define IDM_WS_NUDGE_RIGHT                5039
#define IDM_WS_REVOLVE                    6005
#define IDM_WS_ROTATE                     6006
#define IDM_WS_EXTRUDE                    6007
// The corners run clockwise from the top left, so the id less FIRST is a corner number from 0 to
// 3: 5142 - 5140 = 2 for the bottom right.
#define IDM_WS_ALIGN_GRID_FIRST           5140
#define IDM_WS_ALIGN_GRID_TOP_LEFT        5140
#define IDM_WS_ALIGN_GRID_TOP_RIGHT       5141
#define IDM_WS_ALIGN_GRID_BOTTOM_RIGHT    5142
#define IDM_WS_ALIGN_GRID_BOTTOM_LEFT     5143
#define IDM_WS_ALIGN_GRID_LAST            5143
// Nine ids in three groups of three, one group for each axis, each ordered near edge, centre, far
// edge. With n = id - 5485, n / 3 is the axis and n % 3 the place on it: 5490 gives n = 5, so axis
// 1 and place 2, which is right. Keep the order if code is to count this way.
#define IDM_WS_ALIGN_FIRST                5485
#define IDM_WS_ALIGN_TOP                  5485
#define IDM_WS_ALIGN_HCENTER              5486
#define IDM_WS_ALIGN_BOTTOM               5487
#define IDM_WS_ALIGN_LEFT                 5488
#define IDM_WS_ALIGN_VCENTER              5489
#define IDM_WS_ALIGN_RIGHT                5490
#define IDM_WS_ALIGN_BACK                 5491
#define IDM_WS_ALIGN_DCENTER              5492
#define IDM_WS_ALIGN_FRONT                5493
#define IDM_WS_ALIGN_LAST                 5493
#define IDM_WS_GROUP_BUTTON               5246
#define IDM_WS_UNGROUP_QUIET              5477
#define IDM_WS_GRID_PATCH                 6100
#define IDM_WS_ROTATE_BY                  6003

// Design.
#define IDM_WS_LAYER_PROPERTIES           5099
#define IDM_WS_FLOOR_GRID                 5239
#define IDM_WS_FRONT_GRID                 5240
#define IDM_WS_SIDE_GRID                  5241
#define IDM_WS_GRID_VISIBLE               5044
#define IDM_WS_SNAP_TO_GRID               5045
#define IDM_WS_GRID_PROPERTIES            5046
#define IDM_WS_IMAGE_TRACE_PROPERTIES     5475
// A layer command carries its layer in the number, as an offset from FIRST: 10004 is offset 3.
// WM_COMMAND has 16 bits for an id, so these high blocks still have to stay below 65536.
#define IDM_WS_ACTIVE_LAYER_FIRST         10001
#define IDM_WS_ACTIVE_LAYER_LAST          20000
// The number is also the upper bound of the active-layer range, so a range test that includes its
// last id takes this command too. Whichever test comes first decides what 20000 means.
#define IDM_WS_SHOW_ALL_LAYERS            20000
#define IDM_WS_HIDE_ALL_LAYERS            20001
// Starts after the two commands for showing and hiding all layers, so it shares no number with
// them. The range has room for 4998 layers, against 10000 numbers in the active-layer range.
#define IDM_WS_VISIBLE_LAYER_FIRST        20002
#define IDM_WS_VISIBLE_LAYER_LAST         24999
#define IDM_WS_SHOW_ACTIVE_ONLY           30000

// Options.
#define IDM_WS_OBJECT_SIZE                5137
#define IDM_WS_TRANSLUCENCY               5460
#define IDM_WS_PLANAR_MAPPING             5468
#define IDM_WS_SURFACE_MAPPING            5469
#define IDM_WS_OBJECT_SELECTION           5249
#define IDM_WS_POINT_SELECTION            5250
#define IDM_WS_DRAW_FROM_CORNER           5223
#define IDM_WS_DRAW_FROM_CENTER           5018
#define IDM_WS_SMOOTH                     5041
#define IDM_WS_CURVE_TENSION              5042
#define IDM_WS_UNSMOOTH                   5043
// For the decimal precisions the id less FIRST is the digit in the name: 5061 - 5058 = 3. The two
// inch forms at 5063 and 5064 belong to the same range, but there the difference (5 or 6) is no
// count of decimals.
#define IDM_WS_PRECISION_FIRST            5058
#define IDM_WS_PRECISION_0                5058
#define IDM_WS_PRECISION_1                5059
#define IDM_WS_PRECISION_2                5060
#define IDM_WS_PRECISION_3                5061
#define IDM_WS_PRECISION_4                5062
#define IDM_WS_PRECISION_INCHES           5063
#define IDM_WS_PRECISION_FEET_INCHES      5064
#define IDM_WS_PRECISION_LAST             5064
// Lies one past PRECISION_LAST, so a range test for the precisions leaves it out.
#define IDM_WS_PRECISION_PLACEHOLDER      5065
// The state's metricDisplayUnit holds these command numbers themselves, 5268 to 5270, and not an
// index from 0. Another number here would no longer match a unit already held there.
#define IDM_WS_DISPLAY_CM                 5268
#define IDM_WS_DISPLAY_DM                 5269
#define IDM_WS_DISPLAY_M                  5270
#define IDM_WS_ROTATION_ORIGIN_VISIBLE    5401
#define IDM_WS_CUSTOM_OPTIONS             5009
#define IDM_WS_EDIT_PROFILE               5476
#define IDM_WS_AUTO_PROFILE               5481
#define IDM_WS_SHOW_3D_OBJECTS            5479

// View.
#define IDM_WS_RESET_VIEW                 5028
#define IDM_WS_RESET_SCROLL               5400
#define IDM_WS_2D_TOOLS                   5258
#define IDM_WS_3D_TOOLS                   5259
#define IDM_WS_VIEW_TOOLBAR               5480
#define IDM_WS_RENDER_FINAL               5285
#define IDM_WS_QUALITY_LOW                5291
#define IDM_WS_QUALITY_HIGH               5292
#define IDM_WS_QUALITY_ULTRA              5293
#define IDM_WS_QUALITY_EXCELLENT          5294
#define IDM_WS_TRENSA                     5325
#define IDM_WS_WIREFRAME                  5163
// The style names start at 2, so the digit in the name is the id less 5162: 5166 gives 4.
// Wireframe at 5163 lies just below the range and needs a test of its own.
#define IDM_WS_STYLE_FIRST                5164
#define IDM_WS_STYLE_LAST                 5167
#define IDM_WS_STYLE_2                    5164
#define IDM_WS_STYLE_3                    5165
#define IDM_WS_STYLE_4                    5166
#define IDM_WS_STYLE_5                    5167
#define IDM_WS_SHADED                     5224
#define IDM_WS_SHOW_WIREFRAME_PICTURE     5210
#define IDM_WS_SHOW_RENDERING             5211
#define IDM_WS_PERSPECTIVE                5155
#define IDM_WS_PERSPECTIVE_FLAT           5179
#define IDM_WS_ORTHOGRAPHIC               5162
#define IDM_WS_LIGHTING                   5214
#define IDM_WS_SET_ZOOM                   5260
#define IDM_WS_ROTATION_ELEVATION         6010
// The six views come in opposite pairs: top and bottom, left and right, front and back. The number
// after LAST is the perspective command, so there is no room to add a view at the end.
#define IDM_WS_VIEW_FIRST                 5149
#define IDM_WS_VIEW_TOP                   5149
#define IDM_WS_VIEW_BOTTOM                5150
#define IDM_WS_VIEW_LEFT                  5151
#define IDM_WS_VIEW_RIGHT                 5152
#define IDM_WS_VIEW_FRONT                 5153
#define IDM_WS_VIEW_BACK                  5154
#define IDM_WS_VIEW_LAST                  5154
// The cameras keep the order of the views and lie 76 above them: 5151 + 76 = 5227 for left.
// Changing the order of one block alone would break that match. Shaded, at 5224, is just outside
// the range.
#define IDM_WS_CAMERA_FIRST               5225
#define IDM_WS_CAMERA_TOP                 5225
#define IDM_WS_CAMERA_BOTTOM              5226
#define IDM_WS_CAMERA_LEFT                5227
#define IDM_WS_CAMERA_RIGHT               5228
#define IDM_WS_CAMERA_FRONT               5229
#define IDM_WS_CAMERA_BACK                5230
#define IDM_WS_CAMERA_LAST                5230
#define IDM_WS_FIT_VIEW                   5386

// Help.
#define IDM_WS_HELP_CONTENTS              5111
#define IDM_WS_HELP_INDEX                 5219
#define IDM_WS_ABOUT                      5113

// Internal commands of panes and strips.
#define IDM_WS_GRID_DIALOG_DONE           5002
#define IDM_WS_OBJECT_COLOUR              5019
#define IDM_WS_SCROLL_STEP                5029
#define IDM_WS_BACKGROUND_COLOUR          5030
#define IDM_WS_FILL_COLOUR                5134
#define IDM_WS_RESET_COLOURS              5273
#define IDM_WS_ELEVATION_TOGGLE           5265
#define IDM_WS_ELEVATION_HIDE             5271
#define IDM_WS_SET_ELEVATION              5266
#define IDM_WS_WORKING_ELEVATION          5267
#define IDM_WS_GRID_STATE_A               5215
#define IDM_WS_GRID_STATE_B               5216
#define IDM_WS_DISPATCHER_OPTION          5238
#define IDM_WS_REDRAW_A                   5202
#define IDM_WS_REDRAW_B                   5208
// The four title forms are a run from 5100 to 5103. IDM_WS_LAYER_PROPERTIES sits directly below it
// at 5099, so a test needs the exact lower bound.
#define IDM_WS_TITLE_FIRST                5100
#define IDM_WS_TITLE_PATH                 5100
#define IDM_WS_TITLE_PATH_PLANE           5101
#define IDM_WS_TITLE_PLANE                5102
#define IDM_WS_TITLE_LAYER                5103
#define IDM_WS_TITLE_LAST                 5103
// ResetWorkshopState writes this number as a plain 5465 into materialApplyMode, so the start value
// does not follow a change made here. The apply modes are also split: between 5467 and 5482 lie
// the mapping, image trace, profile and toolbar commands among others, so a single range test
// would catch those too.
#define IDM_WS_APPLY_WRAP                 5465
#define IDM_WS_APPLY_GROUPED              5466
#define IDM_WS_APPLY_MATCHING             5467
#define IDM_WS_APPLY_SINGLE               5482
#define IDM_WS_APPLY_SEGMENT              5483
#define IDM_WS_LIBRARY_DISPLAY            5484
#define IDM_WS_DELETE_LIBRARY_OBJECT      6101
#define IDM_WS_LIBRARY_OBJECT_INFO        6102
// The context menus of the library column's entries.
#define IDM_WS_ENTRY_EDIT_DETAILS         10000
// The same number as the command above it. Which of the two is meant depends on the entry whose
// menu was open, not on the id.
#define IDM_WS_ENTRY_ASSIGN_COLOUR        10000
#define IDM_WS_ENTRY_RESET_COLOUR         10001
// The context menus of the palette bar's dividers and entries.
#define IDM_WS_PALETTE_FLIP_SECTION       10002
// The palette menu's numbers, like 10001 above, also fall within the active-layer range that
// starts at 10001. Treated as a layer command, 10002 would be layer offset 1, so these have to be
// told apart by the menu they come from.
#define IDM_WS_PALETTE_EXPAND_ALL         10003
#define IDM_WS_PALETTE_COLLAPSE_ALL       10004
#define IDM_WS_PALETTE_SELECT_IN_LIBRARY  10033
#define IDM_WS_CASCADE                    5193
#define IDM_WS_TILE_HORIZONTAL            5194
#define IDM_WS_ARRANGE_ICONS              5195
#define IDM_WS_TILE_VERTICAL              5196

// Resources.
#define IDR_WS_MAIN_MENU                  128
// Control ids need to differ only among the children of one parent, which is why small numbers
// come back in the dialogs below. They may also equal menu commands: WM_COMMAND from a menu has a
// zero lParam, while a control's notification carries its window handle there.
#define IDC_WS_SURFACE                    1
#define IDC_WS_HSCROLL                    3
#define IDC_WS_VSCROLL                    4
#define IDC_WS_SIZEBOX                    5
#define IDC_WS_MISC_STRIP                 6
// Status help of the strip's four buttons.
#define IDS_WS_STRIP_CENTRE               7001
#define IDS_WS_STRIP_POINTS               7002
#define IDS_WS_STRIP_STYLE                7003
#define IDS_WS_STRIP_VIEWING              7004

// Dialogs of the solid commands and their controls.
#define IDD_WS_REVOLVE                    1039
#define IDC_WS_REVOLVE_ANGLE              3
// Degrees and radians are neighbours because CheckRadioButton takes its group as a first and a
// last id. The Rotate dialog uses the same 3, 6 and 7 for its angle and units.
#define IDC_WS_REVOLVE_DEGREES            6
#define IDC_WS_REVOLVE_RADIANS            7
#define IDC_WS_REVOLVE_RADIUS             8
#define IDD_WS_EXTRUDE                    1041
#define IDC_WS_EXTRUDE_SEGMENTS           10
#define IDC_WS_EXTRUDE_SPACING            11
#define IDD_WS_GRID_PATCH                 1042
#define IDC_WS_PATCH_CELL_WIDTH           10
#define IDC_WS_PATCH_CELL_HEIGHT          20
#define IDC_WS_PATCH_COLUMNS              30
#define IDC_WS_PATCH_ROWS                 40
#define IDC_WS_PATCH_PICTURE              50

// Dialogs of the Edit menu's other commands and their controls.
#define IDD_WS_DUPLICATE_PROPERTIES       1000
#define IDC_WS_DUPLICATE_HORIZONTAL       8
#define IDC_WS_DUPLICATE_VERTICAL         9
#define IDC_WS_DUPLICATE_COUNT            11
#define IDD_WS_ROTATE                     505
#define IDC_WS_ROTATE_ANGLE               3
#define IDC_WS_ROTATE_DEGREES             6
#define IDC_WS_ROTATE_RADIANS             7
// A dialog named by text: the string goes to the dialog call as it is, whereas the numbered
// templates need MAKEINTRESOURCE. It is a narrow string, so it suits the ANSI calls.
#define IDD_WS_CURVE_TENSION              "CURVE_TENSION"
#define IDC_WS_TENSION_VALUE              6
#define IDC_WS_TENSION_SPIN               7
#define IDC_WS_TENSION_STRAIGHTEN         10
#define IDD_WS_SKEW                       506
#define IDC_WS_SKEW_HORIZONTAL            3
#define IDC_WS_SKEW_VERTICAL              4
#define IDD_WS_TRANSLUCENCY               3001
#define IDC_WS_TRANSLUCENCY_BAR           500
#define IDC_WS_TRANSLUCENCY_PERCENT       501

// Dialogs of the Options menu's settings commands and their controls.
#define IDD_WS_GRID_SPACING               "GRID_PROP"
#define IDC_WS_GRID_GRIDLINE_H            7
#define IDC_WS_GRID_GRIDLINE_V            8
#define IDC_WS_GRID_SNAP_H                9
#define IDC_WS_GRID_SNAP_V                10
#define IDC_WS_GRID_NUDGE_1               20
#define IDC_WS_GRID_NUDGE_2               21
#define IDC_WS_GRID_NUDGE_3               22
// Each distance is ten above the nudge id it goes with: 21 and 31 belong together. Keep both runs
// in step when one grows.
#define IDC_WS_GRID_NUDGE_DISTANCE_1      30
#define IDC_WS_GRID_NUDGE_DISTANCE_2      31
#define IDC_WS_GRID_NUDGE_DISTANCE_3      32
#define IDC_WS_GRID_WIDTH                 40
#define IDC_WS_GRID_HEIGHT                41
#define IDC_WS_GRID_DEPTH                 42
#define IDC_WS_GRID_VISIBLE               50
#define IDC_WS_GRID_CONSTRAIN             51
#define IDD_WS_SET_ZOOM                   1040
#define IDC_WS_ZOOM_PERCENT               6
#define IDD_WS_SCROLL_STEP                1005
#define IDC_WS_SCROLL_STEP_VALUE          6
#define IDC_WS_SCROLL_STEP_SPIN           7
#define IDD_WS_UNDO_PREFERENCES           1092
#define IDC_WS_UNDO_LEVELS                5
#define IDC_WS_UNDO_OFF                   10
#define IDD_WS_SET_ELEVATION              1049
#define IDD_WS_WORKING_ELEVATION          1068
#define IDD_WS_ROTATION_ELEVATION         1043
// One value id serves the three elevation dialogs above, so shared code can read the field without
// knowing which of them is open.
#define IDC_WS_ELEVATION_VALUE            5
#define IDD_WS_LIGHTING                   1032
// The light directions are a run of five, 10 to 14, so the id less FIRST is a direction number
// from 0 to 4. Brightness follows at 15 and must stay outside the range.
#define IDC_WS_LIGHT_FIRST_DIRECTION      10
#define IDC_WS_LIGHT_LAST_DIRECTION       14
#define IDC_WS_LIGHT_BRIGHTNESS           15

// Dialogs of the snap modes that take a value. The on-segment percentage takes 2019, as 2017 is
// the layer-name prompt's.
#define IDD_WS_SEGMENT_OFFSET             2018
#define IDD_WS_SNAP_PERCENTAGE            2019
// Shared by the two snap dialogs above, which differ in their template only as far as these ids
// go.
#define IDC_WS_SNAP_VALUE                 6

// The trace pictures of the three grids: per grid its "Set Image..." button, width, height, path,
// visible box and preview (floor 1xx and 500, front 2xx and 501, side 3xx and 502).
#define IDD_WS_IMAGE_TRACE                "IMAGE_TRACE_PROP"
// The hundreds digit picks the grid and the rest the field: 302 is the side grid's height and 202
// the front grid's. With the grid counted from 0, a field is 100 * (grid + 1) + field.
#define IDC_WS_TRACE_FLOOR_SET            100
#define IDC_WS_TRACE_FLOOR_WIDTH          101
#define IDC_WS_TRACE_FLOOR_HEIGHT         102
#define IDC_WS_TRACE_FLOOR_PATH           103
#define IDC_WS_TRACE_FLOOR_VISIBLE        104
#define IDC_WS_TRACE_FRONT_SET            200
#define IDC_WS_TRACE_FRONT_WIDTH          201
#define IDC_WS_TRACE_FRONT_HEIGHT         202
#define IDC_WS_TRACE_FRONT_PATH           203
#define IDC_WS_TRACE_FRONT_VISIBLE        204
#define IDC_WS_TRACE_SIDE_SET             300
#define IDC_WS_TRACE_SIDE_WIDTH           301
#define IDC_WS_TRACE_SIDE_HEIGHT          302
#define IDC_WS_TRACE_SIDE_PATH            303
#define IDC_WS_TRACE_SIDE_VISIBLE         304
// The previews leave the hundreds scheme and count the grids from 500 in the same order: floor 0,
// front 1, side 2.
#define IDC_WS_TRACE_FLOOR_PREVIEW        500
#define IDC_WS_TRACE_FRONT_PREVIEW        501
#define IDC_WS_TRACE_SIDE_PREVIEW         502

// The program's own options and the design's colours.
#define IDD_WS_CUSTOM_OPTIONS             "CUSTOM_OPTIONS"
#define IDC_WS_OPTIONS_MULTIGON_SIDES     21
#define IDC_WS_OPTIONS_AUTO_RESET         30
#define IDC_WS_OPTIONS_START_WIREFRAME    31
#define IDC_WS_OPTIONS_OBJECT_COLOURS     32
// The three handle ids must stay a run, since FillFields passes the first and last to
// CheckRadioButton. Their order matches the stored setting: 41 - 40 = 1 is small.
#define IDC_WS_OPTIONS_HANDLES_OFF        40
#define IDC_WS_OPTIONS_HANDLES_SMALL      41
#define IDC_WS_OPTIONS_HANDLES_LARGE      42
// The id less FIRST is the index that ColourOf takes: 204 - 200 = 4 is the new-object colour. A
// further swatch needs a larger LAST and a larger kColourCount, with entries in ColourOf and in
// the default colours.
#define IDC_WS_OPTIONS_FIRST_SWATCH       200
#define IDC_WS_OPTIONS_LAST_SWATCH        207
// Kept clear of the swatch range, or a click on the button would be taken for a click on a swatch.
#define IDC_WS_OPTIONS_RESET_COLOURS      250
#define IDC_WS_OPTIONS_SMOOTHNESS_2D      500
#define IDC_WS_OPTIONS_SENSITIVITY        501
#define IDC_WS_OPTIONS_QUALITY_3D         502
