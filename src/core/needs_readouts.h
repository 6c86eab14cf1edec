// What the drawing tools ask of the status bar's angle readout (shell module).
#pragma once

// The angle value that clears the readout back to the idle line.
constexpr float kNoReadoutAngle = 32000.0f;

// "Angle:  " and the angle in degrees in the status bar; the idle line for kNoReadoutAngle.
// Nothing without a current design with its status strip and settings.
void ShowAngleReadout(float angle);
