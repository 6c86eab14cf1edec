// The ids of the main program's menu commands, shared by the resource scripts (menu 128, the
// accelerators) and the code. Add-ons and older language libraries send and carry these numbers:
// never renumber one. Generated once from the menu; from then on a new command gets its line here.
#pragma once


// File
#define IDM_FILE_NEW                                             2
// The resource compiler reads this header as well as the C++ code. It understands #define but not
// constexpr, so these ids stay macros with plain numbers, unlike the cabinet codes. The low ids
// are also the standard dialog button codes of Windows: 3 is IDABORT, and 2 just above is
// IDCANCEL. A handler that sees dialog buttons and menu commands must know which window a number
// came from.
#define IDM_FILE_OPEN                                            3

// File > Open Recent
#define IDM_FILE_OPEN_RECENT_BROWSE                              48000
// Ids from 48000 up do not fit a signed 16-bit integer: 48010 stored in an int16_t reads back as
// -17526. Keep command ids in an int or an unsigned 16-bit type, which is also how WM_COMMAND
// carries them, in the low word of wParam.
#define IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST                   48010

// File
#define IDM_FILE_OPEN_SAMPLE_PLAN                                5700
#define IDM_FILE_CLOSE                                           4
#define IDM_FILE_SAVE                                            5
// 6 is also IDYES, the value MessageBox returns for its Yes button. Do not pass a message box's
// result on as a command id, or a Yes would read as Save As.
#define IDM_FILE_SAVE_AS                                         6

// File > Import
#define IDM_FILE_IMPORT_OBJECT_FILE                              5000
#define IDM_FILE_IMPORT_DXF_DWG_FILE                             5097
#define IDM_FILE_IMPORT_SKETCHUP_FILE                            5471
#define IDM_FILE_IMPORT_3DS_FILE                                 5600
#define IDM_FILE_IMPORT_ACCESSORY_TO_LIBRARY                     5467
#define IDM_FILE_IMPORT_MATERIAL_TO_LIBRARY                      5468
#define IDM_FILE_IMPORT_PLANT_TO_LIBRARY                         5469

// File > Export
#define IDM_FILE_EXPORT_DXF_DWG_FILE                             5095
// Separate from the image export ids 5420 to 5424 and from 5245, which have no item of the menu
// bar. Code that enables or disables image export as a whole has to name all of them, since the
// numbers do not form one range.
#define IDM_FILE_EXPORT_3D_IMAGE                                 5429
#define IDM_FILE_EXPORT_VRML                                     5370
#define IDM_FILE_EXPORT_ANIMATION                                5531

// File
#define IDM_FILE_PRINT_PREVIEW                                   5518
// Fit-to-page printing has the low id 9, while printing to scale is 5273 and the 3D view is 5430.
// The print commands cannot be tested as a range. In the preview, fit to page is yet another
// command, 5517.
#define IDM_FILE_PRINT_TO_FIT_PAGE                               9
#define IDM_FILE_PRINT_TO_SCALE                                  5273
#define IDM_FILE_PRINT_3D_VIEW                                   5430
// 1 is also IDOK, which the Windows dialog manager sends when Enter is pressed in a dialog without
// another default button. A dialog's WM_COMMAND must therefore not be forwarded unfiltered to the
// frame, where 1 means Exit.
#define IDM_FILE_EXIT                                            1

// Edit
#define IDM_EDIT_UNDO                                            5367
#define IDM_EDIT_REDO                                            5368
#define IDM_EDIT_UNDO_PREFERENCES                                5369
#define IDM_EDIT_CUT                                             18
#define IDM_EDIT_COPY                                            19
#define IDM_EDIT_PASTE                                           20
// The menu bar's Delete. The context menu has its own id, IDM_CONTEXT_DELETE (21), so a change to
// how deletion is enabled or handled must cover both numbers.
#define IDM_EDIT_DELETE                                          5199
#define IDM_EDIT_SELECT_ALL                                      5003

// Edit > Nudge
#define IDM_EDIT_NUDGE_UP                                        5036
// Up, down, left and right run from 5036 to 5039 without a gap, directly after the two flip ids
// 5034 and 5035. A range test for nudging has to start at 5036, not at the flips.
#define IDM_EDIT_NUDGE_DOWN                                      5037
#define IDM_EDIT_NUDGE_LEFT                                      5038
#define IDM_EDIT_NUDGE_RIGHT                                     5039

// Edit
#define IDM_EDIT_MOVE                                            5215
#define IDM_EDIT_ROTATE                                          5216

// Edit > Flip
#define IDM_EDIT_FLIP_HORIZONTAL                                 5034
#define IDM_EDIT_FLIP_VERTICAL                                   5035

// Edit > Mirror
#define IDM_EDIT_MIRROR_HORIZONTAL                               5008
// Unlike the flips, the mirror pair is not adjacent: horizontal is 5008 and vertical 5138. Adding
// 1 to the horizontal id gives 5009, not the vertical command.
#define IDM_EDIT_MIRROR_VERTICAL                                 5138

// Edit > Align To Grid
#define IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT                          5140
#define IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT                         5141
#define IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT                      5142
#define IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT                       5143
// The four corners go clockwise from top left, 5140 to 5143, but the center is 5447. A corner
// index such as id - 5140 yields 0 to 3 for the corners and 307 here, so the center needs a case
// of its own.
#define IDM_EDIT_ALIGN_TO_GRID_CENTER                            5447

