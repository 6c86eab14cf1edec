// Rows of the design files and the undo ring, on a generated design of 5,000 objects: opening and
// saving it against a plain read and write of the same bytes, and one undo step.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "design_generator.h"
#include "io/byte_stream.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/snapshot_files.h"
#include "io/undo_ring.h"
#include "quiet_messages.h"
#include "undo_folder.h"

namespace {

// Times design files and undo steps, first as whole operations and then stage by stage, so that a
// slow step can be traced to its part. A row generates a fresh design, which becomes the current
// document that the file and undo functions work on, and prepares its files before the timed
// lambda starts. The plain read and write rows give the floor below which the design rows cannot
// be expected to go. Where QuietMessages is in place, a failure is reported with the last message
// text. Files lie in the design's own folder.
constexpr int kDesignObjects = 5000;

// Gives an empty note when the file cannot be found. The object count is the constant asked for,
// not one read from the file.
std::string FileSizeNote(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return "";
    }
    char note[64];
    snprintf(note, sizeof note, "%d objects, %lu bytes", kDesignObjects, (unsigned long)data.nFileSizeLow);
    return note;
}

// An empty result stands for failure: a file that does not open, a short read and a file of no
// bytes look alike to the caller.
std::vector<char> ReadWhole(const std::string& path) {
    std::vector<char> bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file, bytes.data(), (DWORD)bytes.size(), &read, nullptr) || read != bytes.size())) {
        bytes.clear();
    }
    CloseHandle(file);
    return bytes;
}

bool WriteWhole(const std::string& path, const std::vector<char>& bytes) {
    // CREATE_ALWAYS empties a file that is already there, so repeated passes write the whole
    // content again.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    // A short write counts as failure too. No flush is requested, so the time may end with the
    // bytes still in the system's file cache.
    const bool ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

void SaveDesignRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    const std::string path = design.Folder() + "\\House.QRO";
    // The first pass creates the file, later ones save over it.
    run.Time([&] {
        if (!SaveDesignFile(path.c_str())) {
            run.Fail("the design was not saved: " + QuietMessages::LastText());
        }
    });
    run.Note(FileSizeNote(path));
}
BENCH_ROW("design file: save", SaveDesignRow);

void PlainWriteRow(BenchRun& run) {
    GeneratedDesign design(kDesignObjects);
    const std::string path = design.Folder() + "\\House.QRO";
    SaveDesignFile(path.c_str());
    // Saving and reading back happen once, outside the timing; the passes then write these bytes
    // to a second file and leave the design's file alone.
    const std::vector<char> bytes = ReadWhole(path);
    const std::string copy = design.Folder() + "\\Copy.bin";
    run.Time([&] {
        if (!WriteWhole(copy, bytes)) {
            run.Fail("the bytes were not written");
        }
    });
    run.Note(FileSizeNote(copy) + " (the saved design's bytes)");
}
BENCH_ROW("plain write of the same bytes", PlainWriteRow);

void OpenDesignRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    const std::string path = design.Folder() + "\\House.QRO";
    if (!SaveDesignFile(path.c_str())) {
        run.Fail("the design was not saved: " + QuietMessages::LastText());
    }
    // The passes load the same file again, so from the second on a design that came from a file is
    // replaced by its equal.
    run.Time([&] {
        if (!LoadDesignFile(path.c_str())) {
            run.Fail("the design did not open: " + QuietMessages::LastText());
        }
    });
    run.Note(FileSizeNote(path));
}
BENCH_ROW("design file: open", OpenDesignRow);

void PlainReadRow(BenchRun& run) {
    GeneratedDesign design(kDesignObjects);
    const std::string path = design.Folder() + "\\House.QRO";
    SaveDesignFile(path.c_str());
    run.Time([&] {
        if (ReadWhole(path).empty()) {
            run.Fail("the bytes were not read");
        }
    });
    run.Note(FileSizeNote(path) + " (the saved design's bytes)");
}
BENCH_ROW("plain read of the same bytes", PlainReadRow);

void StoreUndoRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    // Declared after the design, so it is destroyed first, while the design and its folder still
    // exist. The other undo rows rely on the same order.
    UndoFolder undo(design);
    run.Time([&] { StoreUndoState("Move"); });
    // StoreUndoState is called for its effect alone, so a recorded message is how a failure shows
    // here.
    if (!QuietMessages::LastText().empty()) {
        run.Fail(QuietMessages::LastText());
    }
    run.Note("one step of the 5,000-object design");
}
BENCH_ROW("undo: store one step", StoreUndoRow);

// The same once the ring has gone round: every step writes over a slot file of about its size.
void StoreUndoFullRingRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    UndoFolder undo(design);
    // The bound is inclusive: with 10 levels this stores 11 steps, one more than the levels, so
    // the timed steps meet slots that are already in use.
    for (int step = 0; step <= g_App.undoLevels; ++step) {
        StoreUndoState("Move");
    }
    run.Time([&] { StoreUndoState("Move"); });
    if (!QuietMessages::LastText().empty()) {
        run.Fail(QuietMessages::LastText());
    }
    run.Note("one step of the 5,000-object design, the ring full");
}
BENCH_ROW("undo: store one step, ring full", StoreUndoFullRingRow);

void UndoRedoRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    UndoFolder undo(design);
    // Two states are stored so that there is an earlier one to go back to.
    StoreUndoState("Move");
    StoreUndoState("Move");
    run.Time([&] {
        // The redo cancels the undo, which leaves the ring where it was, and the next pass repeats
        // the same work.
        UndoLastStep();
        RedoStep();
    });
    if (!QuietMessages::LastText().empty()) {
        run.Fail(QuietMessages::LastText());
    }
    run.Note("one undo and its redo");
}
BENCH_ROW("undo: undo and redo one step", UndoRedoRow);

// The stages of a step, each timed alone: the design encoded into the memory buffer, the
// snapshot's file written, the recovery copy, and on the way back the snapshot read into the
// design and the refresh that follows it.
void UndoEncodeStageRow(BenchRun& run) {
    GeneratedDesign design(kDesignObjects);
    // As a step does, into a block kept from one step to the next.
    BeginWriteBuffer();
    // A trial run to learn the encoded size. Position has to be read before the buffer is
    // released.
    WriteDesignBody();
    // Leaves an eighth to spare: 800,000 encoded bytes give a block of 900,000.
    const int32_t capacity = g_Stream.Position + g_Stream.Position / 8;
    ReleaseReadBuffer();
    std::vector<uint8_t> block((size_t)capacity);
    run.Time([&] {
        // The block is allocated once above and handed in again in each pass, so its allocation
        // stays out of the time.
        BeginWriteBufferInto(block.data(), capacity);
        WriteDesignBody();
        ReleaseReadBuffer();
    });
    run.Note("stage of a step: the design encoded in memory");
}
BENCH_ROW("undo: stage, encode", UndoEncodeStageRow);

void UndoWriteStageRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    UndoFolder undo(design);
    // A file name of the bench's own inside the undo folder, which UndoFolder must have set up by
    // now. The row deletes the file itself when the timing is over.
    const std::string path = design.Folder() + "\\Undo\\stage.dat";
    run.Time([&] {
        if (!SaveUndoFile(path.c_str())) {
            run.Fail("the snapshot was not written");
        }
    });
    DeleteFileA(path.c_str());
    run.Note("stage of a step: the snapshot written with its recovery copy");
}
BENCH_ROW("undo: stage, snapshot file", UndoWriteStageRow);

void UndoWriteInPlaceStageRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    UndoFolder undo(design);
    const std::string path = design.Folder() + "\\Undo\\stage.dat";
    SaveUndoFile(path.c_str());
    // The content is taken from a real snapshot, so the passes write exactly as many bytes as the
    // file already holds, and the encoding is left out of the time.
    const std::vector<char> bytes = ReadWhole(path);
    run.Time([&] {
        if (!WriteBytesOverFile(path.c_str(), bytes.data(), (int32_t)bytes.size())) {
            run.Fail("the bytes were not written");
        }
    });
    DeleteFileA(path.c_str());
    run.Note("stage of a step: one snapshot's bytes written over its file");
}
BENCH_ROW("undo: stage, write in place", UndoWriteInPlaceStageRow);

void UndoRecoveryStageRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    UndoFolder undo(design);
    const std::string path = design.Folder() + "\\Undo\\stage.dat";
    // The snapshot must exist before the timing, as the recovery copy is made from its path.
    SaveUndoFile(path.c_str());
    run.Time([&] { UpdateRecoveryCopy(path.c_str()); });
    DeleteFileA(path.c_str());
    run.Note("stage of a step: the recovery copy alone");
}
BENCH_ROW("undo: stage, recovery copy", UndoRecoveryStageRow);

void UndoReadStageRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    UndoFolder undo(design);
    const std::string path = design.Folder() + "\\Undo\\stage.dat";
    // Written from the design it is read back into, so repeated passes leave the content the same.
    SaveUndoFile(path.c_str());
    run.Time([&] {
        if (!ReadSnapshotIntoDesign(path.c_str(), true)) {
            run.Fail("the snapshot was not read");
        }
    });
    DeleteFileA(path.c_str());
    run.Note("stage of an undo: the snapshot read into the design");
}
BENCH_ROW("undo: stage, read", UndoReadStageRow);

void UndoRefreshStageRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(kDesignObjects);
    // No snapshot is read first; the refresh runs on the design as generated, which keeps the
    // reading out of this figure.
    run.Time([&] { RefreshAfterSnapshot(false); });
    run.Note("stage of an undo: the refresh after the snapshot was read");
}
BENCH_ROW("undo: stage, refresh", UndoRefreshStageRow);

} // namespace
