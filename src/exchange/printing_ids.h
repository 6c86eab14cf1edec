// Templates and controls of the print preview, the picture open dialog's preview panel and the 3D
// picture's print and export options.
#pragma once

// Print Preview: the page area and the buttons.
#define IDD_PRINT_PREVIEW 9012
#define IDC_PREVIEW_AREA 401
#define IDC_PREVIEW_NEXT_PAGE 501
#define IDC_PREVIEW_PREVIOUS_PAGE 502
#define IDC_PREVIEW_PRINT 503
#define IDC_PREVIEW_ONE_PAGE 504
#define IDC_PREVIEW_ALL_PAGES 505

// The picture open dialog's panel (template OPENIMAGE): where the standard controls go, the
// preview button, the picture's size and the preview option.
#define IDC_OPEN_IMAGE_STANDARD 1119
#define IDC_OPEN_IMAGE_PREVIEW 1154
#define IDC_OPEN_IMAGE_WIDTH 100
#define IDC_OPEN_IMAGE_HEIGHT 200
#define IDC_OPEN_IMAGE_SHOW_PREVIEW 1200

// 3D picture options (templates PRINT_3D_IMAGE and EXPORT_3D_IMAGE): format, quality and size
// radio groups, the custom size with its labels and maxima.
#define IDC_IMAGE_FORMAT_BMP 100
#define IDC_IMAGE_FORMAT_JPEG 101
#define IDC_IMAGE_FORMAT_PNG 102
#define IDC_IMAGE_FORMAT_TIFF 103
#define IDC_IMAGE_QUALITY_CURRENT 200
#define IDC_IMAGE_QUALITY_LOW 201
#define IDC_IMAGE_QUALITY_HIGH 202
#define IDC_IMAGE_QUALITY_ULTRA_HIGH 203
#define IDC_IMAGE_QUALITY_EXCELLENT 204
#define IDC_IMAGE_QUALITY_PHOTO 205
#define IDC_IMAGE_SIZE_CURRENT 300
#define IDC_IMAGE_SIZE_FULL_SCREEN 301
#define IDC_IMAGE_SIZE_CUSTOM 302
#define IDC_IMAGE_WIDTH_LABEL 310
#define IDC_IMAGE_HEIGHT_LABEL 311
#define IDC_IMAGE_WIDTH 320
#define IDC_IMAGE_HEIGHT 321
#define IDC_IMAGE_MAX_WIDTH 330
#define IDC_IMAGE_MAX_HEIGHT 331

// The elevation's print options (template PRINT_3D_ELEV): the render quality, then fitted to the
// page or at the plan scale. Its export options (EXPORT_3D_ELEV) take the format and quality ids
// of the 3D picture above, 100 to 103 and 200 to 204.
#define IDC_ELEV_PRINT_LOW 200
#define IDC_ELEV_PRINT_HIGH 201
#define IDC_ELEV_PRINT_ULTRA_HIGH 202
#define IDC_ELEV_PRINT_EXCELLENT 203
#define IDC_ELEV_PRINT_FIT 300
#define IDC_ELEV_PRINT_TO_SCALE 301