// Edit > Align Objects
#define IDM_EDIT_ALIGN_OBJECTS_TOP                               5534
#define IDM_EDIT_ALIGN_OBJECTS_HORIZONTAL_CENTER                 5535
#define IDM_EDIT_ALIGN_OBJECTS_BOTTOM                            5536
#define IDM_EDIT_ALIGN_OBJECTS_LEFT                              5537
#define IDM_EDIT_ALIGN_OBJECTS_VERTICAL_CENTER                   5538
// The six alignments are contiguous, 5534 to 5539, in two groups of three: id - 5534 gives 0 to 2
// for top, horizontal center and bottom, and 3 to 5 for left, vertical center and right.
#define IDM_EDIT_ALIGN_OBJECTS_RIGHT                             5539

// Edit
#define IDM_EDIT_SET_OBJECT_ELEVATION                            5271
#define IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY                   5326

// Edit > Copy To Floor
#define IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR                       5170
#define IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR                       5171

// Edit > Move To Floor
#define IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR                       5168
// The move pair 5168 and 5169 comes right before the copy pair 5170 and 5171, upper floor first in
// both. The id just below, 5167, is IDM_DISPLAY_STYLE_LAST, so a test that starts one too low
// picks up a 3D display style.
#define IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR                       5169

// Edit > Move To Plan
#define IDM_EDIT_MOVE_TO_PLAN_FOUNDATION                         5335
#define IDM_EDIT_MOVE_TO_PLAN_FLOOR                              5336
#define IDM_EDIT_MOVE_TO_PLAN_ELECTRICAL                         5337
#define IDM_EDIT_MOVE_TO_PLAN_PLUMBING                           5338
#define IDM_EDIT_MOVE_TO_PLAN_ROOFING                            5339
#define IDM_EDIT_MOVE_TO_PLAN_HVAC                               5340
#define IDM_EDIT_MOVE_TO_PLAN_DECK                               5341
#define IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE                          5342
// The run of plans from foundation to landscape, 5335 to 5342, ends before this one. 5343 already
// belongs to IDM_DESIGN_WORK_ON_PLAN_FOUNDATION, so turning an id into a plan number by
// subtracting 5335 works for the first eight plans, and detail and framing must be mapped
// separately.
#define IDM_EDIT_MOVE_TO_PLAN_DETAIL                             5389
#define IDM_EDIT_MOVE_TO_PLAN_FRAMING                            5523

// Edit
#define IDM_EDIT_MOVE_ENTIRE_PLAN                                5361
#define IDM_EDIT_ROTATE_ENTIRE_PLAN                              5362

// Edit > Flip Entire Plan
#define IDM_EDIT_FLIP_ENTIRE_PLAN_HORIZONTAL                     5363
#define IDM_EDIT_FLIP_ENTIRE_PLAN_VERTICAL                       5364

// Design
#define IDM_DESIGN_QUICKSTART_SCREEN                             5476

// Design > Work on Plan
#define IDM_DESIGN_WORK_ON_PLAN_FOUNDATION                       5343
// For foundation to landscape the work-on id is the move-to id plus 8: floor is 5336 and 5344,
// landscape 5342 and 5350. Detail and framing differ by 1 instead (5389 and 5390, 5523 and 5524),
// so a conversion between the two menus needs both rules.
#define IDM_DESIGN_WORK_ON_PLAN_FLOOR                            5344
#define IDM_DESIGN_WORK_ON_PLAN_ELECTRICAL                       5345
#define IDM_DESIGN_WORK_ON_PLAN_PLUMBING                         5346
#define IDM_DESIGN_WORK_ON_PLAN_ROOFING                          5347
#define IDM_DESIGN_WORK_ON_PLAN_HVAC                             5348
#define IDM_DESIGN_WORK_ON_PLAN_DECK                             5349
#define IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE                        5350
#define IDM_DESIGN_WORK_ON_PLAN_DETAIL                           5390
// A new plan needs more than this line: the move-to command, the work-on command and the plan's
// colour command each have their own id. For framing these are 5523, 5524 and 5522.
#define IDM_DESIGN_WORK_ON_PLAN_FRAMING                          5524

// Design > Work on Floor
#define IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR                     5275
// The floors run from 5275 to 5277, so id - 5275 is a floor index from 0. The ids on either side
// are unrelated to the working floor's number: 5274 shows Mezura and 5278 views all floors.
#define IDM_DESIGN_WORK_ON_FLOOR_SECOND_FLOOR                    5276
#define IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR                     5277

// Design
#define IDM_DESIGN_SET_WORKING_ELEVATION                         5327
#define IDM_DESIGN_DEFAULT_CEILING_HEIGHTS                       5156
#define IDM_DESIGN_PLAN_SCALE                                    5207
#define IDM_DESIGN_UNIT_OF_MEASURE                               5011
#define IDM_DESIGN_LOT_PROPERTIES                                5451
#define IDM_DESIGN_UPDATE_TOPOGRAPHY_GRID                        5466

