// Dialogs that edit a picture object from the frame: its size and mirroring ("Vistalux
// Properties") and the file it shows ("Vistalux Info").
#pragma once
#include <windows.h>

#include <string>

struct DesignSettings;
struct PlanObject;

// Lets the user set a picture object's width and height and turn it over; nothing for another
// kind, an object with fewer than two points or after Cancel. A new width keeps the midpoint and
// the direction of the two points.
void EditVistaluxSize(PlanObject* picture, DesignSettings* settings);

// "Vistalux Properties" (1086) over the width and height (inches) that EditVistaluxSize hands it
// and hands back after OK, which refuses a width or height of 0 or less; 1 after OK.
int ShowVistaluxPropertiesDialog(DesignSettings* settings);
INT_PTR CALLBACK VistaluxPropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The size the dialog works on, and whether the user asked for the picture to be turned over.
struct VistaluxSize {
    float width, height; // inches
    bool flip;
};
extern VistaluxSize g_VistaluxSize;

// A length as the dialog shows it: whole feet and inches ("5'-6\"") in imperial designs, metres
// with two decimals ("1.68 m.") in metric ones.
std::string VistaluxLengthText(float inches, bool metric);

// "Vistalux Info" (3301): the picture file of the selected picture objects of the working floor
// (the last one in floor order); 1 after "Set Image...", 0 after Cancel or without a design.
int ShowVistaluxInfo();
INT_PTR CALLBACK VistaluxInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
