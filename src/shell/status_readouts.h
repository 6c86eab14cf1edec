// Status readouts: what a tool is changing while it drags, written into the status bar. Each
// clears the bar first and does nothing without a current design with its strip and settings;
// lengths are inches.
#pragma once

// "Length:  " and the length; the idle line for 0.
void ShowLengthReadout(float length);
// "Diameter:  " and the diameter (metric designs in metres with two decimals and " m."); the
// idle line for 0.
void ShowDiameterReadout(float diameter);
// "Angle:  " and the angle; the idle line for kNoReadoutAngle.
constexpr float kNoReadoutAngle = 32000.0f;
void ShowAngleReadout(float angle);
// Width, depth and height parts joined by ", ", each left out when it rounds to 0; the idle line
// when all three do.
void ShowSizeReadout(float width, float depth, float height);
// "View Distance:  " and the distance; the idle line for 0.
void ShowViewDistanceReadout(float distance);
// Width, depth (display units) and their area; the idle line when both are 0.
void ShowAreaReadout(float width, float depth);