// Design > Calculate Area
#define IDM_DESIGN_CALCULATE_AREA_FIRST_FLOOR                    5300
#define IDM_DESIGN_CALCULATE_AREA_SECOND_FLOOR                   5301
// In the same order as the working floors and 25 higher: the third floor is 5277 there and 5302
// here.
#define IDM_DESIGN_CALCULATE_AREA_THIRD_FLOOR                    5302

// Design
#define IDM_DESIGN_TEXT_FONT                                     30
// Not the same command as IDM_PLANTING_AGE (5261), which has no item of the menu bar. The compiler
// cannot tell a mix-up of the two names, as both are plain numbers.
#define IDM_DESIGN_PLANTING_AGE                                  5237
#define IDM_DESIGN_PLANT_GROWTH_PROJECTION                       5236
#define IDM_DESIGN_SHOW_PLANT_BAR                                5474
#define IDM_DESIGN_SHOW_DREVEL_IMAGE                             5281
#define IDM_DESIGN_DREVEL_PROPERTIES                             5282
#define IDM_DESIGN_LAUNCH_ADD_ONS                                5470

// 2D
#define IDM_2D_RESET_2D_VIEW                                     5262
#define IDM_2D_REFRESH                                           5202
#define IDM_2D_SET_ZOOM                                          5206
#define IDM_2D_FIT_TO_WINDOW                                     5012
#define IDM_2D_VIEW_ALL_FLOORS                                   5278
#define IDM_2D_VIEW_WORKING_FLOOR_ONLY                           5279
#define IDM_2D_GRID_PROPERTIES                                   5046
#define IDM_2D_GRID_VISIBLE                                      5044
// Visible, snap and properties are 5044, 5045 and 5046, so the numbers follow a different order
// from the lines here.
#define IDM_2D_SNAP_TO_GRID                                      5045
#define IDM_2D_DIMENSION_PROPERTIES                              5177
#define IDM_2D_AUTOMATIC_DIMENSIONING                            5290
#define IDM_2D_WINDOW_DOOR_CALLOUTS                              5289
#define IDM_2D_SHOW_TOPOGRAPHY_LINES                             5418
#define IDM_2D_SHOW_MEZURA                                       5274
#define IDM_2D_SCREEN_COLORS                                     5434
#define IDM_2D_USE_ENHANCED_OBJECT_HIGHLIGHTING                  5521
#define IDM_2D_AUTOSNAP_OPTIONS                                  5702
#define IDM_2D_SELECTION_FILTER_OPTIONS                          5526

// 3D
#define IDM_3D_RESET_3D_VIEW                                     5241

// 3D > Rendering Mode
#define IDM_3D_RENDERING_MODE_3D_RENDERING                       5558
// The two rendering modes are 5558 and 5559. Just below them, 5556 and 5557 are the render
// worker's finished and progress commands, so a range over the 555x ids would mix user choices
// with notifications.
#define IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING          5559

// 3D > 3D Rendering
#define IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY                 5285

// 3D > 3D Rendering > Final Quality
#define IDM_3D_3D_RENDERING_FINAL_QUALITY_LOW                    5291
// Low to excellent is 5291 to 5294. The print qualities without a menu item, 5377 to 5380, use the
// same four steps in the same order, each 86 higher: high is 5292 here and 5378 there.
#define IDM_3D_3D_RENDERING_FINAL_QUALITY_HIGH                   5292
#define IDM_3D_3D_RENDERING_FINAL_QUALITY_ULTRA_HIGH             5293
#define IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT              5294

// 3D > 3D Rendering
#define IDM_3D_3D_RENDERING_FRAMING                              5287
#define IDM_3D_3D_RENDERING_COLOR_WIREFRAME                      5163
#define IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME                   5436
#define IDM_3D_3D_RENDERING_TRENSA                               5325
#define IDM_3D_3D_RENDERING_TEXTURED                             5437
#define IDM_3D_3D_RENDERING_3D_SHADOWS                           5286

// 3D > 3D Rendering > Shadow Quality
#define IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW                   5333
// Shadows have two levels, not the four of the final quality, so a quality index of 2 or 3 has no
// shadow command. Adding it to 5333 would give 5335, which is Move To Plan > Foundation.
#define IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH                  5334

// 3D > 3D Rendering
#define IDM_3D_3D_RENDERING_RENDER_REFLECTIONS                   5440

// 3D > Photo-Realistic Rendering
#define IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW          5545
#define IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL            5546
// The artistic styles from contour to stipple are 5550 to 5555 without a gap. They are closed in
// on both sides, by the rendering options at 5549 and the render worker's finished command at
// 5556, so another style needs a number elsewhere and breaks a pure range test.
#define IDM_3D_PHOTO_REALISTIC_RENDERING_CONTOUR                 5550
#define IDM_3D_PHOTO_REALISTIC_RENDERING_HATCH                   5551
#define IDM_3D_PHOTO_REALISTIC_RENDERING_MOSAIC                  5552
#define IDM_3D_PHOTO_REALISTIC_RENDERING_OIL_PAINTING            5553
#define IDM_3D_PHOTO_REALISTIC_RENDERING_SHADED                  5554
#define IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE                 5555
#define IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING                5548

