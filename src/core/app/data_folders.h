// Where the program runs from and keeps its data: the program folder, the per-user, shared and
// documents data folders, the help file path, and quote stripping for paths from command lines.
#pragma once
#include <cstddef>

// Shell folder codes asked for the three data folders.
constexpr int kUserDataFolderCode = 26;        // application data of the user
constexpr int kSharedDataFolderCode = 35;      // application data of all users
constexpr int kDocumentsFolderCode = 0x8005;   // the user's documents, created when missing

// Asks the shell for a folder by code into `out` (MAX_PATH bytes): empty when the system names none.
// SHFOLDER.DLL is loaded by name on every call, as the folder lookups are rare and the program
// must start even where it is missing.
void AskShellFolder(int code, char* out);

// Makes the folder of the program's own quoted path (from the process command line) the current
// directory. An unquoted program path, or a command line that does not fit 256 bytes, leaves
// the current directory unchanged.
void SetProgramDirectoryFromCommandLine();

// Same, from a given full command line (program path included); exposed for tests.
void SetProgramDirectoryFrom(const char* commandLine);

// Fill g_App.userDataFolder (created, with "Undo" and "Recovery"), g_App.sharedDataFolder (not
// created) and g_App.documentsFolder (created, with "Content"): the shell folder, then
// "Quarn Software", then g_App.productFolderName. A folder the shell cannot name leaves its
// field null. Each allocates its 260-byte text; the fields live until the process ends.
void CreateUserDataFolders();
void GetCommonDataFolder();
void CreateDocumentsContentFolder();

// Writes programFolder (when set) followed by helpFileName into `out` (`size` bytes).
void GetHelpFilePath(char* out, size_t size);

// Copies `source` to `dest` without one leading and one trailing double quote; both may be the
// same buffer. `destSize` bounds the copy (the result is cut to fit and always terminated). False
// when the text had to be cut (or there is no room at all), so callers can refuse a cut path.
bool StripQuotes(const char* source, char* dest, size_t destSize);
