// The estimator's side of the hand-over with the design program: its command line and folders,
// the four registered messages named after the session, the closing message posted exactly once,
// and the write-back of the exchange file with the estimator's own block.
#pragma once
#include <windows.h>

#include <cstdint>

// The estimator's add-on id, the first value of the file it writes back.
constexpr int32_t kEstimatorAddonId = 102;

struct HandOverState {
    char programFolder[MAX_PATH];   // replaced by the folder the exchange file names
    char commandLine[512];
    char exchangePath[260];         // first piece of the command line
    char productFolder[260];        // second piece: the design program's product folder
    char userFolder[MAX_PATH];      // per-user data folder; empty when unknown
    char addonFolder[MAX_PATH];     // user folder \PlugIns\Estimator; empty when unknown
    char sharedFolder[MAX_PATH];
    char documentsFolder[MAX_PATH];
    char masterListPath[MAX_PATH];  // addon folder \Info\QNPlist.temp
    char backupListPath[MAX_PATH];  // addon folder \Info\bkupPlist.temp
    char estimationFile[512];       // the current estimation file; empty until one is saved or opened
    int32_t sessionId;
    UINT hubCloseMessage;           // "HUB REQUEST CLOSE #<id>"
    UINT openMessage;               // "PLUGIN NOTIFY OPEN #<id>"
    UINT closingUpdateMessage;      // "PLUGIN NOTIFY CLOSING UPDATE #<id>"
    UINT closingNoUpdateMessage;    // "PLUGIN NOTIFY CLOSING NO UPDATE #<id>"
    bool messagesRegistered;
    bool hubClose;                  // the design program asked us to close, or the user chose Exit
    bool writeBackPending;          // set while a write-back runs; still set afterwards on failure
    bool optionsAtStartup;          // Setup Options runs at start-up: its Cancel is "Exit"
    bool closingPosted;             // one closing message per run, whatever way the program ends
    bool ending;                    // the frame is being destroyed
    int32_t version;                // as read from the exchange header, written back unchanged
    int16_t headerValue;
    bool headerRead;
};

extern HandOverState g_HandOver;

// The state of a first start.
void ResetHandOverState();

// Splits the text after the program name at "*" (runs count as one, a leading one is skipped):
// the exchange path and the product folder name; later pieces are ignored, long ones cut.
void SplitEstimatorCommandLine(const char* commandLine);

// The per-user, add-on, shared and documents folders under "Quarn Software" and the product
// folder, created where they must exist, and the master and backup list paths.
void FindEstimatorFolders();

// Registers the four messages with the session id appended.
void RegisterHubMessages(int32_t sessionId);

// Posts "PLUGIN NOTIFY OPEN #<id>" (nothing before the messages are registered).
void PostOpenNotice();

// Posts the closing message: the update message when `updated`, else the no-update one. Only the
// first call of a run posts anything, and nothing before the messages are registered.
void PostClosingNotice(bool updated);

// Writes the exchange file back: 102, the version and header value read, 500 (no objects), then
// the estimator's block; the file ends after the block. False, after its message, when the file
// cannot be written; the write-back-pending flag then stays set.
bool SavePluginExchangeFile(const char* path);