// 3D
#define IDM_3D_RENDERING_OPTIONS                                 5549
#define IDM_3D_LIGHTING                                          5253
#define IDM_3D_SET_TRUE_NORTH_ANGLE                              5519
#define IDM_3D_SET_GLOBAL_SUN_POSITION                           5525
#define IDM_3D_ADJUST_LIGHTING_TO_DAYTIME                        5443
#define IDM_3D_ADJUST_LIGHTING_TO_NIGHTTIME                      5444
#define IDM_3D_ALL_LIGHT_FIXTURES_ON                             5445
#define IDM_3D_ALL_LIGHT_FIXTURES_OFF                            5446
#define IDM_3D_WALK_THROUGH                                      5189
#define IDM_3D_FLY_AROUND                                        5190
#define IDM_3D_AERIAL_TOP_DOWN                                   5442
#define IDM_3D_WALK_THROUGH_ELEVATION                            5239
#define IDM_3D_FLY_AROUND_ALTITUDE                               5240
// Together with the top and bottom views and the perspective view, which are defined further down,
// the directions form one run: top 5149, bottom 5150, left 5151, right 5152, front 5153, back 5154
// and perspective 5155.
#define IDM_3D_LEFT_VIEW                                         5151
#define IDM_3D_RIGHT_VIEW                                        5152
#define IDM_3D_FRONT_VIEW                                        5153
#define IDM_3D_BACK_VIEW                                         5154

// 3D > Saved 3D Views
#define IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW                  5483

// 3D > Animation
#define IDM_3D_ANIMATION_PREVIEW_SELECTED                        5529
#define IDM_3D_ANIMATION_PREVIEW_ALL                             5530
#define IDM_3D_ANIMATION_CHANGE_PATH_ORDER                       5532

// 3D > Foldari Paper Model
#define IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI                  5272
#define IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE                   4110
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_WALL_TEMPLATES      4102
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_ROOF_TEMPLATES      4103
// First to third floor are 4104 to 4106. The paper model's floor choices further down, 4114 to
// 4116, are the same floors 10 higher.
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_FIRST_FLOOR_TEMPLATE    4104
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_SECOND_FLOOR_TEMPLATE   4105
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_THIRD_FLOOR_TEMPLATE    4106
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_TEMPLATE                4107
#define IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS    4108

// 3D
#define IDM_3D_PALETTE_VISIBLE                                   5473

// Window
#define IDM_WINDOW_2D_PLAN_VIEW                                  5257
#define IDM_WINDOW_ELEVATION_VIEW                                5454
#define IDM_WINDOW_SPLIT_2D_3D_VIEW                              5259
#define IDM_WINDOW_3D_VIEW                                       5260

// Window > Task Bar
#define IDM_WINDOW_TASK_BAR_DESIGN                               5477
#define IDM_WINDOW_TASK_BAR_SUPPORT                              5478
#define IDM_WINDOW_TASK_BAR_SHOP                                 5479
#define IDM_WINDOW_TASK_BAR_PLOT                                 5480
#define IDM_WINDOW_TASK_BAR_PANE_5                               5481
#define IDM_WINDOW_TASK_BAR_PANE_6                               5482
// The other task bar panes are 5477 to 5482, while this one is 5701. A pane index of id - 5477
// gives 0 to 5 for those and 224 here. The next id after the run, 5483, saves the current 3D view.
#define IDM_WINDOW_TASK_BAR_TRAINING_CENTER                      5701

// Window
#define IDM_WINDOW_HIDE_TASK_BAR                                 5475
#define IDM_WINDOW_AUTO_DISPLAY_TOOL_OPTIONS                     5520
#define IDM_WINDOW_THEME_COLOR                                   5560

// Help
#define IDM_HELP_CONTENTS                                        5111
#define IDM_HELP_INDEX                                           5218
#define IDM_HELP_TIPS_TRICKS                                     5383
#define IDM_HELP_TOOL_GUIDES                                     5385
#define IDM_HELP_SHOW_QUICKSTART_HELP_WINDOW_ON_STARTUP          8200
#define IDM_HELP_ABOUT_THE_ADD_ONS                               5407
#define IDM_HELP_ABOUT                                           5113
#define IDM_HELP_ABOUT_PRODUCT_PROVIDERS                         5426

