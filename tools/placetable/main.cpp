// mkplaces US.txt USPlaces.dat: writes the place table from GeoNames' US postal codes.
#include <cstdio>
#include <fstream>
#include <string>

#include "nws/PlaceTable.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkplaces US.txt USPlaces.dat\n");
        return 2;
    }
    std::ifstream text(argv[1], std::ios::binary);
    if (!text) {
        std::fprintf(stderr, "mkplaces: cannot open %s\n", argv[1]);
        return 1;
    }
    std::string error;
    if (!nws::WritePlaceTable(text, argv[2], &error)) {
        std::fprintf(stderr, "mkplaces: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
