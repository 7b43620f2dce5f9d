// The place table reader: any file is refused or read, never a crash or a read past its end.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "nws/PlaceTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_place_table." + std::to_string(getpid());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    if (const auto table = nws::PlaceTable::Open(path)) {
        for (const char* zip : {"75201", "10001", "00000", "99999"})
            if (const auto place = table->FindZip(zip)) FUZZ_CHECK(place->zip == zip);
        for (const char* text : {"Springfield", "dallas tx", "S", "New York NY"})
            FUZZ_CHECK(table->Search(text).size() <= 50);
    }
    return 0;
}