// Commands without an item of the menu bar: keys, context menus, tool panes and the views.
#define IDM_CONTEXT_DELETE                                       21
// Sits directly after Select All (5003) and the two selection modes 5004 and 5005, so a range over
// the selection commands must stop at 5005.
#define IDM_DUPLICATE                                            5006
#define IDM_ROUND_TO_GRID                                        5015
#define IDM_SCREEN_COLOUR                                        5019
#define IDM_SMOOTH                                               5041
#define IDM_SMOOTHING_DIALOG                                     5042
#define IDM_UNSMOOTH                                             5043
#define IDM_LINE_STYLE                                           5065
#define IDM_LINE_THICKNESS                                       5066
#define IDM_TOP_VIEW                                             5149
#define IDM_SEGMENT_MATERIAL                                     5224
#define IDM_SEGMENT_MATERIAL2                                    5225
#define IDM_TEXTURE_PROJECTION                                   5226
#define IDM_ROW_LENGTHS                                          5227
#define IDM_CURVE_OUTLINE                                        5228
#define IDM_STRAIGHTEN_OUTLINE                                   5229
#define IDM_PLANT_SIZE                                           5230
// A different id from IDM_DESIGN_PLANT_GROWTH_PROJECTION (5236), although the names are close. The
// one between them, 5237, is the menu's planting age.
#define IDM_GROWTH_PROJECTION                                    5238
#define IDM_PLANTING_AGE                                         5261
#define IDM_SHOW3D_WINDOW                                        5270
#define IDM_FENCE_EDGING_COPY                                    5329
#define IDM_PRINT_3D_VIEW_LOW                                    5377
#define IDM_PRINT_3D_VIEW_HIGH                                   5378
#define IDM_PRINT_3D_VIEW_ULTRA_HIGH                             5379
#define IDM_PRINT_3D_VIEW_EXCELLENT                              5380
#define IDM_SMOOTH_SELECTED_POINTS                               5391
#define IDM_UNSMOOTH_SELECTED_POINTS                             5392
// Three paste commands exist: the menu's plain paste (20), this one, and IDM_PASTE_AT_CURSOR
// (5450). A rule for when pasting is allowed has to name all three.
#define IDM_EDIT_PASTE_WHERE_COPIED                              5435
#define IDM_3D_LANGUAGE_MENU_ITEM                                5416
#define IDM_EDIT_PALETTE                                         5438
#define IDM_TOGGLE_REPEAT_PLACEMENT                              5439
#define IDM_CEILING_FLOOR_BUILDER                                5428
#define IDM_CONTEXT_HELP                                         5384
#define IDM_TOGGLE_AUTO_SNAP                                     5541
#define IDM_TOGGLE_LASER_ALIGN                                   5542
// The five zone maps are contiguous, 5356 to 5360, in the order of these lines. The next id, 5361,
// moves the entire plan, so a sixth map cannot simply follow on.
#define IDM_ZONE_MAP_USA                                         5356
#define IDM_ZONE_MAP_ALASKA_HAWAII                               5357
#define IDM_ZONE_MAP_EUROPE                                      5358
#define IDM_ZONE_MAP_CANADA                                      5359
#define IDM_ZONE_MAP_AUSTRALIA                                   5360
#define IDM_PASTE_AT_CURSOR                                      5450
#define IDM_PLAN_VIEW_LAYOUT                                     5472
#define IDM_UPDATE_VIEW                                          5484
#define IDM_ORGANIZE_VIEWS                                       5485
// First of the range given to saved views, one id per view: with id - 5486 as the index, 5486 is
// view 0 and 5490 is view 4.
#define IDM_FIRST_SAVED_VIEW                                     5486
// Inclusive end of the range, which holds 5516 - 5486 + 1 = 31 ids. It cannot grow in place: 5485
// below is Organize Views, and 5517 above is the preview's fit to page. Code that numbers views
// from the first id must stop at index 30, or it produces print commands.
#define IDM_LAST_SAVED_VIEW                                      5516

// Commands of the plan view, the display and the frame's layout without an item of the menu bar:
// sent by the panes, the plan tabs, the property panels, the dialogs and the library panes.
#define IDM_LIBRARY_PAINT_CATEGORY                               17
#define IDM_TOGGLE_TOOL_BAR                                      5010
#define IDM_TOGGLE_DRAW_FROM_CENTER                              5018
#define IDM_RESET_PLAN_ZOOM                                      5028
#define IDM_BACKGROUND_COLOUR                                    5030
// Three ids, 5054 to 5056, both ends included. IDM_UNIT_CHOICE_NONE is one less than the first, so
// a saved value of 5053 fails a first-to-last test and must be checked for by itself.
#define IDM_UNIT_CHOICE_FIRST                                    5054
#define IDM_UNIT_CHOICE_LAST                                     5056
// Both ends are included. The seven ids also have names of their own further down, from
// IDM_PRECISION_NO_DECIMALS to IDM_PRECISION_FEET_INCHES. The range cannot be extended upwards,
// because 5065 is IDM_LINE_STYLE.
#define IDM_PRECISION_FIRST                                      5058
#define IDM_PRECISION_LAST                                       5064
// Seven ids, named one by one further down from the filled arrow to the circle. Use the range to
// recognise a style command and the single names to tell the styles apart.
#define IDM_DIMENSION_END_STYLE_FIRST                            5086
#define IDM_DIMENSION_END_STYLE_LAST                             5092
#define IDM_TITLE_FILE_NAME                                      5100
#define IDM_TITLE_FILE_NAME_AND_PLANE                            5101
#define IDM_TITLE_PLANE                                          5102
#define IDM_TITLE_WORKING_FLOOR                                  5103
#define IDM_CASCADE_WINDOWS                                      5193
#define IDM_TILE_WINDOWS_HORIZONTALLY                            5194
// Arrange Icons lies between the two tile commands 5194 and 5196, so a range meant for tiling
// would catch it too.
#define IDM_ARRANGE_ICONS                                        5195
#define IDM_TILE_WINDOWS_VERTICALLY                              5196
#define IDM_TOGGLE_FLOATING_3D_PANE                              5220
// The library categories are 5246 to 5251 here, but others are scattered, among them 17, 5332,
// 5371, 5433 and 5544. Recognise a category by listing the ids, not by a range.
#define IDM_LIBRARY_CUSTOM_COLOURS                               5246
#define IDM_LIBRARY_MATERIALS                                    5247
#define IDM_LIBRARY_OBJECTS                                      5248
#define IDM_LIBRARY_MATERIALS_2                                  5249
#define IDM_LIBRARY_TEMPLATES                                    5250
#define IDM_LIBRARY_PLANTS                                       5251
#define IDM_GRID_DOT_STYLE                                       5263
#define IDM_GRID_LINE_STYLE                                      5264
#define IDM_FOREGROUND_COLOUR                                    5265
#define IDM_RESTORE_SCREEN_COLOURS                               5266
#define IDM_INACTIVE_FLOOR_COLOUR                                5297
#define IDM_WIREFRAME_BACKGROUND_COLOUR                          5298
#define IDM_LIBRARY_COLOUR_RAMP                                  5332
#define IDM_LIBRARY_USER_MATERIALS                               5371
#define IDM_DELETE_CUSTOM_MATERIAL                               5373
#define IDM_TOGGLE_CROSS_HAIRS                                   5374
#define IDM_SAVE_TEMPLATE_TO_LIBRARY                             5405
// Distinct from IDM_SCREEN_COLOUR (5019) and the menu's IDM_2D_SCREEN_COLORS (5434). Both
// spellings of colour occur in these names, so search for each when looking for the screen colour
// commands.
#define IDM_SCREEN_COLOUR_WHITE                                  5406
#define IDM_LIBRARY_CUSTOM_PLANTS                                5408
// 5412, the next number, is IDM_TOPOGRAPHY_CHANGED, not a library category. A test from 5410 to
// 5415 over the library ids would therefore swallow a notification.
#define IDM_LIBRARY_SYMBOLS                                      5411
#define IDM_LIBRARY_TRIMS                                        5415
#define IDM_LIBRARY_ACCESSORIES                                  5417
#define IDM_PRESS_ACCESSORY_TOOL                                 5419
#define IDM_TOPOGRAPHY_LINE_COLOUR                               5425
#define IDM_READOUT_FORMAT                                       5427
#define IDM_LIBRARY_PAINTS                                       5433
#define IDM_CENTER_MEZURA                                        5449
#define IDM_LIBRARY_LIGHTING_EFFECTS                             5544

