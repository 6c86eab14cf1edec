// Prints the automatic roof rows.
#include "room_roof_bench.h"

int main() {
    double rebuild = 0;
    double planes = 0;
    BenchRoomRoof(20, &rebuild, &planes);
    return 0;
}
