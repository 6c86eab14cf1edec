// A property line entered as survey legs: each leg a bearing (meridian, angle, direction) and a
// length in inches, shown as an azimuth, a bearing or horizontal and vertical lengths. The legs
// of a line and the line made or rebuilt from legs. A leg of L inches covers 2 L in the plan;
// north is up (plan y decreasing), east is +x.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// One leg of the survey dialog's list, allocated zero-filled ("SurveyLeg"), owned by the list.
struct SurveyLeg {
    SurveyLeg* prev;
    int32_t index;               // row in the list, from 0
    int16_t meridian;            // 0 North, 1 South
    int16_t degrees, minutes, seconds; // from the meridian, 0..90 degrees
    int16_t direction;           // 0 East, 1 West
    float length;                // inches
    SurveyLeg* next;
};

constexpr int16_t kNorth = 0, kSouth = 1;
constexpr int16_t kEast = 0, kWest = 1;

// A leg's angle in degrees.
double DMSToDegrees(int degrees, int minutes, int seconds);

// Sets the leg's meridian, angle and direction from an azimuth (degrees below 360, minutes and
// seconds at most 59), and gives the leg's bearing back as an azimuth.
void AzimuthToBearing(int degrees, int minutes, int seconds, SurveyLeg* leg);
void BearingToAzimuth(const SurveyLeg* leg, int* degrees, int* minutes, int* seconds);
// Sets the leg's angle and length from horizontal and vertical lengths (inches; the horizontal
// 0 is a leg due north or south) and the given meridian and direction; gives them back.
void RelativeToBearing(int16_t meridian, float horizontal, float vertical, int16_t direction, SurveyLeg* leg);
void BearingToRelative(const SurveyLeg* leg, float* horizontal, float* vertical);

// The leg from plan point 1 to plan point 2: its meridian and direction, length (inches) and angle.
void LegQuadrantFromPoints(float x1, float z1, float x2, float z2, int16_t* meridian, int16_t* direction);
float LegLengthFromPoints(float x1, float z1, float x2, float z2);
void LegAngleFromPoints(float x1, float z1, float x2, float z2, int16_t* degrees, int16_t* minutes,
                        int16_t* seconds);

// The leg as the list shows it: "N210°0'0\"" (azimuth), "S30°0'0\"W" (bearing), or the two
// lengths in the design's format with the quadrant letters (relative). `buffer` holds 128.
void FormatAzimuthText(const SurveyLeg* leg, char* buffer);
void FormatBearingText(const SurveyLeg* leg, char* buffer);
void FormatRelativeText(const SurveyLeg* leg, char* buffer);

// A new zero-filled leg, not linked; null without memory. Frees a whole list from `first` on.
SurveyLeg* CreateSurveyLeg();
void FreeSurveyLegs(SurveyLeg* first);
// Links `leg` before `before`, or at the end when `before` is null; returns the new head.
SurveyLeg* InsertSurveyLeg(SurveyLeg* head, SurveyLeg* leg, SurveyLeg* before);
// Numbers the legs 0, 1, 2 ... in list order.
void RenumberSurveyLegs(SurveyLeg* head);
// The legs of a property line's points, point to point, the last back to the first when it is
// closed; null for fewer than two points. The caller frees the list.
SurveyLeg* LoadSurveyLegs(const PlanObject* line);

// Appends the point a leg reaches from the line's last point; a line without points first gets one
// at (0, 0).
void AppendSurveyLegPoint(const SurveyLeg* leg, PlanObject* line);
// A new open property line (kind 21) of the legs on `layer`, selected; null without legs or layer.
PlanObject* CreatePropertyLineFromSurvey(const SurveyLeg* legs, Layer* layer);
// Replaces the line's points by those of the legs from (0, 0), opens it and moves it back onto the
// centre it had; selected. Nothing without legs (the line keeps its points).
void RebuildPropertyLineFromSurvey(PlanObject* line, const SurveyLeg* legs);