// Commands of the 3D view without an item of the menu bar: the tool panes' view directions, the
// display styles, speeds, lenses and the elevation view's zoom by side.
#define IDM_BOTTOM_VIEW                                          5150
#define IDM_PERSPECTIVE_VIEW                                     5155
#define IDM_ORTHOGRAPHIC_VIEW                                    5162
// Four styles, 5164 to 5167, both ends included. The neighbours are taken: 5163 is the colour
// wireframe and 5168 moves objects to the upper floor.
#define IDM_DISPLAY_STYLE_FIRST                                  5164
#define IDM_DISPLAY_STYLE_LAST                                   5167
#define IDM_CLOSE_PERSPECTIVE_VIEW                               5179
// The speeds run from 5267 to 5269. 5268 is the step between and has no name of its own, so handle
// the speeds as a range; two cases for slow and ultra fast would miss it.
#define IDM_MOVEMENT_SPEED_SLOW                                  5267
#define IDM_MOVEMENT_SPEED_ULTRA_FAST                            5269
#define IDM_INTERACTIVE_RENDER_ON                                5283
#define IDM_INTERACTIVE_RENDER_OFF                               5284
// Five lenses, 5316 to 5320 inclusive; id - 5316 gives an index from 0 to 4.
#define IDM_LENS_FIRST                                           5316
#define IDM_LENS_LAST                                            5320
#define IDM_TOGGLE_HIDE_DOORS                                    5322
// The sides are in the order front, back, left, right, but the 3D view directions are left, right,
// front, back. No single offset converts one to the other: left is 5151 and 5353, 202 apart, while
// front is 5153 and 5351, 198 apart.
#define IDM_ELEVATION_ZOOM_FRONT                                 5351
#define IDM_ELEVATION_ZOOM_BACK                                  5352
#define IDM_ELEVATION_ZOOM_LEFT                                  5353
#define IDM_ELEVATION_ZOOM_RIGHT                                 5354

// Commands without a menu item: sent by the program to itself, by a second instance, or by the
// photo-realistic render worker.
#define IDM_OPEN_NAMED_DESIGN                                    10
#define IDM_OPEN_FORWARDED_DESIGN                                5448
#define IDM_OPEN_EXCHANGE_AS_DESIGN                              5452
#define IDM_TOPOGRAPHY_CHANGED                                   5412
#define IDM_RENDER_FINISHED                                      5556
#define IDM_RENDER_PROGRESS                                      5557
#define IDM_CLOSE_ALL_DESIGNS                                    9000
#define IDM_PRINT_PREVIEW_FIT_TO_PAGE                            5517
#define IDM_EXPORT_3D_IMAGE_AGAIN                                5245
// Five sizes, 5420 to 5424 inclusive, between IDM_PRESS_ACCESSORY_TOOL (5419) and
// IDM_TOPOGRAPHY_LINE_COLOUR (5425). A sixth size therefore needs a number outside the range.
#define IDM_EXPORT_3D_IMAGE_FIRST_SIZE                           5420
#define IDM_EXPORT_3D_IMAGE_LAST_SIZE                            5424
#define IDM_IMPORT_CABINET_OBJECT                                5376
#define IDM_INSERT_VISTALUX_IMAGE                                5355
#define IDM_CONSTRUCTION_MATERIAL                                4111
#define IDM_PAPER_MODEL_FIRST_FLOOR                              4114
#define IDM_PAPER_MODEL_SECOND_FLOOR                             4115
#define IDM_PAPER_MODEL_THIRD_FLOOR                              4116
// 4117 is skipped: the single floors are 4114 to 4116 and all floors is 4118. With id - 4114 as
// the floor index this command gives 4, not 3, so test for it before computing an index.
#define IDM_PAPER_MODEL_ALL_FLOORS                               4118
#define IDM_PAPER_MODEL_REDRAW                                   4119
#define IDM_START_WORKSHOP                                       5231
#define IDM_START_CABINET_DESIGNER                               5375
#define IDM_PLAY_TOOL_VIDEO                                      5404
#define IDM_GROUP_INSERTED                                       5205
#define IDM_GROUP_INSERTED_CABINET                               5381
#define IDM_GROUP_IMPORTED_CABINET                               5382

