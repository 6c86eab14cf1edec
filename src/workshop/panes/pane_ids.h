// Resource and control ids of the side bar's object and layer panes and of the dialogs they open:
// Object Size, Object Reflectivity, Layer Properties and the two layer-name dialogs. Read by the
// resource script as well as the code, so only #defines.
#pragma once

// The object properties pane, one template per host feature level and one while the 2D profile is
// edited.
#define IDD_WS_PROP_OBJ_PROFILE           "PROP_OBJ_PROFILE"
#define IDD_WS_PROP_OBJ_7000              "PROP_OBJ_7000"
#define IDD_WS_PROP_OBJ_9000              "PROP_OBJ_9000"
#define IDD_WS_PROP_OBJ_12                "PROP_OBJ_12"
#define IDD_WS_PROP_OBJ_14                "PROP_OBJ_14"
#define IDC_WS_PANE_MOVE_GROUP            109
#define IDC_WS_PANE_CLOSED_GROUP          111
#define IDC_WS_PANE_SHADING_GROUP         112
#define IDC_WS_PANE_MAPPING_GROUP         113
#define IDC_WS_PANE_CAPPED_GROUP          114
#define IDC_WS_PANE_LAYER_GROUP           115
#define IDC_WS_PANE_CUTOUT                196
#define IDC_WS_PANE_TRANSLUCENCY          601
#define IDC_WS_PANE_REFLECTIVITY          621
#define IDC_WS_PANE_RESIZE                9010
#define IDC_WS_PANE_MOVE_X                9100
#define IDC_WS_PANE_MOVE_Y                9101
#define IDC_WS_PANE_MOVE_Z                9102
#define IDC_WS_PANE_ADJUST_CURVE          9200
#define IDC_WS_PANE_NORMAL                9300
#define IDC_WS_PANE_SMOOTH                9301
#define IDC_WS_PANE_PLANAR                9400
#define IDC_WS_PANE_SURFACE               9401
#define IDC_WS_PANE_OPEN                  9500
#define IDC_WS_PANE_CLOSED                9501
#define IDC_WS_PANE_CAPPED                9600
#define IDC_WS_PANE_UNCAPPED              9601
#define IDC_WS_PANE_LAYER_NAME            9700
#define IDC_WS_PANE_MOVE_TO_LAYER         9701

// Object Size: 3013 beside the pane's button, 3014 centred for the menu command. The anchor
// buttons show the pictures of their own numbers.
#define IDD_WS_OBJECT_SIZE_ANCHORED       3013
#define IDD_WS_OBJECT_SIZE                3014
#define IDC_WS_SIZE_WIDTH_LABEL           1000
#define IDC_WS_SIZE_HEIGHT_LABEL          1001
#define IDC_WS_SIZE_DEPTH_LABEL           1002
#define IDC_WS_SIZE_BY_SIZE               8000
#define IDC_WS_SIZE_BY_PERCENT            8001
#define IDC_WS_SIZE_WIDTH                 8010
#define IDC_WS_SIZE_HEIGHT                8011
#define IDC_WS_SIZE_DEPTH                 8012
#define IDC_WS_SIZE_FIRST_ANCHOR          9000
#define IDC_WS_SIZE_LAST_ANCHOR           9008

// Object Reflectivity.
#define IDD_WS_REFLECTIVITY               "REFLECTIVITY_DLG"
#define IDC_WS_REFLECTIVITY_BAR           500
#define IDC_WS_REFLECTIVITY_VALUE         501

// Layer Properties (2015), its name dialog (2016), the pane's name prompt (2017) and the pane.
#define IDD_WS_LAYER_PROPERTIES           2015
#define IDD_WS_LAYER_NAME                 2016
#define IDD_WS_LAYER_NAME_PROMPT          2017
#define IDC_WS_LAYERS_NEW                 5
#define IDC_WS_LAYERS_LIST                6
#define IDC_WS_LAYERS_NAME_FIELD          8
#define IDC_WS_LAYERS_RENAME              10
#define IDC_WS_LAYERS_REMOVE              11
#define IDC_WS_LAYERS_SHOW                12
#define IDC_WS_LAYERS_SHOW_ALL            13
#define IDC_WS_LAYERS_HIDE                14
#define IDC_WS_LAYERS_HIDE_ALL            15
#define IDC_WS_LAYER_NAME_EDIT            10
#define IDD_WS_LAYERS_PANE                "LAYERS_PROP"
#define IDC_WS_LPANE_ACTIVE               100
#define IDC_WS_LPANE_ACTIVE_ONLY          150
#define IDC_WS_LPANE_SHOW_ALL             200
#define IDC_WS_LPANE_HIDE_ALL             201
#define IDC_WS_LPANE_NEW                  300
#define IDC_WS_LPANE_LIST                 350
#define IDC_WS_LPANE_SHOW                 400
#define IDC_WS_LPANE_HIDE                 401
#define IDC_WS_LPANE_RENAME               450
#define IDC_WS_LPANE_REMOVE               451
