// Prints the room rebuild rows.
#include "room_rebuild_bench.h"

int main() {
    BenchRoomRebuild(20, true);
    BenchRoomRebuild(20, false);
    return 0;
}