// The plan tabs' colour choices: the colour of each plan's objects, and the floor plan's interior fill.
#define IDM_FOUNDATION_PLAN_COLOUR                               5394
#define IDM_FLOOR_PLAN_COLOUR                                    5395
#define IDM_ELECTRICAL_PLAN_COLOUR                               5396
#define IDM_PLUMBING_PLAN_COLOUR                                 5397
#define IDM_ROOFING_PLAN_COLOUR                                  5398
#define IDM_HVAC_PLAN_COLOUR                                     5399
#define IDM_DECK_PLAN_COLOUR                                     5400
#define IDM_LANDSCAPE_PLAN_COLOUR                                5401
#define IDM_DETAIL_PLAN_COLOUR                                   5402
// Not a plan's colour, although it follows the run of plan colours 5394 to 5402. A loop over the
// plans must end at 5402.
#define IDM_INTERIOR_FILL_COLOUR                                 5403
// Lies apart from the other plan colours: foundation to detail give 0 to 8 when 5394 is
// subtracted, but framing gives 128. Used as an index into a table of plans, that would run far
// past its end, so map this id separately.
#define IDM_FRAMING_PLAN_COLOUR                                  5522

// Ids that pass the no-design guard without a case of their own (passed on to the design window),
// and a file command with nothing to do.
#define IDM_PASS_ON_WITHOUT_DESIGN_FIRST                         5221
// Inclusive end of a range of three. The next id, 5224, is IDM_SEGMENT_MATERIAL, a command in its
// own right, so widening the range would let that one past the guard as well.
#define IDM_PASS_ON_WITHOUT_DESIGN_LAST                          5223
#define IDM_FILE_NO_ACTION                                       5307

// The shape panel's Convert menu: a drawn shape becomes a building or site object
#define IDM_CONVERT_TO_INTERIOR_WALL                             10050
// The conversions are contiguous from 10050 to 10080, 31 ids in the order of these lines, so the
// menu can be recognised by a range. A new conversion goes after 10080 to keep the run whole.
#define IDM_CONVERT_TO_EXTERIOR_WALL                             10051
#define IDM_CONVERT_TO_STAIRCASE                                 10052
#define IDM_CONVERT_TO_RAILING                                   10053
#define IDM_CONVERT_TO_FLOOR                                     10054
#define IDM_CONVERT_TO_FLOOR_CUTOUT                              10055
#define IDM_CONVERT_TO_STIFFENER_BEAM                            10056
#define IDM_CONVERT_TO_POST_TENSION_STRAND                       10057
#define IDM_CONVERT_TO_FOUNDATION_SLOPE                          10058
#define IDM_CONVERT_TO_FOUNDATION_PIER                           10059
#define IDM_CONVERT_TO_SWITCH_CONNECTOR                          10060
#define IDM_CONVERT_TO_FREEHAND_ROOF                             10061
#define IDM_CONVERT_TO_AIR_DUCT                                  10062
#define IDM_CONVERT_TO_DECK_WITH_RAILING                         10063
#define IDM_CONVERT_TO_DECK_WITHOUT_RAILING                      10064
#define IDM_CONVERT_TO_DECK_STAIRS                               10065
#define IDM_CONVERT_TO_DECK_RAILING                              10066
#define IDM_CONVERT_TO_PROPERTY_LINE                             10067
#define IDM_CONVERT_TO_GROUND_FILL                               10068
#define IDM_CONVERT_TO_EDGING                                    10069
#define IDM_CONVERT_TO_PATHWAY                                   10070
#define IDM_CONVERT_TO_FENCE                                     10071
#define IDM_CONVERT_TO_RETAINING_WALL                            10072
#define IDM_CONVERT_TO_SLOPE_LOT                                 10073
#define IDM_CONVERT_TO_SLOPE_LOT_SECTION                         10074
#define IDM_CONVERT_TO_TOPOGRAPHY_LINE                           10075
#define IDM_CONVERT_TO_TOPOGRAPHY_EXCAVATION                     10076
#define IDM_CONVERT_TO_OPEN_POLYGON                              10077
#define IDM_CONVERT_TO_CLOSED_POLYGON                            10078
#define IDM_CONVERT_TO_DECK_CUTOUT                               10079
#define IDM_CONVERT_TO_PATIO                                     10080

