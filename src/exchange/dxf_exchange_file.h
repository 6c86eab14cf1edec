// The drawing exchange file between the design program and the converter program (QuarnDXF.exe in
// the program folder): its one open file, its header and end, its temporary name, the two command
// lines and the converter's run.
#pragma once
#include <windows.h>

#include <cstdint>

// Tags and entity codes of the file.
constexpr int32_t kDxfRecordOpenTag = 1000;
constexpr int32_t kDxfRecordCloseTag = 1001;
constexpr int32_t kDxfFileEndTag = 10000;
constexpr int32_t kDxfLineEntity = 100;
constexpr int32_t kDxfPolylineEntity = 200;
constexpr int32_t kDxfCircleEntity = 300;
constexpr int32_t kDxfArcEntity = 400;
constexpr int32_t kDxfTextEntity = 500;
constexpr int32_t kDxfFilledAreaEntity = 600;
constexpr int32_t kDxfIgnoredEntity = 700;
constexpr int32_t kDxfParagraphTextEntity = 800;

// One exchange file is open at a time. Writing collects the bytes and writes them when the file
// is closed; reading takes the whole file in when it is opened. Opening fails (false) when another
// file is open or the file cannot be opened without sharing.
bool OpenDxfExchangeForWriting(const char* path);
bool OpenDxfExchangeForReading(const char* path);
// Closes the open file; false when the written bytes did not all reach it.
bool CloseDxfExchangeFile();
bool DxfExchangeFileOpen();

// Raw transfer to and from the open file: nothing without an open file or a buffer, nor (reading)
// for a count below 1. Reading returns the bytes read, fewer at the end of the file.
void WriteExchangeBytes(const void* buffer, int32_t count);
int32_t ReadExchangeBytes(void* buffer, int32_t count);
// The bytes of the open file not read yet; 0 when none is open for reading.
int64_t DxfExchangeBytesLeft();

// The 16-byte header (0, format version 1, 0, 9) and the end tag.
void WriteDxfExchangeHeader();
void WriteDxfExchangeEnd();
// Reads the header; true when its second word lies in 1 to 9.
bool CheckDxfExchangeHeader();

// A new exchange file's name in the system's temporary folder: the system's unique name with the
// prefix QND, its extension "tmp" turned into "bin". The ".bin" file is created here, and only when
// no file of that name exists, so that no other program's file is taken over; the ".tmp" file the
// system made is deleted. `path` and `folder` (the temporary folder with its trailing backslash)
// hold MAX_PATH characters. False when no name could be made.
bool MakeDxfExchangePath(char* path, char* folder);
// "tmp" at the end of a temporary name replaced by "bin"; nothing for a shorter name.
void UseBinExtension(char* path);

// The command lines: the program's path quoted, the scale with four decimals and a point.
//   import: "<program folder>\QuarnDXF.exe" drawing*exchange*scale*folder\*0
//   export: "<program folder>\QuarnDXF.exe" exchange*drawing*scale*folder\*0*format*version
// `line` holds `size` characters; false when the line does not fit or no program folder is known.
bool BuildDxfImportCommandLine(const char* drawing, const char* exchange, double scale, const char* folder,
                               char* line, int size);
bool BuildDxfExportCommandLine(const char* exchange, const char* drawing, double scale, const char* folder,
                               int format, int version, char* line, int size);
// The scale as the command lines write it: four decimals and a point whatever the locale.
void FormatDxfScale(double scale, char* text, int size);

// Starts the converter and waits for its end, so that the exchange file is complete (import) or
// no longer needed (export) before it is read or deleted. False when it cannot be started, does
// not end within the time, or ends with a failure.
bool RunDxfConverter(const char* commandLine);
// Tests put a recorder in the converter's place; null restores the real program. Returns the
// previous one.
using DxfConverterHook = bool (*)(const char* commandLine);
DxfConverterHook SetDxfConverterHook(DxfConverterHook hook);
