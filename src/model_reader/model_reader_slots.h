// The calls the model reader library answers, as interface slot positions and interface ids. The
// library and the import that loads it share this table, so neither can drift from the other.
//
// Every interface starts with the usual three slots: 0 query (iid, out interface), 1 add a
// reference, 2 release. Choices of our own: collections count from 0; a colour is three bytes
// (red, green, blue); a flag is a 32-bit BOOL; a missing material answers S_FALSE with a null out.
#pragma once
#include <windows.h>

// The library's file name in the program folder and its one entry point, called with the address
// of the application pointer.
constexpr const char* kModelReaderLibrary = "SketchUpreader.dll";
constexpr const char* kModelReaderEntry = "GetSketchUpSkpApplication";
using ModelReaderEntry = HRESULT(__stdcall*)(void** application);

// {D9B338BF-6B14-4813-AB17-DA7E7C64CAB5}: the application's file access.
constexpr GUID kReaderApplicationId = {0xD9B338BF, 0x6B14, 0x4813, {0xAB, 0x17, 0xDA, 0x7E, 0x7C, 0x64, 0xCA, 0xB5}};
// {16BB046B-9742-4670-81C0-77C0804E2931}: an entity container (model, definition, group).
constexpr GUID kReaderEntitiesId = {0x16BB046B, 0x9742, 0x4670, {0x81, 0xC0, 0x77, 0xC0, 0x80, 0x4E, 0x29, 0x31}};
// {85195406-7341-443C-AFCD-395EF30954F6}: an element's own material.
constexpr GUID kReaderElementId = {0x85195406, 0x7341, 0x443C, {0xAF, 0xCD, 0x39, 0x5E, 0xF3, 0x09, 0x54, 0xF6}};

constexpr int kSlotQuery = 0;
constexpr int kSlotAddRef = 1;
constexpr int kSlotRelease = 2;
constexpr int kSlotOpenFile = 3;           // application: (BSTR path, out model)
constexpr int kSlotFaces = 5;              // entities: (out collection)
constexpr int kSlotGroups = 11;            // entities: (out collection)
constexpr int kSlotInstances = 15;         // entities: (out collection)
constexpr int kSlotCount = 3;              // collection: (out LONG)
constexpr int kSlotItem = 4;               // collection: (LONG index, out item)
constexpr int kSlotDefinition = 3;         // instance: (out definition)
constexpr int kSlotInstanceTransform = 4;  // instance: (out transform)
constexpr int kSlotGroupTransform = 5;     // group: (out transform)
constexpr int kSlotMatrix = 3;             // transform: (out 16 doubles, rows of four)
constexpr int kSlotMaterial = 6;           // element: (out material)
constexpr int kSlotColour = 6;             // material: (out 3 bytes)
constexpr int kSlotOpacity = 8;            // material: (out double)
constexpr int kSlotHasAlpha = 9;           // material: (out BOOL)
constexpr int kSlotMesh = 11;              // face: (LONG, LONG, out mesh)
constexpr int kSlotBackMaterial = 12;      // face: (out material)
constexpr int kSlotFrontMaterial = 13;     // face: (out material)
constexpr int kSlotTriangleCount = 3;      // mesh: (out LONG)
constexpr int kSlotPoint = 6;              // mesh: (LONG triangle from 1, LONG corner from 1, out 3 doubles)

constexpr int kReaderSlots = 16;