// Library categories the Library menu does not list but the library panes choose and keep
#define IDM_LIBRARY_TRIM_TEXTURES                                5328
#define IDM_LIBRARY_CUSTOM_MATERIALS                             5410
#define IDM_LIBRARY_DOOR_TEMPLATES                               5413
#define IDM_LIBRARY_WINDOW_TEMPLATES                             5414

// The unit-choice code with no choice on: the three-way choice's off state, kept in the settings
// beside the choices themselves.
#define IDM_UNIT_CHOICE_NONE                                     5053

// Display precision: the commands, which the settings also keep as the chosen precision.
#define IDM_PRECISION_NO_DECIMALS                                5058
// The same number as IDM_PRECISION_FIRST, just as feet and inches equals IDM_PRECISION_LAST. Two
// labels with one value do not compile in the same switch, so use either the range ends or the
// single names there. Because the settings keep the number itself, a changed value would alter the
// meaning of saved settings.
#define IDM_PRECISION_ONE_DECIMAL                                5059
#define IDM_PRECISION_TWO_DECIMALS_WITH_UNIT                     5060
#define IDM_PRECISION_THREE_DECIMALS                             5061
#define IDM_PRECISION_FOUR_DECIMALS                              5062
#define IDM_PRECISION_WHOLE_INCHES                               5063
#define IDM_PRECISION_FEET_INCHES                                5064

// Dimension end styles: the commands, which the settings and the dimensions also keep as the
// chosen style.
#define IDM_DIMENSION_END_FILLED_ARROW                           5086
// The second style of the range that starts at IDM_DIMENSION_END_STYLE_FIRST. Stored dimensions
// hold this number, not an index from 0, so compare it with these names directly and do not
// subtract the first id before saving.
#define IDM_DIMENSION_END_OPEN_ARROW                             5087
#define IDM_DIMENSION_END_LINE_ARROW                             5088
#define IDM_DIMENSION_END_SLASH                                  5089
#define IDM_DIMENSION_END_BACKSLASH                              5090
#define IDM_DIMENSION_END_DOT                                    5091
#define IDM_DIMENSION_END_CIRCLE                                 5092

// Edit commands of the object menus, property panels and the line-weight pane: selection modes
// sent by no item, grouping, the object order, the elevation updates of Set Object Elevation and
// the line thickness and style presets.
#define IDM_SELECTION_MODE_4                                     5004
// The selection modes 4 and 5 are 5004 and 5005, right after Select All at 5003.
#define IDM_SELECTION_MODE_5                                     5005
#define IDM_GROUP_SELECTION                                      5025
#define IDM_UNGROUP_SELECTION                                    5026
#define IDM_BRING_TO_FRONT                                       5105
#define IDM_SEND_TO_BACK                                         5106
// Carries out a different step from the menu's IDM_EDIT_SET_OBJECT_ELEVATION (5271): this id and
// IDM_RAISE_ELEVATION are the updates that belong to that command, so sending one is not the same
// as choosing the menu item.
#define IDM_SET_ELEVATION                                        5324
#define IDM_RAISE_ELEVATION                                      5431
#define IDM_LINE_THICKNESS_1PT                                   5122
#define IDM_LINE_THICKNESS_2PT                                   5123
// From here on the thickness no longer follows the number: 5122 and 5123 are 1 and 2 points, but
// 5124 to 5126 are 4, 6 and 8. Subtracting 5121 would give 3 points for this command, so look the
// thickness up.
#define IDM_LINE_THICKNESS_4PT                                   5124
#define IDM_LINE_THICKNESS_6PT                                   5125
#define IDM_LINE_THICKNESS_8PT                                   5126
#define IDM_LINE_THICKNESS_CUSTOM                                5127
// None and hairline are 5135 and 5136, away from the point sizes and the custom thickness at 5122
// to 5127. The line style presets 5129 to 5133 lie in between, so one range over all thicknesses
// would also take in styles.
#define IDM_LINE_THICKNESS_NONE                                  5135
#define IDM_LINE_THICKNESS_HAIRLINE                              5136
#define IDM_LINE_STYLE_PRESET_FIRST                              5129
#define IDM_LINE_STYLE_PRESET_LAST                               5133
// The style presets come in two separate ranges: five ids from 5129 to 5133 and three more from
// 5386 to 5388. A test for a style preset has to check both. To number them through, continue
// after the first five, so that 5386 becomes index 5 and 5388 index 7.
#define IDM_LINE_STYLE_MORE_FIRST                                5386
#define IDM_LINE_STYLE_MORE_LAST                                 5388

// The plan view's own menu item, carried out by the menu itself.
#define IDM_FOCUS_ANIMATION_VIEWS                                5527

// Commands of the Training Center window: build its web pane, refresh its entries, show the entry
// of the tool whose id comes as lParam.
#define IDM_INFO_CENTER_BUILD_PANE                               1025
#define IDM_INFO_CENTER_REFRESH                                  1026
// Windows puts 0 or a control's handle in the lParam of its own WM_COMMAND messages, so a menu
// item or an accelerator cannot supply the tool's id. The command has to be sent from code that
// fills lParam in.
#define IDM_INFO_CENTER_SHOW_TOOL_ENTRY                          1027
